#pragma once
// The cycle KML: every aerodrome of the list in one KML 2.2 file with a schema of two text fields
// (a description and the METAR/TAF address) that a map application shows as an attribute table.
// The status of an aerodrome is its own record of the status file; values are escaped, fields
// stand in CDATA.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "fleetstatus/StatusFile.h"
#include "kml/MapLayers.h"
#include "suitability/RunwaySummary.h"

#include <optional>
#include <string>
#include <string_view>

namespace orb::kml {

// "Orbelin_Data_" + cycle (the file takes ".kml").
std::string cycleKmlName(std::string_view cycle);

// The 35 header lines joined by CR LF, nothing after the last one.
std::string cycleKmlHeader(std::string_view cycle, const MapHosts& hosts);

// The runway text "2400m  2 Rwys ": the retained length to the nearest hundred (halves to even),
// two blanks, the usable runways, " Rwy", "s" above one, a blank.
std::string cycleRunwayText(const RunwaySummary& summary);
// The ILS runways of the approaches ("ILS26L ILS08R"), each at most 6 characters without blanks,
// one left out when the list already holds its text; "No ILS" when none.
std::string cycleIlsList(const std::vector<std::string>& approaches);
// The remark after "|REM" with CR, LF and "£" made blanks and "|O2" removed; empty without a record.
std::string cycleRemark(const StatusRecord* record);
// The long-haul fleets with a status 1, 2, 3, R or E ("A330  B772"), trimmed.
std::string cycleFleets(const StatusRecord* record);
// A single-precision degree value with 7 significant digits and a full stop ("49.00972").
std::string singlePrecisionText(double degrees);

struct CycleAerodrome {
    std::string_view code;
    const AerodromeDisplay& display;
    const StatusRecord* record; // its own line of the status file; nullptr: none
    RunwaySummary runways;
};

// The placemark of an aerodrome, ending with CR LF; nullopt without a readable position.
std::optional<std::string> cyclePlacemark(const CycleAerodrome& aerodrome, const MapHosts& hosts);

// The header, the placemarks and "</Document></kml>".
std::string cycleDocument(std::string_view header, std::string_view placemarks);

} // namespace orb::kml
