/*
 * Builds the heads, names and rows of two runway CSV exports, a short one and a full one, with a
 * landing verdict for each runway end. Either overload of runwayExportAerodrome fills the same
 * structure, from a display already made or straight from the record text, and runwayExportRows
 * works from that structure. Each row starts with its line break and the head ends without one, so
 * rows are appended directly after the head.
 */
#include "suitability/RunwayExports.h"

#include "aerodromeinfo/AerodromeDisplay.h"
#include "aerodromeinfo/ApproachTypes.h"
#include "aerodromeinfo/HeaderFields.h"
#include "aerodromeinfo/Procedures.h"
#include "aerodromeinfo/RecordFields.h"
#include "aerodromeinfo/RunwayLabels.h"
#include "common/CsvField.h"
#include "common/VbText.h"
#include "suitability/LandingDistanceCheck.h"

namespace orb {
namespace {

constexpr const char* kVerdictColumns =
    "A318;A319;A320;A321;A330;A340;B74Y;B74Y;B772;B773;B77F;A380;B787;A350;AllOK;MeilleureApp";

std::string number(double value) { return formatDoubleShort(value); }

bool removedFromExport(const RunwayEnd& end) {
    return end.unpaved || end.lineUpper.find("GRADED EARTH") != std::string::npos;
}

} // namespace

std::string runwayExportFileName(RunwayExportKind kind, std::string_view cycle) {
    return (kind == RunwayExportKind::RunwayLda ? "PISTES" : "ExportRunways") + std::string(cycle) + ".csv";
}

RunwayExportAerodrome runwayExportAerodrome(const AerodromeDisplay& display) {
    RunwayExportAerodrome a;
    a.icao = display.header.icao;
    a.iata = display.header.iata;
    a.altitudeFt = Val(display.header.elevationText);
    a.ends = runwayEnds(display);
    a.approachLines = display.approachTypes.lines;
    return a;
}

RunwayExportAerodrome runwayExportAerodrome(std::string_view recordText, int shortRunwayThresholdM) {
    const AerodromeHeader header = readHeaderFields(recordText, shortRunwayThresholdM, true);
    RunwayExportAerodrome a;
    a.icao = header.icao;
    a.iata = header.iata;
    a.altitudeFt = Val(header.elevationText);
    std::vector<RunwayDescriptor> runways;
    std::vector<std::size_t> recordLines; // where each runway line stands in the record
    std::size_t lineIndex = 0;
    for (std::string_view line : recordTextLines(recordText)) {
        if (line.substr(0, 2) == "RW") {
            runways.push_back(describeRunway(line));
            recordLines.push_back(lineIndex);
        }
        // Advances on each line, not just on runways, so that recordLine is a position in the
        // whole record.
        ++lineIndex;
    }
    std::vector<RunwayLabel> labels;
    RunwayLegend legend{};
    // Runways past kRunwayLabelCount get neither a label nor an end, and so no row in the export.
    for (std::size_t i = 0; i < runways.size() && i < kRunwayLabelCount; ++i) {
        labels.push_back(runwayLabel(runways[i], shortRunwayThresholdM, legend));
        // A runway whose end cannot be read still keeps its label, which approachTypeLines needs
        // below. Ends and labels may therefore differ in number, and must not be paired by index.
        if (auto end = readRunwayEnd(labels.back().caption, labels.back().sdText, runways[i].line)) {
            end->recordLine = recordLines[i];
            a.ends.push_back(std::move(*end));
        }
    }
    a.approachLines = approachTypeLines(labels, readProcedures(recordText).approachRunwayCodes);
    return a;
}

// Halves go to the even number: "2000.5" gives 2000 and "2001.5" gives 2002.
int runwayExportThreshold(std::string_view thresholdText) { return static_cast<int>(roundHalfEven(Val(thresholdText))); }

std::string ppvColumn(std::string_view infrastructureCaption) { return Right(infrastructureCaption, 1); }

std::string runwayExportHead(RunwayExportKind kind, LengthTable table) {
    if (kind == RunwayExportKind::RunwayLda) {
        return std::string(table == LengthTable::Algo2016 ? "Algorithme 2016" : "Algorithme 2019") +
               "\r\nOACI;PPV;Alti;LDA;QFU;" + kVerdictColumns;
    }
    return std::string("OACI;IATA;PPV;Alti;LDA;Phys;QFU;") + kVerdictColumns;
}

std::string runwayExportRows(RunwayExportKind kind, const RunwayExportAerodrome& aerodrome, std::string_view ppv,
                             LengthTable table, int thresholdM, const BestApproachLookup& bestApproach) {
    const bool full = kind == RunwayExportKind::Runways;
    std::string rows;
    for (const RunwayEnd& end : aerodrome.ends) {
        // Ends 29 m wide or less, or with refused figures, get no row at all, not even one of NO.
        if (end.widthM <= 29 || !end.refusal.empty()) {
            continue;
        }
        // An LDA equal to the threshold counts as too short: with 1500 for both, the row is filled
        // with NO.
        const bool longEnough = end.ldaM > thresholdM;
        // Only ends that are long enough are dropped for their surface; a short unpaved one still
        // gets its row of NO.
        if (longEnough && removedFromExport(end)) {
            continue;
        }
        std::string row = "\r\n" + spreadsheetCsvField(aerodrome.icao) + ";";
        if (full) {
            row += spreadsheetCsvField(aerodrome.iata) + ";";
        }
        row += std::string(ppv) + ";" + number(aerodrome.altitudeFt) + ";" + number(end.ldaM) + ";";
        if (full) {
            row += number(end.lengthM) + ";";
        }
        row += spreadsheetCsvField(end.designator) + ";";
        if (!longEnough) {
            for (std::size_t i = 0; i < kLengthTypeCount; ++i) {
                row += "NO;";
            }
            // The reason takes the place of the best approach, the last column, so both branches
            // end on the same cell.
            row += "-;LDA Inferieure a " + std::to_string(thresholdM) + "m";
        } else {
            std::string best;
            // The end and its approach line are matched on their first five characters, so both
            // texts must begin with the runway in the same form. The first match is used, and
            // without one the cell stays empty.
            const std::string key = Left(end.caption, 5);
            for (const std::string& line : aerodrome.approachLines) {
                if (Left(line, 5) == key) {
                    best = bestApproach(aerodrome.icao, line);
                    break;
                }
            }
            row += landingVerdict(table, aerodrome.altitudeFt, end.ldaM).text() + ";" + spreadsheetCsvField(best);
        }
        rows += row;
    }
    return rows;
}

} // namespace orb
