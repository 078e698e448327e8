#include "platform/QPainterCanvas.h"

#include "charts/TextMetrics.h"
#include "platform/RunwayChartImage.h"

#include <QColor>
#include <gtest/gtest.h>

namespace orb {
namespace {

QImage whitePicture(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST(QPainterCanvas, TheChartFontIsLiberationSans) {
    EXPECT_EQ(chartFontFamily(), QStringLiteral("Liberation Sans"));
}

// The fixed metrics of the recording canvas agree with what the picture really measures, within a
// pixel for these short texts.
TEST(QPainterCanvas, MeasuresTextAsTheFixedMetricsDo) {
    QImage image = whitePicture(100, 100);
    QPainterCanvas canvas(image);
    for (const char* text : {"09L ", "LFPG", "Pas de piste publiée", "VOR DME CGN"}) {
        for (const bool bold : {false, true}) {
            for (const double size : {8.25, 12.0}) {
                const TextExtent drawn = canvas.measureText(text, {0, size, bold});
                const TextExtent fixed = liberationSansExtent(text, size, bold);
                EXPECT_NEAR(drawn.widthTw, fixed.widthTw, 15) << text << " " << bold << " " << size;
                EXPECT_NEAR(drawn.heightTw, fixed.heightTw, 15) << text << " " << bold << " " << size;
            }
        }
    }
}

TEST(QPainterCanvas, DrawsInTwipsFifteenToThePixel) {
    QImage image = whitePicture(200, 100);
    {
        QPainterCanvas canvas(image);
        EXPECT_EQ(canvas.widthTw(), 3000);
        EXPECT_EQ(canvas.heightTw(), 1500);
        canvas.line({150, 300}, {2850, 300}, {255, 5});  // red, 5 pixels wide, along y = 20 px
        canvas.circle({1500, 1050}, 300, 65535, {0, 1}); // yellow disc of 20 px radius at (100, 70)
        canvas.text({150, 600}, "WWW", {16711680, 12, true});
    }
    EXPECT_EQ(image.pixelColor(100, 20), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(100, 18), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(100, 26), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(100, 70), QColor(255, 255, 0));
    EXPECT_NE(image.pixelColor(100, 50), QColor(255, 255, 0)); // the black outline at the top
    EXPECT_EQ(image.pixelColor(100, 48), QColor(Qt::white));

    // The text's ink lies right of and below its top-left corner (10, 40), within its measured
    // box, and is blue.
    const TextExtent box = liberationSansExtent("WWW", 12, true);
    int inkLeft = 200, inkTop = 100, inkRight = -1, inkBottom = -1;
    for (int y = 30; y < 70; ++y) {
        for (int x = 0; x < 60; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 100) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
        }
    }
    ASSERT_GE(inkRight, 0);
    EXPECT_GE(inkLeft, 10);
    EXPECT_LE(inkRight, 10 + box.widthTw / 15 + 1);
    EXPECT_GE(inkTop, 40);
    EXPECT_LE(inkBottom, 40 + box.heightTw / 15 + 1);
}

TEST(QPainterCanvas, FillsPolygonsWithoutBorder) {
    QImage image = whitePicture(100, 100);
    {
        QPainterCanvas canvas(image);
        // A triangle with its right angle at the top-left (10, 10) px, 60 px sides, and a square
        // whose outline runs twice round (wound twice: still filled once).
        const PointTw triangle[] = {{150, 150}, {1050, 150}, {150, 1050}};
        canvas.polygon(triangle, 255);
        const PointTw square[] = {{1200, 1200}, {1350, 1200}, {1350, 1350}, {1200, 1350},
                                  {1200, 1200}, {1350, 1200}, {1350, 1350}, {1200, 1350}};
        canvas.polygon(square, 16711680);
        const PointTw tooFew[] = {{0, 0}, {1500, 1500}};
        canvas.polygon(tooFew, 0);
    }
    EXPECT_EQ(image.pixelColor(20, 20), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(12, 60), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(60, 60), QColor(Qt::white)); // beyond the long side
    EXPECT_EQ(image.pixelColor(85, 85), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::white)); // two corners draw nothing
}

TEST(RunwayChartImage, RendersTheChartAtTheDesignSize) {
    AerodromeDisplay display;
    display.header.icao = "LFXX";
    display.position.arinc = "N45000000E005000000";
    const RenderedChart chart = renderRunwayChart(display, kCarteSizePx, {});
    ASSERT_EQ(chart.image.size(), QSize(364, 335));
    EXPECT_EQ(chart.image.pixelColor(0, 0), QColor(Qt::white));
    // The red reference point mark at (W/2 - 50, H/2) twips, that is (178.67, 167.5) pixels.
    EXPECT_EQ(chart.image.pixelColor(179, 168), QColor(255, 0, 0));

    const RenderedChart none = renderRunwayChart(display, QSize(), {});
    EXPECT_TRUE(none.image.isNull());
}

} // namespace
} // namespace orb

namespace orb {
namespace {

// Arcs run counter-clockwise on the screen from their start to their end angle, 0 at 3 o'clock;
// equal angles draw the whole circle. Only the outline is drawn.
TEST(QPainterCanvas, DrawsArcsCounterClockwise) {
    struct Case {
        double startDeg;
        double endDeg;
        bool right, top, left, bottom; // which of the circle's four extreme points get ink
    };
    const Case cases[] = {
        {45, 135, false, true, false, false},  // the top quarter
        {170, 10, true, false, true, true},    // the lower half and a little, across 0
        {315, 45, true, false, false, false},  // across 0: the right quarter
        {270, 270, true, true, true, true},    // the whole circle
    };
    for (const Case& c : cases) {
        QImage image = whitePicture(100, 100);
        {
            QPainterCanvas canvas(image);
            canvas.arc({750, 750}, 600, c.startDeg, c.endDeg, {255, 1}); // radius 40 px about (50, 50)
        }
        const auto inked = [&](int x, int y) { return image.pixelColor(x, y).green() < 160; };
        EXPECT_EQ(inked(90, 50), c.right) << c.startDeg << " " << c.endDeg;
        EXPECT_EQ(inked(50, 10), c.top) << c.startDeg << " " << c.endDeg;
        EXPECT_EQ(inked(10, 50), c.left) << c.startDeg << " " << c.endDeg;
        EXPECT_EQ(inked(50, 90), c.bottom) << c.startDeg << " " << c.endDeg;
        EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::white)); // not filled
    }
}

} // namespace
} // namespace orb

namespace orb {
namespace {

// A masked box takes its colour on white and lets darker drawing under it show through; a copied
// box covers it. The text written over a masked box is drawn plainly.
TEST(QPainterCanvas, MaskedBoxesKeepWhatLiesUnderThem) {
    QImage image = whitePicture(60, 40);
    {
        QPainterCanvas canvas(image);
        canvas.line({0, 20 * 15}, {60 * 15, 20 * 15}, {0x000000, 3});
        canvas.filledRect({0, 0}, {30 * 15, 40 * 15}, 0x00FFFF, DrawMode::Mask);  // yellow, left half
        canvas.filledRect({30 * 15, 0}, {60 * 15, 40 * 15}, 0x00FFFF, DrawMode::Copy); // right half
    }
    EXPECT_EQ(QColor(image.pixel(10, 5)), QColor(255, 255, 0));  // yellow on white
    EXPECT_EQ(QColor(image.pixel(10, 20)), QColor(0, 0, 0));     // the black line stays black
    EXPECT_EQ(QColor(image.pixel(45, 20)), QColor(255, 255, 0)); // copied over it
    EXPECT_EQ(QColor(image.pixel(29, 5)), QColor(255, 255, 0));  // sides on whole pixels
    EXPECT_EQ(QColor(image.pixel(30, 5)), QColor(255, 255, 0));
}

} // namespace
} // namespace orb
