// Every table the program writes for spreadsheets passes text read from files through the
// formula guard: a cell never starts with "=", "+", "@" or a tab, and starts with "-" only when it
// is a number or the tables' own dashes.
#include "comparison/LdaComparison.h"
#include "corridor/NearestGrid.h"
#include "fleetstatus/FmsTableExport.h"
#include "fleetstatus/GlobalSynthesis.h"
#include "fleetstatus/SurnotationAudit.h"
#include "reports/EwasTable.h"
#include "suitability/RunwayExports.h"

#include <gtest/gtest.h>

#include <cctype>

namespace orb {
namespace {

// Splits at every ';' and line feed with no regard for quotes, so a quoted cell holding a
// separator comes back in pieces. Carriage returns are dropped: "a;b\r\nc" gives "a", "b", "c".
// The list starts with one empty cell, so back() is valid from the first character, and empty text
// gives one empty cell.
std::vector<std::string> cellsOf(const std::string& text) {
    std::vector<std::string> cells(1);
    for (char c : text) {
        if (c == ';' || c == '\n') {
            cells.emplace_back();
        } else if (c != '\r') {
            cells.back() += c;
        }
    }
    return cells;
}

// A cell a spreadsheet would run: "=", "+", "@" or a tab first, or "-" first without being a
// number or dashes only.
bool runsAsFormula(std::string cell) {
    // The cell is taken by value so that its leading spaces can go: "  =1" is judged as "=1". A
    // cell of spaces alone ends up empty and passes.
    while (!cell.empty() && cell.front() == ' ') {
        cell.erase(cell.begin());
    }
    if (cell.empty()) {
        return false;
    }
    if (cell[0] == '=' || cell[0] == '+' || cell[0] == '@' || cell[0] == '\t') {
        return true;
    }
    // A cell such as "---" holds nothing but dashes and passes here; what goes on to the last test
    // starts with "-" and has some other character.
    if (cell[0] != '-' || cell.find_first_not_of('-') == std::string::npos) {
        return false;
    }
    // Digits and dots after the first dash count as a number: "-2.35" passes, while "-2+3" is
    // caught at its "+" and "-27 QFU" at its space.
    return cell.find_first_not_of("0123456789.", 1) != std::string::npos;
}

TEST(CsvWriters, TextFromFilesNeverRunsAsAFormula) {
    // Starts like a negative number, so a guard that looked only at the first characters would let
    // it through.
    const std::string evil = "-2+3+cmd|' /C calc'!A0";
    const std::string guarded = "'" + evil;

    RunwayExportAerodrome aerodrome;
    aerodrome.icao = "=LFXX";
    aerodrome.iata = "@XX";
    aerodrome.altitudeFt = 300;
    RunwayEnd end;
    end.caption = "RW09L 3200m X 45m";
    end.designator = "+9L";
    end.lengthM = end.ldaM = 3200;
    end.widthM = 45;
    aerodrome.ends = {end};
    aerodrome.approachLines = {"RW09L: ILS "};
    const std::string runways = runwayExportRows(RunwayExportKind::Runways, aerodrome, "3", LengthTable::Algo2019,
                                                 1500, [&](const std::string&, const std::string&) { return evil; });

    GlobalAerodrome global;
    global.icao = "=LFXX";
    global.name = evil;
    global.iata = "---";
    global.radiusText = "@120";

    FleetFamily family{0, 0, "320", {"ST320-"}, "Famille 320", "A320", "320"};
    FamilyFindings findings;
    // Only the address is kept, so the family must outlive the findings.
    findings.family = &family;

    NearestAerodrome nearest;
    nearest.code = "=LFXX";
    nearest.distanceNm = 12;
    nearest.courseText = "045";

    std::map<int, StatusColumn> tables;
    tables[0] = StatusColumn{StatusTableMode::Colour, {{"", "=320", "", "", true}, {"3", evil, "", "", false}}};

    const struct {
        const char* writer;
        std::string text;
    } cases[] = {
        {"ExportRunways", runways},
        {"eWAS", ewasRow(
                     statusRecordOf("=LFXX|@XX|ST320-1|"), [&](const std::string&) { return evil; },
                     [&](const std::string&) { return evil; })},
        {"Global", globalRow(global, {}, GlobalLayout::Usual).text},
        {"Surnotation",
         surnotationRowText(findings, {"=LFXX", SurnotationClass::Infra3NoDest, {}, {}}, true)},
        {"TableauQMT", gridTableLine(2, 45, nearest)},
        {"tables FMS", statusTablesCsv(tables)},
        {"liste de type", typeListText({{"772-Des", {"=LFXX", "LFPG"}, {}, false}}, "772",
                                       [](const std::string& key) { return key; }, {})},
        {"ComparaisonLDAs", ldaComparisonCsv("=LFXX 09L Ferme 320\r\nLFPG -27 QFU supprimé\r\n")},
    };
    // Empty cells, such as the one before a leading line break, pass.
    for (const auto& c : cases) {
        for (const std::string& cell : cellsOf(c.text)) {
            EXPECT_FALSE(runsAsFormula(cell)) << c.writer << ": " << cell;
        }
    }
    // The loop above would also pass if a writer dropped the text; this shows that it is kept,
    // behind its apostrophe, at the start of a cell.
    EXPECT_NE(runways.find(";" + guarded), std::string::npos) << runways;
    // The row opens with its line break, so the guarded code starts at the third character.
    EXPECT_EQ(runways.substr(0, 9), "\r\n'=LFXX;");
    EXPECT_NE(runways.find("'@XX;3;300;3200;3200;'+9L;"), std::string::npos) << runways;
    EXPECT_EQ(
        ewasRow(statusRecordOf("LFXX|XXX|"), [&](const std::string&) { return std::string("=1+1"); }, {})
            .substr(0, 15),
        "LFXX;'=1+1;XXX;");
}

} // namespace
} // namespace orb
