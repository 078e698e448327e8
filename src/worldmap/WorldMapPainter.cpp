/*
 * Turns map state into drawing calls on a canvas measured in twips. The base map is built by
 * painting over: sea first, then land, then water inside land, each ring projected corner by
 * corner into the given rectangle. The overlay painter walks an overlay that was worked out
 * beforehand, picks colours and pens, and tests markers against the canvas so that parked ones are
 * skipped. The sun and moon icons are computed from circles, and the moon's crescent is joined
 * from two arcs.
 */
#include "worldmap/WorldMapPainter.h"

#include "worldmap/WorldMapColours.h"

#include <cmath>
#include <vector>

namespace orb {
namespace {

constexpr Pen kOverlayLine{0, 1, LineStyle::Solid};

// A marker partly over an edge still counts; one that only touches it does not. A sun marker
// parked at Left -2000 ends at -1760, so it fails the first test.
bool onCanvas(const Canvas& canvas, PointTw corner, double sizeTw) {
    return corner.x + sizeTw > 0 && corner.y + sizeTw > 0 && corner.x < canvas.widthTw() &&
           corner.y < canvas.heightTw();
}

Pen pen(int colour) {
    Pen p = kOverlayLine;
    p.colour = colour;
    return p;
}

void paintPositionMarker(Canvas& canvas, PointTw corner, int colour) {
    constexpr double r = kPositionMarkerSizeTw / 2;
    if (onCanvas(canvas, corner, kPositionMarkerSizeTw)) {
        canvas.circle({corner.x + r, corner.y + r}, r, colour, pen(mapcolour::kMarkerOutline));
    }
}

// The sun icon in a 240-twip square: a disc and eight rays.
void paintSun(Canvas& canvas, PointTw corner) {
    constexpr double half = kSunMarkerSizeTw / 2;
    const PointTw c{corner.x + half, corner.y + half};
    // Rays stand 45° apart and run from 76.8 to 110.4 twips from the centre, which leaves a gap
    // around the disc of radius 57.6 and keeps them inside the 120-twip half square.
    for (int ray = 0; ray < 8; ++ray) {
        const double a = ray * kPi / 4;
        const double dx = std::cos(a), dy = std::sin(a);
        canvas.line({c.x + dx * 0.32 * kSunMarkerSizeTw, c.y + dy * 0.32 * kSunMarkerSizeTw},
                    {c.x + dx * 0.46 * kSunMarkerSizeTw, c.y + dy * 0.46 * kSunMarkerSizeTw},
                    pen(mapcolour::kSunRays));
    }
    canvas.circle(c, 0.24 * kSunMarkerSizeTw, mapcolour::kSunDisc, pen(mapcolour::kSunRays));
}

// The points of a circle, a whole turn in `steps`, that pass `keep`, as one run in turning order
// starting after a point that does not pass (all of them when every point passes).
template <class Keep> std::vector<PointTw> arcWhere(PointTw centre, double radius, int steps, Keep keep) {
    std::vector<PointTw> circle;
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * kPi * i / steps;
        circle.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    // Finds where the kept arc begins, since it may straddle index 0: with points 46, 47, 0 and 1
    // of 48 kept, start is 46 and the run stays in one piece. Adding steps before the modulo keeps
    // the index of the point before 0 from going negative.
    int start = 0;
    for (int i = 0; i < steps; ++i) {
        if (!keep(circle[static_cast<std::size_t>((i + steps - 1) % steps)]) &&
            keep(circle[static_cast<std::size_t>(i)])) {
            start = i;
            break;
        }
    }
    std::vector<PointTw> run;
    for (int i = 0; i < steps; ++i) {
        const PointTw p = circle[static_cast<std::size_t>((start + i) % steps)];
        if (keep(p)) {
            run.push_back(p);
        }
    }
    return run;
}

// The moon icon in a 240-twip square: a disc less a bite towards its upper right, outlined.
void paintMoon(Canvas& canvas, PointTw corner) {
    constexpr double half = kSunMarkerSizeTw / 2;
    const PointTw c{corner.x + half, corner.y + half};
    const double r = 0.42 * kSunMarkerSizeTw;
    // y grows downwards, so subtracting moves the bite up.
    const PointTw biteCentre{c.x + 0.55 * r, c.y - 0.35 * r};
    const double biteRadius = 0.85 * r;
    const auto outside = [&](PointTw p) {
        return std::hypot(p.x - biteCentre.x, p.y - biteCentre.y) > biteRadius;
    };
    const auto inside = [&](PointTw p) { return std::hypot(p.x - c.x, p.y - c.y) < r; };
    std::vector<PointTw> crescent = arcWhere(c, r, 48, outside);
    const std::vector<PointTw> hollow = arcWhere(biteCentre, biteRadius, 48, inside);
    // The outer arc runs from one horn to the other and the hollow turns the same way, so it is
    // appended backwards; in its own order the outline would cross itself.
    crescent.insert(crescent.end(), hollow.rbegin(), hollow.rend());
    canvas.polygon(crescent, mapcolour::kMoonFill);
    for (std::size_t i = 0; i < crescent.size(); ++i) {
        canvas.line(crescent[i], crescent[(i + 1) % crescent.size()], pen(mapcolour::kMoonEdge));
    }
}

} // namespace

const mapcolour::BaseMapColours& baseMapColours(MapPicture colours) {
    return colours == MapPicture::Day ? mapcolour::kDay : mapcolour::kNight;
}

void paintBaseMap(Canvas& canvas, const LandOutlines& land, const RectTw& picture, MapPicture colours) {
    const mapcolour::BaseMapColours& c = baseMapColours(colours);
    const PointTw frame[] = {{picture.left, picture.top},
                             {picture.left + picture.width, picture.top},
                             {picture.left + picture.width, picture.top + picture.height},
                             {picture.left, picture.top + picture.height}};
    canvas.polygon(frame, c.sea);
    std::vector<PointTw> corners;
    // Two passes make the result independent of the order of the rings: a lake listed before its
    // continent would otherwise be covered by it.
    for (const bool water : {false, true}) {
        for (const LandRing& ring : land.rings) {
            if (ring.water != water) {
                continue;
            }
            corners.clear();
            for (const LandPoint& p : ring.points) {
                corners.push_back(picturePoint(p.latDeg, p.lonDeg, picture));
            }
            canvas.polygon(corners, water ? c.sea : c.land);
        }
    }
}

void paintWorldMapOverlay(Canvas& canvas, const WorldMapOverlay& overlay) {
    for (const ShadingLine& line : overlay.shading) {
        if (line.visible) {
            canvas.line({line.xTw, line.fromYTw}, {line.xTw, line.toYTw}, pen(mapcolour::kShading));
        }
    }
    for (const RingSegment& segment : overlay.ring) {
        if (segment.visible) {
            canvas.line(segment.from, segment.to, pen(mapcolour::kRing));
        }
    }
    paintPositionMarker(canvas, overlay.aerodromeMarker, mapcolour::kAerodromeMarker);
    paintPositionMarker(canvas, overlay.searchMarker, mapcolour::kSearchMarker);
    if (overlay.sunMarkersHavePictures) {
        if (onCanvas(canvas, overlay.sunMarkers[0], kSunMarkerSizeTw)) {
            paintSun(canvas, overlay.sunMarkers[0]);
        }
        if (onCanvas(canvas, overlay.sunMarkers[1], kSunMarkerSizeTw)) {
            paintMoon(canvas, overlay.sunMarkers[1]);
        }
    }
}

} // namespace orb
