#pragma once
// The legend of the runway thumbnails, legdire: a fixed picture of 380 x 424 pixels that the
// thumbnail album and the corridor sketches save beside their thumbnails. It explains the runway
// ends and ILS arrows, a displaced threshold, the runway shades with the length and width the
// runway lines require, and the marks of the status band.
#include "charts/Canvas.h"

#include <string>

namespace orb {

inline constexpr double kLegendWidthTw = 380 * 15;
inline constexpr double kLegendHeightTw = 424 * 15;

// The minima of the runway lines as the options panel holds them (MiniPisteDirect(0..2)).
struct LegendMinima {
    std::string distanceOutsideEurope = "1500";
    std::string distanceEurope = "1200";
    std::string width = "30";
};

void drawThumbnailLegend(Canvas& canvas, const LegendMinima& minima = {});

} // namespace orb
