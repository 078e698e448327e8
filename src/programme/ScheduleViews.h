#pragma once
// What the programme window's schedule views list: the stations of a type or group (departures
// and arrivals), the arrival stations of the network, the types serving a station, the city pairs
// of a type, and the ICAO type a schedule type code stands for.
#include "programme/FlightSearch.h"

#include <string>
#include <string_view>
#include <vector>

namespace orb {

// The ICAO type of a schedule type code ("320", "32A" and "FAM320" give "A320", "77W" "B773");
// empty for a code without one ("773", "74Y", "**ALL**", "KivO"...).
std::string icaoTypeOfScheduleType(std::string_view code);

// Whether a leg belongs to a type-list entry: a type code, "FAM320", "FAM777", "**ALL**" or "KivO".
bool legMatchesChoice(const FlightLeg& leg, std::string_view choice);

struct ChoiceStations {
    std::vector<std::string> departures; // IATA codes, each once, sorted
    std::vector<std::string> arrivals;
};
ChoiceStations stationsOfChoice(const ScheduleIndex& schedule, std::string_view choice);

// Every arrival station of the kept legs, each once, sorted.
std::vector<std::string> networkStations(const ScheduleIndex& schedule);
// The types of the legs arriving at a station, each once, sorted.
std::vector<std::string> typesArrivingAt(const ScheduleIndex& schedule, std::string_view station);

// The city pairs of a type-list entry, "CDGNCE", in schedule order; a pair and its reverse count
// once, in the direction first met.
std::vector<std::string> cityPairsOfChoice(const ScheduleIndex& schedule, std::string_view choice);

} // namespace orb
