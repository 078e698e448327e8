#pragma once
// Sunrise, sunset and the limits of the aeronautical night at a place on a day of the year, in
// UTC, by a short solar formula that needs no year: days are counted from 1 March and leap years
// are ignored, so a time can be a minute or two off the almanac. The sun panel shows them as text;
// the yearly sun table takes them as four HTML cells per day.
#include <optional>
#include <string>
#include <string_view>

namespace orb {

// Which pair of limits bounds the aeronautical night (the option pair Option7).
enum class NightRule {
    sixDegrees,  // Option7(0): the sun 6° below the horizon, the limits of civil twilight
    fixedOffset, // Option7(1): a fixed time before sunrise and after sunset (fixedOffsetHours)
};

// The times of one day, in hours of the UTC day. A time is absent when the sun does not cross
// its altitude that day (polar day or night). A morning time below 0 has had 24 added and an
// evening time above 24 has had 24 taken off; nothing else is brought into range, so a morning
// time of the far west can read a little above 24 and an evening time of the far east a little
// below 0.
struct SunDayTimes {
    double fixedOffsetHours = 0.25;            // 0.25 when |latitude| <= 30° (30 included), else 0.5
    std::optional<double> sunriseH;            // the sun's centre at -0°50' in the morning
    std::optional<double> sunsetH;             // ... in the evening
    std::optional<double> nightEndByOffsetH;   // sunrise - fixedOffsetHours
    std::optional<double> nightStartByOffsetH; // sunset + fixedOffsetHours
    std::optional<double> civilDawnH;          // the sun's centre at -6° in the morning
    std::optional<double> civilDuskH;          // ... in the evening

    // The end and the start of the aeronautical night under a rule.
    std::optional<double> nightEndH(NightRule rule) const;
    std::optional<double> nightStartH(NightRule rule) const;
};

// The times on `day` of `month` (1 to 12; nothing is checked, a value out of range is used as
// it is in the day count) at `latitudeDeg` (north positive) and `westLongitudeDeg` (WEST
// positive: pass the aerodrome's east-positive longitude negated). Exact poles and other zero
// divisors give no crossing rather than a division by zero.
SunDayTimes sunDayTimes(int day, int month, double westLongitudeDeg, double latitudeDeg);

// A time as "HH:MM", minutes rounded halves up, a minute rounding to 60 carried into the hour
// (23:59.6 reads "24:00"); an absent time reads "---". Hours are taken toward zero, so the rare
// evening time just below 0 keeps its minus sign in the minutes ("00:-06").
std::string sunTimeText(std::optional<double> hoursUtc);

// "Janvier" to "Décembre" for 1 to 12; an empty text for any other month.
std::string frenchMonthName(int month);

// The four cells of one row of the yearly sun table, on one line: end of night, sunrise, sunset,
// start of night, in their grey and yellow backgrounds; the caller writes the row tags.
std::string sunTimesHtmlCells(const SunDayTimes& times, NightRule rule);

// The sun panel's five lines, joined by CR LF, the last ending with "." and no line end:
// "Le 15 Janvier à LFPO, Horaires UTC:", then the end of night, sunrise, sunset and start of night.
std::string sunTimesText(const SunDayTimes& times, NightRule rule, int day, int month, std::string_view icao);

// The times of a day as text (asHtml false) or as table cells (asHtml true); `icao` is the code
// named in the text's first line.
std::string CalculeSoleil(int day, int month, double westLongitudeDeg, double latitudeDeg, bool asHtml,
                          NightRule rule, std::string_view icao);

} // namespace orb
