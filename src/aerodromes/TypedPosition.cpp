#include "aerodromes/TypedPosition.h"

#include "common/Arinc.h"
#include "common/VbText.h"

#include <string_view>

namespace orb {
namespace {

// The whole number a box holds: digits only, blanks around; nullopt for anything else.
std::optional<int> wholeNumber(std::string_view box) {
    const std::string_view digits = trim(box);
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

} // namespace

std::string typedPositionText(const TypedPosition& typed) {
    return std::string(typed.north ? "N" : "S") + field(typed.latDegrees, "00") + field(typed.latMinutes, "00") +
           "3000" + (typed.east ? "E" : "W") + field(typed.lonDegrees, "000") + field(typed.lonMinutes, "00") + "3000";
}

std::optional<TypedPoint> readTypedPosition(const TypedPosition& typed) {
    const auto latDegrees = wholeNumber(typed.latDegrees);
    const auto latMinutes = wholeNumber(typed.latMinutes);
    const auto lonDegrees = wholeNumber(typed.lonDegrees);
    const auto lonMinutes = wholeNumber(typed.lonMinutes);
    if (!latDegrees || !latMinutes || !lonDegrees || !lonMinutes || *latMinutes > 59 || *lonMinutes > 59 ||
        *latDegrees * 60 + *latMinutes > 90 * 60 || *lonDegrees * 60 + *lonMinutes > 180 * 60) {
        return std::nullopt;
    }
    TypedPoint point;
    point.arinc = typedPositionText(typed);
    point.latDeg = ConvertLatARINC(point.arinc);
    point.lonDeg = ConvertLonARINC(point.arinc);
    return point;
}

TypedPosition typedPositionOf(const std::string& arinc) {
    TypedPosition boxes;
    boxes.north = Left(arinc, 1) == "N";
    boxes.latDegrees = Mid(arinc, 2, 2);
    boxes.latMinutes = Mid(arinc, 4, 2);
    boxes.east = Mid(arinc, 10, 1) != "W";
    boxes.lonDegrees = Mid(arinc, 11, 3);
    boxes.lonMinutes = Mid(arinc, 14, 2);
    return boxes;
}

} // namespace orb
