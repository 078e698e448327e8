/*
 * Checks the lookups that turn an aerodrome code into its other code, longest runway, label,
 * position, weight or coordinates. Records come from a fixture file or from short lines parsed
 * inside the test, and each lookup takes the resulting index as its first argument. Unknown codes
 * are asked beside known ones, because the lookups answer them differently: an empty string, an
 * empty optional or a label with placeholders.
 */
#include "aerodromes/AerodromeLookups.h"
#include "aerodromes/CodeConversion.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

const std::filesystem::path kFixture = std::filesystem::path(ORBELINS_FIXTURE_DIR) / "aerodromes" / "APT9901.txt";

TEST(AerodromeLookups, SingleFieldLookups) {
    const auto index = AerodromeIndex::load(kFixture);
    struct Case {
        const char* icao;
        const char* iata;
        // Empty means the code is unknown; 0, as for EGLL, belongs to an aerodrome that is found
        // but yields no length.
        std::optional<long> longestM;
        const char* label;
        const char* position;
    };
    const Case cases[] = {
        {"LFPG", "CDG", 4215, "LFPG (CDG) Paris Charles De Gaulle", "N49005900E002332800"},
        {"LF12", "", 457, "LF12 (---) Altiport Des 2 Alpes", "N45011200E006045600"},
        {"KJFK", "JFK", 3000, "KJFK (JFK) New York Kennedy", "GARBAGE"}, // 9842 ft = 2999.84 m
        {"EGLL", "LHR", 0, "EGLL (LHR) London Heathrow", ""},
        {"LFP", "", std::nullopt, "LFP (---) -", ""},
        {"ZZZZ", "", std::nullopt, "ZZZZ (---) -", ""},
        {"lfpg", "", std::nullopt, "lfpg (---) -", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NomAPT(index, c.icao), c.iata) << c.icao;
        EXPECT_EQ(OACI2IATA_APT(index, c.icao), c.iata) << c.icao;
        EXPECT_EQ(PlusLonguePiste(index, c.icao), c.longestM) << c.icao;
        EXPECT_EQ(LibelleTerrain(index, c.icao), c.label) << c.icao;
        EXPECT_EQ(PositionAPT(index, c.icao), c.position) << c.icao;
    }
}

// AAAA has "naABC" between its runway length and its position, while BBBB goes straight on to
// "po"; 9842 ft must be read from both.
TEST(AerodromeLookups, NavaidTagDoesNotChangeTheLength) {
    const auto index = AerodromeIndex::parse("liAAAAcy9901noA@0°Eal1'hoCA00Nlr9842naABCpoN00000000E000000000\n"
                                             "liBBBBcy9901noB@0°Eal1'hoCA00Nlr9842poN00000000E000000000\n");
    EXPECT_EQ(PlusLonguePiste(index, "AAAA"), 3000);
    EXPECT_EQ(PlusLonguePiste(index, "BBBB"), 3000);
}

TEST(CodeConversion, BothWaysWithTheFixedPair) {
    const auto index = AerodromeIndex::load(kFixture);
    struct Case {
        const char* icao;
        const char* iata;
    };
    // ICAO to IATA
    const Case toIata[] = {{"LFPG", "CDG"}, {"LF12", "---"}, {"LFSB", "---"}, {"XXXX", ""}, {"lfpg", ""}};
    for (const auto& c : toIata) {
        // An aerodrome without an IATA code answers "---" here, where NomAPT gives an empty string
        // for the same LF12.
        EXPECT_EQ(OACI2IATA(index, c.icao), c.iata) << c.icao;
    }
    // IATA to ICAO
    const Case toIcao[] = {{"LFPG", "CDG"}, {"LF12", "---"}, {"LFSB", "MLH"}, {"", "XXX"}, {"", "cdg"}};
    for (const auto& c : toIcao) {
        EXPECT_EQ(IATA2OACI(index, c.iata), c.icao) << c.iata;
    }
    // The fixed pair applies only when the file does not know the code.
    EXPECT_EQ(OACI2IATA(AerodromeIndex(), "LFSB"), "MLH");
    const auto withBsl = AerodromeIndex::parse("liLFSBiaBSLcy9901noBALE@0°Eal1'hoCA00Nlr1po\n");
    EXPECT_EQ(OACI2IATA(withBsl, "LFSB"), "BSL");
    // This file holds BSL for LFSB, so MLH is unknown to it and the fixed pair still answers.
    EXPECT_EQ(IATA2OACI(withBsl, "MLH"), "LFSB");
}

TEST(CodeConversion, WeightAndCoordinates) {
    const auto index = AerodromeIndex::parse(
        "liLFPG0042iaCDGcy9901noCHARLES DE GAULLE@1°Eal392'hoCA60Ylr13829poN49005900E002332800\n"
        "liSCELiaSCLcy9901noSANTIAGO@2°Wal1555'hoCR00Nlr12500poS33233000W070471100\n");
    // The digits after the ICAO code are the weight: "0042" loses its leading zeros, a record
    // without digits gives "0", an unknown code gives nothing.
    EXPECT_EQ(NbLignes(index, "LFPG"), "42");
    EXPECT_EQ(NbLignes(index, "SCEL"), "0");
    EXPECT_EQ(NbLignes(index, "XXXX"), "");
    const auto lfpg = CooTerrain(index, "LFPG");
    ASSERT_TRUE(lfpg);
    EXPECT_EQ(lfpg->name, "Charles De Gaulle");
    // N49005900 is 49° 00' 59.00", so 49 + 0/60 + 59/3600 = 49.01638...
    EXPECT_EQ(lfpg->latDeg, "49.0163888888889");
    EXPECT_EQ(lfpg->lonDeg, "-2.55777777777778"); // East negative
    const auto scel = CooTerrain(index, "SCEL");
    ASSERT_TRUE(scel);
    EXPECT_EQ(scel->latDeg.front(), '-');
    EXPECT_NE(scel->lonDeg.front(), '-'); // West positive
    EXPECT_FALSE(CooTerrain(index, "XXXX"));
}

TEST(CodeConversion, NoCapOnTheNumberOfAerodromes) {
    std::string file;
    for (int i = 0; i < 12500; ++i) {
        const char a = static_cast<char>('A' + i % 26), b = static_cast<char>('A' + (i / 26) % 26),
                   c = static_cast<char>('A' + (i / 676) % 26);
        // The three letters are i in base 26, lowest digit last: i = 27 gives ZABB and ABB. With
        // 17576 combinations, 12500 codes stay distinct.
        file += std::string("liZ") + c + b + a + "ia" + c + b + a + "cy9901noX@0°Eal1'hoCA00Nlr1poN00000000E000000000\r\n";
    }
    const auto index = AerodromeIndex::parse(file);
    ASSERT_EQ(index.size(), 12500u);
    EXPECT_EQ(IATA2OACI(index, "SHP"), "ZSHP"); // i = 12499
    EXPECT_EQ(OACI2IATA(index, "ZSHP"), "SHP");
}

} // namespace
} // namespace orb
