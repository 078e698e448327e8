// One aerodrome record (any bytes) shown and drawn as a runway thumbnail, with and without the
// status band: the drawing always ends, and every runway line it prints sits on the line grid.
#include "FuzzSupport.h"

#include "aerodromeinfo/AerodromeDisplay.h"
#include "charts/RecordingCanvas.h"
#include "charts/RunwayThumbnail.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orb;
    DisplayInputs inputs;
    inputs.now = makeLocalDateTime(2026, 7, 15, 12, 0);
    const AerodromeDisplay display = computeDisplay(fuzz::asText(data, size), NavaidIndex{}, inputs);
    for (const bool companyInfo : {false, true}) {
        ThumbnailOptions options;
        options.companyInfo = companyInfo;
        StatusPanelView status = noStatusPanelView();
        status.fleets[3].backColour = statuscolour::kAdequate;
        status.reco = {true, statuscolour::kOrange};
        RecordingCanvas canvas(kVignetteWidthTw, kVignetteHeightTw);
        const ThumbnailResult result = TraceVignette(canvas, display, options, status, nullptr);
        for (const DrawnItem& item : canvas.items(DrawnItem::Kind::Text)) {
            if (item.at.x == 0 && item.textStyle.sizePt == 7) {
                ORB_FUZZ_CHECK(std::fmod(item.at.y - 200, 300) == 0);
            }
        }
        ORB_FUZZ_CHECK(canvas.items(DrawnItem::Kind::Rect).empty() != companyInfo);
        ORB_FUZZ_CHECK(!result.logLines.empty() || !display.runwayLabels.empty());
    }
    return 0;
}
