// The FIR list: entries from a FIR file's lines, and the choice of the FIR file in the decoder's
// folder.
#include "webpanel/FirList.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orb {
namespace {

using Entries = std::vector<std::string>;

TEST(FirList, FixtureGivesOneEntryPerRegionInListOrder) {
    const auto entries = readFirList(std::filesystem::path(ORBELINS_FIXTURE_DIR) / "mainwindow");
    ASSERT_TRUE(entries.has_value());
    // EBBU and LFFF have a FIR and a UIR line: one entry each. LANGEN comes back on a later line
    // (EDUU) after another region: a second entry. LPPC is the last line, with no line end.
    // "MARSEILLE FIR/UIR" loses its "/". The file is Windows-1252 ("É" is one byte).
    const Entries expected = {"EBBU Brussels", "EDGG Langen", "EDMM Munchen",   "EDUU Langen",
                              "GVSC Sal Océanique", "LFFF Paris", "LFMM Marseille", "LPPC Lisboa"};
    EXPECT_EQ(*entries, expected);
}

TEST(FirList, EntriesFromLines) {
    struct Case {
        const char* name;
        const char* text;
        Entries entries;
    };
    const Case cases[] = {
        {"FIR and UIR of one region", "LFFF|PARIS FIR|x\r\nLFFF|PARIS UIR|y\r\n", {"LFFF Paris"}},
        {"same name on lines apart", "AAAA|X FIR\r\nBBBB|Y FIR\r\nCCCC|X UIR\r\n", {"AAAA X", "BBBB Y", "CCCC X"}},
        {"last line without a line end", "AAAA|X FIR\r\nBBBB|Y FIR", {"AAAA X", "BBBB Y"}},
        {"one line without a line end", "AAAA|X FIR", {"AAAA X"}},
        {"blank line inside a region", "AAAA|X FIR\r\n\r\nAAAA|X UIR\r\n", {"AAAA X"}},
        {"FIR/UIR keeps the blank before the slash", "AAAA|X FIR\r\nAAAA|X FIR/UIR\r\n", {"AAAA X", "AAAA X"}},
        {"names in capitals title-cased", "EGTT|LONDON / SCOTTISH FIR\r\n", {"EGTT London  Scottish"}},
        {"a line with no name at the top adds nothing", "JUNK\r\nAAAA|X FIR\r\n", {"AAAA X"}},
        {"only the line ends", "\r\n\r\n", {}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(firListEntries(c.text), c.entries);
    }
}

TEST(FirList, TheLastFirFileOfTheFolderIsRead) {
    test::TempDir tmp;
    tmp.write("FIRs2601.txt", "AAAA|OLD FIR\r\n");
    tmp.write("firs2612.TXT", "BBBB|NEW FIR\r\n");
    tmp.write("FIRs2605.txt", "CCCC|MIDDLE FIR\r\n");
    tmp.write("FIRs2699.csv", "DDDD|WRONG EXTENSION\r\n");
    tmp.write(".FIRs9999.txt", "EEEE|HIDDEN\r\n");
    std::filesystem::create_directory(tmp.path() / "FIRs9998.txt");
    EXPECT_EQ(latestFirFile(tmp.path()), tmp.path() / "firs2612.TXT");
    EXPECT_EQ(readFirList(tmp.path()), Entries{"BBBB New"});
    // The order ignores case whichever file the folder lists first.
    test::TempDir cases;
    cases.write("FIRs2612.txt", "");
    cases.write("firs2601.txt", "");
    EXPECT_EQ(latestFirFile(cases.path()), cases.path() / "FIRs2612.txt");

    test::TempDir empty;
    empty.write("Decoder.txt", "");
    EXPECT_EQ(latestFirFile(empty.path()), std::nullopt);
    EXPECT_EQ(readFirList(empty.path()), std::nullopt);
    EXPECT_EQ(readFirList(empty.path() / "missing"), std::nullopt);
    EXPECT_EQ(readFirList(decoderFolder("")), std::nullopt);
}

TEST(FirList, DecoderFolderFromTheSetting) {
    test::TempDir tmp;
    const auto decoder = tmp.write("Decoder/DravikDecoder.exe", "");
    EXPECT_EQ(decoderFolder(decoder.string()), tmp.path() / "Decoder");
    EXPECT_EQ(decoderFolder((tmp.path() / "Decoder").string()), tmp.path() / "Decoder");
    EXPECT_EQ(decoderFolder((tmp.path() / "Gone" / "Decoder.exe").string()), tmp.path() / "Gone");
    EXPECT_EQ(decoderFolder(""), std::filesystem::path());
}

} // namespace
} // namespace orb
