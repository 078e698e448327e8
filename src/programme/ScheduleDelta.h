#pragma once
// The delta between two schedules: the directed city pairs and aircraft types of the new schedule
// that the old one did not have, with a summary line, the flights of one new pair, and the export.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// "318", "319", "321" and "32A" count as "320" when the A320 family is grouped; any other type,
// or any type without grouping, stands as written (a view of `type`).
std::string_view foldDeltaType(std::string_view type, bool groupA320Family);

// The distinct keys departure + arrival + folded type ("CDGJFK320") of the flight legs (record
// type 3) of a schedule's text, first seen first.
std::vector<std::string> schedulePairKeys(std::string_view text, bool groupA320Family);

// The creation date (DDMMMYY, as written) of the first carrier record; "date inconnue" without one.
std::string scheduleCreationText(std::string_view text);

// A schedule as the delta reads it, in one walk: the distinct pairs of its flight legs that read
// (departure, arrival and folded type, each pair once, sorted), and the creation date of its first
// carrier record ("date inconnue" without one). No pair: the schedule holds no flight to compare.
struct DeltaSchedule {
    std::vector<std::uint64_t> pairs;
    std::string creation;
};
DeltaSchedule readDeltaSchedule(std::string_view text, bool groupA320Family);

struct ScheduleDelta {
    std::vector<std::string> rows; // "CDG JFK en 320", in sorted list order
    std::string summary;
};

// The pairs of `fresh` that `old` has not, read with the same grouping.
ScheduleDelta scheduleDelta(const DeltaSchedule& fresh, const DeltaSchedule& old);
ScheduleDelta scheduleDelta(std::string_view newText, std::string_view oldText, bool groupA320Family);

// The flight legs of `text` behind a delta row, e.g. "ZQ 0012 CDG->JFK Du 01NOV20 au 27MAR21
// (Jours:1 3 5 7 ) en 77W" (the type as written, not folded). `lastType` and `lastArrival`
// receive the type and arrival station of the last leg found (empty when none).
struct PairFlights {
    std::vector<std::string> rows;
    std::string lastType;
    std::string lastArrival;
};
PairFlights deltaPairFlights(std::string_view text, std::string_view row, bool groupA320Family);

// The export "Nouveautés.txt": the new pairs, a heading, then what the destination test found.
std::string deltaExportText(const std::vector<std::string>& rows, const std::vector<std::string>& testRows);

} // namespace orb
