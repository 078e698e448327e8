#pragma once
// TraceCarte: the runway chart of the aerodrome shown, a north-up plan of its runways to one
// uniform scale, drawn from the aerodrome display's value object on any canvas. What the chart
// hands to the window (navaid list, runway tooltips, legend, surface log) comes back as data.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "charts/Canvas.h"
#include "charts/ChartColours.h"
#include "charts/RunwaySurfaces.h"

#include <optional>
#include <string>
#include <vector>

namespace orb {

// The chart's picture, Carte: 5460 x 5025 twips (364 x 335 pixels).
inline constexpr double kCarteWidthTw = 5460;
inline constexpr double kCarteHeightTw = 5025;

// What the chart reads from the main window besides the display object.
struct ChartOptions {
    float zoom = 0.8f;                // zoom slider HScroll1 / 1000; 0.8 after start-up
    int showNavaids = 0;              // "Navaids": 1 draws the navaids of the display object
    double shortRunwayThresholdM = 2000; // metres (seuilMinipiste of the threshold box)
};

// The values the drawing takes from its picture. The defaults are the runway chart's; the runway
// thumbnail runs the same drawing with its own.
struct ChartSettings {
    PointTw shift{-50, 0};          // added to every drawn point
    double marginDivisor = 1.1;     // the extent spans zoom x divisor of the picture
    double noRunwayMessageX = 2000; // "Pas de piste publiée" at x, y = W x perW + H x perH
    double noRunwayMessageYPerWidth = 0.25;
    double noRunwayMessageYPerHeight = 0;
    bool noRunwayMessageBold = true;
    std::optional<double> ilsExtentFixedM; // approach point of the extent; none: 0.3048 x length
    double runwayPenDivisor = 4;           // runway line width = width figure / divisor, pixels
    double endCircleRadiusTw = 90;         // disc that ends a displaced-threshold stretch
    double thresholdCircleRadiusTw = 90;
    int chevronColour = chartcolour::kWhite; // centre line and arrowhead of a displaced threshold
    double firstIlsMarkM = 152.4;            // the ILS arrow's tip from the runway end
    bool referenceMarkAndLegend = true;      // reference point mark; legend hidden from 17 runways
    bool writeToolTips = true;
    SurfaceTable surfaceTable = SurfaceTable::Chart;
    double textSizePt = 8.25; // the picture's font
};

struct ChartResult {
    // List12: the navaid lines of the navaids inside the picture, then their DME lines, in the
    // order of the display's navaids. Empty when the navaids are not shown.
    std::vector<std::string> navaidLines;
    // ToolTipText of Piste(i) for every runway label the chart went through, by index: surface
    // and pavement strength, after the displaced-threshold note the label held. Labels beyond
    // keep theirs. Empty when the settings write no tooltips.
    std::vector<std::string> pisteToolTips;
    // Ex(0) to Ex(3) are to be hidden (17 runway labels or more); Ex(4) is not touched.
    bool hideLegend = false;
    // Lines for List22, which is then shown: unlisted surfaces, "SNOW LFPO", one per runway.
    std::vector<std::string> surfaceLines;
};

// Draws the chart on `canvas` (cleared first). Runway labels are taken in index order up to the
// first one with an empty Tag. Bad data never ends the drawing: a runway whose position cannot be
// read is left out, one without a reciprocal label is drawn from its threshold for its own length
// along its bearing, an ILS runway without its ILS line gets no arrow, a navaid record of fewer
// than five fields is left out; the rest of the chart goes on.
ChartResult TraceCarte(Canvas& canvas, const AerodromeDisplay& display, const ChartOptions& options,
                       const ChartSettings& settings = {});

// What TraceCarte hands back for a picture of `widthTw` x `heightTw` twips (the chart's own by
// default), worked out without drawing.
ChartResult chartResult(const AerodromeDisplay& display, const ChartOptions& options,
                        double widthTw = kCarteWidthTw, double heightTw = kCarteHeightTw,
                        const ChartSettings& settings = {});

// Keeps what the chart handed back in the display object it was drawn from, where the window
// and the exports read it: the navaid list and the surface log, the runway tooltips (surface and
// strength after the displaced-threshold note) and the legend entries Ex(0..3) it hides. Run it
// once per display object: the tooltips it writes are the chart's input.
void keepChartResult(AerodromeDisplay& display, ChartResult result);

// The display of `icao` as a walk over many aerodromes computes it, without selecting it: what
// its chart hands back kept when the display draws one; nullopt when the file lacks the code.
// Reads only its arguments, so walks call it from several threads at once.
std::optional<AerodromeDisplay> chartedDisplayOf(std::string_view icao, const AerodromeIndex& aerodromes,
                                                 const NavaidIndex& navaids, const DisplayInputs& inputs,
                                                 const ChartOptions& chart);

} // namespace orb
