#include "aerodromes/AerodromeLists.h"

#include "aerodromes/CodeConversion.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using Lines = std::vector<std::string>;

const char* kFile = "Fichier terrains 2612\r\n"
                    "Second header line\r\n"
                    "liLFPG0042iaCDGcy2612noA@0°Eal1'hoCA00Ylr13829poN49000000E002000000\r\n"
                    "liLFOAcy2612noB@0°Eal1'hoMA00Ylr9000poN47000000E002000000\r\n"
                    "liLFXXcy2612noC@0°Eal1'hoCA00Ylr5800poN47000000E002000000\r\n"
                    "liLFXYcy2612noD@0°Eal1'hoCA00Ylr5810poN47000000E002000000\r\n"
                    "liLFXZcy2612noE@0°Eal1'hoCA00Ylr5807poN47000000E002000000\r\n"
                    "liLFJJia123cy2612noF@0°Eal1'hoJA00Ylr9000poN47000000E002000000\r\n"
                    "liLFAAiaAAAcy2612noG@0°Eal1'hoAA00Ylr9000poN47000000E002000000\r\n"
                    "liLF12cy2612noH@0°Eal1'hoCA00Ylr9000poN47000000E002000000\r\n"
                    "liLF13cy2612noI@0°Eal1'hoMA00Ylr9000poN47000000E002000000\r\n"
                    "liLFPOiaORYcy2612noJ@0°Eal1'hoCA00Ylr10000naOLpoN47000000E002000000\r\n"
                    "liLFPOiaORYcy2612noJ AGAIN@0°Eal1'hoCA00Ylr10000poN47000000E002000000\r\n"
                    "liLFNOcy2612noK WITHOUT TYPE@0°Eal1'\r\n";

TEST(AerodromeLists, AllAerodromeListsFollowTheFilter) {
    const auto index = AerodromeIndex::parse(kFile);
    Options options; // civil, military, private, undefined, mixed, digits kept; abandoned kept
    options.categoryFilter = {1, 0, 1, 1, 1, 0, 1, 0, 0};
    options.filterMinRunwayM = "1800";
    const AerodromeListsState lists = buildAllAerodromeLists(index, options);
    EXPECT_EQ(lists.icaoCodes, (Lines{"LFJJ", "LFPG", "LFPO", "LFXY"}));
    EXPECT_EQ(lists.iataCodes, (Lines{"CDG", "ORY"})); // "123" begins with a number
    EXPECT_EQ(lists.byWeight, (Lines{"0000LFJJ", "0000LFPO", "0000LFXY", "0042LFPG"}));
    EXPECT_EQ(lists.count, 4);
    // LFNO has neither "lr" (0 m) nor "ho" (a type that matches no category).
    EXPECT_EQ(lists.leftOutByFilter, (Lines{" 0000 m LFNO", " 1798 m LFXX", " 1800 m LFXZ", "A - LFAA", "C - LF12", "M - LF13",
                                     "M - LF13", "M - LFOA"}));
    EXPECT_TRUE(lists.countOrange);
    EXPECT_EQ(lists.listsSource, "Fichier terrains 2612\r\nSecond header line\r\n");

    options.categoryFilter = {1, 1, 1, 1, 1, 1, 0, 1, 0}; // everything, runway filter off
    const AerodromeListsState all = buildAllAerodromeLists(index, options);
    EXPECT_EQ(all.count, 10);
    EXPECT_FALSE(all.countOrange);
    EXPECT_EQ(all.leftOutByFilter, (Lines{"i - LFNO"}));
}

TEST(AerodromeLists, CompanyLists) {
    const AerodromeListsState lists = buildCompanyLists({"LFPG|CDG|ST773-1", "LFPO|ORY", "", "LFOA|---|x"});
    EXPECT_EQ(lists.icaoCodes, (Lines{"LFOA", "LFPG", "LFPO"}));
    EXPECT_EQ(lists.iataCodes, (Lines{"CDG", "ORY"}));
    EXPECT_EQ(lists.count, 3);
    EXPECT_TRUE(lists.companyMode);
}

// Lines that go straight on with their tags take the IATA code from the aerodrome file, through
// the lookup the start-up uses: a tag's first letters ("ST3" of "ST320-3", "PPV") are never listed
// as a code, nor a three-character tag ("CI5", an empty remark "REM"). An IATA field of "---"
// takes the file's code too, when it has one. An aerodrome the file holds without IATA code (the
// lookup reads "---") or does not hold at all (empty) adds nothing to the IATA list.
TEST(AerodromeLists, CompanyListsWithoutAnIataField) {
    const auto index = AerodromeIndex::parse(
        "Fichier terrains 2612\r\n"
        "liLIRAiaCIAcy2612noCIAMPINO@0Eal1'hoCA00Ylr7000poN41480000E012350000\r\n"
        "liLFBOiaTLScy2612noBLAGNAC@0Eal1'hoCA00Ylr9000poN43380000E001220000\r\n"
        "liLFMLiaMRScy2612noMARIGNANE@0Eal1'hoCA00Ylr9000poN43260000E005130000\r\n"
        "liLFOAiaXOAcy2612noAVORD@0Eal1'hoMA00Ylr9000poN47030000E002380000\r\n"
        "liLFOBcy2612noBEAUVAIS@0Eal1'hoCA00Ylr8000poN49270000E002060000\r\n"
        "liLFPGiaCDGcy2612noROISSY@0Eal1'hoCA00Ylr9000poN49000000E002330000\r\n");
    ASSERT_EQ(OACI2IATA(index, "LFOB"), "---");
    ASSERT_EQ(OACI2IATA(index, "LFZZ"), "");
    const AerodromeListsState lists =
        buildCompanyLists({"LIRA|ST320-3|PPV3|CI150", "LFZZ|PPV0", "LFPG|CDG|ST773-1", "EGLL|(*)|PPV2",
                           "LFBO|CI5|PPV1", "LFML|REM|PPV1", "LFOA|---|ST320-1", "LFOB|ST320-1"},
                          [&index](std::string_view icao) { return OACI2IATA(index, icao); });
    EXPECT_EQ(lists.icaoCodes, (Lines{"EGLL", "LFBO", "LFML", "LFOA", "LFOB", "LFPG", "LFZZ", "LIRA"}));
    EXPECT_EQ(lists.iataCodes, (Lines{"CDG", "CIA", "MRS", "TLS", "XOA"}));
    EXPECT_EQ(lists.count, 8);
}

TEST(AerodromeLists, TheEntryToShowAgain) {
    const Lines list{"LFPG", "LFPO", "LFPOX"};
    EXPECT_EQ(entryToRestore(list, "LFPO"), 1);
    EXPECT_EQ(entryToRestore(list, "LFP"), 0);
    EXPECT_EQ(entryToRestore(list, "ZZZZ"), 0);
    EXPECT_EQ(entryToRestore(list, ""), 0);
    EXPECT_EQ(entryToRestore({}, "LFPO"), -1);
}

} // namespace
} // namespace orb
