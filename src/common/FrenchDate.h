#pragma once
// Dates written in French the way the program shows them: the one table of abbreviated month names.
#include <chrono>
#include <string>

namespace orb {

// "janv.", "févr.", "mars", ... "déc." for months 1 to 12; empty outside that range.
const char* frenchMonthAbbreviation(unsigned month);

// "05 mai": two-digit day and abbreviated month, the first line of a batch tool's log.
std::string frenchDayMonth(std::chrono::year_month_day date);

// "05 mai 24": two-digit day, abbreviated month, two-digit year.
std::string frenchShortDate(std::chrono::year_month_day date);

} // namespace orb
