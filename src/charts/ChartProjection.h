#pragma once
// The frame of a runway chart: the extent of the points it must show, and the north-up plan
// projection to one uniform scale that fits that extent in the picture, magnified by the zoom.
#include "charts/Canvas.h"
#include "common/Geodesy.h"

namespace orb {

// Smallest and largest latitude and longitude met, in single precision. Starts empty (smallest
// above largest). Longitudes are taken as they come: an extent across the ±180° meridian spans
// the whole world the other way round.
struct ChartExtent {
    float minLatDeg = 90;
    float minLonDeg = 180;
    float maxLatDeg = -90;
    float maxLonDeg = -180;

    // A value below the smallest or above the largest replaces it; equal values change nothing.
    void widen(const GeoPoint& p);
    bool empty() const { return minLatDeg > maxLatDeg || minLonDeg > maxLonDeg; }
};

// ProjectionCarte: x = W/2 + (lon - lonc) k / s, y = H/2 - (lat - latc) / s, in twips.
struct ChartProjection {
    double widthTw = 0;
    double heightTw = 0;
    double latcDeg = 0;
    double loncDeg = 0;
    double k = 1;                 // cos(latc)
    double degreesPerTwip = 1e-5; // s, the same on both axes after the cosine correction

    PointTw project(const GeoPoint& p) const;
    // The point lies strictly inside the picture (0 < x < W and 0 < y < H).
    bool inside(const PointTw& p) const;
};

// The start-up zoom factor of the chart, taken for a zoom that is not above 0.
inline constexpr double kDefaultZoom = 0.8;

// Centre and scale of a picture of W x H twips: the extent spans `zoom` x `marginDivisor` of the
// picture's width or height, whichever is tighter, centred on the middle of the picture. A single
// point (s = 0) gets 0.00001 / zoom degrees per twip; an empty extent is taken as the point 0°N
// 0°E; a zoom that is not above 0 (or not a number) is taken as 0.8.
ChartProjection frameChart(const ChartExtent& extent, double widthTw, double heightTw, double zoom,
                           double marginDivisor);

} // namespace orb
