#pragma once
// The fleet-status table for the weather-briefing tool eWAS: one row per aerodrome of the status
// file, its name from the aerodrome file and the status of each fleet as "<fleet>-<code>".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

inline constexpr const char* kEwasHeader =
    "OACI;Nom;IATA;AL-A318;AL-A319;AL-A320;AL-A321;AL-A332;AL-A343;AL-A359;AL-A388;AL-B772;AL-B77W;AL-B77L;AL-B789";

// "eWAS-" + cycle + ".csv".
std::string ewasFileName(std::string_view cycle);

// The name of an aerodrome as the aerodrome file writes it; empty when the code has none.
using AerodromeNameLookup = std::function<std::string(const std::string& icao)>;

// One row (without line end) of a status line, or empty for a line without a code. A status
// cell is "318-1" when the line holds "ST318-1", empty when it lacks the key; "R" and "E" are
// written "2". The name is title-cased; a ";" in it becomes a blank so the columns hold.
std::string ewasRow(std::string_view statusLine, const AerodromeNameLookup& nameOf);

// The whole table (UTF-8, CR LF line ends, one after the last row): the header, then one row per
// non-empty status line, blank lines skipped.
std::string ewasTable(const std::vector<std::string>& statusLines, const AerodromeNameLookup& nameOf);

} // namespace orb
