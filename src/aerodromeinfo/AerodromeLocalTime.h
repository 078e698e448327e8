#pragma once
// The local time at the aerodrome shown (the box HLoc and the sun and moon icons): the present
// UTC time plus the aerodrome's zone offset, plus the summer hour when the aerodrome observes it:
// as the time-zone database has it for the aerodrome's zone, else between two fixed dates.
#include "aerodromeinfo/HeaderFields.h"
#include "aerodromeinfo/UtcFromLocal.h"
#include "common/Clock.h"

#include <chrono>
#include <optional>
#include <string>

namespace orb {

struct LocalTimeBox {
    bool computed = false; // false when the record gives no time zone: box left empty
    std::string text;      // HLoc: "HH:MM" of the aerodrome's local time
    std::string toolTip;   // HLoc tooltip: "DD MMMM", French month name ("15 juillet")
    int backColour = 0;    // HLoc: light yellow while summer time is added, else white
    bool summerTimeAdded = false;
    double offsetHours = 0;                    // the zone offset used, summer hour included
    UtcDateTime utcNow{};                      // the present time in UTC
    std::chrono::local_seconds aerodromeNow{}; // the aerodrome's wall-clock date and time
    bool sunIcon = false;                      // Image8(0): local hour above 7 and below 20
    bool moonIcon = false;                     // Image8(1): exactly when the sun icon is not shown
    double computerOffsetDays = 0;             // present local time - UTC, in days (what the sun mark takes)
};

// Summer time is added only when `summerTime`. When `zoneSummerHours` is given (what the
// time-zone database says the aerodrome's zone adds now, 0 outside its summer) it decides alone.
// Otherwise, with `now` the computer's local time and Y its year, one hour is added for
// hemisphere 'N' and 30 March Y 0:00 < now < 30 October Y 0:00, or hemisphere 'S' and now is
// before 30 March or after 30 October (both bounds excluded); any other hemisphere letter adds
// nothing. `computerUtcOffset` is the computer's present local time minus UTC.
LocalTimeBox aerodromeLocalTime(double zoneOffsetHours, bool summerTime, char hemisphere, LocalDateTime now,
                                std::chrono::seconds computerUtcOffset,
                                std::optional<double> zoneSummerHours = std::nullopt);

// "15 juillet": the day in two digits and the French month name of a date.
std::string dayAndMonthFrench(std::chrono::local_days day);

} // namespace orb
