#include "aerodromeinfo/HeaderFields.h"

#include "aerodromeinfo/DisplayColours.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(ZoneLetters, OffsetTextAndHours) {
    struct Case {
        const char* ho;
        const char* text;
        double hours;
    };
    const Case cases[] = {
        {"CA00Y", "TU+1", 1},         {"CI00N", "TU+9", 9},       {"CJ00N", "TU+9", 9},
        {"CK00N", "TU+10", 10},       {"CM00N", "TU+12", 12},     {"CN00N", "TU-1", -1},
        {"CR00N", "TU-5", -5},        {"CY00N", "TU-12", -12},    {"CZ00N", "TU+0", 0},
        {"CE30N", "TU+5.30", 5.5},    {"CE45N", "TU+5.45", 5.75}, {"CP30N", "TU-3.30", -3.5},
        {"CM45N", "TU+12.45", 12.75}, {"CZ30N", "TU+0.30", 0}, // Z keeps no offset whatever its minutes
    };
    for (const Case& c : cases) {
        const UseAndZone z = decodeUseAndZone(c.ho);
        EXPECT_EQ(z.zoneText, c.text) << c.ho;
        EXPECT_DOUBLE_EQ(z.zoneOffsetHours, c.hours) << c.ho;
    }
}

TEST(ZoneLetters, SummerTimeFlagIsTheFifthCharacter) {
    EXPECT_EQ(decodeUseAndZone("CA00Y").summerTimeText, "Oui");
    EXPECT_EQ(decodeUseAndZone("CA00N").summerTimeText, "Non");
    EXPECT_EQ(decodeUseAndZone("CA00").summerTimeText, "Non");
    // A cut-off field decodes what it has and appends no half-read minutes.
    EXPECT_EQ(decodeUseAndZone("CA").zoneText, "TU+1");
}

TEST(UseLetters, TextAndColourTag) {
    struct Case {
        const char* ho;
        const char* use;
        const char* tag;
    };
    const Case cases[] = {
        {"MA00N", "Militaire", "255"},
        {"CA00N", "Civil", "65280"},
        {"BA00N", "Militaire/Civil", "16776960"},
        {"JA00N", "Militaire/Civil", "16776960"},
        {"UA00N", "Inconnu", "16777215"},
        {" A00N", "Inconnu", "16777215"},
        {"AA00N", "Abandonné", "255"},
        {"PA00N", "Privé", "33023"},
        {"XA00N", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const UseAndZone z = decodeUseAndZone(c.ho);
        EXPECT_EQ(z.use, c.use) << '"' << c.ho << '"';
        EXPECT_EQ(z.useColourTag, c.tag) << '"' << c.ho << '"';
    }
}

TEST(LongestRunway, MetresAndColourAgainstTheThreshold) {
    // 6562 ft is 2000.1 m: whole part 2000; a runway exactly at the threshold is orange.
    EXPECT_EQ(longestRunway(6562, 2000).lengthM, 2000);
    EXPECT_EQ(longestRunway(6562, 2000).backColour, colour::kOrange);
    EXPECT_EQ(longestRunway(6562, 1999).backColour, colour::kGreen);
    EXPECT_EQ(longestRunway(6562, 1999.5).backColour, colour::kGreen);
    const LongestRunway cdg = longestRunway(13829, 2000);
    EXPECT_EQ(cdg.text, "\r\nPiste la plus longue: \r\n4215 mètres.");
    EXPECT_EQ(cdg.tag, "4215");
    EXPECT_EQ(longestRunway(0, 2000).backColour, colour::kOrange);
}

TEST(Name, TitleCaseWordByWord) {
    EXPECT_EQ(nameInTitleCase("PARIS CHARLES DE GAULLE"), " Paris Charles De Gaulle");
    EXPECT_EQ(nameInTitleCase("PARIS  ORLY"), " Paris  Orly"); // two blanks kept
    EXPECT_EQ(nameInTitleCase("SAINT-ÉTIENNE BOUTHÉON"), " Saint-étienne Bouthéon");
    EXPECT_EQ(nameInTitleCase("ÉPINAL"), " Épinal"); // a two-byte first letter is kept whole
    EXPECT_EQ(nameInTitleCase(""), "");
    EXPECT_EQ(nameInTitleCase("ŁÓDŹ LUBLINEK"), " Łódź Lublinek"); // letters outside the code page too
}

TEST(HeaderFields, TitleCountryAndVariation) {
    const AerodromeHeader orly = readHeaderFields(
        "liLFPOiaORYcy2612noPARIS  ORLY@0.0°Tal291'hoCA00Ylr11975poN48434100E002223100\r\n", 2000, true);
    EXPECT_EQ(orly.name, " Paris  Orly");
    EXPECT_EQ(orly.title, "Paris  Orly (France)");
    EXPECT_EQ(orly.country, "France");
    EXPECT_TRUE(orly.variationTrueNorth);
    EXPECT_EQ(orly.variationBackColour, colour::kRed);

    // A code with a digit has no country; nor has an unknown prefix, and neither gets brackets.
    const AerodromeHeader digit = readHeaderFields("liLF12cy2612noALTIPORT@2.0°Eal5400'\r\n", 2000, true);
    EXPECT_EQ(digit.country, "");
    EXPECT_EQ(digit.title, "Altiport");
    EXPECT_EQ(digit.variationBackColour, colour::kWhite);
    EXPECT_EQ(readHeaderFields("liZZZZcy2612noNOWHERE@2.0°Eal54'\r\n", 2000, true).title, "Nowhere");
}

TEST(HeaderFields, FullRecordLine) {
    const AerodromeHeader h =
        readHeaderFields("liLFPG1257iaCDGcy2612noPARIS CHARLES DE "
                         "GAULLE@1.0°Wal392'hoCA00Ylr13829naCGNpoN49004607E002330000\r\n"
                         "RW08L 4215X45ILSC3poN48594452E002330986[086°]sd0revtASPHALTpcn85/F/B/W/T\r\n",
                         2000, true);
    EXPECT_EQ(h.icao, "LFPG");
    EXPECT_EQ(h.iata, "CDG");
    EXPECT_EQ(h.cycle, "2612");
    EXPECT_EQ(h.variationText, "1.0°W");
    EXPECT_EQ(h.elevationText, "392'");
    EXPECT_EQ(h.elevationFt, 392);
    EXPECT_EQ(h.mainNavaid, "CGN");
    ASSERT_TRUE(h.longestRunway);
    EXPECT_EQ(h.longestRunway->lengthM, 4215);
    EXPECT_EQ(h.useAndZone.use, "Civil");

    // The export mode reads neither the elevation nor the main navaid.
    const AerodromeHeader e =
        readHeaderFields("liLFPGcy2612noX@1°Wal392'hoCA00Ylr9naCGNpoN49004607E002330000\r\n", 2000, false);
    EXPECT_EQ(e.elevationText, "");
    EXPECT_EQ(e.mainNavaid, "");
}

// A tag missing from the record leaves its field empty instead of reading from its position 0.
TEST(HeaderFields, MissingTagsGiveEmptyFields) {
    struct Case {
        const char* record;
        std::size_t field; // T(field)
        const char* text;
    };
    const Case cases[] = {
        {"liLFPGiaCDGcy2612noPARIS@1°Wal392'lr13829poN49004607E002330000\r\n", 9, ""},       // no ho: no use,
        {"liLFPGiaCDGcy2612noPARIS@1°Wal392'lr13829poN49004607E002330000\r\n", 11, ""},      // zone
        {"liLFPGiaCDGcy2612noPARIS@1°Wal392'lr13829poN49004607E002330000\r\n", 12, ""},      // or summer time
        {"liLFPGiaCDGcy2612noPARIS@1°Wal392'hoCA00YpoN49004607E002330000\r\n", 13, ""},      // no lr
        {"liLFPGiaCDGnoPARIS@1°Wal392'hoCA00Ylr13829poN49004607E002330000\r\n", 3, ""},      // no cy
        {"liLFPGiaCDGcy2612noPARIS al392'hoCA00Ylr13829poN49004607E002330000\r\n", 2, ""},   // no @: no name
        {"liLFPGiaCDGcy2612noPARIS al392'hoCA00Ylr13829poN49004607E002330000\r\n", 4, ""},   // nor variation
        {"liLFPGiaCDGcy2612noPARIS@1°Wal392hoCA00Ylr13829poN49004607E002330000\r\n", 5, ""}, // no '
        // The main navaid ends at the "po" of its own line, not at a runway line's.
        {"liLFPGiaCDGcy2612noPARIS@1°Wal392'hoCA00Ylr13829naCGN\r\nRW08L "
         "4215X45poN48594452E002330986[086°]\r\n",
         6, ""},
    };
    for (const Case& c : cases) {
        const std::array<std::string, 15> t = headerTexts(readHeaderFields(c.record, 2000, true));
        EXPECT_EQ(t[c.field], c.text) << "T(" << c.field << ") of " << c.record;
        EXPECT_EQ(t[0], "LFPG") << c.record;
    }
    const AerodromeHeader noHo = readHeaderFields(cases[0].record, 2000, true);
    EXPECT_FALSE(noHo.hasUseAndZone);
    EXPECT_FALSE(readHeaderFields(cases[3].record, 2000, true).longestRunway);
    EXPECT_EQ(readHeaderFields(cases[5].record, 2000, true).title, "(France)");
    EXPECT_FALSE(readHeaderFields(cases[7].record, 2000, true).elevationFt);
    EXPECT_EQ(headerTexts(readHeaderFields("", 2000, true)), (std::array<std::string, 15>{"", "---"}));
}

TEST(Position, TheTextAfterPoAndItsDegreesMinutesSeconds) {
    const AerodromePosition p = readPosition("liLFPGcy2612poN49005350E002325100");
    EXPECT_TRUE(p.present);
    EXPECT_EQ(p.arinc, "N49005350E002325100");
    const auto position = readArincPosition(p.arinc);
    ASSERT_TRUE(position);
    EXPECT_EQ(positionDms(*position), "N49°00' 53.50''     E002°32' 51.00''");
    // Text between the two fields is no part of either.
    const AerodromePosition between = readPosition("liLFPGcy2612poN49005350 (CDG) E002325100");
    EXPECT_EQ(between.arinc, "N49005350 (CDG) E002325100");
    EXPECT_EQ(positionDms(*readArincPosition(between.arinc)), "N49°00' 53.50''     E002°32' 51.00''");

    // Without "po" there is no position, rather than the line read from its second character.
    const AerodromePosition none = readPosition("liLFPGcy2612");
    EXPECT_FALSE(none.present);
    EXPECT_EQ(none.arinc, "");
}

TEST(LineCounter, WeightDigitsAndAlertAbove1000) {
    struct Case {
        const char* record;
        const char* text;
        bool alert;
    };
    const Case cases[] = {
        {"liLFPG1001iaCDGcy2612", "1001 Lignes", true},
        {"liLFPG1000iaCDGcy2612", "1000 Lignes", false},
        {"liLFOA101cy2612", "101 Lignes", false}, // no IATA code: ends at "cy"
        {"liEDKAiaAAHcy2612", " Lignes", false},  // no weight
        {"liLFPG1257noPARIS", "", false},         // neither "ia" nor "cy": no counter
    };
    for (const Case& c : cases) {
        const LineCounter l = lineCounter(c.record);
        EXPECT_EQ(l.text, c.text) << c.record;
        EXPECT_EQ(l.alert, c.alert) << c.record;
    }
    EXPECT_EQ(lineCounter("liLFPG1001iaCDG").foreColour, colour::kRed);
    EXPECT_EQ(lineCounter("liLFPG1000iaCDG").foreColour, colour::kGrey);
}

} // namespace
} // namespace orb
