#pragma once
// Numbers read from data files: one checked conversion, so that a figure no real file carries
// (a runway of 13 billion feet, a heading of 7000°) is refused where it is read, before any
// conversion to an integer or any judgement is made on it.
#include <optional>
#include <string_view>

namespace orb {

// The values a figure of one meaning may take, bounds included.
struct NumberRange {
    double min;
    double max;
};

// Generous bounds: every real value fits, nothing in them overflows an int once converted.
inline constexpr NumberRange kLengthFtRange{0, 100'000};       // runway lengths, thresholds, feet
inline constexpr NumberRange kLengthMRange{0, 20'000};         // runway lengths and widths, metres
inline constexpr NumberRange kElevationFtRange{-2'000, 30'000}; // aerodrome and terrain elevations
inline constexpr NumberRange kHeadingDegRange{0, 360};         // runway, course and bearing degrees
inline constexpr NumberRange kFrequencyRange{0, 1'000'000};    // kHz or MHz as written
inline constexpr NumberRange kCountRange{0, 10'000'000};       // counts of flights, lines, items
inline constexpr NumberRange kDistanceNmRange{0, 25'000};      // distances on the Earth, NM
inline constexpr NumberRange kDistanceMRange{0, 50'000'000};   // distances on the Earth, metres

// The number at the start of `text`, read as Val reads it (blanks, a sign, digits, one full stop;
// no number reads 0), or none when it lies outside `range`.
std::optional<double> fileNumber(std::string_view text, NumberRange range);

// The same, whole: the fraction is dropped (toward zero) after the range check.
std::optional<int> fileWholeNumber(std::string_view text, NumberRange range);

// A value computed from file numbers (feet times 0.3048…) made an int with the fraction
// dropped; none when it is not finite or lies outside `range`.
std::optional<int> checkedWhole(double value, NumberRange range);

} // namespace orb
