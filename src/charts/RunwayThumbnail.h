#pragma once
// TraceVignette: the runway thumbnail of the aerodrome on display, a one-page sketch for the
// thumbnail panel and the picture batches. The runway chart drawn with the thumbnail's settings,
// then the title, one line per runway long and wide enough (designator, size, minima, landing
// distance), the elevation, variation and highest MSA at the top right, and along the bottom the
// fleet-status band and the security mark. What the window takes from the drawing (List12, the
// List22 lines, the approaches text, the LabFMS(6) recolour) comes back as data.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "aerodromeinfo/Minima.h"
#include "aerodromeinfo/StatusPanelView.h"
#include "charts/Canvas.h"
#include "charts/RunwayChart.h"

#include <string>
#include <string_view>
#include <vector>

namespace orb {

// The thumbnail's picture, CarteVignette: 5730 x 6390 twips (382 x 426 pixels).
inline constexpr double kVignetteWidthTw = 5730;
inline constexpr double kVignetteHeightTw = 6390;

// What the thumbnail reads from the main window besides the display object.
struct ThumbnailOptions {
    float zoom = 0.8f;   // HScroll1 / 1000
    int showNavaids = 0; // Check2
    // MiniPisteDirect(0..2), read by the leading-number rule: the landing distance a runway must
    // exceed outside and inside the European prefixes, and the width it must reach, in metres.
    std::string minDistanceOutsideEurope = "1500";
    std::string minDistanceEurope = "1200";
    std::string minWidth = "30";
    bool companyInfo = false;        // Check9(0) "Informations compagnie": draw the status band
    bool fmsRows = false;            // Check(12) "Données FMS": the band shows the FMS labels
    bool batchSketch = false;        // a picture batch runs: the cycle legend is drawn
    std::string cycle;               // the current cycle, for that legend
    bool minimaDocumentationOrder = false; // cbfms(0), (2) or (6) ticked: the minima fallback order
};

struct ThumbnailResult {
    ChartResult chart;                 // List12 (the thumbnail's navaids); no tooltips, no legend
    std::vector<std::string> logLines; // for List22: "KXYZ pas de piste", "... Pas de piste adéquate"
    std::string approachesText;        // ApprochesQFU: one "RW09L: ILS VOR " line per runway, CR LF
    // LabFMS(6) was &HC0C000 and is to be shown &HC000 (FMS rows of the band only).
    bool fms787Recoloured = false;
};

// The 56 two-letter prefixes of Europe and around the Mediterranean and the Black Sea: true
// when `prefix` occurs anywhere in their list text (case-sensitive), so "E" and "" are in.
bool ZoneEurope(std::string_view prefix);

// The thumbnail's values of the chart drawing.
ChartSettings thumbnailChartSettings();

// Draws the thumbnail of `display` on `canvas` (cleared first). `status` is the fleet-status
// panel as the window shows it (refreshed by the caller when the band is drawn) and carries the
// security level; `minima` is the minima file of the category chosen, null when there is none.
// Bad data never ends the drawing: a runway whose label cannot be read gets no line.
ThumbnailResult TraceVignette(Canvas& canvas, const AerodromeDisplay& display, const ThumbnailOptions& options,
                              const StatusPanelView& status, const MinimaIndex* minima);

} // namespace orb
