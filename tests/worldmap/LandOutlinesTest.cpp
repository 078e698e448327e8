#include "worldmap/LandOutlines.h"

#include "charts/RecordingCanvas.h"
#include "worldmap/WorldMapColours.h"
#include "worldmap/WorldMapPainter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace orb {
namespace {

using Kind = DrawnItem::Kind;

TEST(LandOutlines, ReadsRingsAndSkipsWhatIsNotARing) {
    const std::string text = "# comment\r\n"
                             "\r\n"
                             "L -1800,-900 1800,-900 0,-633\r\n"
                             "H 467,367 547,367 500,470\n"
                             "L 1,2 3,4\n"        // two points: no ring
                             "L 1,2 3,4 5,x\n"    // not a number
                             "L 1,2 3,4 1801,0\n" // beyond 180°
                             "L 1,2 3,4 0,901\n"  // beyond 90°
                             "X 1,2 3,4 5,6\n"    // unknown kind
                             "L 1,2  3,4 5,6";    // doubled blank, no line end: a ring
    const LandOutlines land = parseLandOutlines(text);
    ASSERT_EQ(land.rings.size(), 3u);
    EXPECT_EQ(land.skippedLines, 5u);
    EXPECT_FALSE(land.rings[0].water);
    ASSERT_EQ(land.rings[0].points.size(), 3u);
    EXPECT_DOUBLE_EQ(land.rings[0].points[0].lonDeg, -180);
    EXPECT_DOUBLE_EQ(land.rings[0].points[0].latDeg, -90);
    EXPECT_DOUBLE_EQ(land.rings[0].points[2].latDeg, -63.3);
    EXPECT_TRUE(land.rings[1].water);
    EXPECT_DOUBLE_EQ(land.rings[1].points[0].lonDeg, 46.7);
    EXPECT_EQ(land.rings[2].points.size(), 3u);
    EXPECT_TRUE(parseLandOutlines("").rings.empty());
}

// The file the program carries: every line is a ring, within the map, one inland sea.
TEST(LandOutlines, TheBuiltInWorldReadsWhole) {
    std::ifstream in(ORBELINS_SAMPLE_DIR "/../worldmap/land-110m.txt", std::ios::binary);
    ASSERT_TRUE(in) << "data/worldmap/land-110m.txt";
    std::stringstream text;
    text << in.rdbuf();
    const LandOutlines land = parseLandOutlines(text.str());
    EXPECT_EQ(land.skippedLines, 0u);
    EXPECT_EQ(land.rings.size(), 128u);
    std::size_t water = 0, points = 0;
    for (const LandRing& ring : land.rings) {
        water += ring.water ? 1 : 0;
        points += ring.points.size();
    }
    EXPECT_EQ(water, 1u); // the Caspian Sea
    EXPECT_GT(points, 3000u);
}

TEST(LandOutlines, BaseMapFillsSeaThenLandThenWaterInItsRectangle) {
    const LandOutlines land = parseLandOutlines("H 0,0 100,0 100,100\nL 0,0 1800,0 1800,900\n");
    const RectTw picture{-15, 60, 3600, 1800};
    for (const MapPicture colours : {MapPicture::Day, MapPicture::Night}) {
        const mapcolour::BaseMapColours& c = colours == MapPicture::Day ? mapcolour::kDay : mapcolour::kNight;
        RecordingCanvas canvas(3495, 1815);
        paintBaseMap(canvas, land, picture, colours);
        const auto shapes = canvas.items(Kind::Polygon);
        ASSERT_EQ(shapes.size(), 3u);
        ASSERT_EQ(canvas.items().size(), 3u);
        // The sea: the picture's rectangle.
        EXPECT_EQ(shapes[0].colour, c.sea);
        ASSERT_EQ(shapes[0].corners.size(), 4u);
        EXPECT_DOUBLE_EQ(shapes[0].corners[0].x, -15);
        EXPECT_DOUBLE_EQ(shapes[0].corners[0].y, 60);
        EXPECT_DOUBLE_EQ(shapes[0].corners[2].x, 3585);
        EXPECT_DOUBLE_EQ(shapes[0].corners[2].y, 1860);
        // The land (the second line of the text, drawn first): 0°,0° in the picture's middle,
        // 180°E 90°N at its top-right corner; ten twips a degree here.
        EXPECT_EQ(shapes[1].colour, c.land);
        ASSERT_EQ(shapes[1].corners.size(), 3u);
        EXPECT_DOUBLE_EQ(shapes[1].corners[0].x, -15 + 1800);
        EXPECT_DOUBLE_EQ(shapes[1].corners[0].y, 60 + 900);
        EXPECT_DOUBLE_EQ(shapes[1].corners[2].x, -15 + 3600);
        EXPECT_DOUBLE_EQ(shapes[1].corners[2].y, 60);
        // The water inside land, last, in the sea's colour.
        EXPECT_EQ(shapes[2].colour, c.sea);
        EXPECT_DOUBLE_EQ(shapes[2].corners[1].x, -15 + 1900); // 10°E
    }
}

} // namespace
} // namespace orb
