/*
 * Checks how typed text finds an aerodrome and what is then shown of it. Text is routed to a kind
 * of search, looked up by code or by name in an index parsed from kFile, and a selection gathers
 * the record together with its highest sector altitude. The name search keeps its progress in a
 * string owned by the caller, so the order of those calls matters.
 */
#include "aerodromes/AerodromeSearch.h"
#include "aerodromes/AerodromeSelection.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// An "msa" line: the centre at characters 17 to 21, sector k's bearings at 46 + 11k, its altitude
// (hundreds of feet) at 52 + 11k and its radius at 55 + 11k.
std::string msaLine(const std::string& centre, const std::vector<std::string>& altitudes) {
    std::string line = "msaSEURP LFPGLF" + std::string(1, 'S') + centre;
    // The fixed text is 15 characters, 'S' the 16th, so a five-character centre fills 17 to 21.
    // Padding to 45 puts the first sector at 46; each sector adds 6 + 3 + 2 = 11.
    line.resize(45, ' ');
    for (const auto& altitude : altitudes) {
        line += "000090" + altitude + "25";
    }
    return line;
}

// The two msa lines stand between LFPG and LFPO and count for LFPG alone. LFPB has no "ia" field,
// which gives it "(---)".
const std::string kFile = "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1°Eal392'hoCA60Ylr13829poN49005900E002332800\r\n" +
                          msaLine("CGN  ", {"026", "019", "025"}) + "\r\n" + msaLine("PGS  ", {"999", "031", "031"}) +
                          "\r\n"
                          "liLFPOiaORYcy2612noPARIS ORLY@1°Eal291'hoCA60Ylr11975poN48433500E002222300\r\n"
                    "liLFOBiaBVAcy2612noBEAUVAIS TILLE@1°Eal359'hoCA60Ylr7972poN49271600E002064800\r\n"
                    "liLFPBcy2612noPARIS LE BOURGET@1°Eal218'hoCA60Ylr9711poN48580000E002260000\r\n";

TEST(AerodromeSearch, IncrementalSearchInASortedList) {
    const std::vector<std::string> icao{"LFOB", "LFPB", "LFPG", "LFPO"};
    struct Case {
        const char* typed;
        std::size_t minimum;
        int entry;
    };
    // The minimum is the length from which typed text is searched: "LFP" finds nothing at 4, but
    // at 3 gives index 1, LFPB. Empty text finds nothing even with a minimum of 0.
    const Case cases[] = {
        {"LFP", 4, -1},  {"LFPG", 4, 2}, {"LFPGX", 4, -1}, {"LFPO", 4, 3},
        {"EGLL", 4, -1}, {"", 0, -1},    {"LFP", 3, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(firstEntryStartingWith(icao, c.typed, c.minimum), c.entry) << c.typed;
    }
}

TEST(AerodromeSearch, ResultFrameFromTheFile) {
    const auto index = AerodromeIndex::parse(kFile);
    const auto byIcao = findInFileByIcao(index, "LFPB");
    ASSERT_TRUE(byIcao);
    EXPECT_EQ(byIcao->codeLine, "LFPB (---)");
    EXPECT_EQ(byIcao->name, "PARIS LE BOURGET");
    const auto byIata = findInFileByIata(index, "BVA");
    ASSERT_TRUE(byIata);
    EXPECT_EQ(byIata->codeLine, "LFOB (BVA)");
    EXPECT_FALSE(findInFileByIcao(index, "EGLL"));
    EXPECT_FALSE(findInFileByIata(index, "LHR"));
}

TEST(AerodromeSearch, NameSearchGoesRoundTheMatches) {
    const auto index = AerodromeIndex::parse(kFile);
    std::string shown;
    // Matches come in file order, so LFPO precedes LFPB. Each call appends its code and "|" to
    // shown; once every match is there, the string starts afresh.
    EXPECT_EQ(nextNameMatch(index, "PARIS", shown), "LFPG");
    EXPECT_EQ(nextNameMatch(index, "PARIS", shown), "LFPO");
    EXPECT_EQ(nextNameMatch(index, "PARIS", shown), "LFPB");
    EXPECT_EQ(shown, "LFPG|LFPO|LFPB|");
    EXPECT_EQ(nextNameMatch(index, "PARIS", shown), "LFPG"); // round again
    EXPECT_EQ(shown, "LFPG|");
    std::string none;
    EXPECT_FALSE(nextNameMatch(index, "ZURICH", none));
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(nextNameMatch(index, "", none));
}

TEST(AerodromeSearch, FreeBoxRouting) {
    EXPECT_EQ(routeFreeText("LF"), SearchBox::None);
    EXPECT_EQ(routeFreeText("CDG"), SearchBox::Iata);
    EXPECT_EQ(routeFreeText("LFPG"), SearchBox::Icao);
    // Four letters are taken as an ICAO code, even when they spell a name.
    EXPECT_EQ(routeFreeText("ORLY"), SearchBox::Icao);
    EXPECT_EQ(routeFreeText("PARIS"), SearchBox::Name);
    EXPECT_EQ(searchCapitals("  orly "), "ORLY");
    EXPECT_EQ(searchCapitals("évreux"), "ÉVREUX");
    // In Latin-1, ÷ lies in the lower-case range, 0x20 above ×, so a plain shift of that range
    // would turn it into ×.
    EXPECT_EQ(searchCapitals("a÷b"), "A÷B"); // the division sign is no letter: it stays
}

TEST(AerodromeSelection, RecordAndHighestSector) {
    const auto index = AerodromeIndex::parse(kFile);
    const Selection lfpg = selectByIcao(index, "LFPG");
    ASSERT_TRUE(lfpg.found);
    EXPECT_EQ(lfpg.recordText.substr(0, 6), "liLFPG");
    EXPECT_EQ(lfpg.cycle, "2612");
    EXPECT_FLOAT_EQ(lfpg.highestMsaFt, 3100);  // 031 of the second centre beats 026, 019, 025
    EXPECT_EQ(lfpg.highestMsaCentre, "PGS");
    const Selection ory = selectByIata(index, "ORY");
    EXPECT_EQ(ory.icao, "LFPO");
    // LFPO has no msa line of its own; the altitudes of LFPG must not carry over to it.
    EXPECT_FLOAT_EQ(ory.highestMsaFt, 0);
    EXPECT_TRUE(ory.highestMsaCentre.empty());
    EXPECT_FALSE(selectByIcao(index, "EGLL").found);
    EXPECT_TRUE(selectByIcao(index, "EGLL").recordText.empty());
}

TEST(AerodromeSelection, UndefinedSectorsAndShortLines) {
    float highest = 0;
    std::string centre;
    // 999 marks an undefined sector; read as an altitude it would win with 99900 ft. Both results
    // are running values, passed on from line to line.
    scanMsaLine(msaLine("ABC  ", {"999", "999"}), highest, centre);
    EXPECT_FLOAT_EQ(highest, 0);
    scanMsaLine("msa", highest, centre);
    EXPECT_TRUE(centre.empty());
}

} // namespace
} // namespace orb
