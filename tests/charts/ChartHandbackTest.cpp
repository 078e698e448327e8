// What the runway chart hands back, worked out without drawing and kept in the display object.
#include "charts/RunwayChart.h"

#include "ChartTestRecords.h"
#include "charts/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using charttest::displayOf;
using charttest::recordText;
using charttest::runwayLine;

// Seventeen runways (the legend goes), one of an unknown surface, one displaced threshold, and a
// navaid inside the picture with one far outside it.
AerodromeDisplay seventeenRunways() {
    std::vector<std::string> lines;
    for (int i = 0; i < 17; ++i) {
        lines.push_back(runwayLine({std::to_string(10 + i),
                                    {49 + i * 0.001, 2},
                                    100 + 10 * i,
                                    3000,
                                    45,
                                    "",
                                    i == 0 ? 1000 : 0,
                                    i == 1 ? "SNOW" : "ASPHALT"}));
    }
    AerodromeDisplay d = displayOf(recordText({49.008, 2}, "0.0°E", lines));
    d.navaids = {decodeNavaid("NEAR|N49003000|E002000000|112.00|VD|NEAR|1.0E"),
                 decodeNavaid("FAR|N10000000|E002000000|113.00|VD|FAR|1.0E")};
    return d;
}

TEST(ChartHandback, TheSameWithoutDrawing) {
    const AerodromeDisplay d = seventeenRunways();
    ChartOptions options;
    options.showNavaids = 1;
    RecordingCanvas canvas(kCarteWidthTw, kCarteHeightTw);
    const ChartResult drawn = TraceCarte(canvas, d, options);
    const ChartResult computed = chartResult(d, options);
    EXPECT_EQ(computed.navaidLines, drawn.navaidLines);
    EXPECT_EQ(computed.navaidLines, std::vector<std::string>{"VOR DME NEAR (112.00)"});
    EXPECT_EQ(computed.pisteToolTips, drawn.pisteToolTips);
    EXPECT_EQ(computed.surfaceLines, drawn.surfaceLines);
    EXPECT_TRUE(computed.hideLegend);
    EXPECT_EQ(computed.hideLegend, drawn.hideLegend);
    // A picture of no size hands back the tooltips and the log only.
    const ChartResult nowhere = chartResult(d, options, 0, 0);
    EXPECT_TRUE(nowhere.navaidLines.empty());
    EXPECT_FALSE(nowhere.hideLegend);
    EXPECT_EQ(nowhere.pisteToolTips, drawn.pisteToolTips);
}

TEST(ChartHandback, KeptInTheDisplayObject) {
    AerodromeDisplay d = seventeenRunways();
    ASSERT_EQ(d.runwayLabels[0].toolTip, "Seuil décalé: 305 m");
    d.legend = {true, true, true, true, true};
    ChartOptions options;
    options.showNavaids = 1;
    keepChartResult(d, chartResult(d, options));
    EXPECT_TRUE(d.chart.drawn);
    EXPECT_EQ(d.chart.navaidLines, std::vector<std::string>{"VOR DME NEAR (112.00)"});
    EXPECT_EQ(d.chart.surfaceLog, std::vector<std::string>{"SNOW LFXX"});
    EXPECT_EQ(d.runwayLabels[0].toolTip, "Asphalt - Seuil décalé: 305 m   PCN: 80/F/A/W/T");
    EXPECT_EQ(d.runwayLabels[1].toolTip, "Snow   PCN: 80/F/A/W/T");
    EXPECT_EQ(d.legend, (RunwayLegend{false, false, false, false, true})); // Ex(4) is not the chart's
    EXPECT_FALSE(d.visibility.emptySectionNotices[kNoNavaidInChartNotice]);

    // Without navaids in the picture the notice shows.
    AerodromeDisplay quiet = seventeenRunways();
    keepChartResult(quiet, chartResult(quiet, {}));
    EXPECT_TRUE(quiet.chart.navaidLines.empty());
    EXPECT_TRUE(quiet.visibility.emptySectionNotices[kNoNavaidInChartNotice]);
}

} // namespace
} // namespace orb
