#pragma once
// Where the sun is at one instant: the sub-solar point (where the sun stands at the zenith) and
// the sun's altitude and azimuth seen from one place, by the classical low-precision formulas of
// solar position (good to about 0.01° in declination over this century). The aerodrome display
// labels its sun and moon icons with it; the world map draws the sun, its antipode and the night
// side from the sub-solar point.
#include "aerodromeinfo/UtcFromLocal.h"

#include <string>

namespace orb {

struct SunPosition {
    // The sub-solar point, degrees, north and EAST positive: latitude -23.44 to 23.44 (the sun's
    // declination), longitude from -180 (included) to 180 (excluded).
    double subsolarLatDeg = 0;
    double subsolarLonDeg = 0;
    // The sub-solar point as an aerodrome position text, whole degrees (halves to even), zero
    // minutes and seconds: "S23000000E122000000". The letters follow the signs of the unrounded
    // values, so a point at 0.3° west reads "W000".
    std::string subsolarPositionText;
    // Seen from the place asked: altitude above the horizon, -90 to 90 (no refraction, centre of
    // the disc), and azimuth from true north clockwise, 0 to 360.
    double altitudeDeg = 0;
    double azimuthDeg = 0;

    // The world map shows its day picture only while the sun is above the horizon (0 is night).
    bool daylight() const { return altitudeDeg > 0; }
};

// The sun at `utc`, seen from `latitudeDeg` (north positive) and `westLongitudeDeg` (WEST
// positive: pass an east-positive longitude negated). Any instant and place give a result: an
// exact pole, or the sun exactly at the zenith or the nadir, gives an azimuth of 180 at the north
// pole and 0 elsewhere, instead of a division by zero.
SunPosition SOLEIL(UtcDateTime utc, double latitudeDeg, double westLongitudeDeg);

// The sun icons' tooltip: "Soleil à 41.2° au 181°" (altitude "0.0" with its minus sign when the
// sun is down, azimuth "000").
std::string sunIconToolTip(const SunPosition& sun);

} // namespace orb
