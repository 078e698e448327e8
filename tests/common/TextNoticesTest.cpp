// The readers' notices: each file named once whatever is said of it, and the status bar's few
// words for them, files of one kind counted together.
#include "common/TextNotices.h"

#include "support/TempDir.h"

#include "common/DataFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

namespace orb {
namespace {

TextNotice mixedNotice(const std::string& file) {
    return {file, kMixedLinesSummary,
            file + " : lignes en UTF-8 (dès la ligne 2) et en Windows-1252 (dès la ligne 5) "
                   "mêlées : chaque ligne est lue dans son codage."};
}

TEST(TextNotices, FilesOfOneKindAreCountedAndAFileAloneIsNamed) {
    const TextNotice empty{"Surete.txt", "octets nuls sans marque : lu comme vide",
                           "Surete.txt : octets nuls sans marque : lu comme vide"};
    const struct {
        const char* name;
        std::vector<TextNotice> notices;
        std::string brief;
    } cases[] = {
        {"none", {}, ""},
        {"one file", {mixedNotice("APT2612.txt")}, "APT2612.txt : lignes en UTF-8 et en Windows-1252 mêlées"},
        {"two files",
         {mixedNotice("APT2612.txt"), mixedNotice("Navaids2612.txt")},
         "2 fichiers : lignes en UTF-8 et en Windows-1252 mêlées"},
        {"five files",
         {mixedNotice("APT2612.txt"), mixedNotice("Navaids2612.txt"), mixedNotice("StatusPPV2612.txt"),
          mixedNotice("IGO34.csv"), mixedNotice("alter2612.csv")},
         "5 fichiers : lignes en UTF-8 et en Windows-1252 mêlées"},
        {"two kinds, in the order first heard",
         {empty, mixedNotice("APT2612.txt"), mixedNotice("IGO34.csv")},
         "Surete.txt : octets nuls sans marque : lu comme vide ; 2 fichiers : lignes en UTF-8 et en "
         "Windows-1252 "
         "mêlées"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(noticesInBrief(c.notices), c.brief);
    }
}

// A file is named once for the run, by its first notice, however it is named after; the notice is
// its name, a colon and the sentence; the summary is the sentence when none is given.
TEST(TextNotices, AFileIsNamedOnceByItsFirstNotice) {
    forgetTextNotices();
    std::vector<TextNotice> heard;
    setTextNoticeHandler([&heard](const TextNotice& notice) { heard.push_back(notice); });
    LineEncodings mixed;
    mixed.utf8Lines = mixed.windows1252Lines = true;
    mixed.firstUtf8Line = 2;
    mixed.firstWindows1252Line = 5;
    noteMixedLines("/data/APT2612.txt", mixed);
    noteFile("/data/APT2612.txt", "autre chose.");
    noteMixedLines("/data/./APT2612.txt", mixed);
    noteFile("/data/Surete.txt", "octets nuls sans marque : lu comme vide.");
    noteMixedLines("/data/IGO34.csv", LineEncodings{}); // not mixed: nothing to say
    setTextNoticeHandler({});
    forgetTextNotices();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].file, "APT2612.txt");
    EXPECT_EQ(heard[0].summary, kMixedLinesSummary);
    EXPECT_EQ(heard[0].line, mixedNotice("APT2612.txt").line);
    EXPECT_EQ(heard[1].line, "Surete.txt : octets nuls sans marque : lu comme vide.");
    EXPECT_EQ(heard[1].summary, "octets nuls sans marque : lu comme vide.");
}

// A notice on a version of a file is heard once per version (its size, its time of change),
// beside what noteFile said of the same file, and carries the file it replaces the notice of.
TEST(TextNotices, AVersionOfAFileIsNotedOnce) {
    test::TempDir tmp;
    tmp.write("APT2612.txt", "Fichier terrains 2612\r\n");
    const std::filesystem::path file = tmp.path() / "APT2612.txt";
    forgetTextNotices();
    std::vector<TextNotice> heard;
    setTextNoticeHandler([&heard](const TextNotice& notice) { heard.push_back(notice); });
    noteFile(file, "octets nuls, fichier illisible.");
    const bool first = noteFileVersion(file, "1 terrain sans position lisible.", "terrains sans position lisible");
    const bool again = noteFileVersion(tmp.path() / "." / "APT2612.txt", "1 terrain sans position lisible.",
                                       "terrains sans position lisible");
    tmp.write("APT2612.txt", "Fichier terrains 2612\r\nli\r\n"); // another version
    const bool changed = noteFileVersion(file, "2 terrains sans position lisible.", "terrains sans position lisible");
    const bool changedAgain =
        noteFileVersion(file, "2 terrains sans position lisible.", "terrains sans position lisible");
    forgetTextNotices(); // a new window hears it again
    const bool forgotten =
        noteFileVersion(file, "2 terrains sans position lisible.", "terrains sans position lisible");
    setTextNoticeHandler({});
    forgetTextNotices();
    EXPECT_TRUE(first);
    EXPECT_FALSE(again);
    EXPECT_TRUE(changed);
    EXPECT_FALSE(changedAgain);
    EXPECT_TRUE(forgotten);
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0].line, "APT2612.txt : octets nuls, fichier illisible.");
    EXPECT_EQ(heard[0].versionOf, "");
    EXPECT_EQ(heard[1].line, "APT2612.txt : 1 terrain sans position lisible.");
    EXPECT_EQ(heard[1].summary, "terrains sans position lisible");
    EXPECT_EQ(heard[1].versionOf, resolvedPath(file).string());
    EXPECT_EQ(heard[2].line, "APT2612.txt : 2 terrains sans position lisible.");
    EXPECT_EQ(heard[2].versionOf, heard[1].versionOf);
}

} // namespace
} // namespace orb
