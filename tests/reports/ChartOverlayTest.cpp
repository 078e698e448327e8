// The overlay of the briefing chart: notice, fleet legend boxes and the security level.
#include "reports/ChartOverlay.h"

#include "charts/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

constexpr double W = 5460;
constexpr double H = 5025;

// Starts with every fleet at 255, the red that gets no legend box, then sets the given labels to
// their colours. The first number of a pair is the index into fleetColours.
OverlayInputs withFleets(std::initializer_list<std::pair<std::size_t, int>> coloured) {
    OverlayInputs inputs;
    inputs.cycle = "2612";
    inputs.fleetColours.fill(255);
    for (const auto& [label, colour] : coloured) {
        inputs.fleetColours[label] = colour;
    }
    return inputs;
}

struct Box {
    double left;
    double right;
    int colour;
};

// Collects the legend rectangles and checks on the way what they share: mask mode and the band
// from H - 220 to H - 60, here 4805 to 4965. EXPECT is needed because ASSERT can't be used in a
// function that returns a value.
std::vector<Box> boxes(const RecordingCanvas& canvas) {
    std::vector<Box> out;
    for (const DrawnItem& rect : canvas.items(DrawnItem::Kind::Rect)) {
        EXPECT_EQ(rect.mode, DrawMode::Mask);
        EXPECT_EQ(rect.at.y, H - 220);
        EXPECT_EQ(rect.to.y, H - 60);
        out.push_back({rect.at.x, rect.to.x, rect.colour});
    }
    return out;
}

TEST(ChartOverlay, LegendBoxesTakeTheirPlaceInOrder) {
    struct Case {
        const char* name;
        OverlayInputs inputs;
        std::vector<double> lefts;
        std::vector<std::string> texts;
    };
    // Boxes follow the legend's own order and not the label index: label 3 (A320) comes before
    // label 2 (B773). B772 after B787 starts at 450, so it covers the last 50 units of the box
    // before it. Label 7 is red and leaves no gap, so A319 still starts at 0.
    const Case cases[] = {
        {"no usable status", withFleets({}), {}, {}},
        {"A320 and B773", withFleets({{3, 0xFF30FF}, {2, 65535}}), {0, 500}, {"A320", "B773"}},
        {"B787 then B772 overlaps", withFleets({{13, 0xC0C000}, {0, 65535}}), {0, 450}, {"B787", "B772"}},
        {"red takes no slot", withFleets({{7, 255}, {9, 65535}, {10, 65535}}), {0, 500}, {"A319", "A321"}},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas(W, H);
        drawChartOverlay(canvas, c.inputs);
        const std::vector<Box> drawn = boxes(canvas);
        // The loop below reads c.lefts with the indexes of the drawn boxes, so the sizes must
        // match before it runs.
        ASSERT_EQ(drawn.size(), c.lefts.size()) << c.name;
        std::vector<std::string> texts;
        for (const DrawnItem& text : canvas.items(DrawnItem::Kind::Text)) {
            // Size 8 picks out the legend labels. The notice is drawn at 4 and the security words
            // at 18.
            if (text.textStyle.sizePt == 8) {
                texts.push_back(text.text);
            }
        }
        EXPECT_EQ(texts, c.texts) << c.name;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].left, c.lefts[i]) << c.name;
            // Each box is 500 wide, even where the next one overlaps it.
            EXPECT_EQ(drawn[i].right, c.lefts[i] + 500) << c.name;
        }
    }
}

TEST(ChartOverlay, NoticeIsLighterOnTheCompanyNetwork) {
    for (const bool network : {false, true}) {
        // Without coloured fleets or a security level, the notice is the one text left on the
        // canvas, which the size check below relies on.
        OverlayInputs inputs = withFleets({});
        inputs.companyNetwork = network;
        RecordingCanvas canvas(W, H);
        drawChartOverlay(canvas, inputs);
        const auto texts = canvas.items(DrawnItem::Kind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "© Velanor - Cycle 2612");
        // Colours are in blue-green-red order, but equal components make these greys: F0 is closer
        // to white than E6.
        EXPECT_EQ(texts[0].textStyle.colour, network ? 0xF0F0F0 : 0xE6E6E6);
        EXPECT_EQ(texts[0].textStyle.sizePt, 4);
        EXPECT_EQ(texts[0].at.x, W - 2300);
        EXPECT_EQ(texts[0].at.y, H - 220);
    }
}

TEST(ChartOverlay, SecurityLevelRedBeatsOrange) {
    struct Case {
        bool red;
        bool orange;
        const char* word; // empty: no security text
        int colour;
    };
    // The last case sets both flags: red must win and the orange word must not be drawn as well.
    const Case cases[] = {{false, false, "", 0}, {false, true, "ORANGE", 0x80FF}, {true, false, "RED", 255},
                          {true, true, "RED", 255}};
    for (const Case& c : cases) {
        OverlayInputs inputs = withFleets({});
        inputs.securityRed = c.red;
        inputs.securityOrange = c.orange;
        RecordingCanvas canvas(W, H);
        drawChartOverlay(canvas, inputs);
        std::vector<std::string> large;
        for (const DrawnItem& text : canvas.items(DrawnItem::Kind::Text)) {
            if (text.textStyle.sizePt == 18) {
                large.push_back(text.text);
                EXPECT_EQ(text.textStyle.colour, c.colour);
            }
        }
        if (std::string(c.word).empty()) {
            EXPECT_TRUE(large.empty());
        } else {
            // Comparing the whole list checks the order of the three words and that no other text
            // has this size.
            EXPECT_EQ(large, (std::vector<std::string>{"SECURITY", "LEVEL", c.word}));
        }
    }
}

TEST(ChartOverlay, InputsComeFromTheStatusPanel) {
    StatusPanelView view = noStatusPanelView();
    // One fleet and the security level are changed from the empty view, so the checks can tell a
    // copied value from a default: label 0 must still be 255.
    view.fleets[3].backColour = 0xFF30FF;
    view.security = SecurityLevel::Orange;
    const OverlayInputs inputs = overlayInputs(view, "2613", true);
    EXPECT_EQ(inputs.fleetColours[3], 0xFF30FF);
    EXPECT_EQ(inputs.fleetColours[0], 255);
    EXPECT_TRUE(inputs.securityOrange);
    EXPECT_FALSE(inputs.securityRed);
    EXPECT_EQ(inputs.cycle, "2613");
}

} // namespace
} // namespace orb
