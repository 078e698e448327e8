#include "programme/ScheduleLeg.h"

#include "common/TextLines.h"
#include "common/VbText.h"

#include <array>
#include <cctype>

namespace orb {
namespace {

using namespace std::chrono;

std::optional<int> digits(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// Sign column and HHMM columns of a UTC variation; "-" subtracts, anything else adds. Blanks or
// other non-digits read as 0.
int variationMinutes(std::string_view record, long signColumn) {
    const std::string hhmm = Mid(record, signColumn + 1, 4);
    const int minutes = digits(Left(hhmm, 2)).value_or(0) * 60 + digits(Mid(hhmm, 3, 2)).value_or(0);
    return Mid(record, signColumn, 1) == "-" ? -minutes : minutes;
}

constexpr std::array<std::string_view, 3> kGroupPrefixes = {"3 ZQ", "3 QX", "3 Z7"};

} // namespace

std::optional<year_month_day> parseSsimDate(std::string_view text) {
    static constexpr std::array<std::string_view, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                                "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    if (text.size() != 7) {
        return std::nullopt;
    }
    const auto day = digits(text.substr(0, 2));
    const auto year = digits(text.substr(5, 2));
    unsigned month = 0;
    for (unsigned m = 0; m < kMonths.size(); ++m) {
        if (text.substr(2, 3) == kMonths[m]) {
            month = m + 1;
        }
    }
    if (!day || !year || month == 0) {
        return std::nullopt;
    }
    const year_month_day date{std::chrono::year{2000 + *year}, std::chrono::month{month},
                              std::chrono::day{static_cast<unsigned>(*day)}};
    return date.ok() ? std::optional(date) : std::nullopt;
}

int periodDays(year_month_day first, year_month_day last) {
    return static_cast<int>((sys_days{last} - sys_days{first}).count()) + 1;
}

int FlightLeg::operatingDays() const {
    int n = 0;
    for (char c : daysOfOperation) {
        n += c != ' ' ? 1 : 0;
    }
    return n;
}

double FlightLeg::approximateFlights() const {
    return static_cast<double>(operatingDays()) * periodDays(firstDate, lastDate) / 7.0 + 1.0;
}

ScheduleRead readScheduleLegs(std::string_view text) {
    ScheduleRead out;
    forEachLine(text, [&out](std::size_t lineNumber, std::string_view line) {
        bool kept = false;
        for (std::string_view prefix : kGroupPrefixes) {
            kept = kept || line.starts_with(prefix);
        }
        if (!kept) {
            return;
        }
        FlightLeg leg;
        leg.record = std::string(line);
        leg.airline = Mid(line, 3, 2);
        leg.flightNumber = Mid(line, 6, 4);
        leg.firstDateText = Mid(line, 15, 7);
        leg.lastDateText = Mid(line, 22, 7);
        const auto first = parseSsimDate(leg.firstDateText);
        const auto last = parseSsimDate(leg.lastDateText);
        if (!first || !last) {
            out.skipped.push_back({lineNumber, "dates de période illisibles: " + leg.firstDateText + " " + leg.lastDateText});
            return;
        }
        leg.firstDate = *first;
        leg.lastDate = *last;
        leg.daysOfOperation = Mid(line, 29, 7);
        leg.departure = Mid(line, 37, 3);
        leg.departureTime = Mid(line, 40, 4);
        leg.departureVariationMin = variationMinutes(line, 48);
        leg.arrival = Mid(line, 55, 3);
        leg.arrivalTime = Mid(line, 58, 4);
        leg.arrivalVariationMin = variationMinutes(line, 66);
        leg.aircraftType = Mid(line, 73, 3);
        leg.owner = Mid(line, 129, 2);
        out.legs.push_back(std::move(leg));
    });
    return out;
}

} // namespace orb
