#pragma once
// What the runway chart draws, worked out from the aerodrome display before anything is drawn:
// the runways of the label pass with their ends, displaced thresholds and ILS arrows as
// geographic points, their pen widths and shades, the extent the frame must hold, and the
// tooltips and surface log the chart hands back. The painters only project and draw it.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "charts/ChartProjection.h"
#include "charts/RunwayChart.h"
#include "charts/RunwaySurfaces.h"
#include "common/Geodesy.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// The stretch of runway before a displaced threshold.
struct DisplacedStretch {
    GeoPoint end;                  // the runway end before the displaced threshold
    GeoPoint arrowTip;             // halfway, the tip of the arrowhead pointing at the threshold
    std::array<GeoPoint, 2> barbs; // 100 m from the tip at 30° on each side of the reverse course
};

// The ILS arrow on the approach side of a runway, along the localizer course.
struct IlsArrow {
    GeoPoint tip;                  // near the runway end
    GeoPoint tail;                 // 1000 m out
    std::array<GeoPoint, 2> barbs; // length / 20 from the tip at 30° on each side
    int colour = 0;                // category colour
    bool published = false;        // an ILS approach to the runway is published: solid shaft
};

struct ChartRunway {
    std::size_t label = 0; // index of Piste(i)
    // Printed beside the threshold: the caption up to its first blank, without "RW" ("09L ").
    std::string designatorText;
    std::optional<int> designatorNumber; // characters 3 and 4 of the designator; none if not digits
    char side = ' ';                     // last character of the designator
    GeoPoint threshold;
    std::optional<GeoPoint> farEnd; // the reciprocal's threshold, or the end reached from the
                                    // threshold along the bearing when there is no reciprocal
    int penWidthPx = 1;
    RunwayShades shades;
    std::optional<DisplacedStretch> displaced;
    std::optional<IlsArrow> ils;
};

struct ChartLayout {
    std::size_t labelsInPass = 0;      // runway labels before the first with an empty Tag
    bool noRunway = true;              // Piste(0) has an empty Tag
    std::vector<ChartRunway> runways;  // the runways of the pass whose position reads and whose
                                       // figures are not refused, in order
    std::vector<std::string> toolTips; // one per label of the pass
    std::vector<std::string> surfaceLog;
    std::optional<GeoPoint> reference; // the aerodrome reference point, when its text reads
    ChartExtent extent;
};

ChartLayout layOutChart(const AerodromeDisplay& display, const ChartOptions& options,
                        const ChartSettings& settings);

// The magnetic variation of T(4) ("1.0°W"): its number before the first "°" (the whole text
// without one), comma or point, negative when the last character is "W".
double magneticVariationDeg(std::string_view T4);

// The magnetic bearing of a runway caption: the figure after its first "["; none without "[".
std::optional<double> runwayBearingDeg(std::string_view caption);

// "RW09L" gives "RW27R", "RW36" "RW18", "RW01C" "RW19C"; another side letter (or a digit) gives
// no suffix. Empty when characters 3 and 4 are not digits.
std::string reciprocalDesignator(std::string_view designator);

// The localizer course of an ILS line of List10 ("ILS RW08L (111.50/IZFG) - 086° GP = 3.00°"):
// the figure from the fourth character after its first ")"; none without ")".
std::optional<double> ilsLineCourseDeg(std::string_view ilsText);

// Where the designator is printed, measured from the drawn threshold to the text's top-left
// corner (dx to the left, dy upwards), by the runway number and its side letter; none for a
// number in no row (0, above 36).
struct DesignatorOffset {
    double dxTw = 0;
    double dyTw = 0;
    friend bool operator==(const DesignatorOffset&, const DesignatorOffset&) = default;
};
std::optional<DesignatorOffset> designatorOffset(int number, char side);

// Runway line width in pixels: the width figure / divisor, halves to even, at least 1.
int runwayPenWidth(double widthM, double divisor);

} // namespace orb
