/*
 * Checks the ring text by parsing it back into points. One test takes the count, closing and first
 * point of a ring; the other follows its longitudes across 180 degrees, where they must run on
 * instead of changing sign.
 */
#include "corridor/CircleRing.h"

#include "common/VbText.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

struct Point {
    double lon, lat;
};

std::vector<Point> pointsOf(const std::string& ring) {
    std::vector<Point> out;
    for (const std::string& line : Split(ring, "\r\n")) {
        // The ring ends with a line end, so an empty piece can follow the last point; counted, it
        // would spoil the 73.
        if (line.empty()) {
            continue;
        }
        const auto comma = line.find(',');
        out.push_back({parseDecimal(line.substr(0, comma)), parseDecimal(line.substr(comma + 1))});
    }
    return out;
}

TEST(CircleRing, SeventyThreePointsClosedAndEndedByCrLf) {
    const std::string ring = circleRingCoordinates(49.0, 2.5, 1852.0 * 100);
    ASSERT_GE(ring.size(), 2u);
    EXPECT_EQ(ring.substr(ring.size() - 2), "\r\n");
    const auto points = pointsOf(ring);
    // 72 steps of 5 degrees, and the first point again to close the ring.
    ASSERT_EQ(points.size(), 73u);
    EXPECT_NEAR(points.front().lat, points.back().lat, 1e-9); // the ring closes on its first point
    EXPECT_NEAR(points.front().lon, points.back().lon, 1e-9);
    EXPECT_NEAR(points[0].lat, 49.0 + 100.0 / 60.0, 1e-9); // bearing 0: 100 Nm north
    EXPECT_NEAR(points[0].lon, 2.5, 1e-9);
    EXPECT_EQ(ring.find('e'), std::string::npos); // never an exponent
}

TEST(CircleRing, StaysContinuousAcrossTheAntimeridian) {
    struct Case {
        double centreLon;
        bool east;
    };
    for (const Case c : {Case{179.9, true}, Case{-179.9, false}}) {
        const auto points = pointsOf(circleRingCoordinates(0.0, c.centreLon, 1852.0 * 100));
        double extreme = c.centreLon;
        for (std::size_t i = 1; i < points.size(); ++i) {
            // A jump from 180 to -180 would be a step of nearly 360.
            EXPECT_LT(std::abs(points[i].lon - points[i - 1].lon), 10.0);
            extreme = c.east ? std::max(extreme, points[i].lon) : std::min(extreme, points[i].lon);
        }
        // 100 Nm is 1.6667 degrees at the equator: 179.9 + 1.6667 = 181.5667.
        EXPECT_NEAR(extreme, c.east ? 181.5667 : -181.5667, 1e-3);
    }
}

} // namespace
} // namespace orb
