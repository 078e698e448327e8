#pragma once
// The polar map of a destination and its alternates: the destination at the centre, each
// alternate at its distance and true course, grey range rings and a red scale bar. North is up.
#include "charts/Canvas.h"

#include <string_view>

namespace orb {

// The projection shared by the map's painters. The range (NM) lies at 90 % of half the picture's
// width on both axes; a range below 1 counts as 1.
struct PolarProjection {
    double widthTw = 0;
    double heightTw = 0;
    int rangeNm = 1;

    double radiusTw(double distanceNm) const;
    PointTw project(double distanceNm, double courseDeg) const; // course 0 up, 90 right
};

// Length of the scale bar (NM): 50 below 100, 100 up to 200, 200 up to 500, 500 beyond.
int scaleBarNm(int rangeNm);

// Rings every 100 NM (dotted, only below 300 NM) and every 200 NM, then the scale bar and its text.
void drawMapFrame(Canvas& canvas, const PolarProjection& projection);

// One aerodrome: a disc of `markRadiusTw` in `fillColour` outlined in `outlineColour`, its label
// below it, shifted left.
void drawPolarAerodrome(Canvas& canvas, const PolarProjection& projection, double distanceNm, double courseDeg,
                        int outlineColour, int fillColour, double markRadiusTw, std::string_view label);

} // namespace orb
