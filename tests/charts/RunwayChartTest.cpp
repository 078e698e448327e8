#include "charts/RunwayChart.h"

#include "ChartTestRecords.h"
#include "charts/ChartColours.h"
#include "charts/ChartProjection.h"
#include "charts/RecordingCanvas.h"
#include "charts/RunwayChartLayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orb {
namespace {

using charttest::arinc;
using charttest::displayOf;
using charttest::ilsRecordLine;
using charttest::recordText;
using charttest::runwayLine;
using Kind = DrawnItem::Kind;
namespace cc = chartcolour;

constexpr double kW = kCarteWidthTw;
constexpr double kH = kCarteHeightTw;

struct Drawn {
    RecordingCanvas canvas{kW, kH};
    ChartResult result;
};

Drawn draw(const AerodromeDisplay& display, const ChartOptions& options = {}) {
    Drawn d;
    d.result = TraceCarte(d.canvas, display, options);
    return d;
}

std::vector<DrawnItem> circles(const Drawn& d, int fill, double radius) {
    std::vector<DrawnItem> out;
    for (const DrawnItem& c : d.canvas.items(Kind::Circle)) {
        if (c.colour == fill && c.radiusTw == radius) {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<DrawnItem> lines(const Drawn& d, int colour) {
    std::vector<DrawnItem> out;
    for (const DrawnItem& l : d.canvas.items(Kind::Line)) {
        if (l.colour == colour) {
            out.push_back(l);
        }
    }
    return out;
}

// The threshold discs, one per runway drawn, in label order.
std::vector<PointTw> thresholdDiscs(const Drawn& d) {
    std::vector<PointTw> out;
    for (const DrawnItem& c : circles(d, cc::kYellow, 90)) {
        out.push_back(c.at);
    }
    return out;
}

bool near(PointTw a, PointTw b, double tolerance = 1e-6) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

// Distance and true course from one point to another on the program's sphere.
DistanceCourse measure(const GeoPoint& from, const GeoPoint& to) {
    return DistVincenty(from.latDeg, from.lonDeg, to.latDeg, to.lonDeg).value();
}

// Two runway ends 0.1° of longitude apart on the parallel 60°N (k = 0.5), the reference point
// between them.
std::string sixtyNorth(const std::vector<std::string>& more = {}) {
    std::vector<std::string> lines = {runwayLine({"09", {60, 10.0}, 90}),
                                      runwayLine({"27", {60, 10.1}, 270})};
    lines.insert(lines.end(), more.begin(), more.end());
    return recordText({60, 10.05}, "0.0°E", lines);
}

TEST(RunwayChartFrame, ProjectionOfTwoEndsOnTheSixtiethParallel) {
    ChartExtent extent;
    extent.widen({60, 10.0});
    extent.widen({60, 10.1});
    extent.widen({60, 10.05});
    const ChartProjection p = frameChart(extent, kW, kH, 0.8, 1.1);
    EXPECT_NEAR(p.k, 0.5, 1e-9);
    // The extent is held in single precision: 10.1 - 10.0 is 0.1 within 4e-6.
    EXPECT_NEAR(p.degreesPerTwip / (0.05 / 5460 / 0.8 / 1.1), 1.0, 1e-5);
    EXPECT_NEAR(p.latcDeg, 60, 1e-9);
    EXPECT_NEAR(p.loncDeg, 10.05, 1e-6);

    // The runway spans zoom x 1.1 of the width around x = 2730, drawn 50 twips to the left; a zoom
    // above 1/1.1 runs it past the edges, and a zoom that is not above 0 draws as the start-up 0.8.
    struct Case {
        float zoom;
        double spanTw;
    };
    for (const Case c :
         {Case{0.8f, 4804.8}, Case{0.5f, 3003}, Case{1.0f, 6006}, Case{0.0f, 4804.8}, Case{-1.0f, 4804.8}}) {
        ChartOptions options;
        options.zoom = c.zoom;
        const Drawn d = draw(displayOf(sixtyNorth()), options);
        const std::vector<DrawnItem> runway = lines(d, windowsColour({100, 120, 175}));
        ASSERT_EQ(runway.size(), 2u) << c.zoom;
        EXPECT_TRUE(near(runway[0].at, {2680 - c.spanTw / 2, 2512.5}, 1e-3)) << c.zoom;
        EXPECT_TRUE(near(runway[0].to, {2680 + c.spanTw / 2, 2512.5}, 1e-3)) << c.zoom;
    }
}

TEST(RunwayChartFrame, ExtentStartsEmptyAndTakesBothBoundsFromItsFirstPoint) {
    ChartExtent extent;
    EXPECT_TRUE(extent.empty());
    extent.widen({45.5, -3.25});
    EXPECT_EQ(extent.minLatDeg, 45.5f);
    EXPECT_EQ(extent.maxLatDeg, 45.5f);
    EXPECT_EQ(extent.minLonDeg, -3.25f);
    EXPECT_EQ(extent.maxLonDeg, -3.25f);
    extent.widen({45.5, -3.0}); // on the smallest latitude: no change there
    EXPECT_EQ(extent.minLatDeg, 45.5f);
    EXPECT_EQ(extent.maxLonDeg, -3.0f);
}

// No point at all (no runway end, no readable reference position): the chart is framed as the
// single point 0°N 0°E.
TEST(RunwayChartFrame, AnEmptyExtentIsFramedAsThePointZeroNorthZeroEast) {
    const ChartProjection p = frameChart(ChartExtent{}, kW, kH, 0.8, 1.1);
    EXPECT_EQ(p.latcDeg, 0.0);
    EXPECT_EQ(p.loncDeg, 0.0);
    EXPECT_EQ(p.k, 1.0);
    EXPECT_NEAR(p.degreesPerTwip, 0.00001 / 0.8, 1e-15);
}

TEST(RunwayChartFrame, AerodromeWithoutRunway) {
    AerodromeDisplay display = displayOf(recordText({45, 5}, "1.0°E", {}));
    display.navaids = {decodeNavaid("NEAR|N45000180|E005000000|112.00|VD|NEAR|1.0E"),
                       decodeNavaid("FAR|N45060000|E005000000|113.00|VD|FAR|1.0E")};
    ChartOptions options;
    options.showNavaids = 1;
    const Drawn d = draw(display, options);

    const std::vector<DrawnItem> texts = d.canvas.items(Kind::Text);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Pas de piste publiée");
    EXPECT_TRUE(near(texts[0].at, {2000, kW / 4}));
    EXPECT_EQ(texts[0].colour, cc::kBlack);
    EXPECT_TRUE(texts[0].textStyle.bold);

    // The reference point mark in the middle of the picture, its code above it to the left.
    const std::vector<DrawnItem> mark = circles(d, cc::kRed, 120);
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_TRUE(near(mark[0].at, {kW / 2 - 50, kH / 2}));
    EXPECT_EQ(mark[0].pen.colour, cc::kBlack);
    EXPECT_EQ(texts[1].text, "LFXX");
    EXPECT_TRUE(near(texts[1].at, {kW / 2 - 350, kH / 2 - 350}));
    EXPECT_EQ(texts[1].colour, cc::kRed);

    // At 0.00001 / 0.8 degrees per twip a navaid 1.8" north lies 40 twips above the mark; one
    // 6' north is outside.
    const std::vector<DrawnItem> vor = circles(d, cc::kGreen, 120);
    ASSERT_EQ(vor.size(), 1u);
    EXPECT_TRUE(near(vor[0].at, {kW / 2 - 50, kH / 2 - 40}, 0.5));
    EXPECT_EQ(d.result.navaidLines, std::vector<std::string>{"VOR DME NEAR (112.00)"});
    EXPECT_TRUE(d.result.pisteToolTips.empty());
}

TEST(RunwayChartRunways, EachRunwayRunsToItsReciprocalThreshold) {
    struct Case {
        const char* name;
        std::vector<charttest::Runway> runways;
        std::vector<std::size_t> partner; // label index of the far end of each label's line
    };
    const Case cases[] = {
        {"parallels and a centre runway",
         {{"01C", {48.98, 2.52}, 10},
          {"09L", {49.01, 2.50}, 90},
          {"09R", {49.00, 2.50}, 90},
          {"19C", {49.02, 2.53}, 190},
          {"27L", {49.00, 2.55}, 270},
          {"27R", {49.01, 2.55}, 270}},
         {3, 5, 4, 0, 2, 1}},
        {"no side letters", {{"18", {49.02, 2.5}, 180}, {"36", {49.0, 2.5}, 360}}, {1, 0}},
        // Two captions hold the reciprocal: the lower index is used.
        {"a reciprocal twice",
         {{"09L", {49.01, 2.50}, 90}, {"27R", {49.01, 2.55}, 270}, {"27R", {49.02, 2.55}, 270}},
         {1, 0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> recordLines;
        for (const charttest::Runway& r : c.runways) {
            recordLines.push_back(runwayLine(r));
        }
        const Drawn d = draw(displayOf(recordText({49.01, 2.52}, "1.0°W", recordLines)));
        const std::vector<PointTw> discs = thresholdDiscs(d);
        const std::vector<DrawnItem> runwayLines = lines(d, windowsColour({100, 120, 175}));
        ASSERT_EQ(discs.size(), c.runways.size()) << c.name;
        ASSERT_EQ(runwayLines.size(), c.runways.size()) << c.name;
        for (std::size_t i = 0; i < c.runways.size(); ++i) {
            EXPECT_TRUE(near(runwayLines[i].at, discs[i])) << c.name << " " << i;
            EXPECT_TRUE(near(runwayLines[i].to, discs[c.partner[i]])) << c.name << " " << i;
            EXPECT_EQ(runwayLines[i].pen.widthPx, 11) << c.name; // 45 m / 4, halves to even
        }
    }
}

TEST(RunwayChartRunways, ReciprocalDesignators) {
    const std::pair<const char*, const char*> cases[] = {
        {"RW09L", "RW27R"}, {"RW27R", "RW09L"}, {"RW01C", "RW19C"}, {"RW18", "RW36"}, {"RW36", "RW18"},
        {"RW19", "RW01"},   {"RW09X", "RW27"},  {"RW00", "RW18"},   {"RWXX", ""},     {"RW9L", ""},
    };
    for (const auto& [designator, reciprocal] : cases) {
        EXPECT_EQ(reciprocalDesignator(designator), reciprocal) << designator;
    }
}

// A runway that has no reciprocal in the pass is drawn from its threshold along its true bearing
// for its length less the displaced threshold, and that end is framed.
TEST(RunwayChartRunways, WithoutReciprocalTheRunwayRunsItsOwnLength) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        double alongM;
    };
    const std::string noPosition = "RW18 2000X45[180°]sd0revtASPHALTpcn"; // empty Tag: ends the pass
    const Case cases[] = {
        {"alone", {runwayLine({"09", {49, 2}, 90, 3000})}, 3000},
        {"displaced threshold", {runwayLine({"09", {49, 2}, 90, 3000, 45, "", 1000})}, 3000 - 304.8},
        {"reciprocal past the end of the pass",
         {runwayLine({"09", {49, 2}, 90, 3000}), noPosition, runwayLine({"27", {49, 2.04}, 270, 3000})},
         3000},
        {"designator not a number", {"RWA9 3000X45poN49000000E002000000[090°]sd0revtASPHALTpcn"}, 3000},
    };
    for (const Case& c : cases) {
        const AerodromeDisplay display = displayOf(recordText({49, 2.02}, "2.0°W", c.lines));
        const ChartLayout layout = layOutChart(display, {}, {});
        ASSERT_EQ(layout.runways.size(), 1u) << c.name;
        const ChartRunway& runway = layout.runways[0];
        ASSERT_TRUE(runway.farEnd) << c.name;
        const DistanceCourse dc = measure(runway.threshold, *runway.farEnd);
        EXPECT_NEAR(dc.distanceM, c.alongM, 0.01) << c.name;
        EXPECT_NEAR(dc.courseDeg, 88, 0.01) << c.name;
        EXPECT_GE(layout.extent.maxLonDeg, static_cast<float>(runway.farEnd->lonDeg)) << c.name;

        const Drawn d = draw(display);
        EXPECT_EQ(lines(d, windowsColour({100, 120, 175})).size(), 1u) << c.name;
        EXPECT_EQ(thresholdDiscs(d).size(), 1u) << c.name;
    }
}

TEST(RunwayChartRunways, TheFirstEmptyTagEndsEveryPass) {
    std::vector<std::string> recordLines;
    for (int i = 0; i < 6; ++i) {
        recordLines.push_back(i == 3
                                  ? "RW18 2000X45[180°]sd0revtASPHALTpcn"
                                  : runwayLine({std::to_string(10 + i), {49 + i * 0.002, 2}, 100 + 10 * i}));
    }
    const Drawn d = draw(displayOf(recordText({49, 2}, "0.0°E", recordLines)));
    EXPECT_EQ(thresholdDiscs(d).size(), 3u);
    EXPECT_EQ(d.result.pisteToolTips.size(), 3u);
    std::size_t designators = 0;
    for (const DrawnItem& t : d.canvas.items(Kind::Text)) {
        designators += t.colour == cc::kBlack ? 1 : 0;
    }
    EXPECT_EQ(designators, 3u);
}

TEST(RunwayChartRunways, PenWidthIsTheWidthOverFourHalvesToEvenNeverUnderOne) {
    const std::pair<double, int> cases[] = {{45, 11}, {30, 8}, {50, 12}, {60, 15}, {10, 2},
                                            {6, 2},   {2, 1},  {1, 1},   {0, 1},   {-5, 1}};
    for (const auto& [widthM, px] : cases) {
        EXPECT_EQ(runwayPenWidth(widthM, 4), px) << widthM;
    }
    EXPECT_EQ(runwayPenWidth(45, 6), 8); // the thumbnail's divisor: 7.5 gives 8
}

TEST(RunwayChartRunways, WidthAndShadeOfTheRunwayLine) {
    struct Case {
        charttest::Runway runway;
        int threshold;
        int penPx;
        Rgb shade;
    };
    const Case cases[] = {
        {{"09", {49, 2}, 90, 3000, 45, "", 0, "ASPHALT"}, 2000, 11, {100, 120, 175}},
        {{"09", {49, 2}, 90, 800, 30, "", 0, "GRASS"}, 2000, 8, {50, 225, 50}},
        {{"09", {49, 2}, 90, 800, 1, "", 0, "GRASS"}, 800, 1, {0, 175, 0}},
    };
    for (const Case& c : cases) {
        ChartOptions options;
        options.shortRunwayThresholdM = c.threshold;
        const Drawn d = draw(displayOf(recordText({49, 2}, "0.0°E", {runwayLine(c.runway)})), options);
        const std::vector<DrawnItem> runway = lines(d, windowsColour(c.shade));
        ASSERT_EQ(runway.size(), 1u) << c.runway.surface;
        EXPECT_EQ(runway[0].pen.widthPx, c.penPx);
        EXPECT_EQ(runway[0].pen.style, LineStyle::Solid);
    }
}

TEST(RunwayChartRunways, DisplacedThresholdStretch) {
    struct Case {
        int displacedFt;
        int bearingDeg;
        const char* variation;
        double endM;
        double reverseCourseDeg;
    };
    const Case cases[] = {
        {984, 90, "0.0°E", 299.9232, 270},
        {1000, 90, "2.0°W", 304.8, 268},
        {500, 270, "1,5°E", 152.4, 91.5}, // a decimal comma in the variation
    };
    for (const Case& c : cases) {
        const charttest::Runway runway{"09", {49, 2}, c.bearingDeg, 3000, 45, "", c.displacedFt};
        const AerodromeDisplay display = displayOf(recordText({49, 2}, c.variation, {runwayLine(runway)}));
        const ChartLayout layout = layOutChart(display, {}, {});
        ASSERT_EQ(layout.runways.size(), 1u);
        ASSERT_TRUE(layout.runways[0].displaced) << c.displacedFt;
        const DisplacedStretch& s = *layout.runways[0].displaced;
        const GeoPoint a = layout.runways[0].threshold;

        const DistanceCourse toEnd = measure(a, s.end);
        EXPECT_NEAR(toEnd.distanceM, c.endM, 0.01) << c.displacedFt;
        EXPECT_NEAR(toEnd.courseDeg, c.reverseCourseDeg, 0.01) << c.displacedFt;
        EXPECT_NEAR(measure(a, s.arrowTip).distanceM, c.endM / 2, 0.01) << c.displacedFt;
        // Each barb runs 100 m from the tip, 30° off the reverse course: the arrowhead points at
        // the threshold.
        EXPECT_NEAR(measure(s.arrowTip, s.barbs[0]).distanceM, 100, 0.01);
        EXPECT_NEAR(measure(s.arrowTip, s.barbs[0]).courseDeg, std::fmod(c.reverseCourseDeg + 30, 360), 0.01);
        EXPECT_NEAR(measure(s.arrowTip, s.barbs[1]).courseDeg, c.reverseCourseDeg - 30, 0.01);
    }

    // Drawn: the light stretch, its white centre line and arrowhead, the disc at its end.
    const charttest::Runway runway{"09", {49, 2}, 90, 3000, 45, "", 984};
    const Drawn d = draw(displayOf(recordText({49, 2}, "0.0°E", {runwayLine(runway)})));
    const RunwayShades shades = TeintesPiste({100, 120, 175}, 3000, 2000);
    const std::vector<DrawnItem> light = lines(d, shades.light);
    const std::vector<DrawnItem> white = lines(d, cc::kWhite);
    const std::vector<DrawnItem> end = circles(d, shades.base, 90);
    ASSERT_EQ(light.size(), 1u);
    ASSERT_EQ(white.size(), 3u);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(light[0].pen.widthPx, 11);
    EXPECT_TRUE(near(light[0].to, end[0].at));
    EXPECT_TRUE(near(white[0].at, light[0].at) && near(white[0].to, light[0].to));
    EXPECT_TRUE(near(white[1].at, white[2].at)); // both barbs leave the tip
    for (const DrawnItem& w : white) {
        EXPECT_EQ(w.pen.widthPx, 2);
    }
    EXPECT_EQ(end[0].pen.widthPx, 1);
    EXPECT_EQ(end[0].pen.colour, cc::kBlack);
}

TEST(RunwayChartRunways, ToolTipsCarrySurfaceStrengthAndTheFormerNote) {
    const std::vector<std::string> recordLines = {
        runwayLine({"09", {49, 2}, 90, 3000, 45, "", 984, "CONCRETE", "60/R/B/X/T"}),
        runwayLine({"18", {49.02, 2.02}, 180, 3000, 45, "", 0, "ASPHALT", "80/F/A/W/T"}),
        runwayLine({"27", {49, 2.04}, 270, 3000, 45, "", 0, "GRASS", ""}),
        runwayLine({"36", {49, 2.02}, 360, 3000, 45, "", 0, "SNOW", ""}),
    };
    const Drawn d = draw(displayOf(recordText({49, 2.02}, "0.0°E", recordLines, "LFPO")));
    const std::vector<std::string> expected = {"Concrete - Seuil décalé: 300 m   PCN: 60/R/B/X/T",
                                               "Asphalt   PCN: 80/F/A/W/T", "Grass", "Snow"};
    EXPECT_EQ(d.result.pisteToolTips, expected);
    EXPECT_EQ(d.result.surfaceLines, std::vector<std::string>{"SNOW LFPO"});
}

TEST(RunwayChartRunways, LegendHiddenFromSeventeenRunways) {
    for (const int count : {16, 17, 20}) {
        std::vector<std::string> recordLines;
        for (int i = 0; i < count; ++i) {
            recordLines.push_back(runwayLine({std::to_string(10 + i), {49 + i * 0.001, 2}, 100 + 10 * i}));
        }
        const Drawn d = draw(displayOf(recordText({49, 2}, "0.0°E", recordLines)));
        EXPECT_EQ(d.result.hideLegend, count >= 17) << count;
    }
}

TEST(RunwayChartLabels, DesignatorOffsetTable) {
    struct Case {
        int number;
        char side;
        std::optional<DesignatorOffset> offset;
    };
    const Case cases[] = {
        {9, 'L', DesignatorOffset{150, 300}},
        {9, 'R', DesignatorOffset{150, -150}},
        {27, 'R', DesignatorOffset{150, 300}},
        {27, 'L', DesignatorOffset{150, -150}},
        {36, '6', DesignatorOffset{-100, 100}},
        {1, 'C', DesignatorOffset{150, 300}},
        {1, 'L', DesignatorOffset{450, 100}},
        {4, 'C', DesignatorOffset{0, -100}}, // no "C" column
        {7, 'L', DesignatorOffset{400, 250}},
        {12, 'L', DesignatorOffset{-100, 200}},
        {15, 'R', DesignatorOffset{350, 0}},
        {18, 'C', DesignatorOffset{150, 300}},
        {19, 'R', DesignatorOffset{450, 100}},
        {22, 'R', DesignatorOffset{400, 250}},
        {33, 'C', DesignatorOffset{150, 300}},
        {30, 'R', DesignatorOffset{-100, 200}},
        {0, 'L', std::nullopt},
        {37, 'L', std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(designatorOffset(c.number, c.side), c.offset) << c.number << c.side;
    }
}

TEST(RunwayChartLabels, DesignatorPrintedAtItsOffsetFromTheThresholdDisc) {
    struct Case {
        std::vector<std::string> designators;
        std::vector<DesignatorOffset> offsets; // per runway, in label order
    };
    const Case cases[] = {
        {{"09L", "27R"}, {{150, 300}, {150, 300}}},
        {{"36"}, {{-100, 100}}},
        {{"01C"}, {{150, 300}}},
        {{"00"}, {{0, 0}}}, // in no row, first: no offset
        {{"00", "36"}, {{0, 0}, {-100, 100}}},
        {{"36", "00"}, {{-100, 100}, {-100, 100}}}, // in no row: the previous runway's
    };
    for (const Case& c : cases) {
        std::vector<std::string> recordLines;
        for (std::size_t i = 0; i < c.designators.size(); ++i) {
            recordLines.push_back(runwayLine({c.designators[i], {49, 2 + 0.01 * i}, 90}));
        }
        const Drawn d = draw(displayOf(recordText({49, 2}, "0.0°E", recordLines)));
        const std::vector<PointTw> discs = thresholdDiscs(d);
        std::vector<DrawnItem> designators;
        for (const DrawnItem& t : d.canvas.items(Kind::Text)) {
            if (t.colour == cc::kBlack) {
                designators.push_back(t);
            }
        }
        ASSERT_EQ(designators.size(), c.designators.size());
        for (std::size_t i = 0; i < designators.size(); ++i) {
            EXPECT_EQ(designators[i].text, c.designators[i] + " ");
            EXPECT_TRUE(designators[i].textStyle.bold);
            EXPECT_TRUE(
                near(designators[i].at, {discs[i].x - c.offsets[i].dxTw, discs[i].y - c.offsets[i].dyTw}))
                << c.designators[i];
        }
    }
}

TEST(RunwayChartIls, ArrowGeometryFromTheRunwayEnd) {
    struct Case {
        int displacedFt;
        int lengthM;
        const char* variation;
        double approachCourseDeg; // localizer 092° + 180 + variation
    };
    for (const Case c :
         {Case{0, 3000, "0.0°E", 272}, Case{984, 3000, "2.0°W", 270}, Case{0, 2000, "1.0°E", 273}}) {
        const charttest::Runway runway{"09L", {49, 2}, 90, c.lengthM, 45, "ILSC2", c.displacedFt};
        const AerodromeDisplay display =
            displayOf(recordText({49, 2}, c.variation, {runwayLine(runway), ilsRecordLine("09L", 92)}));
        const ChartLayout layout = layOutChart(display, {}, {});
        ASSERT_EQ(layout.runways.size(), 1u);
        const ChartRunway& r = layout.runways[0];
        ASSERT_TRUE(r.ils);
        EXPECT_EQ(r.displaced.has_value(), c.displacedFt > 0);
        // Measured from the runway end before a displaced threshold.
        const GeoPoint start = r.displaced ? r.displaced->end : r.threshold;
        const double cI = c.approachCourseDeg;

        EXPECT_NEAR(measure(start, r.ils->tip).distanceM, 152.4, 0.01);
        EXPECT_NEAR(measure(start, r.ils->tip).courseDeg, cI, 0.01);
        EXPECT_NEAR(measure(start, r.ils->tail).distanceM, 1000, 0.01);
        EXPECT_NEAR(measure(start, r.ils->tail).courseDeg, cI, 0.01);
        for (int k = 0; k < 2; ++k) {
            const DistanceCourse barb = measure(r.ils->tip, r.ils->barbs[k]);
            EXPECT_NEAR(barb.distanceM, c.lengthM / 20.0, 0.01); // 150 m for 3000 m
            EXPECT_NEAR(barb.courseDeg, cI + (k == 0 ? 30 : -30), 0.01);
        }
        // The extent reaches the approach point 0.3048 x the length figure out (west here).
        const GeoPoint approach = DestVincenty(start.latDeg, start.lonDeg, cI, 0.3048 * c.lengthM);
        EXPECT_NEAR(layout.extent.minLonDeg, approach.lonDeg, 1e-5);
    }
}

TEST(RunwayChartIls, ShaftSolidWhenAnIlsApproachIsPublished) {
    const std::vector<std::string> recordLines = {
        runwayLine({"09L", {49, 2}, 90, 3000, 45, "ILSC2"}),
        runwayLine({"27R", {49, 2.04}, 270, 3000, 45, "ILSC2"}),
        ilsRecordLine("09L", 90),
        ilsRecordLine("27R", 270),
        "apD27R|I09L|R27R|",
    };
    const Drawn d = draw(displayOf(recordText({49, 2.02}, "0.0°E", recordLines)));
    const std::vector<DrawnItem> blue = lines(d, cc::kBlue);
    ASSERT_EQ(blue.size(), 6u);
    // 09L: shaft and both barbs solid, pen width 2.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(blue[i].pen.style, LineStyle::Solid);
        EXPECT_EQ(blue[i].pen.widthPx, 2);
    }
    // 27R, no ILS approach: a dotted shaft of width 1, a solid arrowhead of width 2.
    EXPECT_EQ(blue[3].pen.style, LineStyle::Dotted);
    EXPECT_EQ(blue[3].pen.widthPx, 1);
    for (int i = 4; i < 6; ++i) {
        EXPECT_EQ(blue[i].pen.style, LineStyle::Solid);
        EXPECT_EQ(blue[i].pen.widthPx, 2);
        EXPECT_TRUE(near(blue[i].at, blue[3].at)); // the tip
    }
}

TEST(RunwayChartIls, CategoryColoursAndTheRunwayWithoutIlsLine) {
    // A record line with "ILSC" but no digit takes the previous ILS runway's colour (black first);
    // a runway whose ILS line is missing gets no arrow, and the chart goes on.
    const std::vector<std::string> classes = {"ILSC", "ILSC1", "ILSC", "ILSC3", "ILSC2", "ILSC1"};
    const std::vector<int> colours = {cc::kBlack, cc::kOrange, cc::kOrange, cc::kDarkGreen, cc::kBlue, -1};
    std::vector<std::string> recordLines;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const std::string designator = std::to_string(10 + i);
        recordLines.push_back(runwayLine({designator, {49 + 0.01 * i, 2}, 100, 3000, 45, classes[i]}));
    }
    for (std::size_t i = 0; i + 1 < classes.size(); ++i) {
        recordLines.push_back(ilsRecordLine(std::to_string(10 + i), 100)); // none for the last
    }
    const AerodromeDisplay display = displayOf(recordText({49, 2}, "0.0°E", recordLines));
    const ChartLayout layout = layOutChart(display, {}, {});
    ASSERT_EQ(layout.runways.size(), classes.size());
    for (std::size_t i = 0; i < classes.size(); ++i) {
        if (colours[i] < 0) {
            EXPECT_FALSE(layout.runways[i].ils) << i;
        } else {
            ASSERT_TRUE(layout.runways[i].ils) << i;
            EXPECT_EQ(layout.runways[i].ils->colour, colours[i]) << i;
        }
    }
    const Drawn d = draw(display);
    EXPECT_EQ(thresholdDiscs(d).size(), classes.size());
    EXPECT_EQ(lines(d, cc::kOrange).size(), 6u); // runways 1 and 2, three lines each
}

// The navaids around the aerodrome of the sixtieth parallel, where the picture's right edge (for
// the point without the shift) lies at 10.1068°E.
class RunwayChartNavaids : public ::testing::Test {
  protected:
    static Drawn drawWith(const std::vector<std::string>& records, int Check2 = 1) {
        AerodromeDisplay display = displayOf(sixtyNorth());
        for (const std::string& r : records) {
            display.navaids.push_back(decodeNavaid(r));
        }
        ChartOptions options;
        options.showNavaids = Check2;
        return draw(display, options);
    }
    static std::string record(const char* ident, const char* cls, double lonDeg, const char* dme = "") {
        return std::string(ident) + "|" + arinc(60, lonDeg).substr(0, 9) + "|" + arinc(60, lonDeg).substr(9) +
               "|113.50|" + cls + "|NAME|2.0E" + dme;
    }
};

TEST_F(RunwayChartNavaids, SymbolByTypeAndIdentifierByClass) {
    struct Case {
        const char* cls;
        double outer, inner;
        int outerFill, innerFill;
        bool ident;
    };
    const Case cases[] = {
        {"VD", 120, 60, cc::kGreen, cc::kGreen, true},  // VOR DME
        {"TC", 120, 60, cc::kGreen, cc::kGreen, true},  // VORTAC
        {"VL", 120, 60, cc::kGreen, cc::kGreen, true},  // "VOR " trimmed
        {"HN", 80, 40, cc::kYellow, cc::kYellow, true}, // "NDB " trimmed
        {"HO", 90, 90, cc::kBlue, cc::kBlue, true},     // NDB Outer Marker
        {"HM", 90, 90, cc::kOrange, cc::kOrange, true}, // NDB Middle Marker
        {"DX", 70, 40, cc::kRed, cc::kRed, false},      // DME
        {"IL", 60, 30, cc::kRed, cc::kRed, false},      // ILS/DME
        {"SB", 200, 40, cc::kRed, cc::kWhite, true},    // any other name
        {"NX", 200, 40, cc::kRed, cc::kWhite, false},
    };
    for (const Case& c : cases) {
        const Drawn d = drawWith({record("ABC", c.cls, 10.03)});
        const std::vector<DrawnItem> discs = d.canvas.items(Kind::Circle);
        // After the reference point mark and the two threshold discs.
        ASSERT_EQ(discs.size(), 5u) << c.cls;
        EXPECT_EQ(discs[3].radiusTw, c.outer) << c.cls;
        EXPECT_EQ(discs[3].colour, c.outerFill) << c.cls;
        EXPECT_EQ(discs[4].radiusTw, c.inner) << c.cls;
        EXPECT_EQ(discs[4].colour, c.innerFill) << c.cls;
        EXPECT_EQ(discs[4].pen.colour, cc::kBlack) << c.cls;
        EXPECT_NEAR(discs[3].at.y, 2512.5, 1e-6) << c.cls;

        const std::vector<DrawnItem> navy = [&] {
            std::vector<DrawnItem> out;
            for (const DrawnItem& t : d.canvas.items(Kind::Text)) {
                if (t.colour == cc::kNavy) {
                    out.push_back(t);
                }
            }
            return out;
        }();
        ASSERT_EQ(navy.size(), c.ident ? 1u : 0u) << c.cls;
        if (c.ident) {
            EXPECT_EQ(navy[0].text, "ABC");
            EXPECT_FALSE(navy[0].textStyle.bold);
            EXPECT_TRUE(near(navy[0].at, {discs[3].at.x - 150, discs[3].at.y - 300}));
        }
        EXPECT_EQ(d.result.navaidLines.size(), 1u) << c.cls;
    }
}

TEST_F(RunwayChartNavaids, DmeApartAndTheEdgeOfThePicture) {
    const std::string dmeInside = "|" + arinc(60, 10.04).substr(0, 9) + "|" + arinc(60, 10.04).substr(9);
    const std::string dmeOutside = "|" + arinc(60, 10.2).substr(0, 9) + "|" + arinc(60, 10.2).substr(9);
    struct Case {
        const char* name;
        std::vector<std::string> records;
        std::vector<std::string> navaidLines;
        std::size_t navaidDiscs; // symbol discs (two per navaid drawn)
        std::size_t dmeDiscs;    // white DME discs
    };
    const Case cases[] = {
        {"VOR DME with its DME inside: the list line already holds DME, ident and value",
         {record("ABC", "VD", 10.03, dmeInside.c_str())},
         {"VOR DME ABC (113.50)"},
         2,
         1},
        {"VOR with a DME apart",
         {record("ABC", "VL", 10.03, dmeInside.c_str())},
         {"VOR  ABC (113.50)", "DME - ABC (113.50)"},
         2,
         1},
        // Just outside the right edge, though its shifted point would be inside: no symbol, no
        // line; its DME inside the picture is still drawn and listed.
        {"navaid just outside",
         {record("OUT", "VL", 10.107, dmeInside.c_str())},
         {"DME - OUT (113.50)"},
         0,
         1},
        {"navaid just inside", {record("INS", "VL", 10.106)}, {"VOR  INS (113.50)"}, 2, 0},
        // A DME outside is drawn (where the picture cuts it away) but not listed.
        {"DME outside", {record("ABC", "VL", 10.03, dmeOutside.c_str())}, {"VOR  ABC (113.50)"}, 2, 1},
        // A record of fewer than five fields is left out; the next one is drawn.
        {"short record first",
         {"BAD|N60000000|E010030000", record("ABC", "HN", 10.03)},
         {"NDB  ABC (113.50)"},
         2,
         0},
        {"five fields are enough",
         {"ABC|" + arinc(60, 10.03).substr(0, 9) + "|" + arinc(60, 10.03).substr(9) + "|113.50|HN"},
         {"NDB  ABC (113.50)"},
         2,
         0},
    };
    for (const Case& c : cases) {
        const Drawn d = drawWith(c.records);
        EXPECT_EQ(d.result.navaidLines, c.navaidLines) << c.name;
        const std::size_t all = d.canvas.items(Kind::Circle).size();
        EXPECT_EQ(all, 3 + c.navaidDiscs + 2 * c.dmeDiscs) << c.name;
        EXPECT_EQ(circles(d, cc::kWhite, 70).size(), c.dmeDiscs) << c.name;
    }
}

TEST_F(RunwayChartNavaids, NothingWithoutCheck2) {
    const Drawn d = drawWith({record("ABC", "VD", 10.03)}, 0);
    EXPECT_TRUE(d.result.navaidLines.empty());
    EXPECT_EQ(d.canvas.items(Kind::Circle).size(), 3u);
}

// Data the chart cannot read is left out or drawn as far as it goes; the chart always finishes.
TEST(RunwayChartBadData, UnreadablePositionsAndCoincidentPoints) {
    // A threshold that does not read is left out rather than drawn at 0°N 0°E; so is a reference
    // point that does not read.
    {
        const std::vector<std::string> recordLines = {
            "RW09 3000X45poXXXXXXXXXXXXXXXXXXX[090°]sd0revtASPHALTpcn",
            runwayLine({"18", {49.02, 2.02}, 180}),
            runwayLine({"36", {49.0, 2.02}, 360}),
        };
        AerodromeDisplay display = displayOf(recordText({49.01, 2.02}, "0.0°E", recordLines));
        const ChartLayout layout = layOutChart(display, {}, {});
        EXPECT_EQ(layout.labelsInPass, 3u);
        ASSERT_EQ(layout.runways.size(), 2u);
        EXPECT_GT(layout.extent.minLatDeg, 48.9f);
        EXPECT_GT(layout.extent.minLonDeg, 2.0f);
        EXPECT_EQ(draw(display).result.pisteToolTips.size(), 3u);

        display.position.arinc = "";
        const ChartLayout noReference = layOutChart(display, {}, {});
        EXPECT_FALSE(noReference.reference);
        EXPECT_EQ(circles(draw(display), cc::kRed, 120).size(), 0u);
    }
    // Every point the same: the scale is replaced before the runways are projected, so they are
    // drawn at the centre, with finite coordinates.
    {
        const std::vector<std::string> recordLines = {runwayLine({"09", {49, 2}, 90}),
                                                      runwayLine({"27", {49, 2}, 270})};
        const Drawn d = draw(displayOf(recordText({49, 2}, "0.0°E", recordLines)));
        for (const DrawnItem& item : d.canvas.items()) {
            EXPECT_TRUE(std::isfinite(item.at.x) && std::isfinite(item.at.y) && std::isfinite(item.to.x) &&
                        std::isfinite(item.to.y));
        }
        const std::vector<PointTw> discs = thresholdDiscs(d);
        ASSERT_EQ(discs.size(), 2u);
        EXPECT_TRUE(near(discs[0], {kW / 2 - 50, kH / 2}));
    }
    // A picture of no size draws nothing but still returns the chart's data.
    {
        RecordingCanvas empty(0, 0);
        const ChartResult result = TraceCarte(empty, displayOf(sixtyNorth()), {});
        EXPECT_EQ(result.pisteToolTips.size(), 2u);
        EXPECT_TRUE(empty.items(Kind::Line).empty());
    }
}

TEST(RunwayChartBadData, ARunwayWithFiguresNoRunwayHasIsNotDrawn) {
    // 09L is 99999999 m long with a threshold displaced by 99999999 ft, 09R has its threshold
    // displaced past its end: neither is drawn, and the chart keeps the scale of the runways that
    // are, 27L and 27R, whose far ends are the refused runways' thresholds (their positions read).
    const std::vector<std::string> recordLines = {
        runwayLine({"09L", {49, 2}, 90, 99999999, 99999, "", 99999999}),
        runwayLine({"27R", {49, 2.04}, 270}),
        runwayLine({"09R", {49.01, 2}, 90, 3000, 45, "", 9843}),
        runwayLine({"27L", {49.01, 2.04}, 270}),
    };
    const AerodromeDisplay display = displayOf(recordText({49.005, 2.02}, "0.0°E", recordLines));
    const ChartLayout layout = layOutChart(display, {}, {});
    ASSERT_EQ(layout.runways.size(), 2u);
    const GeoPoint farEnds[] = {{49, 2}, {49.01, 2}}; // 27R ends at 09L, 27L at 09R
    for (std::size_t i = 0; i < 2; ++i) {
        const ChartRunway& runway = layout.runways[i];
        EXPECT_EQ(runway.designatorNumber, 27);
        EXPECT_FALSE(runway.displaced);
        ASSERT_TRUE(runway.farEnd);
        EXPECT_NEAR(runway.farEnd->latDeg, farEnds[i].latDeg, 1e-5); // the record keeps 0.01"
        EXPECT_NEAR(runway.farEnd->lonDeg, farEnds[i].lonDeg, 1e-5);
    }
    EXPECT_GT(layout.extent.minLonDeg, 1.99f);
    EXPECT_LT(layout.extent.maxLonDeg, 2.05f);
    EXPECT_GT(layout.extent.minLatDeg, 48.99f);
    EXPECT_LT(layout.extent.maxLatDeg, 49.02f);
    const Drawn d = draw(display);
    EXPECT_EQ(thresholdDiscs(d).size(), 2u);
    EXPECT_EQ(d.result.pisteToolTips.size(), 4u); // every label still gets its tooltip
}

TEST(RunwayChartBadData, VariationAndBearingTexts) {
    EXPECT_DOUBLE_EQ(magneticVariationDeg("1.0°W"), -1.0);
    EXPECT_DOUBLE_EQ(magneticVariationDeg("12.3°E"), 12.3);
    EXPECT_DOUBLE_EQ(magneticVariationDeg("1,5°W"), -1.5);
    EXPECT_DOUBLE_EQ(magneticVariationDeg("0.0°T"), 0.0);
    EXPECT_DOUBLE_EQ(magneticVariationDeg("2.5W"), -2.5); // no "°": the figure all the same
    EXPECT_DOUBLE_EQ(magneticVariationDeg(""), 0.0);
    EXPECT_EQ(runwayBearingDeg("RW08L 4215m X 45m [086°]"), 86.0);
    EXPECT_EQ(runwayBearingDeg("RW08L 4215m X 45m [086]"), 86.0);
    EXPECT_EQ(runwayBearingDeg("RW08L 4215m X 45m"), std::nullopt);
    EXPECT_EQ(ilsLineCourseDeg("ILS RW08L (111.50/IZFG) - 086° GP = 3.00°"), 86.0);
    EXPECT_EQ(ilsLineCourseDeg("ILS RW08L"), std::nullopt);
}

} // namespace
} // namespace orb
