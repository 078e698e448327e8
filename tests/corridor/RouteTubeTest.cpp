#include "corridor/RouteTube.h"

#include "corridor/CorridorFixture.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(RouteTube, LegSamplesByLength) {
    const std::pair<double, std::size_t> cases[] = {{199999, 0}, {200000, 1}, {500000, 1}, {500001, 4}};
    for (const auto& [length, samples] : cases) {
        const GeoPoint to = DestVincenty(0, 0, 90, length);
        EXPECT_EQ(legSamples(0, 0, to.latDeg, to.lonDeg, DistanceCourse{length, 90}).size(), samples) << length;
    }
    const auto quarters = legSamples(0, 0, 0, 10, DistanceCourse{600 * 1852.0, 90});
    ASSERT_EQ(quarters.size(), 4u);
    EXPECT_NEAR(quarters[0].lonDeg, 2.5, 1e-9);
    EXPECT_NEAR(quarters[3].lonDeg, 10, 1e-9);
    // Off the equator the course is aimed again at the leg's end after each quarter, so the
    // fourth step still ends on it.
    const auto northern = legSamples(45, 0, 45, 40);
    ASSERT_EQ(northern.size(), 4u);
    EXPECT_NEAR(northern[3].latDeg, 45, 1e-6);
    EXPECT_NEAR(northern[3].lonDeg, 40, 1e-6);
    const auto middle = legSamples(0, 0, 0, 4, DistanceCourse{240 * 1852.0, 90});
    ASSERT_EQ(middle.size(), 1u);
    EXPECT_NEAR(middle[0].lonDeg, 2, 1e-9);
}

TEST(RouteTube, FleetKeyAndCandidates) {
    std::array<bool, kFleetBoxCount> boxes{};
    EXPECT_EQ(tubeFleetKey(boxes), "");
    boxes[4] = boxes[2] = true;
    EXPECT_EQ(tubeFleetKey(boxes), "PPV0");
    const StatusFileIndex status =
        StatusFileIndex::parse("AAAA|ST787-0|PPV1|CI100\r\nBBBB|ST787-2|PPV0|CI50\r\nCCCC|ST787-1\r\n");
    const auto c787 = tubeCandidates(status, "787");
    ASSERT_EQ(c787.size(), 2u);
    EXPECT_EQ(c787[0].icao, "BBBB");
    EXPECT_EQ(c787[0].radiusNm, 50);
    EXPECT_EQ(c787[1].radiusNm, 0);
    EXPECT_EQ(tubeCandidates(status, "PPV0").size(), 2u);
    EXPECT_EQ(tubeCandidates(status, "").size(), 3u);
}

TEST(RouteTube, ListsEachCircleOnceKeyedFromTheFirstSample) {
    const AerodromeIndex index = AerodromeIndex::parse(
        test::aerodromeFileText({{"AAAA", 0, 0}, {"BBBB", 0, 20}, {"NEAR", 0.5, 10}, {"EDGE", 1.0001, 15}, {"OUTS", 5, 5}}));
    const StatusFileIndex status =
        StatusFileIndex::parse("NEAR|PPV1|CI100\r\nEDGE|PPV1|CI60\r\nOUTS|PPV1|CI100\r\nAAAA|PPV1|CI10\r\n");
    CorridorData data;
    data.aerodromes = &index;
    data.status = &status;
    data.pointList = {{"AAAA", 0, 0}, {"NEAR", 0.5, 10}, {"EDGE", 1.0001, 15}, {"OUTS", 5, 5}};
    CorridorOptions o;
    o.departureCode = "aaaa";
    o.destinationCode = "BBBB";
    // "Tout" on the company's lists: the panel runs no ETOPS count, the tube selects all the same.
    o.fleetBoxes[kAllFleetsBox] = true;
    o.companyListsShown = true;
    o.flightPlan = {"AAAA|N0000.0E00000.0", "BBBB|N0000.0E02000.0"};
    test::TestSink sink;
    const CorridorResult r = runRouteTube(o, data, sink);
    ASSERT_TRUE(r.refusal.empty()) << r.refusal;
    // The 1200 Nm leg is sampled at its quarters: 300 Nm, 600 Nm (inside NEAR's 100 Nm)...
    EXPECT_EQ(r.codes, (std::vector<std::string>{"AAAA", "NEAR"})); // EDGE, just beyond its 60 Nm, is not
    EXPECT_EQ(r.keys.size(), 2u);
    EXPECT_EQ(r.keys[1], "01111200NEAR");
    EXPECT_EQ(r.tubeName, "CerclesInfluence_AAAA_BBBB");
    EXPECT_EQ(r.tubeCodes, r.codes);
    EXPECT_EQ(r.etopsCaption, " Cercles d'influence inscrits");
    EXPECT_EQ(r.percent, 100);

    // Image7 hidden (every aerodrome in the lists): the walk runs, nothing is selected.
    o.companyListsShown = false;
    const CorridorResult hidden = runRouteTube(o, data, sink);
    EXPECT_TRUE(hidden.codes.empty());
    ASSERT_EQ(hidden.rows.size(), 1u);
    EXPECT_EQ(hidden.rows[0].left.rfind("Distance: ", 0), 0u);
    EXPECT_EQ(hidden.percent, 100);
}

} // namespace
} // namespace orb
