// The readers' notices: each file named once whatever is said of it, and the status bar's few
// words for them, files of one kind counted together.
#include "common/TextNotices.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace orb
