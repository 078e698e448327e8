/*
 * Compares pairs of small FMS lists and checks the whole report as one text, so captions, blank
 * lines and their order are all fixed by the tests. The lists are parsed by loadFmsLists and given
 * to compareFmsLists with the earlier one first: a code found only in the first is a deletion, one
 * found only in the second an addition. The options choose the captions, the language and the
 * names written after the codes. Besides the report, the result gives the places of the changed
 * categories in the first list.
 */
#include "fmscontent/FmsComparison.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// LFPO stands in both 787 categories, so that its deletion comes up twice under one caption. The
// 773 category is in this list only, and the expected report says nothing of it.
constexpr const char* kFirst = "[787-All]\r\nLFPO = 1\r\nKJFK = 1\r\n"
                               "[787-Desti]\r\nLFPO = 1\r\nLFML = 1\r\n"
                               "[350-Desti]\r\nEGLL = 1\r\n"
                               "[773-Des]\r\nLFPG = 1\r\n"
                               "[320-All]\r\nLFBO = 1\r\n"
                               "[AMM787]\r\nLFPG = 1\r\n"
                               "[380-All]\r\n";
// The same keys, the 773 and 787 categories reordered, one key added.
constexpr const char* kSecond = "[787-Desti]\r\nLFPG = 1\r\nLFML = 1\r\n"
                                "[787-All]\r\nKJFK = 1\r\n"
                                "[350-desti]\r\nEGLL = 1\r\nlfpg = 1\r\n"
                                "[320-All]\r\nLFBO = 1\r\n"
                                "[AMM787]\r\nLFPG = 1\r\n"
                                "[380-All]\r\n"
                                "[KIVO]\r\nLFRS = 1\r\n";

TEST(FmsComparison, GoldenReportPairsCategoriesByKey) {
    FmsComparisonOptions options;
    options.captions = FmsCaptionSet::Fleets;
    const FmsComparison result =
        compareFmsLists(loadFmsLists(kFirst), "ZQ2611.ini", loadFmsLists(kSecond), "ZQ2612.ini", options);
    // The second file comes first in the heading, without its ".ini". "350-desti" is paired with
    // "350-Desti" whatever the case, while the added "lfpg" is written as the file has it.
    EXPECT_EQ(result.report, "ZQ2612 versus ZQ2611\r\n\r\n"
                             "Honeywell side\r\n"
                             "B787 Toutes Procedures\r\n"
                             "Delete LFPO\r\n"
                             "\r\n"
                             "Add LFPG\r\n" // same caption: no second caption line; LFPO not deleted twice
                             "\r\n"
                             "GE side\r\n"
                             "A350 Toutes Procedures\r\n"
                             "Add lfpg\r\n"
                             "\r\n"
                             "  AMM...\r\n"
                             "\r\n"
                             "Kivo Toutes Procedures\r\n"
                             "Add LFRS\r\n"
                             "\r\n");
    // Places in the first list, from 0: 787-All, 787-Desti and 350-Desti. 773-Des, at place 3, is
    // left out although its LFPG is gone, and KIVO has no place because only the second list holds
    // it.
    EXPECT_EQ(result.changedFirst, (std::vector<int>{0, 1, 2}));
}

TEST(FmsComparison, FrenchNamesAndAdminCaptions) {
    FmsComparisonOptions options;
    options.french = true;
    options.nameOf = [](const std::string& code) { return code == "LFPO" ? std::string("Paris Orly") : std::string("-"); };
    // LFPO twice in one list is deleted once; deleted again under another caption, it is written again.
    const FmsComparison result =
        compareFmsLists(loadFmsLists("[320-All]\r\nLFPO = 1\r\nLFPO = 1\r\n[340-All]\r\nLFPO = 1\r\n"), "A.ini",
                        loadFmsLists("[320-All]\r\nLFLL = 1\r\n"), "B.INI", options);
    // Only a lower-case ".ini" is cut from the heading, so "B.INI" stays whole. The 340 category
    // is missing from the second list, which makes its LFPO a deletion.
    EXPECT_EQ(result.report, "B.INI versus A\r\n\r\n"
                             "GE side\r\n"
                             "ZQR3-All\r\n"
                             "Supprimer LFPO (Paris Orly)\r\n"
                             "Ajouter LFLL (-)\r\n"
                             "\r\n"
                             "ZQR5-All\r\n"
                             "Supprimer LFPO (Paris Orly)\r\n"
                             "\r\n");
}

// LFPG leaves the 773 category here, yet that category is skipped: the report stops at its
// heading, with no side or caption line, and no place is listed as changed.
TEST(FmsComparison, SameListsAndSkippedTypes) {
    const FmsLists lists = loadFmsLists("[320-All]\r\nLFPO = 1\r\n[773-Des]\r\nLFPG = 1\r\n");
    const FmsLists other = loadFmsLists("[320-All]\r\nLFPO = 1\r\n[773-Des]\r\n");
    const FmsComparison result = compareFmsLists(lists, "ZQ2611.ini", other, "ZQ2612.ini", {});
    EXPECT_EQ(result.report, "ZQ2612 versus ZQ2611\r\n\r\n");
    EXPECT_TRUE(result.changedFirst.empty());
}

} // namespace
} // namespace orb
