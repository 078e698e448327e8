// The eWAS status table: cells by fleet key, names title-cased, blank lines skipped.
#include "reports/EwasTable.h"

#include "common/TextFile.h"
#include "common/VbText.h"
#include "support/SampleAerodromes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace orb {
namespace {

const AerodromeNameLookup kNames = [](const std::string& icao) {
    static const std::map<std::string, std::string> names = {{"LFPG", "PARIS/CHARLES DE GAULLE"},
                                                             {"KJFK", "NEW YORK JFK; INTL"}};
    const auto it = names.find(icao);
    return it == names.end() ? std::string() : it->second;
};
const AerodromeNameLookup kIata = [](const std::string& icao) {
    static const std::map<std::string, std::string> codes = {
        {"LFPG", "CDG"}, {"KJFK", "JFK"}, {"LIRA", "CIA"}, {"EGTE", "EXT"}};
    const auto it = codes.find(icao);
    return it == codes.end() ? std::string() : it->second;
};

TEST(EwasTable, CellsAreReadByFleetKey) {
    struct Case {
        const char* line;
        const char* row;
    };
    const Case cases[] = {
        {"LFPG|CDG|ST318-1|ST319-1|ST320-3|ST321-1|ST330-2|ST340-0|ST350-1|ST380-2|ST772-R|ST773-R|ST220-X|ST77F-X|"
         "ST787-E|PPV4",
         "LFPG;Paris / Charles De Gaulle;CDG;318-1;319-1;320-3;321-1;330-2;340-0;350-1;380-2;772-2;773-2;77F-X;787-2"},
        // No ST380: its column is empty and nothing shifts.
        {"KJFK|JFK|ST318-0|ST319-0|ST320-0|ST321-0|ST330-1|ST340-1|ST350-1|ST772-3|ST773-3|ST220-X|ST77F-1|ST787-3",
         "KJFK;New York Jfk  Intl;JFK;318-0;319-0;320-0;321-0;330-1;340-1;350-1;;772-3;773-3;77F-1;787-3"},
        // A code the aerodrome file lacks: empty name, and no IATA code ("---" is none).
        {"ZZZZ|---|ST318-1", "ZZZZ;;;318-1;;;;;;;;;;;"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::string row = ewasRow(statusRecordOf(c.line), kNames, kIata);
        EXPECT_EQ(row, c.row) << c.line;
        if (!row.empty()) {
            EXPECT_EQ(std::count(row.begin(), row.end(), ';'), 14) << c.line;
        }
    }
}

// The IATA column holds the aerodrome's IATA code in both layouts of the status line: field 1 when
// it is one, else the aerodrome file's (never a tag of the line).
TEST(EwasTable, IataColumnInBothLayouts) {
    const struct {
        const char* line;
        const char* iata;
    } cases[] = {
        {"LIRA|CIA|ST320-3|CI150", "CIA"},
        {"LIRA|ST320-3|CI150", "CIA"},
        {"EGTE|ST220-1|PPV1", "EXT"},
        {"EGTE|OP|P5", "EXT"},
        {"LFPG|CI5|ST320-3", "CDG"},    // a three-character tag
        {"LFPG|REM|ST320-3", "CDG"},
        {"LFPG|ORY|ST320-3", "ORY"},    // the line's own code wins
        {"LFPG|CDG(*)|ST320-3", "CDG"}, // the one-star mark is no part of the code
        {"ZZZZ|ST318-1", ""},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> cells = Split(ewasRow(statusRecordOf(c.line), kNames, kIata), ";");
        ASSERT_EQ(cells.size(), 15u) << c.line;
        EXPECT_EQ(cells[2], c.iata) << c.line;
    }
}

// The bundled sample holds both layouts of the status line: column 3 of every row is the IATA
// code of the aerodrome's record in the aerodrome file (empty for one without), never a tag.
TEST(EwasTable, SampleRowsCarryTheAerodromesIataCode) {
    const AerodromeIndex& aerodromes = test::sampleAerodromes();
    const StatusFileIndex status = StatusFileIndex::parseBytes(
        readFileBytes(std::filesystem::path(ORBELINS_SAMPLE_DIR) / "StatusPPV2612.txt").value_or(""));
    const AerodromeNameLookup iataOf = [&aerodromes](const std::string& icao) {
        const AerodromeRecord* record = aerodromes.find(icao);
        return record ? record->iata : std::string();
    };
    const std::vector<const StatusRecord*> records = status.keptRecords();
    const std::size_t withField =
        std::count_if(records.begin(), records.end(), [](const StatusRecord* r) { return !r->iata.empty(); });
    EXPECT_GT(withField, records.size() / 2);
    EXPECT_GT(records.size() - withField, 5u);
    const std::vector<std::string> rows = splitLines(ewasTable(records, {}, iataOf));
    ASSERT_EQ(rows.size(), records.size() + 1);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string> cells = Split(rows[i], ";");
        ASSERT_EQ(cells.size(), 15u) << rows[i];
        const AerodromeRecord* record = aerodromes.find(cells[0]);
        ASSERT_NE(record, nullptr) << rows[i];
        EXPECT_EQ(cells[2], record->iata) << rows[i];
    }
}

// One row per record the status reader keeps: not a comment line, a lower-case code nor the second
// record of a code.
TEST(EwasTable, OnlyTheRecordsTheReaderKeeps) {
    const StatusFileIndex index = StatusFileIndex::parse("# commentaire\r\nLFPG|CDG|ST320-3\r\nlfpo|ST320-1\r\n"
                                                         "LFPG|ST320-0\r\n");
    EXPECT_EQ(ewasTable(index.keptRecords(), kNames, kIata),
              std::string(kEwasHeader) + "\r\nLFPG;Paris / Charles De Gaulle;CDG;;;320-3;;;;;;;;;\r\n");
}

TEST(EwasTable, MatchesItsGoldenFile) {
    const StatusFileIndex index = StatusFileIndex::parse(
        "LFPG|CDG|ST318-1|ST319-1|ST320-3|ST321-1|ST330-2|ST340-0|ST350-1|ST380-2|ST772-R|ST773-R|ST220-X|ST77F-X|"
        "ST787-E|PPV4\r\n"
        "\r\n" // a blank line inside the file is skipped, the rest still read
        "KJFK|JFK|ST318-0|ST319-0|ST320-0|ST321-0|ST330-1|ST340-1|ST350-1|ST772-3|ST773-3|ST220-X|ST77F-1|ST787-3\r\n");
    const std::string golden =
        test::readFile(std::filesystem::path(ORBELINS_FIXTURE_DIR) / "reports" / "eWAS-golden.csv");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(ewasTable(index.keptRecords(), kNames, kIata), golden);
    EXPECT_EQ(ewasFileName("2612"), "eWAS-2612.csv");
}

} // namespace
} // namespace orb
