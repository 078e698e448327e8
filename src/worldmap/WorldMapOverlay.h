#pragma once
// What lies over the small world map: the aerodrome marker, the reference marker of the radius
// search, the ring at a great-circle distance around a reference position, and in the sun mode
// the night shading and the sun and antisolar markers. The overlay is state: each drawing
// changes only what it draws, and the clearing removes the ring and the shading and parks the
// markers. Coordinates are twips of the map's frame (worldmap/WorldMapLayout.h).
#include "common/Geodesy.h" // GeoPoint
#include "worldmap/WorldMapLayout.h"

#include <array>
#include <optional>
#include <vector>

namespace orb {

// One segment of the ring, from ring point k - 1 to ring point k. A segment that jumps more
// than 2000 twips across (the one that crosses the 180th meridian) is hidden.
struct RingSegment {
    PointTw from;
    PointTw to;
    bool visible = true;
};

// One vertical line of the night shading: at abscissa x, from the map's dark edge to the ring.
struct ShadingLine {
    double xTw = 0;
    double fromYTw = 0; // -10 (above the map) or 5000 (below it)
    double toYTw = 0;   // the ring point's ordinate
    bool visible = true;
};

struct WorldMapOverlay {
    PointTw aerodromeMarker = kAerodromeMarkerRest; // Shape6, top-left corner
    PointTw searchMarker = kSearchMarkerRest;       // Shape4, top-left corner
    // IMSOL(0) the subsolar point, IMSOL(1) the antisolar point, top-left corners; they show
    // nothing before the first sun-mode drawing gives them their pictures.
    std::array<PointTw, 2> sunMarkers{{{kSunMarkerParkedLeftTw, 0}, {kSunMarkerParkedLeftTw, 0}}};
    bool sunMarkersHavePictures = false;
    std::vector<RingSegment> ring;    // LinRond(1..)
    std::vector<ShadingLine> shading; // LineOmbre(1..), sun mode only
};

enum class MapMode {
    Normal, // the reference of the radius search: Shape4 and the ring
    Sun,    // the subsolar point: the sun markers, the terminator ring and the night shading
};

// One drawing of the overlay around `centre` (signed degrees, North and East positive) with a
// ring of `radiusNm` on the program's sphere (one minute of arc is one nautical mile); a radius
// that is not finite counts as 0 (the ring collapses onto the centre). The picture ImMonde is
// `mapWidthTw` x `mapHeightTw` twips.
struct MapDrawing {
    GeoPoint centre;
    double radiusNm = 0;
    MapMode mode = MapMode::Normal;
    double mapWidthTw = kMapPictureTw.width;
    double mapHeightTw = kMapPictureTw.height;
};

// The step between ring points in whole degrees: 30° below 500 NM, 10° below 1000 NM, 5° up to
// 3000 NM, 10° beyond; 6° in the sun mode whatever the radius. Every step divides 360, so the last ring point
// is the first and the ring closes.
int ringStepDeg(double radiusNm, MapMode mode);

// Draws the overlay: in the normal mode Shape4 goes onto the centre; in the sun mode the sun
// markers go onto the subsolar and antisolar points and the shading is replaced (Shape4 is not
// moved, the sun markers are not moved in the normal mode). The ring is always replaced; the
// shading of an earlier sun-mode drawing stays through a normal-mode one.
//
// Shading line k starts at ring point k - 1 and runs to the map's top edge (a subsolar point
// south of the equator) or its bottom edge (on or north of it); the lines are then thinned
// (thinShading).
void traceWorldMap(WorldMapOverlay& overlay, const MapDrawing& drawing);

// Thins the shading lines from the map's middle (half of `mapWidthTw`): every line is hidden,
// then, in order, a line more than 25 twips from the last line kept shows again (the first line
// never does) and becomes the line kept.
void thinShading(std::vector<ShadingLine>& shading, double mapWidthTw);

// Clears the overlay: the ring and the shading go, Shape4 and the sun markers leave the map
// (the sun markers keep their Top). The aerodrome marker Shape6 stays.
void clearWorldMap(WorldMapOverlay& overlay);

// The sun marker (0 the sun, 1 the antisolar point) under a point of the frame, when one shows
// there; the sun's marker first where they overlap.
std::optional<int> sunMarkerAt(const WorldMapOverlay& overlay, PointTw point);

} // namespace orb
