/*
 * Checks the path of FMS content from text to lists and back. loadFmsLists sorts the coded entries
 * of each section and sets other lines aside, the add and remove functions edit a category, and
 * writeFmsLists gives text that can be loaded again. Captions, category types and file names are
 * checked with small tables of cases. The last test runs the same load and save on a sample file
 * and compares one coverage colour with the loaded lists.
 */
#include "fmscontent/FmsCaptions.h"
#include "fmscontent/FmsFileNames.h"
#include "fmscontent/FmsCoverageLevels.h"
#include "fmscontent/FmsLists.h"

#include "common/TextFile.h"
#include "common/Windows1252.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using Codes = std::vector<std::string>;

// Sections follow each other without a blank line, and the text closes with an empty one.
TEST(FmsLists, WritesTheEditorLayoutByteForByte) {
    FmsLists lists;
    lists.categories = {{"787-Desti", {"LFPG"}, {}, false}, {"KIVO", {}, {}, false}};
    EXPECT_EQ(writeFmsLists(lists), "[787-Desti]\r\nLFPG = 1\r\n[KIVO]\r\n\r\n");
}

TEST(FmsLists, LoadsTheCodesTheLookupFindsCoded) {
    const FmsLists lists = loadFmsLists("[C1]\r\n"
                                        "LFPO = 1\r\n"
                                        "LFPG = 1\r\n"
                                        "EGLL = 1\r\n"
                                        "LFPG = 1\r\n"
                                        "lfpg = 1\r\n"
                                        "[C2]\r\n"
                                        "LFPO=1\r\n"
                                        "BRU = 1\r\n"
                                        "KJFKX = 1\r\n"
                                        "LFPG = 0\r\n"
                                        "[c1]\r\n"
                                        "LFLL = 1\r\n");
    ASSERT_EQ(lists.categories.size(), 3u);
    EXPECT_EQ(lists.categories[0].codes, (Codes{"EGLL", "LFPG", "LFPO"})); // sorted, the repeats once
    EXPECT_EQ(lists.categories[1].codes, (Codes{"BRU", "KJFKX", "LFPO"})); // no fixed column for "="
    // A value other than 1 does not code the aerodrome; the line is kept as written so that a save
    // can put it back.
    EXPECT_EQ(lists.categories[1].otherLines, (Codes{"LFPG = 0"}));
    EXPECT_FALSE(lists.categories[1].shadowed);
    EXPECT_TRUE(lists.categories[2].shadowed); // the lookups read the first "C1" only
    EXPECT_EQ(lists.categories[2].codes, (Codes{"LFLL"}));
    // The overall list joins the codes of the three categories and holds each once. LFLL is in it
    // although it comes from the shadowed section.
    EXPECT_EQ(lists.allCodes, (Codes{"BRU", "EGLL", "KJFKX", "LFLL", "LFPG", "LFPO"})); // letter case ignored
}

// Comments, other values and lines before the first section come back after a save, and a
// second load gives the same lists.
TEST(FmsLists, RoundTripKeepsEveryLineThatCodesNothing) {
    const std::string text = "; content of cycle 2612\r\n"
                             "[320-All]\r\n"
                             "; checked by the FMS office\r\n"
                             "LFPO = 1\r\n"
                             "LFPG = 0\r\n"
                             "EGLL = 1\r\n"
                             "Revision = 3\r\n"
                             "[KIVO]\r\n";
    FmsLists lists = loadFmsLists(text);
    // The line before the first section stays on top. Within a section the codes come first,
    // sorted, and the other lines follow in their old order, so the comment that stood above LFPO
    // now stands below it.
    EXPECT_EQ(writeFmsLists(lists), "; content of cycle 2612\r\n"
                                    "[320-All]\r\n"
                                    "EGLL = 1\r\n"
                                    "LFPO = 1\r\n"
                                    "; checked by the FMS office\r\n"
                                    "LFPG = 0\r\n"
                                    "Revision = 3\r\n"
                                    "[KIVO]\r\n"
                                    "\r\n");
    // LFPG has a "LFPG = 0" line at this point. After the save and reload it is among the codes
    // and that line is gone, so the section does not hold two values for one code.
    addFmsCode(lists.categories[0], "LFPG");
    EXPECT_TRUE(removeFmsCode(lists.categories[0], "EGLL"));
    // The result tells whether the code was there; KIVO is empty, so nothing is removed.
    EXPECT_FALSE(removeFmsCode(lists.categories[1], "EGLL"));
    const FmsLists again = loadFmsLists(writeFmsLists(lists));
    EXPECT_EQ(again.categories[0].codes, (Codes{"LFPG", "LFPO"}));
    EXPECT_EQ(again.categories[0].otherLines, (Codes{"; checked by the FMS office", "Revision = 3"}));
}

// Adding inserts at the sorted place and does not look for an equal code, so LFPG stands twice in
// memory. Loading is what reduces repeats to one.
TEST(FmsLists, AddKeepsSortedOrderAndDuplicates) {
    FmsCategory category{"C", {"EGLL", "LFPO"}, {}, false};
    addFmsCode(category, "LFPG");
    addFmsCode(category, "LFPG");
    addFmsCode(category, "AAAA");
    EXPECT_EQ(category.codes, (Codes{"AAAA", "EGLL", "LFPG", "LFPG", "LFPO"}));
}

TEST(FmsLists, CategoryTypes) {
    const std::vector<FmsCategory> categories = {{"772-Des", {}, {}, false},
                                                 {"AMM77Lin", {}, {}, false},
                                                 {"KIVO", {}, {}, false},
                                                 {"320-All", {}, {}, false}};
    // The result has one type per category, in the same order. "AMM77Lin" and "KIVO" do not begin
    // with a type number and still get one, here 772.
    EXPECT_EQ(fmsCategoryTypes(categories), (Codes{"772", "772", "772", "320"}));
}

TEST(FmsCaptions, ThreeSets) {
    struct Case {
        const char* key;
        FmsCaptionSet set;
        const char* caption;
    };
    // The normal set returns the key itself. The other two look the key up with its exact letter
    // case, so "320-RWY" has a caption and "320-Rwy" has none; a key without a caption gives an
    // empty text.
    const Case cases[] = {
        {"320-all", FmsCaptionSet::Normal, "320-all"},
        {"320-RWY", FmsCaptionSet::Fleets, "A320 Runways Only"},
        {"320-Rwy", FmsCaptionSet::Fleets, ""},
        {"787-Rwy", FmsCaptionSet::Fleets, ""},
        {"773-De4", FmsCaptionSet::Fleets, "Toutes PA+Une NPA / QFU, No SID"},
        {"320-All", FmsCaptionSet::Admin, "ZQR3-All"},
        {"340-DIV", FmsCaptionSet::Admin, "ZQR5- Diverting"},
        {"787-DestiAR", FmsCaptionSet::Admin, "ZQ6-DestiAR"},
        {"772-TecDiv2", FmsCaptionSet::Admin, "ZQ1-Tec Div2"},
        {"772-DestiRCF", FmsCaptionSet::Admin, "Desti RCF"},
        {"AMM77Lin", FmsCaptionSet::Admin, "AMM 77Lin"},
        {"AMMLIDO", FmsCaptionSet::Admin, "AMM LIDO"},
        {"AMM787", FmsCaptionSet::Admin, "AMMZQ6"},
        {"744-App", FmsCaptionSet::Admin, ""},
        {"220-All", FmsCaptionSet::Admin, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fmsCategoryCaption(c.key, c.set), c.caption) << c.key;
    }
}

TEST(FmsFileNames, FilterCycleAndSaveName) {
    // The filter is a prefix of the file names. Up to here it holds the year alone, so 2503 gives
    // "ZQ25"; the later cycles below also keep the first digit of the cycle number, so 2511 gives
    // "ZQ251".
    EXPECT_EQ(fmsFileFilter("2503"), "ZQ25");
    EXPECT_EQ(fmsFileFilter("2511"), "ZQ251"); // from cycle 11 on
    EXPECT_EQ(fmsFileFilter("2512"), "ZQ251");
    EXPECT_EQ(fmsFileFilter("2513"), "ZQ251");
    EXPECT_EQ(fmsFileFilter(""), "ZQ");
    EXPECT_EQ(fmsFileCycle("ZQ2403.ini"), "2403");
    EXPECT_EQ(fmsFileNamedCycle("ZQ2403.ini"), "2403");
    EXPECT_EQ(fmsFileNamedCycle("zq2403.INI"), "2403");
    // The whole name has to match, apart from letter case. Each of these breaks one part: text
    // before the prefix, no cycle, a second extension, five digits, a letter among the digits,
    // another prefix, another extension, or nothing at all.
    for (const char* other : {"Copie de ZQ2611.ini", "essai.ini", "ZQ2403.ini.bak", "ZQ24031.ini", "ZQ24a3.ini",
                              "XZ2403.ini", "ZQ2403.txt", ""}) {
        EXPECT_EQ(fmsFileNamedCycle(other), std::nullopt) << other;
    }
    EXPECT_EQ(fmsSaveFileName("2404"), "ZQ2404.ini");
    EXPECT_EQ(fmsSaveFileName("---"), std::nullopt);
    EXPECT_EQ(fmsSaveFileName("24045"), std::nullopt);
    // This one is four characters long, so it is the digits that are checked and not just the
    // length.
    EXPECT_EQ(fmsSaveFileName("../x"), std::nullopt);
}

} // namespace
} // namespace orb

namespace orb {
namespace {

// The bundled sample: 48 categories, "340-Div" found by the lookups' "340-DIV", and a save of
// the loaded lists gives back the same bytes.
TEST(FmsLists, SampleContentRoundTrips) {
    const auto bytes = readFileBytes(std::filesystem::path(ORBELINS_SAMPLE_DIR) / "ZQ2612.ini");
    // The bytes are dereferenced next, so an unreadable sample has to end the test here.
    ASSERT_TRUE(bytes);
    const std::string text = decodeWindows1252(*bytes);
    const FmsLists lists = loadFmsLists(text);
    // 23 categories of the 787, 350, 772 and 773, the five whole-777 ones, then 320-All.
    EXPECT_EQ(lists.categories.size(), 48u);
    // The first 23 categories have the indexes 0 to 22, and the five that follow take 23 to 27,
    // which puts "320-All" at 28.
    EXPECT_EQ(lists.categories[23].key, "777-Des");
    EXPECT_EQ(lists.categories[28].key, "320-All");
    EXPECT_GT(lists.categories[28].codes.size(), 500u);
    // Writing sorts the codes and moves other lines behind them, so equality also needs a sample
    // that is already in the written layout.
    EXPECT_EQ(writeFmsLists(lists), text);
    const FmsContent content(text);
    const auto& div = lists.categories[31];
    ASSERT_EQ(div.key, "340-Div");
    // With an empty category the loop below would compare nothing and the test would still pass.
    ASSERT_FALSE(div.codes.empty());
    // An aerodrome in "340-Div" only is yellow for the A340.
    for (const std::string& code : div.codes) {
        // A code that is also under "340-RWY" could take its colour from there, so the first one
        // without it is used, and one is enough.
        if (!content.isCoded("340-RWY", code)) {
            EXPECT_EQ(fmsCoverageColour(content, code, "A340"), fmscolour::kLastDeg) << code;
            break;
        }
    }
}

} // namespace
} // namespace orb
