/*
 * Builds the global table of aerodromes from small inputs held in this file and checks it as whole
 * texts and field by field. The aerodromes are joined with a status file, FMS sections, studies
 * and a security list, all parsed once in a fixture, and each aerodrome gives one row per layout.
 * The rows then feed both the table text and the single-runway list. Tests address rows by their
 * position in the aerodrome list, so inserting or reordering aerodromes shifts the expected values
 * as well as the golden files.
 */
#include "fleetstatus/GlobalSynthesis.h"

#include "fmscontent/FmsContent.h"
#include "common/TextFile.h"
#include "common/VbText.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orb {
namespace {

// Twenty aerodromes that show the rules of the row: no status line, an earlier line naming the
// code in a remark, levels and reconnaissance marks together, the 773 rule, the last FMS section,
// a ";" and a line feed in a remark, the single-runway list and the security marks.
constexpr const char* kStatus =
    "AAAA|ST318-1|ST320-2|PPV2|REMVoir LFPG et KKKK\r\n"
    "LFPG|ST330-1|ST787-E|PPV1|PPV3|RECOB|RECOC|ETOY|O2|CI50|REMPiste 09; attention\r\n"
    "LFPO|ST330-1|ST773-0|PPV2\r\n"
    "LFMN|ST330-0|ST787-X|ST773-X|PPV4\r\n"
    "LFBO|ST772-R|PPV3|CI120\r\n"
    "LFBD|ST772-R|PPV3\r\n"
    "LFLL|ST340-3|PPV3\r\n"
    "LFML|ST77F-3|ST319-E|PPV3|REMligne 1\rligne 2\r\n"
    "KKKK|ST350-2|ST380-1|PPV0|REM=SOMME(A1)\r\n"
    "EGLL|ST321-3|ST772-2|ST773-2|PPV4|RECOB\r\n"
    "EDDF|PPV2\r\n"
    "LIRF|ST320-0|ST330-2\r\n"
    "LEMD|ST787-3|ST350-R|PPV3|REM\"cité\" ici\r\n"
    "LSZH|ST318-X|ST319-1|ST320-1|ST321-1|PPV1|O2\r\n"
    "EHAM|ST773-E|PPV2\r\n"
    "LPPT|ST330-3|PPV3|CI0\r\n"
    "LOWW|ST380-3|PPV3\r\n"
    "EBBR|ST772-1|ST773-1|ST77F-1|ST787-1|ST350-1|ST330-1|ST340-1|ST380-1|ST318-1|ST319-1|ST320-1|ST321-1|PPV4\r\n";

// One code may stand in several sections of a type, so the order of sections matters. LFPG is in
// 772-Des and then in 772-TecDiv2, and the row shows the latter.
constexpr const char* kFms =
    "[772-Des]\r\nLFPG=1\r\nEGLL=1\r\n[772-TecDiv2]\r\nLFPG=1\r\n[773-De1]\r\nEGLL=1\r\n[773-DestiRCF]\r\nEGLL=01\r\n"
    "[340-All]\r\nLFPO=1\r\n[340-Div]\r\nLFPO=1\r\n[320-RWY]\r\nLFMN=1\r\n[787-Desti]\r\nLEMD=1\r\n"
    "[787-DestiAR]\r\nLEMD=1\r\n[350-Desti]\r\nEHAM=1\r\n[380-All]\r\nLOWW=1\r\n[380-Rwy]\r\nEBBR=1\r\n";

// The remark "Pente; forte" contains the separator itself, so its line splits into five parts
// instead of four; the remark must still come out whole.
constexpr const char* kStudies =
    "Code;Type;Etat;Remarques\r\n"
    "CDG;318;Favorable;RAS\r\n"
    "CDG;320;Défavorable;Pente; forte\r\n"
    "NCE;772;=1+1;x\r\n";

// EGLL is listed both plain and with "-OR" to test which mark wins; LFPG is plain only and LFPO
// has only the suffix.
constexpr const char* kSecurity = "LFPG\r\nLFPO-OR\r\nEGLL\r\nEGLL-OR\r\n";

struct Shown {
    const char* icao;
    const char* iata;
    const char* position;
    const char* runways;
    // A negative value means that no longest runway is known; the field of the aerodrome is then
    // left unset.
    long longest;
    std::vector<std::string> programme;
};

// The position in this list is the row number used by the tests: 0 is AAAA, 1 LFPG, 4 LFBO, 9 EGLL
// and 18 SCIP. SCIP and NZAA have no line in the status text.
std::vector<GlobalAerodrome> aerodromes() {
    const Shown shown[] = {
        {"AAAA", "---", "", "00|9999|0", -1, {}},
        {"LFPG", "CDG", "N49005300E002325100", "04|2700|4200", 4215, {"A332", "B772 2"}},
        {"LFPO", "ORY", "N48433500E002225600", "02|2400|3650", 3650, {"B318 1", "B320 2"}},
        {"LFMN", "NCE", "N43393900E007125400", "02|2570|2960", 2960, {"B320 3", "B320 1"}},
        {"LFBO", "TLS", "N43380000E001220000", "01|3000|3500", 3500, {}},
        {"LFBD", "BOD", "N44492900W000424300", "02|2400|3100", 3100, {}},
        {"LFLL", "LYS", "N45433600E005052300", "01|4000|4000", 4000, {}},
        {"LFML", "MRS", "N43262400E005123000", "01|3500|3500", 3500, {}},
        {"KKKK", "KKK", "S33560000W151100000", "03|2000|3900", 3962, {"A388"}},
        {"EGLL", "LHR", "N51283900W000274100", "02|3600|3900", 3902, {"A77W", "B789 4"}},
        {"EDDF", "FRA", "N50015900E008342200", "04|2800|4000", 4000, {}},
        {"LIRF", "FCO", "N41480000E012140000", "04|3000|3900", 3900, {}},
        {"LEMD", "MAD", "N40282000W003334500", "00|9999|0", 4350, {}},
        {"LSZH", "ZRH", "N47274800E008333000", "03|2500|3700", 3700, {}},
        {"EHAM", "AMS", "N52182900E004454500", "06|3300|3800", 3800, {}},
        {"LPPT", "LIS", "N38464500W009081800", "01|3700|3700", 3705, {}},
        {"LOWW", "VIE", "N48065800E016341000", "01|3500|3600", 3600, {}},
        {"EBBR", "BRU", "N50540100E004290500", "03|2900|3600", 3638, {}},
        {"SCIP", "IPC", "S27091000W109253000", "01|3300|3300", 3318, {}},
        {"NZAA", "AKL", "S37004000E174470000", "01|3600|3600", 3635, {}},
    };
    std::vector<GlobalAerodrome> list;
    for (const Shown& s : shown) {
        GlobalAerodrome a;
        a.icao = s.icao;
        // The leading blank is deliberate input: names reach the row with it, as the expected
        // second column of LFPG shows.
        a.name = std::string(" Name Of ") + s.icao;
        a.iata = s.iata;
        a.positionArinc = s.position;
        a.runwaySummary = s.runways;
        // Leaving the value unset is what gives AAAA an empty column 16 rather than a number.
        if (s.longest >= 0) {
            a.longestRunwayM = s.longest;
        }
        a.programmeEntries = s.programme;
        list.push_back(a);
    }
    list[1].name = " Paris; Charles De Gaulle"; // a ";" in a name is quoted, not split
    list[1].radiusText = "50";
    list[4].radiusText = "120";
    return list;
}

// Owns the four parsed sources. The result of sources() holds their addresses, so the fixture must
// outlive every use of it.
struct Fixture {
    StatusFileIndex status = StatusFileIndex::parse(kStatus);
    FmsContent fms{kFms};
    StudiesFile studies = StudiesFile::parse(kStudies);
    SecurityList security = SecurityList::parse(kSecurity);
    GlobalSources sources() const { return {&status, &fms, &studies, &security}; }
};

// Keeps the order of aerodromes(), so an index into the result names the same aerodrome in both
// layouts.
std::vector<GlobalRow> rowsOf(const Fixture& f, GlobalLayout layout) {
    std::vector<GlobalRow> rows;
    for (const GlobalAerodrome& a : aerodromes()) {
        rows.push_back(globalRow(a, f.sources(), layout));
    }
    return rows;
}

// An unreadable file gives a text naming it, so the comparison fails with the file's name in its
// message instead of dereferencing an empty result.
std::string golden(const char* name) {
    const auto bytes = readFileBytes(std::filesystem::path(ORBELINS_FIXTURE_DIR) / "fleetstatus" / name);
    return bytes ? *bytes : std::string("missing golden ") + name;
}

// Splits a row on ";" outside double quotes; the fields keep their quotes as written.
std::vector<std::string> csvFields(const std::string& row) {
    // Starting with one field makes an empty row count as one, and a closing ";" adds an empty
    // last field.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char c : row) {
        if (c == '"') {
            // A doubled quote inside a quoted field flips the state twice and leaves it unchanged,
            // so an escaped quote does not end the field.
            quoted = !quoted;
        } else if (c == ';' && !quoted) {
            fields.emplace_back();
            continue;
        }
        fields.back() += c;
    }
    return fields;
}

// The single-runway list is made from the rows of the usual layout, so those rows are kept for two
// checks.
TEST(GlobalSynthesis, GoldenTablesOfBothLayoutsAndSingleRunwayList) {
    const Fixture f;
    const auto usual = rowsOf(f, GlobalLayout::Usual);
    EXPECT_EQ(globalTableText(GlobalLayout::Usual, usual), golden("Global-usual.csv"));
    EXPECT_EQ(globalTableText(GlobalLayout::MapLabels, rowsOf(f, GlobalLayout::MapLabels)), golden("Global-map.csv"));
    EXPECT_EQ(singleRunwayText(usual), golden("Monopistes.txt"));
}

TEST(GlobalSynthesis, EveryRowHasTheColumnsOfItsHeader) {
    const Fixture f;
    for (const GlobalLayout layout : {GlobalLayout::Usual, GlobalLayout::MapLabels}) {
        const std::size_t columns = Split(globalHeader(layout), ";").size();
        EXPECT_EQ(columns, layout == GlobalLayout::Usual ? 63u : 64u);
        for (const GlobalRow& row : rowsOf(f, layout)) {
            // Counting with csvFields matters here: the name and the remark of LFPG hold a quoted
            // ";", which a plain split would count as extra columns.
            EXPECT_EQ(csvFields(row.text).size(), columns) << row.text;
            // A line feed inside a row would break the table into false rows.
            EXPECT_EQ(row.text.find('\n'), std::string::npos) << row.text;
        }
    }
}

// Field values of the usual layout, numbered from 1 as in the table of columns.
TEST(GlobalSynthesis, StatusColumns) {
    const Fixture f;
    const auto rows = rowsOf(f, GlobalLayout::Usual);
    // Columns count from 1, hence the subtraction. The checked access throws when a row is too
    // short, which fails the test instead of reading past the end.
    const auto field = [&](std::size_t row, std::size_t column) { return csvFields(rows[row].text).at(column - 1); };
    // Each case gives a row index and pairs of column number and expected text. Column 48 shows
    // the security mark, "x" for red and "o" for orange. Column 35 holds the remark: it is quoted
    // when it contains ";" or a quote, with inner quotes doubled, and a leading "=" gets an
    // apostrophe before it.
    const struct {
        const char* name;
        std::size_t row;
        std::vector<std::pair<std::size_t, std::string>> fields;
    } cases[] = {
        {"no status line", 18, {{17, ""}, {18, "No"}, {19, ""}, {30, ""}, {31, "0"}, {32, "0"}, {33, ""}, {34, ""}, {35, ""}}},
        // The key rule: AAAA's remark names LFPG, yet LFPG reads its own line.
        {"levels and marks together; 330-1 and 787-E with no 773 key", 1,
         {{17, "ETOPS"}, {18, "3"}, {23, "330-1"}, {27, "787-E"}, {31, "0"}, {32, "8"}, {33, "O2"}, {34, "C"},
          {35, "\"Piste 09; attention\""}, {48, "x"}, {49, "50"}}},
        {"330-1 with 773-0 counts one", 2, {{32, "1"}, {48, "o"}}},
        {"330-0 and 787-X count nothing whatever the 773", 3, {{32, "0"}, {18, "4"}, {29, "773-X"}}},
        {"a carriage return in a remark becomes a blank", 7, {{35, "ligne 1 ligne 2"}, {31, "1"}, {32, "8"}}},
        {"a remark a spreadsheet would compute", 8, {{35, "'=SOMME(A1)"}, {18, "0"}}},
        {"a record with a level only", 10, {{18, "2"}, {31, "0"}, {32, "0"}}},
        {"a quote in a remark", 12, {{35, "\"\"\"cité\"\" ici\""}}},
        {"orange wins over red", 9, {{48, "o"}}},
    };
    for (const auto& c : cases) {
        for (const auto& [column, value] : c.fields) {
            EXPECT_EQ(field(c.row, column), value) << c.name << ", column " << column;
        }
    }
}

// Checks the columns that come from sources other than the status file, including the conversion
// of positions, the short labels of FMS sections and the texts of studies.
TEST(GlobalSynthesis, FmsRunwayStudyAndProgrammeColumns) {
    const Fixture f;
    const auto rows = rowsOf(f, GlobalLayout::Usual);
    const auto field = [&](std::size_t row, std::size_t column) { return csvFields(rows[row].text).at(column - 1); };
    EXPECT_EQ(field(1, 2), "\" Paris; Charles De Gaulle\"");
    // N49005300 reads as 49 degrees, 00 minutes and 53.00 seconds: 53 / 3600 = 0.014722, hence
    // 49.01472.
    EXPECT_EQ(field(1, 4), "49.01472");
    // E002325100 is 2 degrees, 32 minutes and 51.00 seconds: 2 + 0.533333 + 0.014167 = 2.5475.
    EXPECT_EQ(field(1, 5), "2.5475");
    EXPECT_EQ(field(0, 3), "---");
    // W000424300 gives 42 / 60 + 43 / 3600 = 0.7119444, negative because it is west; single
    // precision turns the last digit into 5.
    EXPECT_EQ(field(5, 5), "-0.7119445"); // seven significant digits of the single-precision value
    EXPECT_EQ(field(0, 4), "0");          // no position
    EXPECT_EQ(field(0, 16), "");          // no line in the aerodrome file
    EXPECT_EQ(field(1, 11), "772TD2");    // the last section that holds it
    EXPECT_EQ(field(2, 8), "34Div");
    EXPECT_EQ(field(3, 7), "32Rwy");      // section names without regard to case
    EXPECT_EQ(field(9, 12), "773De1");    // "01" does not hold it
    EXPECT_EQ(field(12, 6), "787AR");
    // The runway summary "04|2700|4200" is spread over columns 13 to 15, and the leading zero of
    // the count is kept.
    EXPECT_EQ(field(1, 13), "04");
    EXPECT_EQ(field(1, 14), "2700");
    EXPECT_EQ(field(1, 15), "4200");
    EXPECT_EQ(field(1, 36), "Favorable RAS");
    // Separators become blanks, so the "; " inside the remark leaves two blanks between "Pente"
    // and "forte".
    EXPECT_EQ(field(1, 37), "CDG 320 Défavorable Pente  forte");
    EXPECT_EQ(field(3, 36), "NCE 772 =1+1 x"); // slot 1 does not remove 772
    // Column 50 is a number drawn from the programme entries. "A332" followed by "B772 2" gives 0,
    // "B320 3" followed by "B320 1" gives 3, and an aerodrome without entries gets 99.
    EXPECT_EQ(field(1, 50), "0");
    EXPECT_EQ(field(1, 51), "DES-330");
    EXPECT_EQ(field(1, 55), "DEG772-2");
    EXPECT_EQ(field(3, 50), "3");
    EXPECT_EQ(field(4, 50), "99");
}

// Being listed takes a suitable runway count together with a status that qualifies. LFLL and LOWW
// have one runway and level 3 but are left out because of the type their status is for, while LEMD
// is listed with a count of 00.
TEST(GlobalSynthesis, SingleRunwayRule) {
    const Fixture f;
    const auto rows = rowsOf(f, GlobalLayout::Usual);
    const struct {
        std::size_t row;
        bool listed;
        const char* why;
    } cases[] = {
        {4, true, "PPV 3, 772-R, one runway"},
        {5, false, "two runways"},
        {6, false, "340-3 is its only level-3 status"},
        {7, true, "77F-3"},
        {12, true, "no runway, 350-R"},
        {15, true, "330-3"},
        {16, false, "380 is not looked at"},
        {18, false, "no status line"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rows[c.row].singleRunway, c.listed) << c.why;
    }
    EXPECT_EQ(rows[4].singleRunwayLine, "TLS (LFBO)");
    // Even without rows the list ends with one line end, and the table below keeps its header
    // followed by two.
    EXPECT_EQ(singleRunwayText({}), "\r\n");
    EXPECT_EQ(globalTableText(GlobalLayout::Usual, {}), globalHeader(GlobalLayout::Usual) + "\r\n\r\n");
}

// Coordinates are written without an exponent even when tiny, as 0.00001234 shows, and negative
// zero loses its sign.
TEST(GlobalSynthesis, CoordinateAndProgressTexts) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{48.72333f, "48.72333"}, {-2.359444f, "-2.359444"}, {0.0f, "0"}, {0.00001234f, "0.00001234"},
                 {-0.00005f, "-0.00005"}, {180.0f, "180"}, {-33.93333f, "-33.93333"}, {-0.0f, "0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(coordinateText(c.value), c.text);
    }
    EXPECT_EQ(globalProgressText(37, 100), "37%");
    // Progress is rounded and padded to two digits: 1 of 300 is 0.33 and shows 00, while 2 of 300
    // is 0.67 and shows 01.
    EXPECT_EQ(globalProgressText(1, 300), "00%");
    EXPECT_EQ(globalProgressText(2, 300), "01%");
    EXPECT_EQ(globalProgressText(300, 300), "100%");
    EXPECT_EQ(globalFileName("2612"), "Global2612.csv");
    EXPECT_EQ(singleRunwayFileName("2612"), "Monopistes2612.txt");
}

} // namespace
} // namespace orb
