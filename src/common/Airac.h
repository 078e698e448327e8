#pragma once
// AIRAC cycles: codes "YYNN" (two digits of the year of the effective date, then the cycle's rank
// in that year from 01), 28-day cycles from 00:00 local time of their effective date. A year has
// 13 cycles, or 14 when its first effective date falls early enough (2020, 2043...).
#include "common/Clock.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace orb {

struct CycleCodes {
    std::string previous; // CYC_PREC
    std::string current;  // CYC_ACTUEL
    std::string next;     // CYC_FUT
};

// True for a text of exactly four ASCII digits (safe to put into a file name).
bool isCycleCode(std::string_view text);

// Orders two codes: YY * 100 + NN, a part without digits counting as 0.
int cycleOrder(std::string_view code);

// Effective date of a cycle, nullopt when the code names no cycle (bad text, NN above the year's
// count). Years 2000 to 2099.
std::optional<std::chrono::local_days> cycleStartDate(std::string_view code);

// Code of the cycle that contains `at` (years 2000 to 2099; empty outside).
std::string CycleCourant(LocalDateTime at);

// The current cycle at `at` and the cycles just before and after it.
CycleCodes CalculeCycles(LocalDateTime at);

// The cycle that follows or precedes `code`; empty when `code` names no cycle.
std::string nextCycle(std::string_view code);
std::string previousCycle(std::string_view code);

// "Du 25 janv. 2024 au 22 févr. 2024": the effective date and the first day of the next cycle,
// with French month abbreviations. Empty when the code names no cycle.
std::string ValiditeCycle(std::string_view code);

} // namespace orb
