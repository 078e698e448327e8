/*
 * Turns dates into cycle codes and back by counting whole 28-day steps from one known effective
 * date. No table of years is kept: a year's first effective date and its number of cycles are
 * worked out when asked. Moving to a neighbouring cycle goes from code to date, adds the step and
 * returns to a code, so a change of year needs no case of its own.
 */
#include "common/Airac.h"

#include "common/FrenchDate.h"
#include "common/VbText.h"

#include <array>

namespace orb {
namespace {

using namespace std::chrono;

constexpr int kCycleDays = 28;
// Effective date of cycle 0908; every effective date lies a whole number of 28-day steps from it.
constexpr local_days kReference{year{2009} / July / 30};

constexpr int kFirstYear = 2000;
constexpr int kLastYear = 2099;

// The effective date of the cycle that contains `day`.
local_days startOfCycleContaining(local_days day) {
    auto offset = (day - kReference).count();
    auto steps = offset / kCycleDays;
    // Division truncates toward zero, so days before the reference may need one step more: 29 July
    // 2009 gives offset -1 and steps 0, lowered to -1, hence 2 July.
    if (offset % kCycleDays < 0) {
        --steps;
    }
    return kReference + days{steps * kCycleDays};
}

// The first effective date on or after 1 January of `y`.
local_days firstEffectiveDate(int y) {
    const local_days newYear{year{y} / January / 1};
    const local_days start = startOfCycleContaining(newYear);
    return start == newYear ? start : start + days{kCycleDays};
}

int cyclesInYear(int y) {
    const local_days nextYear{year{y + 1} / January / 1};
    const auto span = (nextYear - firstEffectiveDate(y)).count();
    // Rounds up, as a cycle begun in the year counts even when it runs into the next. From 2
    // January 2020 there are 365 days: (365 + 27) / 28 = 14. From 3 January 2019 there are 363,
    // which gives 13.
    return static_cast<int>((span + kCycleDays - 1) / kCycleDays);
}

std::string codeOf(local_days start) {
    const year_month_day ymd{start};
    const int y = static_cast<int>(ymd.year());
    if (y < kFirstYear || y > kLastYear) {
        return {};
    }
    // 30 July 2009 is 196 days after 15 January, that year's first effective date: 196 / 28 + 1 =
    // 8, so "0908".
    const int rank = static_cast<int>((start - firstEffectiveDate(y)).count() / kCycleDays) + 1;
    return formatNumber(y % 100, "00") + formatNumber(rank, "00");
}

std::string frenchDate(local_days d) {
    const year_month_day ymd{d};
    return formatNumber(static_cast<unsigned>(ymd.day()), "00") + " " +
           frenchMonthAbbreviation(static_cast<unsigned>(ymd.month())) + " " + std::to_string(static_cast<int>(ymd.year()));
}

std::string shiftCycle(std::string_view code, int cycles) {
    const auto start = cycleStartDate(code);
    if (!start) {
        return {};
    }
    // "2014" starts on 31 December 2020; 28 days on is 28 January 2021, so the next code is
    // "2101".
    return codeOf(*start + days{cycles * kCycleDays});
}

} // namespace

bool isCycleCode(std::string_view text) {
    if (text.size() != 4) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

int cycleOrder(std::string_view code) {
    return static_cast<int>(Val(Left(code, 2))) * 100 + static_cast<int>(Val(Mid(code, 3, 2)));
}

std::optional<local_days> cycleStartDate(std::string_view code) {
    if (!isCycleCode(code)) {
        return std::nullopt;
    }
    const int y = kFirstYear + (code[0] - '0') * 10 + (code[1] - '0');
    const int rank = (code[2] - '0') * 10 + (code[3] - '0');
    // The upper bound depends on the year: "2014" is accepted, "1914" is not.
    if (rank < 1 || rank > cyclesInYear(y)) {
        return std::nullopt;
    }
    return firstEffectiveDate(y) + days{(rank - 1) * kCycleDays};
}

std::string CycleCourant(LocalDateTime at) {
    // floor drops the time of day, so the code changes at midnight.
    return codeOf(startOfCycleContaining(floor<days>(at)));
}

CycleCodes CalculeCycles(LocalDateTime at) {
    CycleCodes codes;
    codes.current = CycleCourant(at);
    codes.next = nextCycle(codes.current);
    codes.previous = previousCycle(codes.current);
    return codes;
}

std::string nextCycle(std::string_view code) { return shiftCycle(code, 1); }

std::string previousCycle(std::string_view code) { return shiftCycle(code, -1); }

std::string ValiditeCycle(std::string_view code) {
    const auto start = cycleStartDate(code);
    if (!start) {
        return {};
    }
    return "Du " + frenchDate(*start) + " au " + frenchDate(*start + days{kCycleDays});
}

} // namespace orb
