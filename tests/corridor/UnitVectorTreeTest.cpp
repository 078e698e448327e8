/*
 * Compares the radius search of a tree over unit vectors with a plain scan of the same random
 * points, then compares the distance used by that scan with DistVincenty. The second test matters
 * to the first, since the scan can only be as right as its distance.
 */
#include "corridor/UnitVectorTree.h"

#include "common/Geodesy.h"

#include <gtest/gtest.h>

#include <random>

namespace orb {
namespace {

// The tree finds exactly the points a plain scan finds, near the poles and across the date line too.
TEST(UnitVectorTree, FindsWhatAScanFinds) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> lat(-90, 90), lon(-180, 180);
    std::vector<UnitVector> points;
    for (int i = 0; i < 3000; ++i) {
        points.push_back(unitVectorOf(lat(random), lon(random)));
    }
    const UnitVectorTree tree(points);
    struct Query {
        double lat, lon, radiusM;
    };
    // Half the way round the globe is about 20,000 km, so the last query, at 21,000 km, must
    // return all 3000 points.
    for (const Query q : {Query{0, 179.9, 800000}, Query{89.5, 10, 1500000}, Query{-89.9, -170, 300000},
                          Query{45, 2, 50000}, Query{10, -60, 5000000}, Query{0, 0, 21000000}}) {
        const UnitVector centre = unitVectorOf(q.lat, q.lon);
        std::vector<std::uint32_t> expected;
        for (std::uint32_t i = 0; i < points.size(); ++i) {
            if (sphereDistanceM(centre, points[i]) <= q.radiusM) {
                expected.push_back(i);
            }
        }
        std::vector<std::uint32_t> found;
        tree.within(centre, q.radiusM, found);
        // The scan collects indexes in rising order and the vectors are compared as they stand, so
        // the tree must also return its indexes sorted and without repeats.
        EXPECT_EQ(found, expected) << q.lat << " " << q.lon << " " << q.radiusM;
    }
    std::vector<std::uint32_t> none;
    tree.within(unitVectorOf(0, 0), -1, none);
    EXPECT_TRUE(none.empty());
}

TEST(UnitVectorTree, DistanceAgreesWithTheIterativeOne) {
    // The second pair lies 0.2 degrees apart across the date line, about 22 km, though its
    // longitudes differ by 359.8. The last pair is one point twice and must give zero within the
    // millimetre allowed.
    const double pairs[][4] = {{49.0, 2.5, 40.6, -73.8}, {0, 179.9, 0, -179.9}, {-33.9, 151.2, 49.0, 2.5}, {10, 10, 10, 10}};
    for (const auto& p : pairs) {
        const double expected = DistVincenty(p[0], p[1], p[2], p[3])->distanceM;
        EXPECT_NEAR(sphereDistanceM(unitVectorOf(p[0], p[1]), unitVectorOf(p[2], p[3])), expected, 1e-3);
    }
}

} // namespace
} // namespace orb
