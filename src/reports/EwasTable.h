#pragma once
// The fleet-status table for the weather-briefing tool eWAS: one row per aerodrome of the status
// file, its name from the aerodrome file and the status of each fleet as "<fleet>-<code>".
#include "fleetstatus/StatusFile.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

inline constexpr const char* kEwasHeader =
    "OACI;Nom;IATA;AL-A318;AL-A319;AL-A320;AL-A321;AL-A332;AL-A343;AL-A359;AL-A388;AL-B772;AL-B77W;AL-B77L;AL-B789";

// "eWAS-" + cycle + ".csv".
std::string ewasFileName(std::string_view cycle);

// The name, or the IATA code, of an aerodrome as the aerodrome file writes it; empty when the code
// has none.
using AerodromeNameLookup = std::function<std::string(const std::string& icao)>;

// One row (without line end) of a status record, or empty for a line without a code. The code is
// the record's key; the IATA column is the code field 1 of the line holds (the record's iata),
// else the aerodrome file's. A status cell is "318-1" when the record's first status tag of the
// key is "|ST318-1" (fleetStatusCode), empty when it has none; "R" and "E" are written "2". The
// name is title-cased; a ";" in it becomes a blank so the columns hold.
std::string ewasRow(const StatusRecord& record, const AerodromeNameLookup& nameOf,
                    const AerodromeNameLookup& iataOf);

// The whole table (UTF-8, CR LF line ends, one after the last row): the header, then one row per
// record, in file order.
std::string ewasTable(const std::vector<const StatusRecord*>& records, const AerodromeNameLookup& nameOf,
                      const AerodromeNameLookup& iataOf);

} // namespace orb
