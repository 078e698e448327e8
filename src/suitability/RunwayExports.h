#pragma once
// The runway CSV exports: one row per runway end of every listed aerodrome with its LDA, the
// verdict of each aircraft type and the best approach. PISTES<cycle>.csv (read back by the
// cycle comparison) and ExportRunways<cycle>.csv (IATA code and physical length added).
#include "suitability/RunwayLengthTables.h"
#include "suitability/RunwaySummary.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

struct AerodromeDisplay;

enum class RunwayExportKind {
    RunwayLda, // PISTES<cycle>.csv: algorithm line, header, rows of 21 fields
    Runways,   // ExportRunways<cycle>.csv: header, rows of 23 fields
};

// "PISTES2612.csv" or "ExportRunways2612.csv".
std::string runwayExportFileName(RunwayExportKind kind, std::string_view cycle);

// What the rows of one aerodrome are built from.
struct RunwayExportAerodrome {
    std::string icao;                       // T(0)
    std::string iata;                       // T(1), "---" when none
    double altitudeFt = 0;                  // the number of T(5)
    std::vector<RunwayEnd> ends;            // the runway labels with a caption, in label order,
                                            // those with refused figures included
    std::vector<std::string> approachLines; // "RW09L: ILS VOR ", one per runway label
};

// The same values the aerodrome display gives, read from a display...
RunwayExportAerodrome runwayExportAerodrome(const AerodromeDisplay& display);
// ...or straight from a record's text (its lines each ended by CR LF) without the rest of the
// display, for the walk over a whole list. `shortRunwayThresholdM` is the Minipiste value.
RunwayExportAerodrome runwayExportAerodrome(std::string_view recordText, int shortRunwayThresholdM);

// The minima text of a runway's line of approaches ("RW09L: ILS VOR ").
using BestApproachLookup = std::function<std::string(const std::string& icao, const std::string& approachLine)>;

// The threshold of the export: the number of the threshold box to the nearest whole metre,
// halves to even.
int runwayExportThreshold(std::string_view thresholdText);

// The PPV column: the last character of the infrastructure caption ("Infra:3" gives "3",
// "Inconnu" gives "u").
std::string ppvColumn(std::string_view infrastructureCaption);

// The start of the file: for PISTES the algorithm line ("Algorithme 2016") and the header, else
// the header alone; no line end after it.
std::string runwayExportHead(RunwayExportKind kind, LengthTable table);

// The rows of one aerodrome, each preceded by CR LF; empty when no runway end gives a row. A
// runway end 29 m wide or less gives none, nor one whose figures are refused (RunwayEnd::refusal);
// one whose LDA is not above the threshold gives the short-runway row; an unpaved one (or GRADED
// EARTH) above the threshold gives none.
std::string runwayExportRows(RunwayExportKind kind, const RunwayExportAerodrome& aerodrome, std::string_view ppv,
                             LengthTable table, int thresholdM, const BestApproachLookup& bestApproach);

} // namespace orb
