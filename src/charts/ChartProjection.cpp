/*
 * Turns latitude and longitude into twips on a north-up picture. Points are first gathered with
 * widen, frameChart then derives centre and scale from that extent, and project and inside work
 * from the resulting frame. The frame keeps no link to the extent, so widening it later changes
 * nothing.
 */
#include "charts/ChartProjection.h"

#include <algorithm>
#include <cmath>

namespace orb {

void ChartExtent::widen(const GeoPoint& p) {
    const auto lat = static_cast<float>(p.latDeg);
    const auto lon = static_cast<float>(p.lonDeg);
    if (lat < minLatDeg) {
        minLatDeg = lat;
    }
    // Not an else branch: the first point, say 48°, must replace both 90 and -90.
    if (lat > maxLatDeg) {
        maxLatDeg = lat;
    }
    if (lon < minLonDeg) {
        minLonDeg = lon;
    }
    if (lon > maxLonDeg) {
        maxLonDeg = lon;
    }
}

PointTw ChartProjection::project(const GeoPoint& p) const {
    return {widthTw / 2 + (p.lonDeg - loncDeg) * k / degreesPerTwip,
            heightTw / 2 - (p.latDeg - latcDeg) / degreesPerTwip};
}

bool ChartProjection::inside(const PointTw& p) const {
    return p.x > 0 && p.x < widthTw && p.y > 0 && p.y < heightTw;
}

ChartProjection frameChart(const ChartExtent& extent, double widthTw, double heightTw, double zoom,
                           double marginDivisor) {
    if (!(zoom > 0) || !std::isfinite(zoom)) {
        zoom = kDefaultZoom;
    }
    ChartExtent e = extent;
    if (e.empty()) {
        e = ChartExtent{0, 0, 0, 0};
    }
    ChartProjection p;
    p.widthTw = widthTw;
    p.heightTw = heightTw;
    p.latcDeg = (double(e.maxLatDeg) + e.minLatDeg) / 2;
    p.loncDeg = (double(e.maxLonDeg) + e.minLonDeg) / 2;
    p.k = std::cos(Deg2Rad(p.latcDeg));
    double s = 0;
    if (widthTw > 0 && heightTw > 0) {
        const double horizontal = (double(e.maxLonDeg) - e.minLonDeg) * p.k / widthTw / zoom / marginDivisor;
        const double vertical = (double(e.maxLatDeg) - e.minLatDeg) / heightTw / zoom / marginDivisor;
        // The larger scale wins so both spans fit: 0.04° over 5000 twips, zoom 0.8, divisor 1,
        // gives 0.00001 and covers 4000 twips.
        s = std::max(horizontal, vertical);
    }
    // Keeps project from dividing by zero.
    p.degreesPerTwip = s > 0 && std::isfinite(s) ? s : 0.00001 / zoom;
    return p;
}

} // namespace orb
