#pragma once
// The global synthesis ("Fichier Global"): one semicolon-separated row per aerodrome of the list
// that gathers its FMS coverage, runways, fleet status, studies, security mark, influence radius
// and programme use, and the single-runway list of aerodromes that long-haul fleets may use at
// infrastructure level 3. Rows are built from values (no window, no file read per aerodrome).
#include "fleetstatus/SecurityList.h"
#include "fleetstatus/StatusFile.h"
#include "fleetstatus/Studies.h"
#include "fmscontent/FmsContent.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// Check(11) "Carto QGIS" ticked: the map-labelling layout (no radius, no programme columns).
enum class GlobalLayout { Usual, MapLabels };

// "Global" + cycle + ".csv" and "Monopistes" + cycle + ".txt".
std::string globalFileName(std::string_view cycle);
std::string singleRunwayFileName(std::string_view cycle);

// The header line of a layout, without line end.
std::string globalHeader(GlobalLayout layout);

// What the display of one aerodrome gives the synthesis.
struct GlobalAerodrome {
    std::string icao;                          // the List1 entry
    std::string name;                          // T(2)
    std::string iata;                          // T(1): "---" when the record has none
    std::string positionArinc;                 // T(0).Tag: the position text; "0;0" when it does not read
    std::string runwaySummary;                 // DescriptifPiste: "02|2700|3200"
    std::optional<long> longestRunwayM;        // none: the aerodrome file has no line for the code
    std::string radiusText;                    // T(14): the influence radius the status panel shows
    std::vector<std::string> programmeEntries; // List26: "A332", "B772 2"
};

// The documents the synthesis reads; a null pointer reads as a missing file.
struct GlobalSources {
    const StatusFileIndex* status = nullptr;
    const FmsContent* fms = nullptr;
    const StudiesFile* studies = nullptr;
    const SecurityList* security = nullptr;
};

struct GlobalRow {
    std::string text;        // the row's fields joined by ";", without line end
    bool singleRunway = false; // joins the single-runway list
    std::string singleRunwayLine; // "CDG (LFPG)"
};

// One row. The status record is found by the key rule (the line whose first four characters are
// the code). Free-text fields are made safe for a spreadsheet (see CsvField.h), so a ";" or a
// line end in a remark never shifts the columns.
GlobalRow globalRow(const GlobalAerodrome& aerodrome, const GlobalSources& sources, GlobalLayout layout);

// A single-precision coordinate as at most seven significant digits, full stop, no exponent,
// no trailing zeros: 48.72333, -2.359444, 0.00001234, 0.
std::string coordinateText(float degrees);

// The whole files: lines joined by CR LF and one more CR LF at the end, UTF-8 (the caller encodes).
std::string globalTableText(GlobalLayout layout, const std::vector<GlobalRow>& rows);
std::string singleRunwayText(const std::vector<GlobalRow>& rows);

// "37%" of a walk that ended at `done` of `count` (nearest whole number, two digits at least).
std::string globalProgressText(std::size_t done, std::size_t count);

} // namespace orb
