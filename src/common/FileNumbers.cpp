/*
 * Reads numbers with Val and lets them through only when they are finite and within the caller's
 * range.
 */
#include "common/FileNumbers.h"

#include "common/VbText.h"

#include <cmath>

namespace orb {

std::optional<double> fileNumber(std::string_view text, NumberRange range) {
    const double value = Val(text);
    // NaN compares false with both bounds, so it needs the separate test.
    if (!std::isfinite(value) || value < range.min || value > range.max) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> fileWholeNumber(std::string_view text, NumberRange range) {
    const std::optional<double> value = fileNumber(text, range);
    if (!value) {
        return std::nullopt;
    }
    return checkedWhole(*value, range);
}

std::optional<int> checkedWhole(double value, NumberRange range) {
    if (!std::isfinite(value) || value < range.min || value > range.max) {
        return std::nullopt;
    }
    const double whole = std::trunc(value);
    // Casting a double that does not fit an int is undefined, so this holds even when `range` is
    // wider than int.
    if (whole < -2'147'483'648.0 || whole > 2'147'483'647.0) {
        return std::nullopt;
    }
    return static_cast<int>(whole);
}

} // namespace orb
