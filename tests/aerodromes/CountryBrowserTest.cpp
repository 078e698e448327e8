/*
 * Checks the country browser from the list of countries down to the aerodromes of one of them. A
 * country name gives a two-letter prefix, the prefix picks records from the index, and each record
 * becomes a list entry from which the code can be cut out again. Entries begin with the code or
 * with the name, and the same order must be given when building an entry and when reading it back.
 * Sorting follows listBoxLess, and prefixes are compared with regard to case.
 */
#include "aerodromes/CountryBrowser.h"

#include "aerodromes/CountryTable.h"
#include "common/VbText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace orb {
namespace {

using Entries = std::vector<std::string>;

// Windows-1252 bytes, as the aerodrome file holds them ("\xC9" is É, "\xB0" the degree sign).
const AerodromeIndex& fixture() {
    // Parsed on the first call and shared by the tests after that. Some literals are split after
    // \xB0 because a hex escape takes in every hex digit that follows, and the E of "Eal" is one.
    static const AerodromeIndex index = AerodromeIndex::parse(
        "Fichier terrains - AIRAC 9901\r\n"
        "liLFPO100iaORYcy9901noPARIS ORLY@0.6\xB0Wal291'hoCA00Ylr11975poN48433400E002222700\r\n"
        "RW06 3650X45poN48433400E002222700[062\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
        "liLFPG1257iaCDGcy9901noPARIS CHARLES DE GAULLE@1.0\xB0Wal392'hoCA00Ylr13829poN49004607E002330000\r\n"
        "liLF12cy9901noALTIPORT DES 2 ALPES@1\xB0" "Eal5400'hoPA00Nlr1500poN45011200E006045600\r\n"
        "liLFLS20iaGNBcy9901noGRENOBLE  ISERE@1\xB0" "Eal1302'hoCA00Ylr9974poN45215700E005195500\r\n"
        "liLFMHcy9901noSAINT-\xC9TIENNE BOUTH\xC9ON@1\xB0" "Eal1325'hoCA00Ylr7546poN45322800E004175800\r\n"
        "liCYULiaYULcy9901noMONTREAL TRUDEAU@14\xB0Wal118'hoCE00Ylr11000poN45274100W073442300\r\n"
        "liKJFKiaJFKcy9901noNEW YORK KENNEDY@13\xB0Wal13'hoCR00Ylr14511poN40380000W073465000\r\n"
        "liLFPGiaCDGcy9901noPARIS CHARLES DE GAULLE@1.0\xB0Wal392'hoCA00Ylr13829poN49004607E002330000\r\n");
    return index;
}

TEST(CountryBrowser, DisplayNamesAndListEntries) {
    struct Case {
        const char* name;
        const char* shown;
    };
    // The name is cut at blanks; each piece gets a blank in front, keeps its first character and
    // has the rest lowered. A hyphen or an apostrophe therefore starts no new capital, and a
    // trailing blank leaves an empty piece that adds one more blank.
    const Case names[] = {
        {"CHARLES DE GAULLE", " Charles De Gaulle"},
        {"GRENOBLE  ISERE", " Grenoble  Isere"}, // two blanks: an empty piece, an extra blank
        {"SAINT-\xC3\x89TIENNE BOUTH\xC3\x89ON", " Saint-\xC3\xA9tienne Bouth\xC3\xA9on"},
        {"\xC3\x89PINAL", " \xC3\x89pinal"}, // the first character stays a whole UTF-8 character
        {"O'HARE ", " O'hare "},
        {"\xC5\x81\xC3\x93"
         "D\xC5\xB9",
         " \xC5\x81\xC3\xB3"
         "d\xC5\xBA"}, // ŁÓDŹ: Łódź, letters outside the code page too
        {"", ""},
    };
    for (const auto& c : names) {
        EXPECT_EQ(countryDisplayName(c.name), c.shown) << c.name;
    }

    // The two blanks after the dash are the one of the separator and the one that opens the
    // display name.
    EXPECT_EQ(countryListEntry("LFPG", "PARIS CHARLES DE GAULLE", CountryOrder::Code), "LFPG -  Paris Charles De Gaulle");
    EXPECT_EQ(countryListEntry("LFPG", "PARIS CHARLES DE GAULLE", CountryOrder::Name), " Paris Charles De Gaulle - LFPG");
    EXPECT_EQ(codeOfCountryEntry("LFPG -  Paris Charles De Gaulle", CountryOrder::Code), "LFPG");
    // In name order the code stands at the end, and the hyphen inside the name must not be taken
    // for the separator.
    EXPECT_EQ(codeOfCountryEntry(" Saint-\xC3\xA9tienne - LFMH", CountryOrder::Name), "LFMH");
    EXPECT_EQ(codeOfCountryEntry("", CountryOrder::Name), "");
}

TEST(CountryBrowser, CountriesAllOrOnlyThoseOfTheStatusFile) {
    // Without the filter the prefix string plays no part: an empty one still gives the whole
    // table.
    const Entries all = ListPAYS(false, "");
    ASSERT_EQ(all.size(), kCountryRowCount);
    EXPECT_EQ(all.front(), "Afghanistan");
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), listBoxLess));

    // Status lines: the first two characters of each, once; empty lines give nothing.
    const std::string prefixes = ChargeStatuts({"LFPG|CDG|ST773-0", "LFPO|ORY", "EGLL|LHR", "", "LFOA|---", "FLKK|LUN"});
    // The bars on both sides let a prefix be searched as "|LF|". LFPG, LFPO and LFOA add LF just
    // once.
    EXPECT_EQ(prefixes, "|LF|EG|FL|");
    EXPECT_EQ(ChargeStatuts({}), "|");
    // "Fl" (Mauritius) is not "FL" (Zambia).
    EXPECT_EQ(ListPAYS(true, prefixes), (Entries{"France", "United Kingdom", "Zambia"}));
    // With the filter on, no prefixes means no countries, not all of them.
    EXPECT_TRUE(ListPAYS(true, "|").empty());
    EXPECT_TRUE(ListPAYS(true, "").empty());

    struct Case {
        const char* country;
        const char* prefix;
    };
    // Names must match a table row exactly, number and case included; anything else gives an empty
    // prefix.
    const Case rows[] = {{"France", "LF"}, {"Canada", "CY"}, {"Mauritius", "Fl"}, {"Spain 01", "GC"},
                         {"USA", ""},      {"", ""},         {"france", ""}};
    for (const auto& c : rows) {
        EXPECT_EQ(countryPrefix(c.country), c.prefix) << c.country;
    }
}

TEST(CountryBrowser, AerodromesOfOneCountry) {
    const AerodromeIndex& index = fixture();
    // By name: codes with a digit left out, a code standing twice listed twice, list-box order.
    EXPECT_EQ(TerrainsDuPays(index, "LF", CountryOrder::Name),
              (Entries{" Grenoble  Isere - LFLS", " Paris Charles De Gaulle - LFPG", " Paris Charles De Gaulle - LFPG",
                       " Paris Orly - LFPO", " Saint-\xC3\xA9tienne Bouth\xC3\xA9on - LFMH"}));
    EXPECT_EQ(TerrainsDuPays(index, "LF", CountryOrder::Code),
              (Entries{"LFLS -  Grenoble  Isere", "LFMH -  Saint-\xC3\xA9tienne Bouth\xC3\xA9on",
                       "LFPG -  Paris Charles De Gaulle", "LFPG -  Paris Charles De Gaulle", "LFPO -  Paris Orly"}));
    EXPECT_EQ(TerrainsDuPays(index, "CY", CountryOrder::Code), Entries{"CYUL -  Montreal Trudeau"});
    EXPECT_TRUE(TerrainsDuPays(index, "Fl", CountryOrder::Name).empty());
    // An empty prefix, as countryPrefix gives for an unknown country, lists nothing, although
    // every code starts with an empty string.
    EXPECT_TRUE(TerrainsDuPays(index, "", CountryOrder::Name).empty());
    EXPECT_TRUE(TerrainsDuPays(AerodromeIndex(), "LF", CountryOrder::Name).empty());

    // Company documentation: only the codes of the point list; an empty point list lists nothing.
    const std::string points = "LFPO|48.73|002.37*KJFK|40.63|-073.78*";
    // Points are separated by "*" and begin with their code. Leaving the pointer out means no
    // restriction, unlike a pointer to an empty string.
    EXPECT_EQ(TerrainsDuPays(index, "LF", CountryOrder::Code, &points), Entries{"LFPO -  Paris Orly"});
    const std::string none;
    EXPECT_TRUE(TerrainsDuPays(index, "LF", CountryOrder::Code, &none).empty());
}

TEST(CountryBrowser, SampleFranceListsEveryLetterCodeOfLF) {
    const auto index = AerodromeIndex::load(std::filesystem::path(ORBELINS_SAMPLE_DIR) / "APT2612.txt");
    ASSERT_TRUE(index.loadError().empty());
    // Counted straight from the records, so a code standing twice counts twice, as it does in the
    // list.
    const auto expected = std::count_if(index.records().begin(), index.records().end(), [](const AerodromeRecord& r) {
        return r.icao.starts_with("LF") && std::none_of(r.icao.begin(), r.icao.end(), ::isdigit);
    });
    const Entries france = TerrainsDuPays(index, countryPrefix("France"), CountryOrder::Name);
    EXPECT_EQ(static_cast<long>(france.size()), expected);
    // Keeps the comparison above from passing on two empty results.
    EXPECT_GT(france.size(), 100u);
    EXPECT_NE(std::find(france.begin(), france.end(), " Paris Charles De Gaulle - LFPG"), france.end());
    EXPECT_TRUE(std::is_sorted(france.begin(), france.end(), listBoxLess));
}

TEST(CountryBrowser, CodesByWeight) {
    // List16 as the lists keep it (list-box order); a weight of five digits still sorts by value.
    Entries list16 = {"0000LFPG", "0042EGLL", "0042AAAA", "1257LFPO", "12345KJFK", "0007LF12", "ABC"};
    // The sort comes first because entries of equal weight keep their list order: AAAA before
    // EGLL, both 0042.
    sortListBox(list16);
    // As text, "12345KJFK" sorts before "1257LFPO"; by value, 12345 comes after 1257. "ABC" is too
    // short to hold a weight and a code, and is dropped.
    EXPECT_EQ(codesByWeight(list16), (Entries{"LFPG", "LF12", "AAAA", "EGLL", "LFPO", "KJFK"}));
    EXPECT_TRUE(codesByWeight({}).empty());
}

} // namespace
} // namespace orb
