#include "worldmap/WorldMapOverlay.h"

#include <cmath>

namespace orb {
namespace {

// A segment wider than this is the one that crosses the 180th meridian, whatever the map's width.
constexpr double kDateLineJumpTw = 2000;
// Shading lines closer than this to the last line kept are hidden.
constexpr double kShadingSpacingTw = 25;
// Where the shading lines end: above the map (night in the north) or below it.
constexpr double kShadingTopTw = -10;
constexpr double kShadingBottomTw = 5000;
constexpr double kSunModeRingStepDeg = 6;

void placeSunMarkers(WorldMapOverlay& overlay, GeoPoint& centre, double w, double h) {
    const PointTw sun = overlayPoint(centre.latDeg, centre.lonDeg, w, h);
    overlay.sunMarkers[0] = {sun.x - 100, sun.y - 100};
    // The ring is drawn around the subsolar point's longitude taken into 0..360.
    if (centre.lonDeg < 0) {
        centre.lonDeg += 360;
    }
    // The antisolar point: latitude -lat, longitude lon - 180, less 100 on each axis.
    overlay.sunMarkers[1] = {w * centre.lonDeg / 360 - 100, (90 + centre.latDeg) * h / 180 - 50};
    overlay.sunMarkersHavePictures = true;
}

} // namespace

int ringStepDeg(double radiusNm, MapMode mode) {
    if (mode == MapMode::Sun) {
        return static_cast<int>(kSunModeRingStepDeg);
    }
    if (radiusNm < 500) {
        return 30;
    }
    if (radiusNm < 1000) {
        return 10;
    }
    if (radiusNm <= 3000) {
        return 5;
    }
    return 10;
}

void traceWorldMap(WorldMapOverlay& overlay, const MapDrawing& drawing) {
    const double w = drawing.mapWidthTw;
    const double h = drawing.mapHeightTw;
    GeoPoint centre = drawing.centre;
    const bool sun = drawing.mode == MapMode::Sun;
    double shadingEnd = kShadingBottomTw;
    if (sun) {
        placeSunMarkers(overlay, centre, w, h);
        shadingEnd = centre.latDeg < 0 ? kShadingTopTw : kShadingBottomTw;
    } else {
        overlay.searchMarker = positionMarkerCorner(centre.latDeg, centre.lonDeg, w, h);
    }

    const double radiusNm = std::isfinite(drawing.radiusNm) ? drawing.radiusNm : 0;
    const int step = ringStepDeg(radiusNm, drawing.mode);
    overlay.ring.clear();
    if (sun) {
        overlay.shading.clear();
    }
    PointTw previous{};
    for (int k = 0; k * step <= 360; ++k) {
        const GeoPoint p = DestVincenty(centre.latDeg, centre.lonDeg, k * step, radiusNm * kMetresPerNm);
        const PointTw point = overlayPoint(p.latDeg, p.lonDeg, w, h);
        if (k >= 1) {
            overlay.ring.push_back({previous, point, std::fabs(previous.x - point.x) <= kDateLineJumpTw});
            if (sun) {
                overlay.shading.push_back({previous.x, shadingEnd, previous.y, true});
            }
        }
        previous = point;
    }
    if (sun) {
        thinShading(overlay.shading, w);
    }
}

void thinShading(std::vector<ShadingLine>& shading, double mapWidthTw) {
    double kept = mapWidthTw / 2;
    for (std::size_t i = 0; i < shading.size(); ++i) {
        ShadingLine& line = shading[i];
        line.visible = false;
        if (std::fabs(kept - line.xTw) > kShadingSpacingTw) {
            line.visible = i > 0;
            kept = line.xTw;
        }
    }
}

void clearWorldMap(WorldMapOverlay& overlay) {
    overlay.searchMarker.x = kSearchMarkerRest.x;
    overlay.ring.clear();
    overlay.shading.clear();
    overlay.sunMarkers[0].x = kSunMarkerParkedLeftTw;
    overlay.sunMarkers[1].x = kSunMarkerParkedLeftTw;
}

std::optional<int> sunMarkerAt(const WorldMapOverlay& overlay, PointTw point) {
    if (!overlay.sunMarkersHavePictures) {
        return std::nullopt;
    }
    for (int i = 0; i < 2; ++i) {
        const PointTw corner = overlay.sunMarkers[static_cast<std::size_t>(i)];
        if (RectTw{corner.x, corner.y, kSunMarkerSizeTw, kSunMarkerSizeTw}.contains(point)) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace orb
