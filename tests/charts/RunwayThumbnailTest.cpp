/*
 * Draws runway thumbnails on a canvas that records the items, then looks them up by position,
 * kind, colour and size. Plain runway figures become record text, the record text becomes an
 * AerodromeDisplay, and TraceVignette draws that display with the options and status view of the
 * test. Some tests change the display before drawing, to set captions, approach lines or header
 * texts directly. The coordinates are exact expectations in the canvas's units, so moving a
 * column, row or box in the drawing code means changing the numbers here. The band tests add the
 * status boxes along the bottom edge.
 */
#include "charts/RunwayThumbnail.h"

#include "ChartTestRecords.h"
#include "charts/RecordingCanvas.h"
#include "charts/ThumbnailLegend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace orb {
namespace {

using Kind = DrawnItem::Kind;
using charttest::recordText;
using charttest::Runway;
using charttest::runwayLine;

constexpr double kW = kVignetteWidthTw;
constexpr double kH = kVignetteHeightTw;

// Keeps the canvas and the result of one drawing together. textAt returns a pointer into the
// canvas, so the Drawn has to outlive it: tests hold it in a local before they look at an item.
struct Drawn {
    RecordingCanvas canvas{kW, kH};
    ThumbnailResult result;

    // The text drawn at (x, y), or nullptr.
    const DrawnItem* textAt(double x, double y) const {
        for (const DrawnItem& item : canvas.items()) {
            // Half a unit of tolerance absorbs rounding in computed positions. If two texts share
            // a position, the one recorded first is found.
            if (item.kind == Kind::Text && std::abs(item.at.x - x) < 0.5 && std::abs(item.at.y - y) < 0.5) {
                return &item;
            }
        }
        return nullptr;
    }
    std::string textAtOrEmpty(double x, double y) const {
        const DrawnItem* item = textAt(x, y);
        return item ? item->text : std::string("<none>");
    }
    std::vector<DrawnItem> rects() const { return canvas.items(Kind::Rect); }
};

Drawn draw(const AerodromeDisplay& display, const ThumbnailOptions& options = {},
           const StatusPanelView& status = noStatusPanelView()) {
    Drawn d;
    d.result = TraceVignette(d.canvas, display, options, status, nullptr);
    return d;
}

// Builds the display through the record text, so runway figures pass through the record reader
// before they are drawn. The default code LFXX falls in the European zone, where the 1200 m limit
// applies.
AerodromeDisplay displayWith(const std::vector<Runway>& runways, const std::string& icao = "LFXX",
                             const std::string& variation = "1.0°W") {
    std::vector<std::string> lines;
    for (const Runway& r : runways) {
        lines.push_back(runwayLine(r));
    }
    return charttest::displayOf(recordText({49, 2}, variation, lines, icao));
}

// The search is case-sensitive and accepts part of a prefix. An empty text is found in any string,
// so a code without a prefix counts as European.
TEST(RunwayThumbnail, ZoneEuropeIsASubstringSearchOfThePrefixList) {
    EXPECT_TRUE(ZoneEurope("LF"));
    EXPECT_TRUE(ZoneEurope("EG"));
    EXPECT_FALSE(ZoneEurope("KJ"));
    EXPECT_FALSE(ZoneEurope("lf"));
    EXPECT_TRUE(ZoneEurope("E"));
    EXPECT_TRUE(ZoneEurope(""));
    EXPECT_TRUE(ZoneEurope("F|")); // spans two entries: the list is searched as one text
}

TEST(RunwayThumbnail, AerodromeWithoutRunway) {
    const Drawn d = draw(displayWith({}));
    const DrawnItem* message = d.textAt(1000, kH / 2);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text, "Pas de piste publiée");
    EXPECT_EQ(message->colour, 0);
    // Both lines are expected, in this order: first that there is no runway at all, then that none
    // is adequate.
    EXPECT_EQ(d.result.logLines, (std::vector<std::string>{"LFXX pas de piste", "LFXX Pas de piste adéquate"}));
    // The title is drawn all the same: the code bold, the name beside it, dark blue, size 12.
    const DrawnItem* code = d.textAt(10, 0);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->text, "LFXX");
    EXPECT_TRUE(code->textStyle.bold);
    EXPECT_EQ(code->colour, 0xC00000);
    EXPECT_EQ(code->textStyle.sizePt, 12);
    const DrawnItem* name = d.textAt(900, 0);
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->textStyle.bold);
    EXPECT_EQ(name->colour, 0xC00000);
    // No reference point mark on a thumbnail.
    for (const DrawnItem& circle : d.canvas.items(Kind::Circle)) {
        // Colours carry blue in the high byte and red in the low byte: 255 is pure red, while the
        // title's 0xC00000 is dark blue.
        EXPECT_NE(circle.colour, 255);
    }
}

TEST(RunwayThumbnail, ThumbnailSettingsOfTheRunwayPass) {
    const Drawn d = draw(displayWith({Runway("09", {49, 2}, 90, 3000, 45), Runway("27", {49, 2.04}, 270, 3000, 30)}));
    std::vector<int> widths;
    for (const DrawnItem& line : d.canvas.items(Kind::Line)) {
        widths.push_back(line.pen.widthPx);
    }
    // 45 / 6 = 7.5 gives 8 (halves to even), 30 / 6 gives 5.
    EXPECT_NE(std::find(widths.begin(), widths.end(), 8), widths.end());
    EXPECT_NE(std::find(widths.begin(), widths.end(), 5), widths.end());
    int discs = 0;
    for (const DrawnItem& circle : d.canvas.items(Kind::Circle)) {
        // 65535 is 0x00FFFF, full red and green, hence yellow. The colour picks the discs out from
        // any other circles, and two are expected for the two runways.
        if (circle.colour == 65535) {
            EXPECT_EQ(circle.radiusTw, 80);
            ++discs;
        }
    }
    EXPECT_EQ(discs, 2);
    EXPECT_TRUE(d.result.chart.pisteToolTips.empty());
}

// The length must exceed the limit, 1500 m for KJ and 1200 m for LF, so 1500 and 1200 themselves
// fail while 1501 and 1201 pass. The width limit is inclusive: 30 m passes and 29 m does not.
TEST(RunwayThumbnail, RunwayLinesNeedTheLandingDistanceAndWidthOfTheZone) {
    struct Case {
        const char* icao;
        int lengthM;
        int widthM;
        bool printed;
    };
    const Case cases[] = {
        {"KJXX", 1500, 45, false}, {"KJXX", 1501, 45, true}, {"LFXX", 1200, 45, false},
        {"LFXX", 1201, 45, true},  {"LFXX", 3000, 30, true}, {"LFXX", 3000, 29, false},
    };
    for (const Case& c : cases) {
        const Drawn d = draw(displayWith({Runway("09", {49, 2}, 90, c.lengthM, c.widthM)}, c.icao));
        EXPECT_EQ(d.textAt(0, 200) != nullptr, c.printed) << c.icao << " " << c.lengthM << "x" << c.widthM;
        // The empty check has to come first, because back() on an empty vector is undefined. With
        // a single runway, a refused one leaves the "adéquate" message as the last log line.
        const bool logged = !d.result.logLines.empty() &&
                            d.result.logLines.back() == std::string(c.icao) + " Pas de piste adéquate";
        EXPECT_EQ(logged, !c.printed) << c.icao << " " << c.lengthM;
    }
}

TEST(RunwayThumbnail, RunwayLineFields) {
    // 984 ft of displaced threshold count as 299 m: 3600 - 299 = 3301.
    AerodromeDisplay display = displayWith({Runway("09L", {49, 2}, 90, 3600, 45, "", 984),
                                            Runway("27R", {49, 2.05}, 270, 3600, 45),
                                            Runway("04", {49, 2.1}, 40, 1000, 45),
                                            Runway("22", {49, 2.12}, 220, 2500, 45)});
    // Two-character designators as the aerodrome file writes them, one blank before the length.
    display.runwayLabels[2].caption = "RW04 1000m X 45m [040°]";
    display.runwayLabels[3].caption = "RW22 2500m X 45m [220°]";
    // Approach lines are matched to runways by designator, padded with a blank to three
    // characters. RW09L lists ILS and VOR, but only ILS is printed.
    display.approachTypes.lines = {"RW09L: ILS VOR ", "RW27R: VOR ", "RW04 : VOR ", "RW22 : "};
    const Drawn d = draw(display);
    // A line has three columns: designator at 0, length and width at 300, approach and landing
    // distance at 870. Lines are 300 apart, starting at 200.
    EXPECT_EQ(d.textAtOrEmpty(0, 200), "09L");
    EXPECT_EQ(d.textAtOrEmpty(300, 200), "3600x45");
    EXPECT_EQ(d.textAtOrEmpty(870, 200), ": ILS (LDA 3301m)");
    const DrawnItem* size = d.textAt(300, 200);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->textStyle.sizePt, 7);
    // Without displaced threshold no landing distance; the short runway leaves no gap.
    EXPECT_EQ(d.textAtOrEmpty(870, 500), ": VOR");
    // RW04 is only 1000 m long and takes no row, so RW22, fourth in the list, lands on the third
    // row: 200 + 2 * 300 = 800. The fourth row at 1100 stays empty.
    EXPECT_EQ(d.textAtOrEmpty(0, 800), "22");
    EXPECT_EQ(d.textAtOrEmpty(300, 800), "2500x45");
    EXPECT_EQ(d.textAtOrEmpty(870, 800), ": ---"); // an approach line without approach types
    EXPECT_EQ(d.textAt(0, 1100), nullptr);
}

// A runway whose figures cannot be right is neither printed nor judged. RW09L exceeds the 20000 m
// limit. RW27R has a threshold of 9843 ft, 9843 * 0.3048 = 3000.1, taken as 3000 m, which equals
// its length and so leaves no landing distance.
TEST(RunwayThumbnail, ARunwayWithFiguresNoRunwayHasGetsNoLineAndIsLogged) {
    const Drawn d = draw(displayWith({Runway("09L", {49, 2}, 90, 99999999, 99999, "", 99999999),
                                      Runway("27R", {49, 2.04}, 270, 3000, 45, "", 9843),
                                      Runway("18L", {49, 2.02}, 180, 3000, 45)}));
    // Refused runways use up no row: 18L is third in the list but is printed on the first.
    EXPECT_EQ(d.textAtOrEmpty(0, 200), "18L");
    EXPECT_EQ(d.textAtOrEmpty(300, 200), "3000x45");
    EXPECT_EQ(d.textAt(0, 500), nullptr);
    for (const DrawnItem& item : d.canvas.items(Kind::Text)) {
        EXPECT_EQ(item.text.find("LDA"), std::string::npos) << item.text;
    }
    // One message for each refused runway, in list order. The "adéquate" message is absent because
    // 18L qualifies.
    EXPECT_EQ(d.result.logLines,
              (std::vector<std::string>{"LFXX RW09L : longueur 99999999 m hors limites (0 à 20000 m) : piste non jugée",
                                        "LFXX RW27R : seuil décalé de 9843 ft (3000 m) pas inférieur à la longueur de "
                                        "3000 m : piste non jugée"}));
}

TEST(RunwayThumbnail, AWidthOfMoreThanThreeCharactersMovesTheMinimaColumn) {
    AerodromeDisplay display = displayWith({Runway("09", {49, 2}, 90, 3000, 45)});
    // The printed size comes from the label caption, since the runway was built with 45 and the
    // caption alone says 45.7. The fourth character of the width pushes the next column from 870
    // to 960.
    display.runwayLabels[0].caption = "RW09 3000m X 45.7m [090°]";
    const Drawn d = draw(display);
    EXPECT_EQ(d.textAtOrEmpty(300, 200), "3000x45.7");
    EXPECT_EQ(d.textAtOrEmpty(960, 200), ": ---");
}

TEST(RunwayThumbnail, AnEmptyLabelGetsNoLineWhateverTheRunwayBefore) {
    AerodromeDisplay display = displayWith({Runway("09", {49, 2}, 90, 3000, 45), Runway("27", {49, 2.04}, 270, 3000, 45)});
    // The second runway would qualify by its figures. With its caption empty it must get no line,
    // and must not repeat the figures read for the first one.
    display.runwayLabels[1].caption.clear();
    const Drawn d = draw(display);
    EXPECT_NE(d.textAt(0, 200), nullptr);
    EXPECT_EQ(d.textAt(0, 500), nullptr);
}

TEST(RunwayThumbnail, HeaderTextsAreRightAlignedByEstimatedWidths) {
    struct Case {
        const char* variation;
        const char* printed;
    };
    // A variation with a decimal comma is rounded to whole degrees, 1,5 to 2 and 0,4 to 0. One
    // with a point, or already whole, is printed unchanged.
    const Case cases[] = {{"1,5°W", "2°W"}, {"0,4°E", "0°E"}, {"2°W", "2°W"}, {"1.0°W", "1.0°W"}};
    for (const Case& c : cases) {
        AerodromeDisplay display = displayWith({}, "LFXX", c.variation);
        display.header.variationText = c.variation;
        display.header.elevationText = "392'";
        display.highestMsaFt = 6200;
        display.highestMsaCentre = "PGS";
        const Drawn d = draw(display);
        const std::string printed = c.printed;
        // Counts characters, not bytes: the degree sign takes two bytes in UTF-8, so one is taken
        // off. "2°W" has 4 bytes and 3 characters, which puts it at kW - 5 * 130, two widths of
        // margin included.
        const std::size_t n = printed.size() - (printed.find("°") != std::string::npos ? 1 : 0);
        EXPECT_EQ(d.textAtOrEmpty(kW - (n + 2) * 130.0, 250), printed) << c.variation;
        EXPECT_EQ(d.textAtOrEmpty(kW - 6 * 130.0, 0), "392 Ft");
        // The text has 16 characters, and two more widths of margin give 18, at 80 each. The
        // elevation above has 6 characters and no margin.
        EXPECT_EQ(d.textAtOrEmpty(kW - 18 * 80.0, 550), "MSA: 6200' (PGS)");
        EXPECT_EQ(d.textAt(kW - 1000, 780), nullptr); // no cycle legend out of a batch
    }
}

TEST(RunwayThumbnail, BatchSketchesCarryTheCycleInLightGrey) {
    ThumbnailOptions options;
    options.batchSketch = true;
    options.cycle = "2013";
    const Drawn d = draw(displayWith({}), options);
    // The same position is expected to be empty in the header test, where batchSketch is not set.
    const DrawnItem* cycle = d.textAt(kW - 1000, 780);
    ASSERT_NE(cycle, nullptr);
    EXPECT_EQ(cycle->text, "Cycle:2013");
    EXPECT_EQ(cycle->colour, 0xC8C8C8);
}

// Starts from the view without a record and fills it so that each box of the band has something to
// show. Fleet types left at their initial colour would be left out.
StatusPanelView fullStatus() {
    StatusPanelView view = noStatusPanelView();
    for (StatusLabel& label : view.fleets) {
        label.backColour = statuscolour::kAdequate;
    }
    view.etops = {true, statuscolour::kGreen};
    view.oxygen.shown = true;
    view.reco = {true, statuscolour::kOrange};
    view.infrastructure = "Infra:3";
    view.ppvColour = statuscolour::kTeal;
    view.reconnaissance = "Reco:B";
    return view;
}

// Ten fleet boxes come first, six of 400 and four of 450, ending at 4200. Etops adds 500 and O2
// 350, so the band ends at 5050. The k mentioned below agrees with that end divided by 500: 5050 /
// 500 = 10.1.
TEST(RunwayThumbnailBand, FullBandLaysTheBoxesEndToEndAndTheRecoAboveIt) {
    ThumbnailOptions options;
    options.companyInfo = true;
    const Drawn d = draw(displayWith({}), options, fullStatus());
    const std::vector<DrawnItem> rects = d.rects();
    const std::vector<std::pair<double, double>> spans = {
        {0, 400},     {400, 800},   {800, 1200},  {1200, 1600}, {1600, 2000}, {2000, 2400},
        {2400, 2850}, {2850, 3300}, {3300, 3750}, {3750, 4200}, {4200, 4700}, {4700, 5050}};
    // The band boxes are recorded first, then infrastructure at index 12 and reconnaissance at 13.
    // The assertion stops the test before those indices are used on a shorter list.
    ASSERT_EQ(rects.size(), spans.size() + 2); // the infrastructure and reconnaissance boxes
    for (std::size_t i = 0; i < spans.size(); ++i) {
        EXPECT_NEAR(rects[i].at.x, spans[i].first, 1e-6) << i;
        EXPECT_NEAR(rects[i].to.x, spans[i].second, 1e-6) << i;
        EXPECT_EQ(rects[i].at.y, kH - 260);
        EXPECT_EQ(rects[i].to.y, kH - 60);
        EXPECT_EQ(rects[i].mode, DrawMode::Mask);
    }
    EXPECT_EQ(d.textAtOrEmpty(10, kH - 250), "A318");
    EXPECT_EQ(d.textAtOrEmpty(4200 + 50, kH - 250), "Etops");
    const DrawnItem* oxygen = d.textAt(4700 + 50, kH - 250);
    ASSERT_NE(oxygen, nullptr);
    EXPECT_EQ(oxygen->colour, 0xFFFFFF);
    // The legend writes its marks as the band does: O2 in white, the others in black.
    RecordingCanvas legend{kW, kH};
    drawThumbnailLegend(legend);
    std::map<std::string, int> legendColours;
    for (const DrawnItem& t : legend.items(Kind::Text)) {
        legendColours[t.text] = t.colour;
    }
    EXPECT_EQ(legendColours["O2"], 0xFFFFFF);
    EXPECT_EQ(legendColours["Etops"], chartcolour::kBlack);
    // Infrastructure: 500 twips in the PPV colour, caption above the band.
    EXPECT_EQ(rects[12].at.x, 0);
    EXPECT_EQ(rects[12].to.x, 500);
    EXPECT_EQ(rects[12].at.y, kH - 460);
    EXPECT_EQ(rects[12].colour, statuscolour::kTeal);
    EXPECT_EQ(d.textAtOrEmpty(15, kH - 460), "Infra:3");
    // k is 10.1: the reconnaissance box goes right of the infrastructure box.
    EXPECT_EQ(rects[13].at.x, 500);
    EXPECT_EQ(rects[13].to.x, 1200);
    EXPECT_EQ(rects[13].at.y, kH - 460);
    EXPECT_EQ(rects[13].to.y, kH - 250);
    EXPECT_EQ(d.textAtOrEmpty(550, kH - 460), "Reco:B");
}

TEST(RunwayThumbnailBand, RedTypesAreLeftOutAndTheOthersCloseUp) {
    ThumbnailOptions options;
    options.companyInfo = true;
    StatusPanelView status = noStatusPanelView();
    // The index in fleets is not the drawing order: A319 at index 9 is drawn before B772 at index
    // 0.
    status.fleets[9].backColour = statuscolour::kYellow; // A319
    status.fleets[0].backColour = statuscolour::kTeal;   // B772
    status.reco = {true, statuscolour::kOrange};
    status.reconnaissance = "Reco:C";
    const Drawn d = draw(displayWith({}), options, status);
    const std::vector<DrawnItem> rects = d.rects();
    ASSERT_EQ(rects.size(), 4u);
    EXPECT_EQ(rects[0].colour, statuscolour::kYellow);
    EXPECT_EQ(rects[0].to.x, 400);
    EXPECT_NEAR(rects[1].at.x, 400, 1e-6);
    EXPECT_NEAR(rects[1].to.x, 850, 1e-6);
    EXPECT_EQ(d.textAtOrEmpty(410, kH - 250), "B772");
    // Without a record the infrastructure box is 650 twips of red reading "Inconnu".
    EXPECT_EQ(rects[2].to.x, 650);
    EXPECT_EQ(rects[2].colour, statuscolour::kRed);
    // k is 1.7: the reconnaissance box follows in the band.
    EXPECT_NEAR(rects[3].at.x, 850, 1e-6);
    // In the band this box is 600 wide, against 700 when it sits above the band. Here k agrees
    // with 850 / 500 = 1.7.
    EXPECT_NEAR(rects[3].to.x, 1450, 1e-6);
    EXPECT_EQ(d.textAtOrEmpty(900, kH - 250), "Reco:C");
}

TEST(RunwayThumbnailBand, WithoutStatusRecordOnlyTheRedUnknownBox) {
    ThumbnailOptions options;
    options.companyInfo = true;
    const Drawn d = draw(displayWith({}), options);
    const std::vector<DrawnItem> rects = d.rects();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].colour, 255);
    EXPECT_EQ(d.textAtOrEmpty(15, kH - 460), "Inconnu");

    options.companyInfo = false; // no band at all
    EXPECT_TRUE(draw(displayWith({}), options).rects().empty());
}

// With fmsRows the band shows the FMS labels instead of the fleet types. Index 0 is B772 and index
// 6 is B787, while index 4 gets no box, so two boxes and the infrastructure box make three. A teal
// B787 is painted green and the result reports it; a yellow one keeps its colour.
TEST(RunwayThumbnailBand, FmsRowsAndTheRecolouredB787) {
    ThumbnailOptions options;
    options.companyInfo = true;
    options.fmsRows = true;
    StatusPanelView status = noStatusPanelView();
    status.fms[0].backColour = statuscolour::kYellow;
    status.fms[6].backColour = statuscolour::kTeal;
    status.fms[4].backColour = statuscolour::kYellow; // no box for LabFMS(4)
    const Drawn d = draw(displayWith({}), options, status);
    const std::vector<DrawnItem> rects = d.rects();
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(d.textAtOrEmpty(50, kH - 250), "B772");
    EXPECT_EQ(rects[1].colour, statuscolour::kGreen);
    EXPECT_EQ(d.textAtOrEmpty(450, kH - 250), "B787");
    EXPECT_TRUE(d.result.fms787Recoloured);

    status.fms[6].backColour = statuscolour::kYellow;
    EXPECT_FALSE(draw(displayWith({}), options, status).result.fms787Recoloured);
}

TEST(RunwayThumbnailBand, SecurityMarkWithOrWithoutTheBand) {
    struct Case {
        SecurityLevel level;
        bool onRedList;
        const char* text;
        int colour;
    };
    // A code listed both ways shows both icons; red wins on the thumbnail.
    for (const Case& c : {Case{SecurityLevel::Red, true, "   RED", 255}, Case{SecurityLevel::Orange, false, "ORANGE", 0x80FF},
                          Case{SecurityLevel::Orange, true, "   RED", 255}}) {
        StatusPanelView status = noStatusPanelView();
        status.security = c.level;
        status.onRedList = c.onRedList;
        const Drawn d = draw(displayWith({}), {}, status);
        EXPECT_EQ(d.textAtOrEmpty(3300, 5000), "SECURITY");
        EXPECT_EQ(d.textAtOrEmpty(3600, 5300), "LEVEL");
        const DrawnItem* level = d.textAt(3400, 5600);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->text, c.text);
        EXPECT_EQ(level->colour, c.colour);
        EXPECT_EQ(level->textStyle.sizePt, 18);
    }
    // Without a security level even the heading is left out.
    EXPECT_EQ(draw(displayWith({})).textAt(3300, 5000), nullptr);
}

} // namespace
} // namespace orb
