// The eWAS status table: cells by fleet key, names title-cased, blank lines skipped.
#include "reports/EwasTable.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>

namespace orb {
namespace {

const AerodromeNameLookup kNames = [](const std::string& icao) {
    static const std::map<std::string, std::string> names = {{"LFPG", "PARIS/CHARLES DE GAULLE"},
                                                             {"KJFK", "NEW YORK JFK; INTL"}};
    const auto it = names.find(icao);
    return it == names.end() ? std::string() : it->second;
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
        // A code the aerodrome file lacks: empty name.
        {"ZZZZ|---|ST318-1", "ZZZZ;;---;318-1;;;;;;;;;;;"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::string row = ewasRow(c.line, kNames);
        EXPECT_EQ(row, c.row) << c.line;
        if (!row.empty()) {
            EXPECT_EQ(std::count(row.begin(), row.end(), ';'), 14) << c.line;
        }
    }
}

TEST(EwasTable, MatchesItsGoldenFile) {
    const std::vector<std::string> lines = {
        "LFPG|CDG|ST318-1|ST319-1|ST320-3|ST321-1|ST330-2|ST340-0|ST350-1|ST380-2|ST772-R|ST773-R|ST220-X|ST77F-X|"
        "ST787-E|PPV4",
        "", // a blank line inside the file is skipped, the rest still read
        "KJFK|JFK|ST318-0|ST319-0|ST320-0|ST321-0|ST330-1|ST340-1|ST350-1|ST772-3|ST773-3|ST220-X|ST77F-1|ST787-3"};
    const std::string golden =
        test::readFile(std::filesystem::path(ORBELINS_FIXTURE_DIR) / "reports" / "eWAS-golden.csv");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(ewasTable(lines, kNames), golden);
    EXPECT_EQ(ewasFileName("2612"), "eWAS-2612.csv");
}

} // namespace
} // namespace orb
