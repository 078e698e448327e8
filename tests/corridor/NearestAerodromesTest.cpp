#include "corridor/NearestAerodromes.h"

#include "common/Arinc.h"
#include "support/SampleAerodromes.h"

#include <gtest/gtest.h>

#include <random>

namespace orb {
namespace {

std::vector<AerodromeSite> worldSites() {
    std::vector<AerodromeSite> sites;
    for (const AerodromeRecord& r : test::sampleAerodromes().records()) {
        if (isArincPosition(r.position)) {
            sites.push_back({r.icao, ConvertLatARINC(r.position), ConvertLonARINC(r.position)});
        }
    }
    return sites;
}

TEST(NearestAerodromes, IndexAgreesWithScanningEverySiteAtSeededWorldNodes) {
    const std::vector<AerodromeSite> sites = worldSites();
    ASSERT_GT(sites.size(), 1000u);
    const NearestAerodromeIndex index(sites);
    std::mt19937 random(26);
    std::uniform_real_distribution<double> lat(-90.0, 90.0), lon(-180.0, 180.0);
    std::vector<std::pair<double, double>> nodes = {{90, 0}, {-90, 0}, {0, 180}, {0, -180}, {80, 180}, {-80, -180}};
    for (int i = 0; i < 300; ++i) {
        nodes.emplace_back(lat(random), lon(random));
    }
    // Nodes on whole degrees too, where the grid puts them.
    for (int i = 0; i < 100; ++i) {
        nodes.emplace_back(std::round(lat(random)), std::round(lon(random)));
    }
    for (const auto& [la, lo] : nodes) {
        const auto fast = index.nearest(la, lo);
        const auto slow = nearestByScan(sites, la, lo);
        ASSERT_TRUE(fast && slow);
        EXPECT_EQ(nearestSortKey(*fast), nearestSortKey(*slow)) << la << " " << lo;
    }
}

TEST(NearestAerodromes, TiesOnWholeMilesGoToTheCourseThenTheCode) {
    // Three sites 60 Nm (one degree of latitude) from the origin: north, south and a second north
    // one listed first under a later code.
    const std::vector<AerodromeSite> sites = {{"ZZZZ", 1.0, 0.0}, {"SSSS", -1.0, 0.0}, {"AAAA", 1.0, 0.0}};
    const NearestAerodromeIndex index(sites);
    const auto nearest = index.nearest(0.0, 0.0);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->code, "AAAA"); // course 000 before 180, then code order
    EXPECT_EQ(nearest->distanceNm, 60);
    EXPECT_EQ(nearest->courseText, "000");
    // A site 0.3 Nm nearer but on a later course loses on the course: the same whole Nm (60).
    const NearestAerodromeIndex close({{"WEST", 0.0, -59.6 / 60}, {"EAST", 0.0, 59.9 / 60}});
    EXPECT_EQ(close.nearest(0.0, 0.0)->code, "EAST");
    EXPECT_EQ(nearestByScan(close.sites(), 0.0, 0.0)->code, "EAST");
}

TEST(NearestAerodromes, FarSitesAreFoundWithoutAnyRadiusLimit) {
    const NearestAerodromeIndex index({{"ANTI", -10.0, -170.0}});
    const auto nearest = index.nearest(10.0, 10.0);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->code, "ANTI");
    EXPECT_EQ(nearest->distanceNm, 10800);
    EXPECT_FALSE(NearestAerodromeIndex({}).nearest(0, 0));
}

} // namespace
} // namespace orb
