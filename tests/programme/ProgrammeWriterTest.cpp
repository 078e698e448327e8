/*
 * Checks the programme CSV built from a schedule, first as text and then as a file on disk.
 * schedule() loads a few SSIM legs and inputs() supplies the code lookups, the alternates and the
 * period; both feed programmeText and writeProgrammeFile, whose output is compared with one golden
 * file. The progress and stop hooks are set on a fresh set of inputs and record their calls by
 * reference, to show that watching leaves the text unchanged and that stopping leaves the earlier
 * file in place.
 */
#include "programme/ProgrammeWriter.h"
#include "programme/SsimFile.h"

#include "programme/ScheduleFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace orb {
namespace {

using test::LegSpec;
using test::ssimLeg;

const std::filesystem::path kFixtures = std::filesystem::path(ORBELINS_FIXTURE_DIR) / "programme";

// IATA code to ICAO code. A station used in schedule() needs an entry here, since the lookups
// below answer an empty string for a code they do not find.
const std::map<std::string, std::string> kIcao = {{"CDG", "LFPG"}, {"JFK", "KJFK"}, {"NCE", "LFMN"}, {"PPT", "NTAA"}};

ProgrammeWriterInputs inputs() {
    ProgrammeWriterInputs in;
    in.icaoOf = [](std::string_view iata) {
        const auto it = kIcao.find(std::string(iata));
        return it == kIcao.end() ? std::string() : it->second;
    };
    // The reverse lookup walks the map by value, which is enough for four entries whose ICAO codes
    // are all different.
    in.iataOf = [](std::string_view icao) {
        for (const auto& [iata, code] : kIcao) {
            if (code == icao) {
                return iata;
            }
        }
        return std::string();
    };
    in.alternatesOf = [](std::string_view icao) {
        std::vector<std::string> out;
        // An entry is a code followed by fields separated by "|"; the rows expected below hold
        // just the code, so "KEWR|12|x" is written as KEWR. LFPG gets no alternates at all.
        if (icao == "KJFK") {
            out = {"KEWR|12|x", "KBOS|80|y", "KPHL|60|z"};
        } else if (icao == "NTAA") {
            // Thirteen entries, NT10 to NT22, are one more than the twelve a row can hold, so NTAA
            // is the station reported as cut.
            for (int i = 0; i < 13; ++i) {
                out.push_back("NT" + std::to_string(10 + i) + "|");
            }
        }
        return out;
    };
    // Same form as periodTag gives, and the same dates as the default leg's period, 05MAY24 to
    // 26OCT24.
    in.period = "05/05/2024x26/10/2024";
    return in;
}

// Five legs reach three stations: JFK with types 772, 773 and 77W, PPT with 772 and CDG with 32A.
// The PPT leg is the sole one owned by QJ and it leaves from JFK, which is why the KJFK rows
// expected below end in DestiKivo although the legs arriving there belong to ZQ.
ScheduleIndex schedule() {
    LegSpec jfk772;
    LegSpec jfk773 = jfk772;
    jfk773.type = "773";
    LegSpec jfk77w = jfk772;
    jfk77w.type = "77W";
    jfk77w.from = "NCE";
    jfk77w.first = "01JUN24";
    LegSpec ppt = jfk772;
    ppt.to = "PPT";
    ppt.from = "JFK";
    ppt.owner = "QJ";
    LegSpec cdg = jfk772;
    cdg.to = "CDG";
    cdg.from = "JFK";
    cdg.type = "32A";
    cdg.days = "1 3 5 7";
    cdg.first = "01JUL24";
    cdg.last = "28JUL24";
    std::string text;
    for (const auto& leg : {jfk772, jfk773, jfk77w, ppt, cdg}) {
        text += ssimLeg(leg) + "\n";
    }
    return loadSchedule(text, {}).index;
}

// Reads in binary so that the CR LF line ends are compared byte for byte. A missing file gives an
// empty string, which fails the comparison because the written text has at least its header.
std::string golden(const char* name) {
    std::ifstream in(kFixtures / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(ProgrammeWriter, RowsPerStationAndTypeMatchTheGoldenFile) {
    const ProgrammeText out = programmeText(schedule(), inputs());
    EXPECT_EQ(out.text, golden("Programme.golden.csv"));
    EXPECT_EQ(out.stationsCut, std::vector<std::string>{"NTAA"});
    // Twelve alternates fill the block: no station is cut.
    ProgrammeWriterInputs twelve = inputs();
    twelve.alternatesOf = [](std::string_view) { return std::vector<std::string>(12, "KEWR|"); };
    EXPECT_TRUE(programmeText(schedule(), twelve).stationsCut.empty());
}

// Each station is told in turn, from 0, with the number of stations (KJFK, LFPG, NTAA), and the
// text is the same as without anyone told.
TEST(ProgrammeWriter, TellsEachStationInTurn) {
    // The hook keeps a reference to told, so told has to outlive the call to programmeText.
    ProgrammeWriterInputs in = inputs();
    std::vector<std::pair<std::size_t, std::size_t>> told;
    in.progress = [&told](std::size_t station, std::size_t stations) {
        told.emplace_back(station, stations);
    };
    EXPECT_EQ(programmeText(schedule(), in).text, golden("Programme.golden.csv"));
    EXPECT_EQ(told, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 3}, {1, 3}, {2, 3}}));
}

// A type without a flight from the chosen origin keeps its row: 772 shows 0 and 773 an empty
// count, both with an empty first-flight field. The 77W leg, the one that leaves NCE, has a count
// and its first date, 01JUN24. The spaces around the origin do not prevent the match.
TEST(ProgrammeWriter, AnOriginCountsOnlyItsFlights) {
    ProgrammeWriterInputs in = inputs();
    in.origin = " NCE ";
    const std::string text = programmeText(schedule(), in).text;
    EXPECT_NE(text.find("KJFK;JFK;KEWR;KBOS;KPHL;;;;;;;;;;0;772;;;;;;;;DestiKivo\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("KJFK;JFK;KEWR;KBOS;KPHL;;;;;;;;;;;773;;;;;;;;DestiKivo\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("KJFK;JFK;KEWR;KBOS;KPHL;;;;;;;;;;149;77W;;;;;;;01JUN24;DestiKivo\r\n"), std::string::npos) << text;
}

// With no legs the text is the header and one empty line. writeProgrammeFile refuses to write such
// a text, as the next test shows.
TEST(ProgrammeWriter, WithoutScheduleOnlyTheHeader) {
    ProgrammeWriterInputs in = inputs();
    in.period.clear();
    EXPECT_EQ(programmeText(ScheduleIndex{}, in).text,
              "Destination;;D1;D2;D3;D4;D5;D6;D7;D8;D9;D10;;;Nb vols;Types avion;;;;;;;;;;;;;;\r\n\r\n");
}

// A successful write can still carry a message: here it introduces the list of stations whose
// alternates were cut. The "2612" argument becomes part of the file name.
TEST(ProgrammeWriter, WritesTheFileWholeAndNeverAnEmptyOneOverIt) {
    test::TempDir tmp;
    const ProgrammeWriteResult written = writeProgrammeFile(tmp.path(), "2612", schedule(), inputs());
    ASSERT_TRUE(written.written) << written.message;
    EXPECT_EQ(written.message, "Seuls les 12 premiers dégagements du catalogue sont écrits pour :");
    EXPECT_EQ(written.stationsCut, std::vector<std::string>{"NTAA"});
    std::ifstream in(tmp.path() / "Programme2612.csv", std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function named bytes instead of a string.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, golden("Programme.golden.csv"));

    // The second write goes to the same path with an empty index, so the bytes read afterwards
    // show whether the first file survived.
    const ProgrammeWriteResult empty = writeProgrammeFile(tmp.path(), "2612", ScheduleIndex{}, inputs());
    EXPECT_FALSE(empty.written);
    EXPECT_EQ(empty.message, "Aucun programme des vols n'est chargé : Programme2612.csv n'est pas réécrit.");
    std::ifstream again(tmp.path() / "Programme2612.csv", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), bytes);
}

// The writing asks whether to stop after the header, after each station's search and before each
// of its types: KJFK (772, 773, 77W), LFPG (32A) and NTAA (772) make 1 + 3 + 3 + 2 + 2 = 9 asks,
// each after the station then told. A stop at any of them writes nothing: the file written before
// stays as it was.
TEST(ProgrammeWriter, AStopAtAnyAskWritesNothing) {
    ProgrammeWriterInputs in = inputs();
    std::size_t stationsTold = 0;
    std::vector<std::size_t> asked; // the stations told at each ask
    in.progress = [&stationsTold](std::size_t, std::size_t) { ++stationsTold; };
    in.stopAsked = [&] {
        asked.push_back(stationsTold);
        return false;
    };
    EXPECT_EQ(programmeText(schedule(), in).text, golden("Programme.golden.csv"));
    // One ask comes after the header with no station told, then four for KJFK (its search and
    // three types), two for LFPG and two for NTAA: 1 + 4 + 2 + 2 = 9.
    EXPECT_EQ(asked, (std::vector<std::size_t>{0, 1, 1, 1, 1, 2, 2, 3, 3}));

    test::TempDir tmp;
    const std::string before = "Destination;déjà écrit\r\n";
    for (std::size_t stopAt = 1; stopAt <= asked.size(); ++stopAt) {
        SCOPED_TRACE("stopped at ask " + std::to_string(stopAt));
        // The earlier content is put back on each pass, so that one stop's result cannot hide
        // behind that of the pass before.
        tmp.write("Programme2612.csv", before);
        ProgrammeWriterInputs stopping = inputs();
        std::size_t asks = 0;
        // Answers true at one ask alone. A writer that went on asking after the stop would raise
        // asks above stopAt and fail the check below.
        stopping.stopAsked = [&asks, stopAt] { return ++asks == stopAt; };
        const ProgrammeWriteResult result = writeProgrammeFile(tmp.path(), "2612", schedule(), stopping);
        EXPECT_FALSE(result.written);
        EXPECT_EQ(asks, stopAt); // asked no more once stopped
        EXPECT_EQ(result.message,
                  "L'écriture de Programme2612.csv a été arrêtée : le fichier n'est pas réécrit.");
        std::ifstream in(tmp.path() / "Programme2612.csv", std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
                  before);
    }
}

} // namespace
} // namespace orb
