// The runway chart of every aerodrome of the world sample, drawn on the recording canvas.
#include "charts/RecordingCanvas.h"
#include "charts/RunwayChart.h"
#include "charts/RunwayChartLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace orb {
namespace {

const std::filesystem::path kSample = ORBELINS_SAMPLE_DIR;

class RunwayChartWorld : public ::testing::Test {
  protected:
    // GoogleTest runs this once before the suite's first test, so the sample is loaded once and
    // both tests read the same two indexes. A test that changed them would affect the one after
    // it.
    static void SetUpTestSuite() {
        world_ = new AerodromeIndex(AerodromeIndex::load(kSample / "APT2612.txt"));
        navaids_ = new NavaidIndex(NavaidIndex::load(kSample / "Navaids2612.txt"));
    }
    static void TearDownTestSuite() {
        delete world_;
        delete navaids_;
    }
    // Dereferences both static indexes, so it works only between SetUpTestSuite and
    // TearDownTestSuite. The fixed local time keeps the result from depending on when the tests
    // run.
    static AerodromeDisplay show(const AerodromeRecord& record) {
        DisplayInputs in;
        in.showNavaids = 1;
        in.now = makeLocalDateTime(2026, 7, 15, 12, 0);
        return computeDisplay(record, *world_, *navaids_, in);
    }
    static AerodromeIndex* world_;
    static NavaidIndex* navaids_;
};
AerodromeIndex* RunwayChartWorld::world_ = nullptr;
NavaidIndex* RunwayChartWorld::navaids_ = nullptr;

// Every runway's line ends on the threshold of its reciprocal, found by designator.
TEST_F(RunwayChartWorld, ReciprocalsOfTheBigAerodromes) {
    // Each pair is listed once, because the loop checks it in both directions.
    const std::map<std::string, std::vector<std::pair<std::string, std::string>>> pairs = {
        {"LFPG", {{"09L", "27R"}, {"09R", "27L"}, {"08L", "26R"}, {"08R", "26L"}}},
        {"EGLL", {{"09L", "27R"}, {"09R", "27L"}}},
        {"LFPO", {{"02", "20"}, {"06", "24"}, {"07", "25"}}},
        {"KORD", {{"09C", "27C"}, {"10C", "28C"}, {"04R", "22L"}}},
    };
    for (const auto& [icao, expected] : pairs) {
        const AerodromeRecord* record = world_->find(icao);
        ASSERT_NE(record, nullptr) << icao;
        const ChartLayout layout = layOutChart(show(*record), {}, {});
        std::map<std::string, const ChartRunway*> byDesignator;
        for (const ChartRunway& r : layout.runways) {
            // Drops the last character of the text so that the key matches a bare designator such
            // as "09L". The stored pointer refers into layout.runways, which must stay unchanged
            // while the map is in use.
            byDesignator[r.designatorText.substr(0, r.designatorText.size() - 1)] = &r;
        }
        for (const auto& [a, b] : expected) {
            // Must come before operator[], which would insert a null pointer for a missing
            // designator that the next lines would dereference.
            ASSERT_TRUE(byDesignator.count(a) && byDesignator.count(b)) << icao << " " << a << " " << b;
            const ChartRunway& first = *byDesignator[a];
            const ChartRunway& second = *byDesignator[b];
            ASSERT_TRUE(first.farEnd && second.farEnd) << icao << " " << a;
            // Exact equality is intended: the far end has to carry the other threshold's own
            // coordinates, as a point computed from length and bearing could differ by rounding.
            EXPECT_EQ(first.farEnd->latDeg, second.threshold.latDeg) << icao << " " << a;
            EXPECT_EQ(first.farEnd->lonDeg, second.threshold.lonDeg) << icao << " " << a;
            EXPECT_EQ(second.farEnd->latDeg, first.threshold.latDeg) << icao << " " << b;
            EXPECT_EQ(second.farEnd->lonDeg, first.threshold.lonDeg) << icao << " " << b;
        }
    }
}

// At the start-up zoom every threshold and the reference point lie inside the picture, every
// coordinate is a number, and the navaid list holds only navaids drawn.
TEST_F(RunwayChartWorld, EveryChartFitsItsPicture) {
    // The navaid flag is needed twice: here for TraceCarte, and in show() for computeDisplay,
    // which takes its own inputs.
    ChartOptions options;
    options.showNavaids = 1;
    std::size_t charts = 0;
    for (const AerodromeRecord& record : world_->records()) {
        const AerodromeDisplay display = show(record);
        RecordingCanvas canvas(kCarteWidthTw, kCarteHeightTw);
        const ChartResult result = TraceCarte(canvas, display, options);
        const std::string& icao = display.header.icao;
        for (const DrawnItem& item : canvas.items()) {
            ASSERT_TRUE(std::isfinite(item.at.x) && std::isfinite(item.at.y) && std::isfinite(item.to.x) &&
                        std::isfinite(item.to.y))
                << icao;
            // Marks are recognised by radius and colour together, so other shapes may reach
            // outside the picture without failing the test.
            const bool mark = item.kind == DrawnItem::Kind::Circle &&
                              (item.radiusTw == 90 || item.radiusTw == 120) &&
                              (item.colour == 65535 || item.colour == 255);
            if (mark) {
                // Drawn points are shifted 50 twips left.
                EXPECT_GT(item.at.x, -50) << icao;
                // Both x bounds move with the shift while the y bounds do not. A mark at unshifted
                // x = 0 is drawn at -50 and fails, since the comparisons are strict.
                EXPECT_LT(item.at.x, kCarteWidthTw - 50) << icao;
                EXPECT_GT(item.at.y, 0) << icao;
                EXPECT_LT(item.at.y, kCarteHeightTw) << icao;
            }
        }
        // An upper limit of two lines per navaid, whereas the tooltips below must match the runway
        // labels one for one.
        EXPECT_LE(result.navaidLines.size(), 2 * display.navaids.size()) << icao;
        EXPECT_EQ(result.pisteToolTips.size(), display.runwayLabels.size()) << icao;
        ++charts;
    }
    EXPECT_EQ(charts, world_->records().size());
}

} // namespace
} // namespace orb
