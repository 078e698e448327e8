// The sun's position at one instant: the worked examples, the position text of the sub-solar
// point and the places where a divisor could be zero.
#include "aerodromeinfo/SunPosition.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orb {
namespace {

UtcDateTime utc(int y, int mo, int d, int h, int mi) {
    return UtcDateTime{makeLocalDateTime(y, mo, d, h, mi).time_since_epoch()};
}

constexpr double kOrlyLat = 48.72;
constexpr double kOrlyWestLon = -2.35;

TEST(SunPosition, WorkedExamples) {
    struct Case {
        const char* name;
        UtcDateTime at;
        double subsolarLat, subsolarLon, tolerance;
        const char* positionText;
        const char* toolTipAtOrly; // none: no figure to hold it to
        bool daylightAtOrly;
    };
    const Case cases[] = {
        {"equinox noon", utc(2026, 3, 20, 12, 0), -0.05, 1.86, 0.01, "S00000000E002000000",
         "Soleil à 41.2° au 181°", true},
        // Local 00:30 on 15 January in a zone one hour ahead: the day before in UTC (the point
        // from an almanac, to 0.1°).
        {"just past midnight", utc(2026, 1, 14, 23, 30), -21.16, -170.20, 0.1, "S21000000W170000000", nullptr,
         false},
        {"December dawn", utc(2026, 12, 21, 3, 50), -23.44, 121.97, 0.01, "S23000000E122000000",
         "Soleil à -36.7° au 084°", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SunPosition sun = SOLEIL(c.at, kOrlyLat, kOrlyWestLon);
        EXPECT_NEAR(sun.subsolarLatDeg, c.subsolarLat, c.tolerance);
        EXPECT_NEAR(sun.subsolarLonDeg, c.subsolarLon, c.tolerance);
        EXPECT_EQ(sun.subsolarPositionText, c.positionText);
        if (c.toolTipAtOrly) {
            EXPECT_EQ(sunIconToolTip(sun), c.toolTipAtOrly);
        }
        EXPECT_EQ(sun.daylight(), c.daylightAtOrly);
    }
}

// The hemisphere letters follow the unrounded values, even where the whole degrees read 0.
TEST(SunPosition, PositionTextLettersFollowTheUnroundedSigns) {
    struct Case {
        UtcDateTime at;
        const char* text;
    };
    const Case cases[] = {
        {utc(2026, 3, 20, 12, 6), "S00000000E000000000"}, // sun about 0.36° east
        {utc(2026, 3, 20, 12, 9), "S00000000W000000000"}, // about 0.39° west
        {utc(2026, 3, 20, 16, 0), "N00000000W058000000"}, // past the equinox: north
        {utc(2026, 6, 21, 0, 0), "N23000000W180000000"},  // 179.57°W rounds to 180
        {utc(2026, 6, 21, 0, 10), "N23000000E178000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SOLEIL(c.at, 0, 0).subsolarPositionText, c.text);
    }
}

TEST(SunPosition, SubsolarLongitudeRunsFromMinus180To180Excluded) {
    for (int minute = 0; minute < 24 * 60; minute += 7) {
        const SunPosition sun = SOLEIL(utc(2027, 9, 1, minute / 60, minute % 60), 0, 0);
        EXPECT_GE(sun.subsolarLonDeg, -180);
        EXPECT_LT(sun.subsolarLonDeg, 180);
    }
}

// Seen from the sub-solar point the sun stands at the zenith; seen from its antipode, at the
// nadir; at the poles every direction is south or north. None of them divides by zero.
TEST(SunPosition, ZenithNadirAndPolesStayDefined) {
    const UtcDateTime at = utc(2026, 12, 21, 3, 50);
    const SunPosition sun = SOLEIL(at, 0, 0);
    struct Case {
        const char* name;
        double latitudeDeg, westLongitudeDeg, altitudeDeg;
    };
    const Case cases[] = {
        {"zenith", sun.subsolarLatDeg, -sun.subsolarLonDeg, 90},
        {"nadir", -sun.subsolarLatDeg, 180 - sun.subsolarLonDeg, -90},
        {"north pole", 90, 0, sun.subsolarLatDeg},
        {"south pole", -90, 0, -sun.subsolarLatDeg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SunPosition seen = SOLEIL(at, c.latitudeDeg, c.westLongitudeDeg);
        EXPECT_NEAR(seen.altitudeDeg, c.altitudeDeg, 0.01);
        EXPECT_TRUE(std::isfinite(seen.azimuthDeg));
        EXPECT_GE(seen.azimuthDeg, 0);
        EXPECT_LE(seen.azimuthDeg, 360);
    }
}

} // namespace
} // namespace orb
