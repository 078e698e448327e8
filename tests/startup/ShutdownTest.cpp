#include "startup/Shutdown.h"

#include "support/LinkedFolders.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(Shutdown, OffersOnlyTheExportFilesOfThisRun) {
    const test::TempDir tmp;
    const auto exp = tmp.write("EXP/briefing.html", "x");
    const auto kml = tmp.write("Route.KML", "x");
    const auto older = tmp.write("Old.kml", "x"); // from an earlier run: never offered
    const auto elsewhere = tmp.write("Info.txt", "x");
    // Map files the run wrote in a folder the user chose, below the data folder or EXP: not the
    // places the exit cleans.
    const auto kmlElsewhere = tmp.write("Cartes/Route.kml", "x");
    const auto kmlInExp = tmp.write("EXP/Cartes/Route.kml", "x");
    std::filesystem::create_directories(tmp.path() / "Couloir");

    EXPECT_FALSE(exportFilesToOffer(tmp.path(), {}));
    EXPECT_FALSE(exportFilesToOffer(tmp.path(),
                                    {elsewhere, tmp.path() / "EXP" / "gone.html", kmlElsewhere, kmlInExp}));

    const auto onlyExp = exportFilesToOffer(tmp.path(), {exp});
    ASSERT_TRUE(onlyExp);
    EXPECT_EQ(onlyExp->word, "d'exportation");

    const auto both = exportFilesToOffer(tmp.path(), {exp, kml, elsewhere});
    ASSERT_TRUE(both);
    EXPECT_EQ(both->word, "Google Earth");
    EXPECT_EQ(both->files.size(), 2u);
    const std::string question = exportQuestion(*both);
    EXPECT_EQ(question.rfind("Vous avez créé des fichiers Google Earth, voulez-vous les supprimer ?", 0), 0u);
    EXPECT_NE(question.find("briefing.html"), std::string::npos);
    EXPECT_NE(question.find("Route.KML"), std::string::npos);

    EXPECT_EQ(deleteExportFiles(*both), 2);
    EXPECT_FALSE(std::filesystem::exists(exp));
    EXPECT_FALSE(std::filesystem::exists(kml));
    EXPECT_TRUE(std::filesystem::exists(older));
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "EXP")); // folders stay
}

// Fifteen names are listed whole; past them the rest is counted, "autre" in the singular for one.
TEST(Shutdown, TheQuestionNamesFifteenFilesAndCountsTheRest) {
    const std::string head = "Vous avez créé des fichiers d'exportation, voulez-vous les supprimer ?\n";
    const auto files = [](int count) {
        std::vector<std::filesystem::path> names;
        for (int i = 1; i <= count; ++i) {
            names.push_back(std::filesystem::path("/data/EXP") / ("f" + std::to_string(i) + ".html"));
        }
        return names;
    };
    const auto listed = [](int count) {
        std::string names;
        for (int i = 1; i <= count; ++i) {
            names += "\nf" + std::to_string(i) + ".html";
        }
        return names;
    };
    const struct {
        int files;
        std::string tail;
    } cases[] = {
        {1, listed(1)},
        {15, listed(15)},
        {16, listed(15) + "\n… et 1 autre"},
        {17, listed(15) + "\n… et 2 autres"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(exportQuestion(ExportCleanup{"d'exportation", files(c.files)}), head + c.tail) << c.files;
    }
}

// The data folder however it is named ("<folder>/", "<folder>/.", relative, through a link alone, a
// link followed by "..", a relative path with ".." after a link), and the files of the run named
// apart from it or through it: those in each place are offered, the KML files of the folder itself
// included. Files the run wrote in the namesake folder (where the text of "<root>/lnk/../data"
// reads, not where it leads) are never offered.
TEST(Shutdown, OffersTheFilesOfTheDataFolderHoweverItIsNamed) {
    const test::TempDir tmp;
    const auto kml = tmp.write("Route.kml", "x");
    const auto exp = tmp.write("EXP/briefing.html", "x");
    const auto couloir = tmp.write("Couloir/Dossier.html", "x");
    const test::LinkedFolders links(tmp.path());
    const std::vector<std::filesystem::path> namesakes = {links.writeInNamesake("Route.kml", "y"),
                                                          links.writeInNamesake("EXP/briefing.html", "y"),
                                                          links.writeInNamesake("Couloir/Dossier.html", "y")};
    const std::set<std::filesystem::path> inNamesake(namesakes.begin(), namesakes.end());
    const test::CurrentFolder here(links.root()); // relative names are read from there
    const std::filesystem::path relative = std::filesystem::relative(tmp.path()); // "../<name>"
    std::vector<test::LinkedFolders::Name> names = {{"as it is", tmp.path()},
                                                    {"with \".\" at its end", tmp.path() / "."},
                                                    {"with \"EXP/..\" at its end", tmp.path() / "EXP" / ".."},
                                                    {"relative", relative / ""}};
    for (auto& name : links.names()) {
        names.push_back(name);
    }
    for (const auto& [form, folder] : names) {
        SCOPED_TRACE(form + ": " + folder.string());
        EXPECT_FALSE(exportFilesToOffer(folder, inNamesake));
        for (const auto& [file, word] : {std::pair{kml, "Google Earth"}, std::pair{exp, "d'exportation"},
                                         std::pair{couloir, "pour générer un dossier"}}) {
            const auto cleanup = exportFilesToOffer(folder, {file});
            ASSERT_TRUE(cleanup) << file;
            EXPECT_EQ(cleanup->word, word);
            EXPECT_EQ(cleanup->files, std::vector<std::filesystem::path>{file});
            // The file named through the folder as it was given ("<folder>/./Route.kml").
            const std::filesystem::path named = folder / std::filesystem::relative(file, tmp.path());
            const auto throughFolder = exportFilesToOffer(folder, {named});
            ASSERT_TRUE(throughFolder) << named;
            EXPECT_EQ(throughFolder->files, std::vector<std::filesystem::path>{named});
        }
    }
}

TEST(Shutdown, ConfigurationNoticeTimes) {
    struct Case {
        LocalDateTime at;
        const char* tag;
        bool shown;
    };
    const Case cases[] = {
        {makeLocalDateTime(2026, 12, 13, 10, 15, 10), "NOKELMORA", true},
        {makeLocalDateTime(2026, 12, 13, 10, 15, 30), "NOKELMORA", true},
        {makeLocalDateTime(2026, 12, 13, 10, 15, 45), "NOKELMORA", false},
        {makeLocalDateTime(2026, 12, 13, 10, 25, 10), "NOKELMORA", false},
        {makeLocalDateTime(2026, 12, 13, 10, 20, 0), "NOKELMORA", false}, // minute 20 is not below 20
        {makeLocalDateTime(2020, 12, 30, 10, 5, 10), "NOKELMORA", false},
        {makeLocalDateTime(2020, 12, 31, 10, 5, 10), "NOKELMORA", true}, // not before 31/12/2020
        {makeLocalDateTime(2026, 12, 13, 10, 5, 10), "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(showKelmoraNotice(c.at, c.tag), c.shown);
    }
}

} // namespace
} // namespace orb
