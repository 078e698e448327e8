#include "charts/MsaDiagram.h"

#include "charts/RecordingCanvas.h"
#include "support/MsaRecords.h"

#include <cmath>
#include <gtest/gtest.h>

namespace orb {
namespace {

using Kind = DrawnItem::Kind;
using test::msaRecord;

// The picture is 2910 x 2070 twips: centre (1085, 1035); rings of radius 2070 / 2.1, / 3.5, / 6.
constexpr double kOuterR = 2070 / 2.1;
constexpr double kMiddleR = 2070 / 3.5;
constexpr double kInnerR = 2070 / 6.0;
constexpr int kBlack = 0;
constexpr int kBlue = 0xFF0000;
constexpr int kRed = 0xFF;
constexpr int kWhite = 0xFFFFFF;

struct Drawn {
    RecordingCanvas canvas{kMsaDiagramWidthTw, kMsaDiagramHeightTw};
    MsaDiagramResult result;
};

Drawn draw(const std::vector<std::string>& sectors, bool magneticNorth = false,
           const std::string& variation = "1.0°E") {
    Drawn d;
    d.result = TraceMSA(d.canvas, ListeMSA(msaRecord("CGN", sectors)), magneticNorth, variation);
    return d;
}

std::vector<Kind> kinds(const RecordingCanvas& canvas) {
    std::vector<Kind> out;
    for (const DrawnItem& item : canvas.items()) {
        out.push_back(item.kind);
    }
    return out;
}

const DrawnItem* textAt(const RecordingCanvas& canvas, const std::string& text) {
    for (const DrawnItem& item : canvas.items()) {
        if (item.kind == Kind::Text && item.text == text) {
            return &item;
        }
    }
    return nullptr;
}

void expectPoint(PointTw p, double x, double y, const std::string& what) {
    EXPECT_NEAR(p.x, x, 0.01) << what;
    EXPECT_NEAR(p.y, y, 0.01) << what;
}

// Four sectors of 25 NM: the picture is cleared, then each sector from 4 down to 1 prints its
// radius, draws its arc, its two radials and the centre captions; the altitudes and the north
// caption come last.
TEST(MsaDiagram, FourQuadrantsOnTheOuterRingInDrawingOrder) {
    const Drawn d = draw({"00009002525", "09018002625", "18027002725", "27036002825"});
    std::vector<Kind> expected{Kind::Clear};
    for (int k = 0; k < 4; ++k) {
        expected.insert(expected.end(), {Kind::Text, Kind::Arc, Kind::Line, Kind::Line, Kind::Text, Kind::Text});
    }
    expected.insert(expected.end(), {Kind::Text, Kind::Text, Kind::Text, Kind::Text, Kind::Text});
    EXPECT_EQ(kinds(d.canvas), expected);
    EXPECT_EQ(d.canvas.items()[0].colour, kWhite);

    // Sector 4 (270-360) first, then 3, 2, 1: arcs over the reciprocal quadrant, counter-clockwise
    // on the screen from the to bound to the from bound.
    const std::vector<DrawnItem> arcs = d.canvas.items(Kind::Arc);
    ASSERT_EQ(arcs.size(), 4u);
    const double starts[] = {270, 0, 90, 180};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(arcs[i].startDeg, starts[i], 1e-9) << i;
        EXPECT_NEAR(arcs[i].endDeg, starts[i] + 90, 1e-9) << i;
        EXPECT_NEAR(arcs[i].radiusTw, kOuterR, 1e-9);
        EXPECT_EQ(arcs[i].colour, kBlack);
        expectPoint(arcs[i].at, 1085, 1035, "centre");
    }
    // The radials of 000-090 (the last pair) at bearings 180 and 270, both to the centre.
    const std::vector<DrawnItem> lines = d.canvas.items(Kind::Line);
    ASSERT_EQ(lines.size(), 8u);
    expectPoint(lines[6].at, 1085, 1035 + kOuterR, "bearing 180");
    expectPoint(lines[7].at, 1085 - kOuterR, 1035, "bearing 270");
    expectPoint(lines[6].to, 1085, 1035, "to the centre");
    EXPECT_EQ(lines[6].pen.widthPx, 1);

    const DrawnItem* radius = textAt(d.canvas, "25Nm");
    ASSERT_NE(radius, nullptr);
    expectPoint(radius->at, 2460, 50, "25Nm");
    EXPECT_EQ(radius->colour, kBlack);
    expectPoint(textAt(d.canvas, "Centré sur")->at, 2110, 700, "Centré sur");
    expectPoint(textAt(d.canvas, "CGN")->at, 2210, 900, "centre");
    // Sector 1's altitude in the south-west quadrant at 0.8 R, moved 100 right (left half).
    const DrawnItem* first = textAt(d.canvas, "2500");
    ASSERT_NE(first, nullptr);
    expectPoint(first->at, 402.3958, 1517.6042, "2500");
    EXPECT_EQ(first->colour, kBlack);
    // Altitudes in sector order 4..1, then "N Vrai" in magenta at the corner.
    const std::vector<DrawnItem> texts = d.canvas.items(Kind::Text);
    EXPECT_EQ(texts[texts.size() - 5].text, "2800");
    EXPECT_EQ(texts.back().text, "N Vrai");
    EXPECT_EQ(texts.back().colour, 0xFF00FF);
    expectPoint(texts.back().at, 0, 0, "north");
    EXPECT_EQ(d.result.centreCaption, "CGN");
}

// One sector per case, on the outer ring: its arc, whether it has radials, where its altitude goes.
TEST(MsaDiagram, SingleSectors) {
    struct Case {
        const char* name;
        std::string sector;
        bool magneticNorth;
        std::string variation;
        double startDeg, endDeg;
        std::size_t radials;
        std::string altitude;
        double altX, altY;
    };
    const double below = 1035 + 0.8 * kOuterR - 75; // the altitude under the centre
    const Case cases[] = {
        // The whole circle: equal ends, no radial, altitude below the centre.
        {"000-360", "00036002525", false, "", 270, 270, 0, "2500", 860, below},
        // Across north: reciprocals 090 and 270, arc and altitude on the southern side.
        {"270-090", "27009002525", false, "", 180, 360, 2, "2500", 860, below},
        // 10 000 ft and more: 50 twips further left.
        {"10000 ft", "00036010025", false, "", 270, 270, 0, "10000", 810, below},
        {"9900 ft", "00036009925", false, "", 270, 270, 0, "9900", 860, below},
        // 10° W with the magnetic north: bearings turned 10° anticlockwise before the reciprocal.
        {"10°W", "00009002525", true, "10°W", 190, 280, 2, "2500", 1085 + 0.8 * kOuterR * std::cos(125 * M_PI / 180) + 100 - 225,
         1035 + 0.8 * kOuterR * std::sin(125 * M_PI / 180) - 75},
        {"10°W true north", "00009002525", false, "10°W", 180, 270, 2, "2500", 402.3958, 1517.6042},
        {"1,5°E", "00009002525", true, "1,5°E", 178.5, 268.5, 2, "2500",
         1085 + 0.8 * kOuterR * std::cos(136.5 * M_PI / 180) + 100 - 225,
         1035 + 0.8 * kOuterR * std::sin(136.5 * M_PI / 180) - 75},
        // No number before a "°", or no "°": no variation.
        {"no degree sign", "00009002525", true, "10W", 180, 270, 2, "2500", 402.3958, 1517.6042},
        {"no number", "00009002525", true, "°W", 180, 270, 2, "2500", 402.3958, 1517.6042},
    };
    for (const Case& c : cases) {
        const Drawn d = draw({c.sector}, c.magneticNorth, c.variation);
        const std::vector<DrawnItem> arcs = d.canvas.items(Kind::Arc);
        ASSERT_EQ(arcs.size(), 1u) << c.name;
        EXPECT_NEAR(arcs[0].startDeg, c.startDeg, 1e-9) << c.name;
        EXPECT_NEAR(arcs[0].endDeg, c.endDeg, 1e-9) << c.name;
        EXPECT_EQ(d.canvas.items(Kind::Line).size(), c.radials) << c.name;
        const DrawnItem* altitude = textAt(d.canvas, c.altitude);
        ASSERT_NE(altitude, nullptr) << c.name;
        expectPoint(altitude->at, c.altX, c.altY, c.name);
        const DrawnItem north = d.canvas.items(Kind::Text).back();
        EXPECT_EQ(north.text, c.magneticNorth ? "N Mag" : "N Vrai") << c.name;
        EXPECT_EQ(north.colour, c.magneticNorth ? kBlue : 0xFF00FF) << c.name;
    }
}

// Two radii: the 25 NM sectors on the black outer ring, the 10 NM sector on the blue middle ring
// over a white disc drawn once, when its first sector is drawn (after the outer sectors 3 and 2).
TEST(MsaDiagram, TwoAndThreeRadii) {
    const Drawn two = draw({"00009002510", "09018002625", "18036002725"});
    const std::vector<DrawnItem> discs = two.canvas.items(Kind::Circle);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_NEAR(discs[0].radiusTw, kMiddleR, 1e-9);
    EXPECT_EQ(discs[0].colour, kWhite);
    EXPECT_EQ(discs[0].pen.colour, kWhite);
    const std::vector<DrawnItem> arcs = two.canvas.items(Kind::Arc);
    ASSERT_EQ(arcs.size(), 3u);
    EXPECT_EQ(arcs[1].colour, kBlack);
    EXPECT_EQ(arcs[2].colour, kBlue);
    EXPECT_NEAR(arcs[2].radiusTw, kMiddleR, 1e-9);
    // The disc lies after the outer sectors' radials and before the middle sector's arc.
    const std::vector<Kind> order = kinds(two.canvas);
    const auto at = [&](Kind kind, int nth) {
        int seen = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (order[i] == kind && seen++ == nth) {
                return i;
            }
        }
        return order.size();
    };
    EXPECT_GT(at(Kind::Circle, 0), at(Kind::Line, 3));
    EXPECT_LT(at(Kind::Circle, 0), at(Kind::Arc, 2));
    expectPoint(textAt(two.canvas, "25Nm")->at, 2460, 50, "25Nm");
    expectPoint(textAt(two.canvas, "10Nm")->at, 2460, 250, "10Nm");
    EXPECT_EQ(textAt(two.canvas, "10Nm")->colour, kBlue);
    const DrawnItem* middle = textAt(two.canvas, "2500");
    expectPoint(middle->at, 709.0781, 1165.9219, "middle altitude at 0.6 R, 120 up");
    EXPECT_EQ(middle->colour, kBlue);

    // Three radii: the first one is the red inner ring.
    const Drawn three = draw({"00036002505", "00036002610", "00036002725"});
    ASSERT_EQ(three.canvas.items(Kind::Circle).size(), 2u);
    EXPECT_NEAR(three.canvas.items(Kind::Circle)[1].radiusTw, kInnerR, 1e-9);
    EXPECT_EQ(three.canvas.items(Kind::Arc)[2].colour, kRed);
    expectPoint(textAt(three.canvas, "05Nm")->at, 2460, 500, "05Nm");
    const DrawnItem* inner = textAt(three.canvas, "2500");
    expectPoint(inner->at, 860, 1035 + 0.8 * kInnerR - 270, "inner altitude");
    EXPECT_EQ(inner->colour, kRed);
}

// A fourth distinct radius has no ring: its sector is not drawn, the others are.
TEST(MsaDiagram, AFourthRadiusIsNotDrawn) {
    const Drawn d = draw({"00009002505", "09018002610", "18027002715", "27036002825"});
    EXPECT_EQ(d.canvas.items(Kind::Arc).size(), 3u);
    EXPECT_EQ(d.canvas.items(Kind::Line).size(), 6u);
    EXPECT_EQ(textAt(d.canvas, "2500"), nullptr);
    EXPECT_EQ(textAt(d.canvas, "05Nm"), nullptr);
    EXPECT_NE(textAt(d.canvas, "2600"), nullptr);
}

// An undefined sector ("999") is not drawn: no ring for its radius, no "99900", and the real
// sector keeps the outer ring with its altitude whole.
TEST(MsaDiagram, AnUndefinedSectorIsNotDrawn) {
    const Drawn d = draw({"00036099910", "00036003525"});
    EXPECT_EQ(d.canvas.items(Kind::Arc).size(), 1u);
    EXPECT_EQ(textAt(d.canvas, "99900"), nullptr);
    EXPECT_EQ(textAt(d.canvas, "10Nm"), nullptr);
    ASSERT_NE(textAt(d.canvas, "3500"), nullptr);
    EXPECT_EQ(textAt(d.canvas, "3500")->colour, kBlack);
    EXPECT_NE(textAt(d.canvas, "25Nm"), nullptr);
}

// An entry whose sectors are all undefined draws no sector but names its centre: the label does
// not keep the centre of the entry drawn before.
TEST(MsaDiagram, AnEntryWithoutDefinedSectorNamesItsCentre) {
    const Drawn d = draw({"00036099925", "09018099910"});
    EXPECT_EQ(kinds(d.canvas), (std::vector<Kind>{Kind::Clear, Kind::Text}));
    ASSERT_TRUE(d.result.centreCaption.has_value());
    EXPECT_EQ(*d.result.centreCaption, "CGN");
}

// Without an MSA the picture is cleared and shows only its north caption; the centre label keeps
// its caption.
TEST(MsaDiagram, WithoutSectorsOnlyTheNorthCaption) {
    Drawn d;
    d.result = TraceMSA(d.canvas, ListeMSA(""), true, "2°E");
    EXPECT_EQ(kinds(d.canvas), (std::vector<Kind>{Kind::Clear, Kind::Text}));
    EXPECT_EQ(d.canvas.items(Kind::Text)[0].text, "N Mag");
    EXPECT_EQ(d.canvas.items(Kind::Text)[0].colour, kBlue);
    EXPECT_FALSE(d.result.centreCaption.has_value());
}

} // namespace
} // namespace orb
