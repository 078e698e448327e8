// The pictures of a briefing page drawn on pictures a walk's thread keeps from one aerodrome to the
// next: each holds what a fresh picture holds, and the overlay never reaches the chart it copies.
#include "reports/ui/BriefingFiles.h"

#include "aerodromeinfo/AerodromeDisplay.h"
#include "aerodromes/NavaidFile.h"
#include "support/SampleAerodromes.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

AerodromeDisplay displayOf(const std::string& icao) {
    static const NavaidIndex navaids =
        NavaidIndex::load(std::filesystem::path(ORBELINS_SAMPLE_DIR) / "Navaids2612.txt");
    const AerodromeRecord* record = test::sampleAerodromes().find(icao);
    EXPECT_NE(record, nullptr) << icao;
    DisplayInputs in;
    in.showNavaids = 1;
    in.now = makeLocalDateTime(2026, 7, 15, 12, 0);
    return record ? computeDisplay(*record, test::sampleAerodromes(), navaids, in) : AerodromeDisplay{};
}

// A big aerodrome, a one-runway one and one of another continent, in turn on the same pictures,
// then the first again over what the last left.
TEST(BriefingFiles, ReusedPicturesHoldWhatFreshOnesHold) {
    ChartOptions options;
    options.showNavaids = 1;
    OverlayInputs overlay;
    overlay.cycle = "2612";
    overlay.securityRed = true;
    QImage chart;
    QImage msa;
    QImage overlaid;
    for (const char* icao : {"LFPG", "LFPO", "KORD", "LFPG"}) {
        SCOPED_TRACE(icao);
        const AerodromeDisplay display = displayOf(icao);
        QImage freshChart;
        drawChartPicture(freshChart, display, options);
        drawChartPicture(chart, display, options);
        EXPECT_EQ(chart.size(), QSize(364, 335)); // 5460 x 5025 twips
        EXPECT_TRUE(chart == freshChart);
        for (const bool magneticNorth : {true, false}) {
            QImage freshMsa;
            drawMsaPicture(freshMsa, display, magneticNorth);
            drawMsaPicture(msa, display, magneticNorth);
            EXPECT_EQ(msa.size(), QSize(194, 138)); // 2910 x 2070 twips
            EXPECT_TRUE(msa == freshMsa) << (magneticNorth ? "magnetic" : "true") << " north";
        }
        QImage freshOverlaid;
        chartWithOverlay(chart, overlay, freshOverlaid);
        chartWithOverlay(chart, overlay, overlaid);
        EXPECT_FALSE(freshOverlaid == chart); // the overlay shows
        EXPECT_TRUE(overlaid == freshOverlaid);
        EXPECT_TRUE(chart == freshChart); // the chart copied is not drawn on
    }
}

} // namespace
} // namespace orb
