/*
 * Draws the alternates map on a RecordingCanvas and reads back the recorded items, so positions,
 * pens and counts can be checked without a screen. The frame (scale bar and distance rings) and
 * the aerodromes share one scale: the range in nautical miles fills 0.9 of half the width.
 */
#include "programme/AlternatesMap.h"

#include "charts/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using Kind = DrawnItem::Kind;

TEST(AlternatesMap, ScaleBarByRange) {
    // The ranges sit on both sides of each step: 100 and 200 share the 100 bar, 201 moves to 200,
    // and 500 is the last to use it.
    const struct {
        int range;
        int bar;
    } cases[] = {{99, 50}, {100, 100}, {200, 100}, {201, 200}, {500, 200}, {501, 500}};
    for (const auto& c : cases) {
        EXPECT_EQ(scaleBarNm(c.range), c.bar) << c.range;
        RecordingCanvas canvas(3000, 2000);
        drawMapFrame(canvas, {3000, 2000, c.range});
        const auto texts = canvas.items(Kind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, std::to_string(c.bar) + " Nm");
        const auto lines = canvas.items(Kind::Line);
        ASSERT_EQ(lines.size(), 3u);
        // The first line is the bar itself. For range 200 it is 1350 * 100 / 200 = 675 long.
        EXPECT_NEAR(lines[0].to.x - lines[0].at.x, 0.9 * 1500 * c.bar / c.range, 1e-9);
        EXPECT_EQ(lines[0].pen.colour, 255);
    }
}

TEST(AlternatesMap, RingsAt250NmAndNoneDottedFrom300) {
    RecordingCanvas canvas(3000, 2000);
    drawMapFrame(canvas, {3000, 2000, 250});
    const auto rings = canvas.items(Kind::Arc);
    // Dotted rings are recorded before solid ones, so indexes 0 to 2 are dotted and 3 and 4 solid;
    // the 200 ring has radius 1350 * 200 / 250 = 1080.
    ASSERT_EQ(rings.size(), 5u); // dotted 0, 100, 200; solid 0, 200
    EXPECT_EQ(rings[0].pen.style, LineStyle::Dotted);
    EXPECT_DOUBLE_EQ(rings[2].radiusTw, 0.9 * 1500 * 200 / 250);
    EXPECT_EQ(rings[4].pen.style, LineStyle::Solid);
    EXPECT_EQ(rings[4].pen.colour, 14474460);
    RecordingCanvas wide(3000, 2000);
    drawMapFrame(wide, {3000, 2000, 300});
    for (const auto& ring : wide.items(Kind::Arc)) {
        EXPECT_EQ(ring.pen.style, LineStyle::Solid);
    }
}

TEST(AlternatesMap, ProjectionNorthUpAndZeroRangeAsOne) {
    const PolarProjection p{3000, 4000, 200};
    // The centre is (1500, 2000) and y grows downwards, so course 0 lowers y and course 180 raises
    // it; 100 of 200 Nm is 675.
    const struct {
        double distance, course, x, y;
    } cases[] = {{0, 123, 1500, 2000}, {200, 0, 1500, 2000 - 1350}, {200, 90, 2850, 2000}, {100, 180, 1500, 2675}};
    for (const auto& c : cases) {
        const PointTw at = p.project(c.distance, c.course);
        EXPECT_NEAR(at.x, c.x, 1e-6);
        EXPECT_NEAR(at.y, c.y, 1e-6);
    }
    // A range of 0 would divide by zero; it is taken as 1, so 1 Nm reaches the full 1350.
    EXPECT_DOUBLE_EQ((PolarProjection{3000, 4000, 0}.radiusTw(1)), 1350);
    RecordingCanvas canvas(3000, 4000);
    drawPolarAerodrome(canvas, p, 0, 0, 0, 65280, 80, "LFPG");
    const auto disc = canvas.items(Kind::Circle).at(0);
    EXPECT_EQ(disc.colour, 65280);
    EXPECT_DOUBLE_EQ(disc.radiusTw, 80);
    const auto label = canvas.items(Kind::Text).at(0);
    // The label starts 200 left of and 100 below the map centre.
    EXPECT_DOUBLE_EQ(label.at.x, 1300);
    EXPECT_DOUBLE_EQ(label.at.y, 2100);
}

} // namespace
} // namespace orb
