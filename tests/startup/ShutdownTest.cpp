#include "startup/Shutdown.h"

#include "support/LinkedFolders.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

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
    EXPECT_EQ(both->names, (std::vector<std::string>{"EXP/briefing.html", "Route.KML"}));
    const ListedText question = exportQuestion(*both);
    EXPECT_EQ(question.text, "2 fichiers créés :\nEXP/briefing.html\nRoute.KML");
    EXPECT_EQ(question.question, "Vous avez créé des fichiers Google Earth, voulez-vous les supprimer ?");
    EXPECT_TRUE(question.details.empty());

    EXPECT_EQ(deleteExportFiles(*both), 2);
    EXPECT_FALSE(std::filesystem::exists(exp));
    EXPECT_FALSE(std::filesystem::exists(kml));
    EXPECT_TRUE(std::filesystem::exists(older));
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "EXP")); // folders stay
}

// Every file a "yes" deletes is named: 20 in the question, and past them every one in its details.
TEST(Shutdown, TheQuestionNamesEveryFileItDeletes) {
    const test::TempDir tmp;
    std::set<std::filesystem::path> created;
    std::vector<std::string> names;
    for (int i = 1; i <= 22; ++i) {
        const std::string name = "f" + std::to_string(i) + ".jpg";
        created.insert(tmp.write("Couloir/" + name, "x"));
        names.push_back("Couloir/" + name);
    }
    const auto cleanup = exportFilesToOffer(tmp.path(), created);
    ASSERT_TRUE(cleanup);
    const ListedText question = exportQuestion(*cleanup);
    EXPECT_EQ(question.question,
              "Vous avez créé des fichiers pour générer un dossier, voulez-vous les supprimer ?");
    EXPECT_TRUE(question.text.starts_with("22 fichiers créés :\n")) << question.text;
    EXPECT_TRUE(question.text.ends_with("\n… et 2 autres.")) << question.text;
    std::set<std::string> detailed;
    for (std::size_t from = 0; from <= question.details.size();) {
        const std::size_t end = std::min(question.details.find('\n', from), question.details.size());
        detailed.insert(question.details.substr(from, end - from));
        from = end + 1;
    }
    EXPECT_EQ(detailed, std::set<std::string>(names.begin(), names.end()));

    const auto one = exportFilesToOffer(tmp.path(), {*created.begin()});
    ASSERT_TRUE(one);
    EXPECT_TRUE(exportQuestion(*one).text.starts_with("1 fichier créé :\nCouloir/"))
        << exportQuestion(*one).text;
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
