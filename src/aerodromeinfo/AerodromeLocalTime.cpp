/*
 * Turns the computer's local clock into the time box of an aerodrome. The computer's offset is
 * first taken off to get UTC, then the zone offset plus any summer hour is added, and the text,
 * French date and sun or moon icon are all read from that one shifted instant. Nothing is kept
 * between calls.
 */
#include "aerodromeinfo/AerodromeLocalTime.h"

#include "aerodromeinfo/DisplayColours.h"

#include <cmath>

namespace orb {
namespace {

constexpr const char* kMonthsFrench[12] = {"janvier",   "février", "mars",     "avril",
                                           "mai",       "juin",    "juillet",  "août",
                                           "septembre", "octobre", "novembre", "décembre"};

// At least two digits: 7 gives "07".
std::string twoDigits(long value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

} // namespace

std::string dayAndMonthFrench(std::chrono::local_days day) {
    const std::chrono::year_month_day ymd{day};
    return twoDigits(static_cast<long>(static_cast<unsigned>(ymd.day()))) + " " +
           kMonthsFrench[static_cast<unsigned>(ymd.month()) - 1];
}

LocalTimeBox aerodromeLocalTime(double zoneOffsetHours, bool summerTime, char hemisphere, LocalDateTime now,
                                std::chrono::seconds computerUtcOffset, std::optional<double> zoneSummerHours) {
    using namespace std::chrono;
    LocalTimeBox box;
    box.computed = true;
    box.backColour = colour::kWhite;
    box.offsetHours = zoneOffsetHours;
    // A supplied value decides alone, even 0, which means no summer time now; the fixed dates
    // serve only when it is absent.
    if (summerTime && zoneSummerHours) {
        if (*zoneSummerHours != 0) {
            box.offsetHours += *zoneSummerHours;
            box.summerTimeAdded = true;
            box.backColour = colour::kLightYellow;
        }
    } else if (summerTime) {
        const year y = year_month_day{floor<days>(now)}.year();
        const LocalDateTime spring{local_days{y / March / 30}};
        const LocalDateTime autumn{local_days{y / October / 30}};
        // Both bounds are midnight on the 30th in the computer's local time, and both comparisons
        // are strict. A hemisphere other than N or S gets no hour.
        const bool inNorthernSummer = spring < now && now < autumn;
        const bool inSouthernSummer = now < spring || now > autumn;
        if ((hemisphere == 'N' && inNorthernSummer) || (hemisphere == 'S' && inSouthernSummer)) {
            box.offsetHours += 1;
            box.summerTimeAdded = true;
            box.backColour = colour::kLightYellow;
        }
    }
    box.utcNow = UtcDateTime{now.time_since_epoch() - computerUtcOffset};
    box.computerOffsetDays = static_cast<double>(computerUtcOffset.count()) / 86400.0;
    // Rounding to whole seconds keeps fractional zones: 5.5 h gives 19800 s.
    box.aerodromeNow =
        local_seconds{box.utcNow.time_since_epoch() + seconds(std::llround(box.offsetHours * 3600))};

    // Taken after the shift, so 23:30 UTC at +1 h shows 00:30 and the next day's date.
    const local_days day = floor<days>(box.aerodromeNow);
    const hh_mm_ss<seconds> clock{box.aerodromeNow - day};
    box.text = twoDigits(clock.hours().count()) + ":" + twoDigits(clock.minutes().count());
    box.toolTip = dayAndMonthFrench(day);
    const long hour = clock.hours().count();
    // Sun from 08:00 to 19:59, whatever the season.
    box.sunIcon = hour > 7 && hour < 20;
    box.moonIcon = !box.sunIcon;
    return box;
}

} // namespace orb
