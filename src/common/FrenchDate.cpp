/*
 * Builds French short dates from a table of month names and two-digit numbers; the long form adds
 * the year to the day and month.
 */
#include "common/FrenchDate.h"

#include "common/VbText.h"

#include <array>

namespace orb {

const char* frenchMonthAbbreviation(unsigned month) {
    static constexpr std::array<const char*, 12> kMonths = {"janv.", "févr.", "mars", "avr.", "mai",  "juin",
                                                           "juil.", "août",  "sept.", "oct.", "nov.", "déc."};
    return month >= 1 && month <= 12 ? kMonths[month - 1] : "";
}

std::string frenchDayMonth(std::chrono::year_month_day date) {
    return formatNumber(static_cast<unsigned>(date.day()), "00") + " " +
           frenchMonthAbbreviation(static_cast<unsigned>(date.month()));
}

std::string frenchShortDate(std::chrono::year_month_day date) {
    const int year = static_cast<int>(date.year());
    // A negative year leaves a negative remainder, hence the added 100: -1 becomes 99, while 2024
    // goes through 24 and 124 to 24.
    return frenchDayMonth(date) + " " + formatNumber(((year % 100) + 100) % 100, "00");
}

} // namespace orb
