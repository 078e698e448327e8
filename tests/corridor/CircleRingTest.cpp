#include "corridor/CircleRing.h"

#include "common/VbText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orb {
namespace {

struct RingPoint {
    double lon;
    double lat;
};

std::vector<RingPoint> pointsOf(const std::string& ring) {
    std::vector<RingPoint> points;
    for (const std::string& line : Split(ring, "\r\n")) {
        if (line.empty()) {
            continue;
        }
        const auto comma = line.find(',');
        points.push_back({parseDecimal(line.substr(0, comma)), parseDecimal(line.substr(comma + 1))});
    }
    return points;
}

TEST(CircleRing, SeventyThreeLinesClosedAndEndedByCrLf) {
    const std::string ring = circleRingCoordinates(49.0, 2.5, 185200);
    ASSERT_GE(ring.size(), 2u);
    EXPECT_EQ(ring.substr(ring.size() - 2), "\r\n");
    const auto points = pointsOf(ring);
    ASSERT_EQ(points.size(), 73u);
    EXPECT_NEAR(points.front().lon, points.back().lon, 1e-9);
    EXPECT_NEAR(points.front().lat, points.back().lat, 1e-9);
    // Bearing 0 first: due north by 100 Nm, that is 100 minutes of arc.
    EXPECT_NEAR(points.front().lat, 49.0 + 100.0 / 60.0, 1e-9);
    EXPECT_NEAR(points.front().lon, 2.5, 1e-9);
    EXPECT_EQ(ring.find('e'), std::string::npos); // no exponent
}

TEST(CircleRing, StaysContinuousAcrossTheDateLine) {
    struct Case {
        double centreLon;
        double extremeLon; // easternmost (positive centre) or westernmost (negative centre)
    };
    for (const Case c : {Case{179.9, 179.9 + 100.0 / 60.0}, Case{-179.9, -179.9 - 100.0 / 60.0}}) {
        const auto points = pointsOf(circleRingCoordinates(0.0, c.centreLon, 100 * 1852.0));
        ASSERT_EQ(points.size(), 73u);
        for (const RingPoint& p : points) {
            EXPECT_LT(std::abs(p.lon - c.centreLon), 2.0) << "lon " << p.lon;
        }
        const auto [west, east] = std::minmax_element(points.begin(), points.end(),
                                                      [](const RingPoint& a, const RingPoint& b) { return a.lon < b.lon; });
        const double extreme = c.centreLon > 0 ? east->lon : west->lon;
        EXPECT_NEAR(extreme, c.extremeLon, 1e-4);
    }
    // The literal value of the easternmost point round 179.9 E.
    const auto east = pointsOf(circleRingCoordinates(0.0, 179.9, 100 * 1852.0))[18];
    EXPECT_EQ(formatNumber(east.lon, "0.0000"), "181.5667");
}

TEST(CircleRing, ZeroRadiusIsTheCentreRepeated) {
    const auto points = pointsOf(circleRingCoordinates(10.0, 20.0, 0));
    ASSERT_EQ(points.size(), 73u);
    for (const RingPoint& p : points) {
        EXPECT_NEAR(p.lat, 10.0, 1e-12);
        EXPECT_NEAR(p.lon, 20.0, 1e-12);
    }
}

} // namespace
} // namespace orb
