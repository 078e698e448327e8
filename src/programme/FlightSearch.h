#pragma once
// The flight search of the loaded schedule: the flights of a station, of a pair of stations or
// of a flight number, in chronological lines with UTC and local times, and approximate counts.
#include "common/Clock.h"
#include "programme/ScheduleLeg.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orb {

// The legs with their lookups by arrival, departure and flight number, built once per schedule.
class ScheduleIndex {
public:
    ScheduleIndex() = default;
    explicit ScheduleIndex(std::vector<FlightLeg> legs);

    const std::vector<FlightLeg>& legs() const { return legs_; }
    // Leg indexes, in schedule order; empty for an unknown station.
    const std::vector<std::size_t>& arrivingAt(std::string_view station) const;
    const std::vector<std::size_t>& departingFrom(std::string_view station) const;
    // Legs of the airline ZQ whose flight number (blanks dropped) starts with `prefix`, in
    // schedule order; "12" finds 12, 120-129 and 1200-1299, "7" finds 7 and 7x, 7xx, 7xxx.
    std::vector<std::size_t> withNumberPrefix(std::string_view prefix) const;

    // What the search writes of a leg that no search changes, worked out with the index.
    struct LegFacts {
        long long daySerial = 0;  // the first date, days since 30/12/1899
        long long flightDays = 0; // operating days x days of the period
        std::array<char, 7> departureLocal{}; // localTimeText of the departure
        std::array<char, 7> arrivalLocal{};
    };
    const LegFacts& factsOf(std::size_t leg) const { return facts_[leg]; }

private:
    std::vector<FlightLeg> legs_;
    std::vector<LegFacts> facts_; // one per leg
    // Stations and flight numbers as numbers of their characters (packedKey).
    std::unordered_map<std::uint32_t, std::vector<std::size_t>> byArrival_;
    std::unordered_map<std::uint32_t, std::vector<std::size_t>> byDeparture_;
    std::vector<std::uint64_t> byNumber_; // the number's key, then the leg index, sorted
};

// The 14 programme type codes that get a flight count.
inline constexpr std::array<const char*, 14> kCountedTypes = {"318", "319", "320", "321", "32A", "332", "343",
                                                              "359", "388", "744", "772", "77W", "77X", "789"};
// Position of a type among the counted codes; -1 for another type.
int countedTypeIndex(std::string_view type);

enum class SearchMode {
    Arrivals,   // "D": flights to `station` of the chosen type
    Departures, // "A": flights from `station` of the chosen type
    Network,    // "G": every flight to `station`
    FromOrigin, // "H": every flight from `origin` to `station`
    Number,     // "VOL": ZQ flights whose number starts with `flightNumber`
};

// The earliest flight found since the caller last cleared it: the sort key (or "x" when every
// flight lay beyond the two-month horizon) and " (dd mmm yy)" of its first date.
struct EarliestFlight {
    std::string key;
    std::string dateNote;
};

struct FlightSearchQuery {
    SearchMode mode = SearchMode::Network;
    std::string station;      // arrival station (Arrivals, Network, FromOrigin), departure (Departures)
    std::string origin;       // FromOrigin
    std::string flightNumber; // Number
    std::string typeChoice;   // a type code, "FAM320", "FAM777", "**ALL**" or "KivO" (Arrivals, Departures)
    bool twoMonthsOnly = false;
    LocalDateTime now{};
    EarliestFlight earliest;  // as left by the previous searches
    double runningTotal = 0;  // the total kept across searches
};

struct FlightSearchResult {
    std::vector<std::size_t> records;            // leg indexes, schedule order
    std::vector<std::string> chronologicalLines; // display lines, by first date then departure time
    std::vector<std::string> sortedEntries;      // key + " |" + display line, the hidden sorted list
    double total = 0;
    std::array<double, kCountedTypes.size()> perType{};
    std::string caption;
    EarliestFlight earliest;
    double runningTotal = 0;
};

FlightSearchResult searchFlights(const ScheduleIndex& schedule, const FlightSearchQuery& query);

// Sort key: the first date as a day number since 30/12/1899, then the departure time HHMM.
std::string flightSortKey(const FlightLeg& leg);
// "HHMM" then ")  ", ")-1" or ")+1": the UTC time moved by a variation in minutes.
std::string localTimeText(std::string_view utcHhmm, int variationMin);
// The display line, e.g. "ZQ 123 05MAY24 26OCT24(176)1234567 0930(1130)  CDG-JFK 1400(1000)  772".
std::string flightDisplayLine(const FlightLeg& leg);

} // namespace orb
