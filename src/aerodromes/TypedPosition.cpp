/*
 * Converts between the text boxes of a typed position and ARINC latitude and longitude fields.
 * readTypedPosition checks the four numbers first, then builds the fields and has the ARINC
 * converters read them back as degrees. typedPositionText builds the same text without any check,
 * and typedPositionOf goes the other way, from fields to boxes.
 */
#include "aerodromes/TypedPosition.h"

#include "common/Arinc.h"
#include "common/VbText.h"

#include <string_view>

namespace orb {
namespace {

// The whole number a box holds: digits only, blanks around; nullopt for anything else.
std::optional<int> wholeNumber(std::string_view box) {
    const std::string_view digits = trim(box);
    // Six digits at most keep the value, and its later product by 60, well inside an int: 999999 *
    // 60 is 59999940.
    if (digits.empty() || digits.size() > 6) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string field(const std::string& box, const char* pattern) {
    const auto value = wholeNumber(box);
    return value ? formatNumber(*value, pattern) : box;
}

std::string latitudeText(const TypedPosition& typed) {
    return std::string(typed.north ? "N" : "S") + field(typed.latDegrees, "00") +
           field(typed.latMinutes, "00") + "3000";
}

std::string longitudeText(const TypedPosition& typed) {
    return std::string(typed.east ? "E" : "W") + field(typed.lonDegrees, "000") +
           field(typed.lonMinutes, "00") + "3000";
}

} // namespace

std::string typedPositionText(const TypedPosition& typed) {
    return latitudeText(typed) + longitudeText(typed);
}

std::optional<TypedPoint> readTypedPosition(const TypedPosition& typed) {
    const auto latDegrees = wholeNumber(typed.latDegrees);
    const auto latMinutes = wholeNumber(typed.latMinutes);
    const auto lonDegrees = wholeNumber(typed.lonDegrees);
    const auto lonMinutes = wholeNumber(typed.lonMinutes);
    // Degrees and minutes are compared as total minutes, so 90°00' (5400) passes and 90°01' (5401)
    // does not.
    if (!latDegrees || !latMinutes || !lonDegrees || !lonMinutes || *latMinutes > 59 || *lonMinutes > 59 ||
        *latDegrees * 60 + *latMinutes > 90 * 60 || *lonDegrees * 60 + *lonMinutes > 180 * 60) {
        return std::nullopt;
    }
    TypedPoint point;
    point.latitude = latitudeText(typed);
    point.longitude = longitudeText(typed);
    const std::string text = point.latitude + point.longitude;
    point.latDeg = ConvertLatARINC(text);
    point.lonDeg = ConvertLonARINC(text);
    return point;
}

TypedPosition typedPositionOf(std::string_view latitude, std::string_view longitude) {
    TypedPosition boxes;
    // Any first letter but N gives south, while any but W gives east. Seconds are not kept:
    // N48051200 fills 48 and 05, which read back as N48053000.
    boxes.north = Left(latitude, 1) == "N";
    boxes.latDegrees = Mid(latitude, 2, 2);
    boxes.latMinutes = Mid(latitude, 4, 2);
    boxes.east = Left(longitude, 1) != "W";
    boxes.lonDegrees = Mid(longitude, 2, 3);
    boxes.lonMinutes = Mid(longitude, 5, 2);
    return boxes;
}

} // namespace orb
