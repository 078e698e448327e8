// A record whose figures no aerodrome has (found by the thumbnail fuzzer): a runway of 13 billion
// feet after "lr" wrapped the header's metre conversion. Such a figure is refused where it is read:
// no longest runway is shown, the lookups know none, and the thumbnail still draws.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "aerodromes/AerodromeLists.h"
#include "aerodromes/AerodromeLookups.h"
#include "charts/RecordingCanvas.h"
#include "charts/RunwayThumbnail.h"
#include "common/TextFile.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

const std::filesystem::path kFixture =
    std::filesystem::path(ORBELINS_FIXTURE_DIR) / "aerodromeinfo" / "lr-overflow.txt";

TEST(OutOfRangeNumbers, ARunwayOfThirteenBillionFeetIsRefused) {
    const AerodromeIndex index = AerodromeIndex::load(kFixture);
    ASSERT_EQ(index.size(), 1u);
    const AerodromeRecord& record = index.records().front();
    EXPECT_EQ(record.longestRunwayFt, "13002335638");

    DisplayInputs inputs;
    inputs.now = makeLocalDateTime(2026, 7, 15, 12, 0);
    const AerodromeDisplay display = computeDisplay(index.recordText(record), NavaidIndex{}, inputs);
    EXPECT_FALSE(display.header.longestRunway.has_value());
    EXPECT_EQ(display.header.icao, "LFPG"); // the rest of the record is read as usual
    EXPECT_FALSE(display.runwayLabels.empty());

    EXPECT_EQ(PlusLonguePiste(index, "LFPG"), std::nullopt);
    EXPECT_EQ(listRunwayMetres(record), 0);

    RecordingCanvas canvas(kVignetteWidthTw, kVignetteHeightTw);
    TraceVignette(canvas, display, ThumbnailOptions{}, noStatusPanelView(), nullptr);
    EXPECT_FALSE(canvas.items(DrawnItem::Kind::Text).empty());
}

// What lies in range still reads as before: 13829 ft is 4215 m, and a record without "lr" figure
// keeps the header's 0 m.
TEST(OutOfRangeNumbers, RealFiguresStillRead) {
    std::string text = *readFileBytes(kFixture);
    text.replace(text.find("lr13002335638"), 13, "lr13829");
    const AerodromeIndex index = AerodromeIndex::parse(text);
    ASSERT_EQ(index.size(), 1u);
    DisplayInputs inputs;
    inputs.now = makeLocalDateTime(2026, 7, 15, 12, 0);
    const AerodromeDisplay display = computeDisplay(index.recordText(index.records().front()), NavaidIndex{}, inputs);
    ASSERT_TRUE(display.header.longestRunway.has_value());
    EXPECT_EQ(display.header.longestRunway->lengthM, 4215);
    EXPECT_EQ(PlusLonguePiste(index, "LFPG"), 4215);
}

} // namespace
} // namespace orb
