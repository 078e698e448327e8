/*
 * Picks out of a search's records the legs that fly on a given date and turns them into display
 * lines in time order. The look-ahead to the next flight runs that same selection on successive
 * days, so both agree on what counts as a flying day. Records are used as indexes into the
 * schedule's legs, so they must come from the same schedule.
 */
#include "programme/FlightsOfDay.h"

#include "common/FrenchDate.h"

#include <algorithm>
#include <array>

namespace orb {

using namespace std::chrono;

int weekdayNumber(year_month_day day) { return static_cast<int>(weekday{sys_days{day}}.iso_encoding()); }

std::vector<std::string> flightsOfDay(const ScheduleIndex& schedule, const std::vector<std::size_t>& records,
                                      bool arrivals, year_month_day day) {
    const char digit = static_cast<char>('0' + weekdayNumber(day));
    std::vector<std::pair<std::string, std::string>> timed;
    for (std::size_t i : records) {
        const FlightLeg& leg = schedule.legs()[i];
        if (leg.daysOfOperation.find(digit) == std::string::npos || sys_days{day} < sys_days{leg.firstDate} ||
            sys_days{day} > sys_days{leg.lastDate}) {
            continue;
        }
        timed.emplace_back(arrivals ? leg.arrivalTime : leg.departureTime, flightDisplayLine(leg));
    }
    // Times compare as text, which puts "0930" before "1400" because both have four digits.
    std::sort(timed.begin(), timed.end());
    std::vector<std::string> lines;
    lines.reserve(timed.size());
    for (auto& [time, line] : timed) {
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<int> daysToNextFlight(const ScheduleIndex& schedule, const std::vector<std::size_t>& records,
                                    bool arrivals, year_month_day today) {
    for (int d = 0; d <= 300; ++d) {
        // The day is added to a day count, not to the date's fields, so 31 December plus 1 gives 1
        // January.
        if (!flightsOfDay(schedule, records, arrivals, year_month_day{sys_days{today} + days{d}}).empty()) {
            return d;
        }
    }
    return std::nullopt;
}

std::string longFrenchDay(year_month_day day) {
    static constexpr std::array<const char*, 7> kNames = {"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};
    return std::string(kNames[static_cast<std::size_t>(weekdayNumber(day) - 1)]) + " " + frenchShortDate(day);
}

} // namespace orb
