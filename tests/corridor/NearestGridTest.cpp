/*
 * Checks the walk that pairs the nodes of a longitude and latitude grid with their nearest
 * aerodrome. A walk returns a semicolon table with CRLF line ends and, when KML options are given,
 * a KML document as well. The node count is tested alone, then whole walks over grids of two rows
 * by two columns, then the placemark of a single node. The index of each walk holds one site, so
 * the code in the rows is known beforehand, and a CountingSink records the percentages and can ask
 * for a stop.
 */
#include "corridor/NearestGrid.h"

#include "common/Geodesy.h"
#include "common/VbText.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// Never stops; optionally asks to stop after `stopAfter` nodes.
class CountingSink final : public ProgressSink {
public:
    explicit CountingSink(std::size_t stopAfter = 0) : stopAfter_(stopAfter) {}
    void progress(int percent) override { percents.push_back(percent); }
    // The test for zero comes first, so a sink without a limit does not even count. With a limit
    // of 2 the first call compares 1 and goes on, the second compares 2 and stops, and later calls
    // keep asking for the stop.
    bool stopRequested() override { return stopAfter_ != 0 && ++asked_ >= stopAfter_; }
    void waitWhilePaused() override {}
    std::vector<int> percents;

private:
    std::size_t stopAfter_;
    std::size_t asked_ = 0;
};

// A site 123.4 Nm from (45 N, 2 E) on a course of 44.6 degrees from there.
AerodromeSite siteNearLyon() {
    // Both fractions show the rounding in the table: seen from 45 N, 2 E, 123.4 Nm must read 123
    // and 44.6 degrees must read 045, where cutting off the decimals would give 044.
    const GeoPoint p = DestVincenty(45.0, 2.0, 44.6, 123.4 * kMetresPerNm);
    return {"LFXX", p.latDeg, p.lonDeg};
}

TEST(NearestGrid, DefaultGridAndLimitsThatGiveNoNode) {
    EXPECT_EQ(gridNodeCount(GridLimits{}), 58121u); // 161 x 361
    struct Case {
        // Filled in the order upper latitude, lower latitude, east, west, step.
        GridLimits limits;
        std::size_t nodes;
    };
    // An axis holds the whole steps that fit, plus one. From 10 to 0 by 3 that is 3 steps and 4
    // values, so 4 x 4 = 16; from 1 to 0 by 0.1 it is 11 x 11 = 121. As 0.1 has no exact binary
    // form, a count by repeated subtraction could lose the last value.
    const Case cases[] = {
        {{45, 45, 180, -180, 1}, 0},    // upper equal to lower
        {{80, -80, -180, 180, 1}, 0},   // east not above west
        {{80, -80, 180, -180, 0}, 0},   // step 0
        {{80, -80, 180, -180, -1}, 0},  // negative step
        {{10, 0, 10, 0, 3}, 16},        // 10, 7, 4, 1: the lower limit not reached
        {{1, 0, 1, 0, 0.1}, 121},       // steps of 0.1 land on the limits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gridNodeCount(c.limits), c.nodes) << c.limits.stepDeg;
    }
    // About 1.6e8 by 3.6e8 values, near 5.8e16 nodes: far more than 32 bits hold, and the result
    // must still come out above the limit.
    EXPECT_GT(gridNodeCount({80, -80, 180, -180, 1e-6}), kMaxGridNodes);
}

TEST(NearestGrid, TableLinesRowsAndEmptyLines) {
    const NearestAerodromeIndex index({siteNearLyon()});
    CountingSink sink;
    // Rows run from north to south and, inside a row, nodes run from east to west: (45, 3), (45,
    // 2), (44, 3), (44, 2).
    const GridFiles files = walkNearestGrid(index, {45, 44, 3, 2, 1}, std::nullopt, sink);
    const std::vector<std::string> lines = Split(files.table, "\r\n");
    ASSERT_EQ(lines.size(), 8u); // header, 2 nodes, empty, 2 nodes, empty, end
    EXPECT_EQ(lines[0], "Lon;Lat;OACI;Distance;TrueTrk");
    EXPECT_TRUE(lines[1].starts_with("003;45; LFXX;"));
    EXPECT_EQ(lines[2], "002;45; LFXX;123;045");
    EXPECT_EQ(lines[3], "");
    EXPECT_TRUE(lines[4].starts_with("003;44; LFXX;"));
    EXPECT_EQ(lines[6], "");
    EXPECT_FALSE(files.kml);
    EXPECT_FALSE(files.stopped);
    EXPECT_EQ(files.nodesDone, 4u);
    // The share reported is that of the nodes finished before the current one, 0/4 to 3/4, so this
    // walk does not send 100.
    EXPECT_EQ(sink.percents, (std::vector<int>{0, 25, 50, 75}));
}

TEST(NearestGrid, NegativeNodesAndTheEndsOfTheDefaultGrid) {
    const NearestAerodromeIndex index({{"SCEL", -33.4, -70.8}});
    CountingSink sink;
    const GridFiles files = walkNearestGrid(index, {-5, -6, -179, -180, 1}, std::nullopt, sink);
    const auto lines = Split(files.table, "\r\n");
    // The sign stands outside the zero padding: latitude -5 becomes -05, two digits after the
    // sign.
    EXPECT_TRUE(lines[1].starts_with("-179;-05; SCEL;")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("-180;-05; SCEL;")) << lines[2];
}

TEST(NearestGrid, AStopEndsTheWalkAfterTheNodeLineAndClosesBothFiles) {
    // The site is thousands of miles away, well past the 420 Nm up to which a node gets no
    // placemark, so the node that is finished does leave one in the KML.
    const NearestAerodromeIndex index({{"FAR1", -60.0, 100.0}});
    CountingSink sink(2); // stop asked after the second node, the last of the first row
    const GridFiles files =
        walkNearestGrid(index, {45, 44, 3, 2, 1}, GridKmlOptions{}, sink);
    EXPECT_TRUE(files.stopped);
    // Two lines are in the table but one node counts as done: the stop is noticed after the second
    // line is written and before that node is counted or given its placemark.
    EXPECT_EQ(files.nodesDone, 1u);
    const auto lines = Split(files.table, "\r\n");
    ASSERT_EQ(lines.size(), 4u); // header, two node lines, no empty line for the row cut short
    EXPECT_EQ(lines[3], "");
    ASSERT_TRUE(files.kml);
    EXPECT_EQ(files.kml->find("<Placemark>"), files.kml->rfind("<Placemark>")); // one node only
    EXPECT_TRUE(files.kml->ends_with("</Document></kml>\r\n"));
}

TEST(NearestGrid, NodePlacemarksByDistanceBand) {
    struct Case {
        long distanceNm;
        const char* icon;  // nullptr: no placemark
        const char* colour;
    };
    // The cases sit on the edges of the bands: 420 gives nothing and 421 the first icon, 999 and
    // 1000 part the second from the third, 2000 and 2001 the third from the last. KML colours are
    // written alpha, blue, green, red, so FFFF0000 is blue and FF0000FF is red.
    const Case cases[] = {
        {420, nullptr, nullptr},          {421, "PTG.bmp", "FFFFFFFF"}, {450, "PTG.bmp", "FFFFFFFF"},
        {500, "PTB.bmp", "FFFF0000"},     {999, "PTB.bmp", "FFFF0000"}, {1000, "PTJ.bmp", "FF00FFFF"},
        {2000, "PTJ.bmp", "FF00FFFF"},    {2001, "PTR.bmp", "FF0000FF"},
    };
    GridKmlOptions options;
    options.tag = "ADQ";
    options.arcs = true;
    for (const Case& c : cases) {
        NearestAerodrome nearest{"LFXX", c.distanceNm * kMetresPerNm, c.distanceNm, "090", 0};
        // Longitude comes first here, while DestVincenty takes latitude first: this node is 2 E,
        // 45 S.
        const std::string text = gridNodePlacemark(2.0, -45.0, nearest, options);
        if (!c.icon) {
            EXPECT_EQ(text, "") << c.distanceNm;
            continue;
        }
        EXPECT_NE(text.find("<href>" + std::string(c.icon) + "</href>"), std::string::npos) << c.distanceNm;
        EXPECT_NE(text.find("<color>" + std::string(c.colour) + "</color>"), std::string::npos) << c.distanceNm;
        EXPECT_NE(text.find("<description>Lon:002 Lat:-45 (" + std::to_string(c.distanceNm) + "nm)</description>"),
                  std::string::npos);
        EXPECT_NE(text.find("<coordinates>2,-45</coordinates>"), std::string::npos);
    }
    // The line across the course: 150 km either side, due north and south of a node aimed east.
    NearestAerodrome east{"LFXX", 450 * kMetresPerNm, 450, "090", 0};
    const std::string text = gridNodePlacemark(0.0, 0.0, east, options);
    // 150 km is about 81 Nm, or 1.35 degrees of latitude at 60 Nm to the degree.
    const double offset = 150000.0 / 1852.0 / 60.0;
    // The line's coordinates start on a new line after the tag, while the point's follow it
    // directly, so searching with the CRLF skips the point. The 15 is the length of the tag, 13,
    // plus the two line end characters.
    const auto start = text.find("<coordinates>\r\n") + 15;
    const auto lines = Split(text.substr(start), "\r\n");
    EXPECT_NEAR(parseDecimal(lines[0].substr(lines[0].find(',') + 1)), offset, 1e-9);
    EXPECT_NEAR(parseDecimal(lines[1].substr(lines[1].find(',') + 1)), -offset, 1e-9);
    options.arcs = false;
    EXPECT_EQ(gridNodePlacemark(0.0, 0.0, east, options).find("LINE"), std::string::npos);
}

} // namespace
} // namespace orb
