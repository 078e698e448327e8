#pragma once
// The flights of one calendar day among the flights of a station's last search, by time, and
// the next day that has such a flight.
#include "programme/FlightSearch.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace orb {

// Monday = 1 ... Sunday = 7, the digits of the days of operation.
int weekdayNumber(std::chrono::year_month_day day);

// The display lines of the legs among `records` that fly on `day` (its weekday among the days of
// operation, the day within the period, both ends included), ordered by time: the arrival time
// for a list of arrivals, the departure time otherwise, then by line.
std::vector<std::string> flightsOfDay(const ScheduleIndex& schedule, const std::vector<std::size_t>& records,
                                      bool arrivals, std::chrono::year_month_day day);

// Days from `today` to the first day with a flight, 0 to 300; nullopt when none of these 301
// days has one.
std::optional<int> daysToNextFlight(const ScheduleIndex& schedule, const std::vector<std::size_t>& records,
                                    bool arrivals, std::chrono::year_month_day today);

// "dimanche 13 déc. 26".
std::string longFrenchDay(std::chrono::year_month_day day);

} // namespace orb
