#pragma once
// The position typed in the radius panel (hemispheres Option1, degrees and minutes Text9(0..3)):
// its ARINC text, read as the middle of the typed minute, and the check that refuses what is not
// a position on the earth.
#include <optional>
#include <string>
#include <string_view>

namespace orb {

struct TypedPosition {
    bool north = true; // Option1(0) chosen, else South
    std::string latDegrees;
    std::string latMinutes;
    bool east = true; // Option1(3) chosen, else West
    std::string lonDegrees;
    std::string lonMinutes;
};

// "N48053000E002203000": a box holding a whole number gets it on two (three) digits, any other
// text stays as typed; seconds 30 and hundredths 00.
std::string typedPositionText(const TypedPosition& typed);

struct TypedPoint {
    std::string latitude;  // the 9-character latitude field
    std::string longitude; // the 10-character longitude field
    double latDeg = 0;     // as the ARINC converters read it: North and East positive
    double lonDeg = 0;
};

// The point, when every box holds digits only (blanks around allowed) and the values lie on the
// earth: latitude up to 90° (90° only with 00'), longitude up to 180° (180° only with 00'),
// minutes up to 59. nullopt otherwise: text, an empty box, a sign, a decimal, a value out of range.
// The half minute past 90°00' or 180°00' reads as the pole or the date line.
std::optional<TypedPoint> readTypedPosition(const TypedPosition& typed);

// The boxes showing a position's latitude field (degrees, characters 2-3; minutes, 4-5) and
// longitude field (characters 2-4 and 5-6).
TypedPosition typedPositionOf(std::string_view latitude, std::string_view longitude);

} // namespace orb
