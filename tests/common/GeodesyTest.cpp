/*
 * Checks distances, courses and destination points on a sphere where a minute of arc is 1852 m, so
 * a degree is 60 × 1852 = 111120 m, along a meridian as along the equator. DistVincenty gives the
 * metres and the starting course between two points, and DestVincenty goes the other way from a
 * course and a distance. The last part of the destination test chains the two and must come back
 * to the point first given.
 */
#include "common/Geodesy.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(Geodesy, DistancesAndCoursesOnTheNauticalSphere) {
    struct Case {
        double lat1, lon1, lat2, lon2;
        double distanceM, courseDeg, courseTol;
    };
    // The long leg has the same length both ways, but its return course is 53.87 and not 291.70 -
    // 180 = 111.70, because the course changes along a great circle.
    const Case cases[] = {
        {0, 0, 1, 0, 111120, 0, 1e-9},
        {0, 0, -1, 0, 111120, 180, 1e-9},
        {0, 0, 0, 1, 111120, 90, 1e-9},
        {0, 0, 0, -1, 111120, 270, 1e-9},
        {48.7263888, 2.3822222, 40.6397222, -73.7788889, 5830064.7, 291.7010, 1e-3},
        {40.6397222, -73.7788889, 48.7263888, 2.3822222, 5830064.7, 53.8723, 1e-3},
        {0, 179.5, 0, -179.5, 111120, 90, 1e-9}, // across the date line
    };
    for (const auto& c : cases) {
        const auto r = DistVincenty(c.lat1, c.lon1, c.lat2, c.lon2);
        ASSERT_TRUE(r);
        EXPECT_NEAR(r->distanceM, c.distanceM, 0.1) << c.lat1 << "," << c.lon1;
        EXPECT_NEAR(r->courseDeg, c.courseDeg, c.courseTol) << c.lat1 << "," << c.lon1;
    }
}

TEST(Geodesy, SamePointIsZero) {
    const auto r = DistVincenty(48.7, 2.3, 48.7, 2.3);
    ASSERT_TRUE(r);
    // Exact comparison: the same point gives a true zero with no rounding residue, and a course of
    // 0 although no direction exists.
    EXPECT_EQ(r->distanceM, 0.0);
    EXPECT_EQ(r->courseDeg, 0.0);
}

TEST(Geodesy, DestinationPoints) {
    struct Case {
        double lat, lon, course, distanceM;
        double latOut, lonOut, tol;
    };
    // From 179.5 one degree east is 180.5, which must come back as -179.5.
    const Case cases[] = {
        {0, 0, 90, 111120, 0, 1, 1e-9},
        {0, 179.5, 90, 111120, 0, -179.5, 1e-9},
        {48.7, 2.3, 123, 0, 48.7, 2.3, 1e-12},
        {10, 20, 45, 40003200, 10, 20, 1e-6}, // once round the earth
    };
    for (const auto& c : cases) {
        const GeoPoint p = DestVincenty(c.lat, c.lon, c.course, c.distanceM);
        EXPECT_NEAR(p.latDeg, c.latOut, c.tol) << c.course;
        EXPECT_NEAR(p.lonDeg, c.lonOut, c.tol) << c.course;
    }
    const auto there = DistVincenty(48.7263888, 2.3822222, 40.6397222, -73.7788889);
    const GeoPoint back = DestVincenty(48.7263888, 2.3822222, there->courseDeg, there->distanceM);
    // 1e-5 degree of latitude is about 1.1 m on this sphere.
    EXPECT_NEAR(back.latDeg, 40.6397222, 1e-5);
    EXPECT_NEAR(back.lonDeg, -73.7788889, 1e-5);
}

TEST(Geodesy, ArcTan2Quadrants) {
    // Here std::atan2 would give +pi, so it cannot simply replace ArcTan2. The arguments are y,
    // then x.
    EXPECT_DOUBLE_EQ(ArcTan2(0, -1), -kPi);
    EXPECT_DOUBLE_EQ(ArcTan2(1, 0), kPi / 2);
    EXPECT_DOUBLE_EQ(ArcTan2(-1, 0), -kPi / 2);
    // atan itself uses the full pi, the quadrant shifts the program's shorter one.
    EXPECT_NEAR(ArcTan2(1, 1), kPi / 4, 1e-14);
    EXPECT_NEAR(ArcTan2(1, -1), 3 * kPi / 4, 1e-14);
    EXPECT_NEAR(ArcTan2(-1, -1), -3 * kPi / 4, 1e-14);
    EXPECT_DOUBLE_EQ(ArcTan2(0, 0), 0);
    EXPECT_DOUBLE_EQ(Rad2Deg(Deg2Rad(123.4)), 123.4);
}

} // namespace
} // namespace orb
