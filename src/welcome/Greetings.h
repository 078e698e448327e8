#pragma once
// The greeting of the day shown in the start-up banner.
#include "common/Clock.h"
#include "welcome/BannerTicks.h"

#include <array>
#include <optional>
#include <string>

namespace orb {

// One personal row of the greeting table: any minute of that calendar day (month 1-12, day 1-31).
struct PersonalGreeting {
    int month;
    int day;
    const char* message;
};

// The personal rows, tested after the Friday, Christmas and New Year rules.
const std::array<PersonalGreeting, 5>& personalGreetings();

struct GreetingOfTheDay {
    std::string message;      // the caption of both banner labels
    int bannerStartCount = 0; // the banner's counter before its first tick (70 from Christmas)
};

// The greeting at `now`, nullopt when no rule applies. The rules are tested in order, the last
// that matches giving the message: Friday after 16:59, 22-31 December, 1-6 January (those three
// only in the first half of an hour), then the personal rows (any minute). The Christmas rule
// sets the start count even when a later rule replaces its message.
std::optional<GreetingOfTheDay> MessageDuJour(LocalDateTime now);

} // namespace orb
