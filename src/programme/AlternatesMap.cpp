/*
 * Places aerodromes on a polar picture and paints the rings and scale bar around them. Rings, bar
 * and aerodrome marks all take their lengths from radiusTw, so they share one scale. No state is
 * kept between calls: the caller must hand the same projection to drawMapFrame and
 * drawPolarAerodrome, or marks and rings disagree.
 */
#include "programme/AlternatesMap.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace orb {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr int kFineRing = 13816530;  // RGB(210, 210, 210)
constexpr int kMainRing = 14474460;  // RGB(220, 220, 220)
constexpr int kScaleBar = 255;       // red

} // namespace

// With width 10000 and range 500, 250 NM gives 0.9 * 5000 * 250 / 500 = 2250. The floor of 1
// prevents a division by zero.
double PolarProjection::radiusTw(double distanceNm) const {
    return 0.9 * (widthTw / 2) * distanceNm / std::max(rangeNm, 1);
}

PointTw PolarProjection::project(double distanceNm, double courseDeg) const {
    const double r = radiusTw(distanceNm);
    // Angle 0 points right and y grows downwards, so course 0 becomes -90 degrees, whose sine of
    // -1 leads to the top.
    const double a = (courseDeg - 90) * kPi / 180;
    return {widthTw / 2 + r * std::cos(a), heightTw / 2 + r * std::sin(a)};
}

int scaleBarNm(int rangeNm) {
    if (rangeNm < 100) {
        return 50;
    }
    if (rangeNm <= 200) {
        return 100;
    }
    return rangeNm <= 500 ? 200 : 500;
}

void drawMapFrame(Canvas& canvas, const PolarProjection& projection) {
    const PointTw centre{projection.widthTw / 2, projection.heightTw / 2};
    const int range = std::max(projection.rangeNm, 1);
    if (range < 300) {
        for (int d = 0; d <= range; d += 100) {
            canvas.arc(centre, projection.radiusTw(d), 0, 0, Pen{kFineRing, 1, LineStyle::Dotted});
        }
    }
    // At range 250 the 200 NM circle is drawn twice, the solid one over the dotted one.
    for (int d = 0; d <= range; d += 200) {
        canvas.arc(centre, projection.radiusTw(d), 0, 0, Pen{kMainRing, 1, LineStyle::Solid});
    }
    const int barNm = scaleBarNm(range);
    const double b = projection.radiusTw(barNm);
    const double right = projection.widthTw - 150;
    const Pen red{kScaleBar};
    canvas.line({right - b, 200}, {right, 200}, red);
    canvas.line({right - b, 100}, {right - b, 300}, red);
    canvas.line({right, 100}, {right, 300}, red);
    // The bar's middle is at widthTw - 150 - b / 2; the text is placed 120 to the left of it.
    canvas.text({projection.widthTw - b / 2 - 270, 300}, std::to_string(barNm) + " Nm", TextStyle{kScaleBar});
}

void drawPolarAerodrome(Canvas& canvas, const PolarProjection& projection, double distanceNm, double courseDeg,
                        int outlineColour, int fillColour, double markRadiusTw, std::string_view label) {
    const PointTw at = projection.project(distanceNm, courseDeg);
    canvas.circle(at, markRadiusTw, fillColour, Pen{outlineColour});
    canvas.text({at.x - 200, at.y + markRadiusTw + 20}, label, TextStyle{});
}

} // namespace orb
