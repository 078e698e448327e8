/*
 * Turns the legs of a ScheduleIndex into lists of stations, types and city pairs, without changing
 * the index. legMatchesChoice decides which legs a type-list entry covers, and both the station
 * lists and the city pairs filter through it. Duplicates fall out in a set; station and type lists
 * then take the order of sortListBox, while city pairs keep the order of the legs.
 */
#include "programme/ScheduleViews.h"

#include "common/VbText.h"

#include <array>
#include <set>
#include <unordered_set>
#include <utility>

namespace orb {
namespace {

bool oneOf(std::string_view type, std::initializer_list<std::string_view> types) {
    for (std::string_view t : types) {
        if (t == type) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> sortedOf(const std::set<std::string>& codes) {
    std::vector<std::string> out(codes.begin(), codes.end());
    sortListBox(out);
    return out;
}

} // namespace

// Matches the whole code exactly, case included. A group name gives one representative type:
// FAM777 gives B772 although a 77W leg belongs to the group too.
std::string icaoTypeOfScheduleType(std::string_view code) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kTable = {{
        {"318", "A318"}, {"319", "A319"}, {"320", "A320"}, {"32A", "A320"}, {"FAM320", "A320"},
        {"321", "A321"}, {"332", "A330"}, {"343", "A340"}, {"359", "A359"}, {"388", "A380"},
        {"772", "B772"}, {"FAM777", "B772"}, {"77W", "B773"}, {"77X", "B77F"},
    }};
    for (const auto& [from, to] : kTable) {
        if (from == code) {
            return std::string(to);
        }
    }
    return code == "789" ? "B787" : "";
}

// Group names are tested before type codes. KivO goes by the owner and takes a leg of whatever
// type; an entry that is no group name must equal the leg's type exactly.
bool legMatchesChoice(const FlightLeg& leg, std::string_view choice) {
    if (choice == "**ALL**") {
        return !trim(leg.departure).empty();
    }
    if (choice == "FAM320") {
        return oneOf(leg.aircraftType, {"318", "319", "320", "321", "32A"});
    }
    if (choice == "FAM777") {
        return oneOf(leg.aircraftType, {"772", "773", "77W", "77X", "77C"});
    }
    if (choice == "KivO") {
        return leg.owner == "QJ";
    }
    return leg.aircraftType == choice;
}

ChoiceStations stationsOfChoice(const ScheduleIndex& schedule, std::string_view choice) {
    std::set<std::string> departures;
    std::set<std::string> arrivals;
    for (const FlightLeg& leg : schedule.legs()) {
        if (legMatchesChoice(leg, choice)) {
            departures.insert(leg.departure);
            arrivals.insert(leg.arrival);
        }
    }
    return {sortedOf(departures), sortedOf(arrivals)};
}

std::vector<std::string> networkStations(const ScheduleIndex& schedule) {
    std::set<std::string> stations;
    for (const FlightLeg& leg : schedule.legs()) {
        if (!trim(leg.arrival).empty()) {
            stations.insert(leg.arrival);
        }
    }
    return sortedOf(stations);
}

std::vector<std::string> typesArrivingAt(const ScheduleIndex& schedule, std::string_view station) {
    std::set<std::string> types;
    // arrivingAt gives positions in legs(), not the legs themselves.
    for (std::size_t i : schedule.arrivingAt(station)) {
        types.insert(schedule.legs()[i].aircraftType);
    }
    return sortedOf(types);
}

std::vector<std::string> cityPairsOfChoice(const ScheduleIndex& schedule, std::string_view choice) {
    std::vector<std::string> pairs;
    std::unordered_set<std::string> seen;
    for (const FlightLeg& leg : schedule.legs()) {
        if (!legMatchesChoice(leg, choice) || trim(leg.departure).empty() || trim(leg.arrival).empty()) {
            continue;
        }
        // Only the direction met first is stored, so the reverse is looked up: after CDGNCE, a leg
        // from NCE to CDG builds CDGNCE here, finds it and is passed over.
        if (seen.contains(leg.arrival + leg.departure)) {
            continue;
        }
        std::string pair = leg.departure + leg.arrival;
        if (seen.insert(pair).second) {
            pairs.push_back(std::move(pair));
        }
    }
    return pairs;
}

} // namespace orb
