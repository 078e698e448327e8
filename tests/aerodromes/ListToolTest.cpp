#include "aerodromes/ListTool.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using M = ListToolMode;

// LFPG stands twice with different names, LON is the IATA code of two aerodromes, LFXX has none.
const AerodromeIndex& fixture() {
    static const AerodromeIndex index = AerodromeIndex::parse(
        "Fichier terrains - AIRAC 9901\r\n"
        "liLFPG1257iaCDGcy9901noPARIS CHARLES DE GAULLE@1\xB0Wal392'hoCA00Ylr13829poN49004607E002330000\r\n"
        "RW09L 2700X60poN49004607E002330000[087\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
        "liLFPOiaORYcy9901noPARIS ORLY@1\xB0Wal291'hoCA00Ylr11975poN48433400E002222700\r\n"
        "liEGLLiaLONcy9901noLONDON HEATHROW@1\xB0Wal83'hoCZ00Ylr12799poN51281200W000274100\r\n"
        "liEGKKiaLONcy9901noLONDON GATWICK@1\xB0Wal202'hoCZ00Ylr10879poN51082900W000114400\r\n"
        "liLFXXcy9901noSAINT YAN/CHAROLAIS@1\xB0" "Eal796'hoCA00Ylr6562poN46244400E004013300\r\n"
        "liLFPG1257iaCDXcy9901noROISSY@1\xB0Wal392'hoCA00Ylr13829poN49004607E002330000\r\n");
    return index;
}

TEST(ListTool, AnswersByMode) {
    struct Case {
        const char* code;
        M mode;
        const char* expected;
    };
    const Case cases[] = {
        // ICAO to name: the last aerodrome with the code answers; capitalised words, "/" widened.
        {"LFPG", M::IcaoToName, "Roissy"},
        {"LFPO", M::IcaoToName, "Paris Orly"},
        {"LFXX", M::IcaoToName, "Saint Yan / Charolais"},
        {"ZZZZ", M::IcaoToName, "-"},
        {"lfpo", M::IcaoToName, "-"}, // exact comparison: the window upper-cases its list first
        {"LFP", M::IcaoToName, "-"},
        {"", M::IcaoToName, "-"},
        // ICAO to IATA: the first aerodrome with the code answers.
        {"LFPG", M::IcaoToIata, "CDG"},
        {"LFXX", M::IcaoToIata, "---"},
        {"ZZZZ", M::IcaoToIata, "---"},
        // IATA to ICAO and name: the last aerodrome with the IATA code answers.
        {"CDG", M::IataToIcao, "LFPG"},
        {"LON", M::IataToIcao, "EGKK"},
        {"XXX", M::IataToIcao, "----"},
        {"", M::IataToIcao, "----"}, // an empty line never matches an aerodrome without IATA code
        {"ORY", M::IataToName, "Paris Orly"},
        {"LON", M::IataToName, "London Gatwick"},
        {"", M::IataToName, "-"},
        {"LFPO", M::IataToName, "-"},
        // Total: the first aerodrome with the code.
        {"LFPG", M::Total, "LFPG (CDG) Paris Charles De Gaulle"},
        {"LFXX", M::Total, "LFXX (---) Saint Yan / Charolais"},
        {"ZZZZ", M::Total, "ZZZZ (---) -"},
    };
    const ListToolLookup lookup(fixture());
    for (const auto& c : cases) {
        EXPECT_EQ(listToolAnswer(fixture(), c.code, c.mode), c.expected) << c.code << " mode " << static_cast<int>(c.mode);
        EXPECT_EQ(lookup.answer(c.code, c.mode), c.expected) << c.code << " mode " << static_cast<int>(c.mode);
    }
    // Without an aerodrome file every code gets the not-found answer of its mode.
    EXPECT_EQ(listToolAnswer(AerodromeIndex(), "LFPG", M::Total), "LFPG (---) -");
    EXPECT_EQ(ListToolLookup(AerodromeIndex()).answer("CDG", M::IataToIcao), "----");
}

TEST(ListTool, LookupCopyAnswersLikeTheIndexOnTheSample) {
    auto index = std::make_unique<AerodromeIndex>(
        AerodromeIndex::load(std::filesystem::path(ORBELINS_SAMPLE_DIR) / "APT2612.txt"));
    ASSERT_TRUE(index->loadError().empty());
    struct Probe {
        std::string code;
        M mode;
        std::string expected;
    };
    std::vector<Probe> probes;
    const auto& records = index->records();
    for (std::size_t i = 0; i < records.size(); i += 5) {
        for (const M mode : {M::IcaoToName, M::IcaoToIata, M::Total}) {
            probes.push_back({records[i].icao, mode, listToolAnswer(*index, records[i].icao, mode)});
        }
        for (const M mode : {M::IataToIcao, M::IataToName}) {
            probes.push_back({records[i].iata, mode, listToolAnswer(*index, records[i].iata, mode)});
        }
    }
    const ListToolLookup lookup(*index);
    index.reset(); // the copy does not depend on the index any more
    for (const auto& p : probes) {
        ASSERT_EQ(lookup.answer(p.code, p.mode), p.expected) << p.code << " mode " << static_cast<int>(p.mode);
    }
}

TEST(ListTool, TranslatesAListLineByLine) {
    const ListToolLookup lookup(fixture());
    struct Case {
        const char* text;
        M mode;
        const char* text2;
        const char* text5;
        std::size_t codes;
    };
    const Case cases[] = {
        {"LFPO\r\nLFXX\r\n", M::IcaoToName, "Paris Orly\r\nSaint Yan / Charolais", "LFPO:Paris Orly\r\nLFXX:Saint Yan / Charolais", 2},
        {"LFPO\r\nLFXX", M::IcaoToName, "Paris Orly\r\nSaint Yan / Charolais", "LFPO:Paris Orly\r\nLFXX:Saint Yan / Charolais", 2},
        // The first line is always translated, later empty lines give nothing.
        {"\r\nORY\r\n\r\nCDG\r\n", M::IataToIcao, "----\r\nLFPO\r\nLFPG", ":----\r\nORY:LFPO\r\nCDG:LFPG", 2},
        {"LFPG\r\nZZZZ", M::Total, "LFPG (CDG) Paris Charles De Gaulle\r\nZZZZ (---) -",
         "LFPG:LFPG (CDG) Paris Charles De Gaulle\r\nZZZZ:ZZZZ (---) -", 2},
        {"", M::IcaoToName, "", "", 0},
        {"LFPO", M::IcaoToIata, "ORY", "LFPO:ORY", 1},
    };
    for (const auto& c : cases) {
        const ListTranslation t = translateList(lookup, c.text, c.mode);
        EXPECT_EQ(t.answers, c.text2) << c.text;
        EXPECT_EQ(t.codedAnswers, c.text5) << c.text;
        EXPECT_EQ(t.codes, c.codes) << c.text;
        EXPECT_FALSE(t.stopped) << c.text;
    }
}

TEST(ListTool, ProgressAndStop) {
    const ListToolLookup lookup(fixture());
    std::vector<int> seen;
    const auto all = translateList(lookup, "CDG\r\nORY\r\nLON\r\n", M::IataToIcao, [&](int percent) {
        seen.push_back(percent);
        return false;
    });
    EXPECT_EQ(seen, (std::vector<int>{33, 66, 100}));
    EXPECT_EQ(all.answers, "LFPG\r\nLFPO\r\nEGKK");
    EXPECT_FALSE(all.stopped);

    // A stop after the second line keeps the two lines done and counts the whole list.
    const auto stopped = translateList(lookup, "CDG\r\nORY\r\nLON\r\n", M::IataToIcao, [](int) { return true; });
    EXPECT_EQ(stopped.answers, "LFPG\r\nLFPO");
    EXPECT_EQ(stopped.codedAnswers, "CDG:LFPG\r\nORY:LFPO");
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.codes, 3u);
}

TEST(ListTool, SortsTheList) {
    struct Case {
        const char* text;
        const char* sorted;
        std::size_t count;
    };
    const Case cases[] = {
        {"LFPO\r\nLFPG\r\nLFPO", "LFPG\r\nLFPO\r\nLFPO\r\n", 3},
        {"lfpb\r\n\r\nLFPA\r\nLFPC\r\n", "LFPA\r\nlfpb\r\nLFPC\r\n", 3}, // without regard to case, empty lines dropped
        {"", "", 0},
        {"\r\n\r\n", "", 0},
    };
    for (const auto& c : cases) {
        const SortedList s = sortCodeList(c.text);
        EXPECT_EQ(s.sortedLines, c.sorted) << c.text;
        EXPECT_EQ(s.count, c.count) << c.text;
    }
}

} // namespace
} // namespace orb
