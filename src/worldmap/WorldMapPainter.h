#pragma once
// The painters of the world maps, one per layer, on a canvas in twips: the base map (sea and
// land in day or night colours) into a picture's rectangle, and the overlay of the small map in
// twips of its frame Frame1. Painters draw what they are given and fetch nothing.
#include "charts/Canvas.h"
#include "worldmap/LandOutlines.h"
#include "worldmap/WorldMapColours.h"
#include "worldmap/WorldMapLayout.h"
#include "worldmap/WorldMapOverlay.h"

namespace orb {

enum class MapPicture { Day, Night };

// The sea and land colours of the base map in `colours`.
const mapcolour::BaseMapColours& baseMapColours(MapPicture colours);

// The equirectangular base map in `picture`: the rectangle filled with sea, the land rings on
// it, then the water inside land. Nothing is drawn outside the rectangle but what the land
// rings' own edges at ±180° and ±90° reach, which is the rectangle's edge.
void paintBaseMap(Canvas& canvas, const LandOutlines& land, const RectTw& picture, MapPicture colours);

// The overlay of the small map, bottom to top: the visible shading lines, the visible ring
// segments, the aerodrome marker Shape6, the search marker Shape4 and, once they have their
// pictures, the sun markers IMSOL(0) and IMSOL(1). A marker wholly outside the canvas is not
// drawn.
void paintWorldMapOverlay(Canvas& canvas, const WorldMapOverlay& overlay);

} // namespace orb
