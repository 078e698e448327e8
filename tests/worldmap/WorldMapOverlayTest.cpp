#include "worldmap/WorldMapOverlay.h"

#include "charts/RecordingCanvas.h"
#include "worldmap/WorldMapColours.h"
#include "worldmap/WorldMapPainter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orb {
namespace {

using Kind = DrawnItem::Kind;
constexpr double kW = kMapPictureTw.width;  // 3495
constexpr double kH = kMapPictureTw.height; // 1740

// The map point of a position written out independently: X = (lon + 180) W / 360,
// Y = (90 - lat) H / 180 + 50.
PointTw expectedPoint(double lat, double lon) {
    return {(lon + 180) * kW / 360, (90 - lat) * kH / 180 + 50};
}

WorldMapOverlay traced(double lat, double lon, double radiusNm, MapMode mode = MapMode::Normal) {
    WorldMapOverlay overlay;
    traceWorldMap(overlay, {{lat, lon}, radiusNm, mode});
    return overlay;
}

std::vector<DrawnItem> linesOf(const RecordingCanvas& canvas, int colour) {
    std::vector<DrawnItem> out;
    for (const DrawnItem& line : canvas.items(Kind::Line)) {
        if (line.colour == colour) {
            out.push_back(line);
        }
    }
    return out;
}

TEST(WorldMapOverlay, ProjectsWithTheFiftyTwipShiftDownOnly) {
    struct Case {
        double lat, lon, x, y;
    } cases[] = {
        {90, -180, 0, 50},
        {-90, 180, kW, kH + 50},
        {0, 0, kW / 2, kH / 2 + 50},
        {48, 2, 182 * kW / 360, 42 * kH / 180 + 50},
    };
    for (const Case& c : cases) {
        const PointTw p = overlayPoint(c.lat, c.lon, kW, kH);
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.lat << " " << c.lon;
        EXPECT_DOUBLE_EQ(p.y, c.y) << c.lat << " " << c.lon;
        const PointTw marker = positionMarkerCorner(c.lat, c.lon, kW, kH);
        EXPECT_NEAR(marker.x, c.x - 50, 1e-9);
        EXPECT_NEAR(marker.y, (90 - c.lat) * kH / 180, 1e-9); // the marker's Top is not shifted
    }
}

TEST(WorldMapOverlay, RingStepFollowsTheRadius) {
    struct Case {
        double radiusNm;
        MapMode mode;
        int step;
        std::size_t segments;
    } cases[] = {
        {0, MapMode::Normal, 30, 12},    {499, MapMode::Normal, 30, 12},   {500, MapMode::Normal, 10, 36},
        {999, MapMode::Normal, 10, 36},  {1000, MapMode::Normal, 5, 72},   {3000, MapMode::Normal, 5, 72},
        {3001, MapMode::Normal, 10, 36}, {11800, MapMode::Normal, 10, 36}, {5400, MapMode::Sun, 6, 60},
        {100, MapMode::Sun, 6, 60},      {NAN, MapMode::Normal, 30, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ringStepDeg(std::isfinite(c.radiusNm) ? c.radiusNm : 0, c.mode), c.step) << c.radiusNm;
        const WorldMapOverlay overlay = traced(10, 20, c.radiusNm, c.mode);
        EXPECT_EQ(overlay.ring.size(), c.segments) << c.radiusNm;
        // Every step divides 360: the ring closes on its first point.
        EXPECT_NEAR(overlay.ring.back().to.x, overlay.ring.front().from.x, 1e-6) << c.radiusNm;
        EXPECT_NEAR(overlay.ring.back().to.y, overlay.ring.front().from.y, 1e-6) << c.radiusNm;
    }
}

// 2000 NM north of 48°N 2°E on the program's sphere is 2000 minutes of arc: 81°20'N.
TEST(WorldMapOverlay, NormalModeMarksTheReferenceAndDrawsTheWholeRing) {
    const WorldMapOverlay overlay = traced(48, 2, 2000);
    ASSERT_EQ(overlay.ring.size(), 72u);
    const PointTw north = expectedPoint(48 + 2000.0 / 60, 2);
    EXPECT_NEAR(overlay.ring[0].from.x, north.x, 1e-6);
    EXPECT_NEAR(overlay.ring[0].from.y, north.y, 1e-6);
    for (std::size_t k = 1; k < overlay.ring.size(); ++k) {
        EXPECT_TRUE(overlay.ring[k].visible) << k;
        EXPECT_DOUBLE_EQ(overlay.ring[k].from.x, overlay.ring[k - 1].to.x); // segments join up
    }
    EXPECT_TRUE(overlay.shading.empty());
    EXPECT_FALSE(overlay.sunMarkersHavePictures);

    RecordingCanvas canvas(kMapFrameWidthTw, kMapFrameHeightTw);
    paintWorldMapOverlay(canvas, overlay);
    EXPECT_EQ(linesOf(canvas, mapcolour::kRing).size(), 72u);
    for (const DrawnItem& line : linesOf(canvas, mapcolour::kRing)) {
        EXPECT_EQ(line.pen.widthPx, 1);
    }
    // Shape6 rests off the map and is not drawn; Shape4 is an orange disc on the reference.
    const auto discs = canvas.items(Kind::Circle);
    ASSERT_EQ(discs.size(), 1u);
    const PointTw centre = expectedPoint(48, 2);
    EXPECT_NEAR(discs[0].at.x, centre.x, 1e-9);
    EXPECT_NEAR(discs[0].at.y, centre.y, 1e-9);
    EXPECT_EQ(discs[0].radiusTw, 50);
    EXPECT_EQ(discs[0].colour, mapcolour::kSearchMarker);
}

// Around 21°S 165°E at 2000 NM the ring runs past 180°E. The two segments that jump from one
// edge of the map to the other are hidden, and as nothing is drawn in their place the ring
// leaves a gap at each edge: no visible segment reaches either edge.
TEST(WorldMapOverlay, SegmentsAcrossTheDateLineAreHiddenLeavingAGapAtEachEdge) {
    const WorldMapOverlay overlay = traced(-21, 165, 2000);
    ASSERT_EQ(overlay.ring.size(), 72u);
    std::vector<std::size_t> hidden;
    double left = kW, right = 0;
    for (std::size_t k = 0; k < overlay.ring.size(); ++k) {
        const RingSegment& s = overlay.ring[k];
        EXPECT_EQ(s.visible, std::fabs(s.from.x - s.to.x) <= 2000) << k;
        if (!s.visible) {
            hidden.push_back(k);
            EXPECT_GT(std::max(s.from.x, s.to.x), kW - 100) << k; // one end near 180°E...
            EXPECT_LT(std::min(s.from.x, s.to.x), 100) << k;      // ...the other near 180°W
        } else {
            left = std::min({left, s.from.x, s.to.x});
            right = std::max({right, s.from.x, s.to.x});
        }
    }
    EXPECT_EQ(hidden.size(), 2u);
    EXPECT_GT(left, 0);
    EXPECT_LT(right, kW);

    RecordingCanvas canvas(kMapFrameWidthTw, kMapFrameHeightTw);
    paintWorldMapOverlay(canvas, overlay);
    EXPECT_EQ(linesOf(canvas, mapcolour::kRing).size(), 70u);
}

// The threshold is a fixed 2000 twips, whatever the width of the map: on a map half as wide the
// jump across the date line is shorter than that and is drawn across the map.
TEST(WorldMapOverlay, DateLineThresholdDoesNotScaleWithTheMap) {
    WorldMapOverlay narrow;
    traceWorldMap(narrow, {{-21, 165}, 2000, MapMode::Normal, kW / 2, kH});
    for (const RingSegment& s : narrow.ring) {
        EXPECT_TRUE(s.visible);
    }
}

TEST(WorldMapOverlay, ThinningKeepsLinesMoreThan25TwipsFromTheLastKept) {
    struct Case {
        const char* name;
        std::vector<double> xs;
        std::vector<bool> visible;
    } cases[] = {
        // From the middle 1747.5: 1760 is too near (hidden, the middle stays kept), 1800 shows,
        // 1820 is 20 from it, 1826 is 26 from it, 1700 is far.
        {"from the middle", {1760, 1800, 1820, 1826, 1700}, {false, true, false, true, true}},
        // The first line never shows but, far from the middle, becomes the line kept.
        {"first line", {1800, 1810, 1830}, {false, false, true}},
        {"exactly 25 is too near", {1747.5, 1772.5, 1772.6}, {false, false, true}},
    };
    for (const Case& c : cases) {
        std::vector<ShadingLine> lines;
        for (double x : c.xs) {
            lines.push_back({x, -10, 500, true});
        }
        thinShading(lines, kW);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].visible, c.visible[i]) << c.name << " line " << i + 1;
        }
    }
}

// Sun at 23°S 75°W: the sun marker on it, the moon marker on 23°N 105°E, the ring around the
// subsolar point taken as 285°E, the night lines from the terminator up past the top edge.
TEST(WorldMapOverlay, SunSouthOfTheEquatorShadesUpwards) {
    WorldMapOverlay overlay;
    const PointTw restingShape4 = overlay.searchMarker;
    traceWorldMap(overlay, {{-23, -75}, 5400, MapMode::Sun});
    const PointTw sun = expectedPoint(-23, -75);
    EXPECT_NEAR(overlay.sunMarkers[0].x, sun.x - 100, 1e-9);
    EXPECT_NEAR(overlay.sunMarkers[0].y, sun.y - 100, 1e-9);
    EXPECT_NEAR(overlay.sunMarkers[1].x, kW * 285 / 360 - 100, 1e-9);
    EXPECT_NEAR(overlay.sunMarkers[1].y, (90 - 23) * kH / 180 + 50 - 100, 1e-9);
    EXPECT_TRUE(overlay.sunMarkersHavePictures);
    EXPECT_EQ(overlay.searchMarker.x, restingShape4.x); // the sun mode never moves Shape4

    ASSERT_EQ(overlay.ring.size(), 60u);
    ASSERT_EQ(overlay.shading.size(), 60u);
    // The terminator goes once round the earth: it crosses the date line once.
    std::size_t hidden = 0;
    for (const RingSegment& s : overlay.ring) {
        hidden += s.visible ? 0 : 1;
    }
    EXPECT_EQ(hidden, 1u);
    // 90° of arc due north of the sun: 67°N on the sun's meridian.
    EXPECT_NEAR(overlay.ring[0].from.y, expectedPoint(67, -75).y, 1e-6);
    std::size_t shown = 0;
    for (std::size_t k = 0; k < overlay.shading.size(); ++k) {
        const ShadingLine& line = overlay.shading[k];
        EXPECT_EQ(line.xTw, overlay.ring[k].from.x) << k;
        EXPECT_EQ(line.toYTw, overlay.ring[k].from.y) << k;
        EXPECT_EQ(line.fromYTw, -10) << k;
        shown += line.visible ? 1 : 0;
    }
    EXPECT_FALSE(overlay.shading[0].visible);
    EXPECT_GT(shown, 30u); // the night side is well covered

    RecordingCanvas canvas(kMapFrameWidthTw, kMapFrameHeightTw);
    paintWorldMapOverlay(canvas, overlay);
    EXPECT_EQ(linesOf(canvas, mapcolour::kShading).size(), shown);
    EXPECT_EQ(linesOf(canvas, mapcolour::kRing).size(), 59u);
    // The sun: a disc centred in its 240-twip square; the moon: a crescent in its square.
    const auto discs = canvas.items(Kind::Circle);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_NEAR(discs[0].at.x, sun.x + 20, 1e-9);
    EXPECT_NEAR(discs[0].at.y, sun.y + 20, 1e-9);
    EXPECT_EQ(discs[0].colour, mapcolour::kSunDisc);
    const auto moons = canvas.items(Kind::Polygon);
    ASSERT_EQ(moons.size(), 1u);
    for (const PointTw& p : moons[0].corners) {
        EXPECT_TRUE((RectTw{overlay.sunMarkers[1].x, overlay.sunMarkers[1].y, 240, 240}.contains(p)));
    }
}

// With the sun on the equator the night lines run down to 5000 twips. The terminator is then
// the two meridians 90° from the sun, so every ring point but the poles lies on one of two
// abscissas and the thinning leaves a line on each, and at most one more at the south pole
// (whose longitude is whatever the rounding gives): the night half of the map is edged, not
// shaded.
TEST(WorldMapOverlay, SunOnTheEquatorShadesDownwardsAlongTwoMeridians) {
    const WorldMapOverlay overlay = traced(0, 30, 5400, MapMode::Sun);
    ASSERT_EQ(overlay.shading.size(), 60u);
    std::vector<double> shownX;
    for (const ShadingLine& line : overlay.shading) {
        EXPECT_EQ(line.fromYTw, 5000);
        if (line.visible) {
            shownX.push_back(line.xTw);
        }
    }
    ASSERT_GE(shownX.size(), 2u);
    EXPECT_LE(shownX.size(), 3u);
    EXPECT_NEAR(shownX.front(), expectedPoint(0, 120).x, 1e-6);
    EXPECT_NEAR(shownX.back(), expectedPoint(0, -60).x, 1e-6);
    EXPECT_NEAR(overlay.sunMarkers[1].x, kW * 30 / 360 - 100, 1e-9); // on 150°W
}

TEST(WorldMapOverlay, NormalDrawingReplacesTheRingButKeepsTheShadingAndSunMarkers) {
    WorldMapOverlay overlay = traced(-23, -75, 5400, MapMode::Sun);
    const auto sunMarkers = overlay.sunMarkers;
    traceWorldMap(overlay, {{48, 2}, 400, MapMode::Normal});
    EXPECT_EQ(overlay.ring.size(), 12u);
    EXPECT_EQ(overlay.shading.size(), 60u);
    EXPECT_EQ(overlay.sunMarkers[0].x, sunMarkers[0].x);
    EXPECT_NEAR(overlay.searchMarker.x, expectedPoint(48, 2).x - 50, 1e-9);
}

TEST(WorldMapOverlay, ClearingRemovesRingAndShadingAndParksTheMarkers) {
    WorldMapOverlay overlay = traced(-23, -75, 5400, MapMode::Sun);
    traceWorldMap(overlay, {{48, 2}, 2000, MapMode::Normal});
    overlay.aerodromeMarker = {100, 200};
    const double sunTop = overlay.sunMarkers[0].y;
    const double moonTop = overlay.sunMarkers[1].y;
    const double searchTop = overlay.searchMarker.y;
    clearWorldMap(overlay);
    EXPECT_TRUE(overlay.ring.empty());
    EXPECT_TRUE(overlay.shading.empty());
    EXPECT_EQ(overlay.searchMarker.x, -1000);
    EXPECT_EQ(overlay.searchMarker.y, searchTop);
    EXPECT_EQ(overlay.sunMarkers[0].x, -2000);
    EXPECT_EQ(overlay.sunMarkers[1].x, -2000);
    EXPECT_EQ(overlay.sunMarkers[0].y, sunTop); // their Top stays
    EXPECT_EQ(overlay.sunMarkers[1].y, moonTop);
    EXPECT_EQ(overlay.aerodromeMarker.x, 100); // Shape6 stays
    EXPECT_EQ(overlay.aerodromeMarker.y, 200);

    RecordingCanvas canvas(kMapFrameWidthTw, kMapFrameHeightTw);
    paintWorldMapOverlay(canvas, overlay);
    ASSERT_EQ(canvas.items().size(), 1u); // Shape6 alone
    EXPECT_EQ(canvas.items()[0].colour, mapcolour::kAerodromeMarker);
}

TEST(WorldMapOverlay, SunMarkersAreFoundUnderAClickOnlyOnceTheyShow) {
    WorldMapOverlay overlay;
    EXPECT_FALSE(sunMarkerAt(overlay, {-1900, 10}));
    traceWorldMap(overlay, {{-23, -75}, 5400, MapMode::Sun});
    const PointTw sun = overlay.sunMarkers[0];
    const PointTw moon = overlay.sunMarkers[1];
    EXPECT_EQ(sunMarkerAt(overlay, {sun.x + 1, sun.y + 1}), 0);
    EXPECT_EQ(sunMarkerAt(overlay, {sun.x + 239, sun.y + 239}), 0);
    EXPECT_EQ(sunMarkerAt(overlay, {moon.x + 120, moon.y + 120}), 1);
    EXPECT_FALSE(sunMarkerAt(overlay, {sun.x + 240, sun.y + 120}));
    clearWorldMap(overlay);
    EXPECT_FALSE(sunMarkerAt(overlay, {sun.x + 120, sun.y + 120}));
}

} // namespace
} // namespace orb
