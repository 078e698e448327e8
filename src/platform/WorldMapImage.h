#pragma once
// The world maps rendered into pictures: the land the program carries built in (a Qt resource
// made from data/worldmap/land-110m.txt, never fetched), the base map in day or night colours,
// and the small map of the aerodrome panel with its overlay. Needs a QGuiApplication.
#include "worldmap/LandOutlines.h"
#include "worldmap/WorldMapOverlay.h"
#include "worldmap/WorldMapPainter.h"

#include <QImage>
#include <QSize>

namespace orb {

// The frame of the small map, Frame1, in pixels (3495 x 1815 twips).
inline const QSize kWorldMapFrameSizePx(233, 121);

// The built-in land outlines, read once; empty (a map of sea only) if the resource were missing.
const LandOutlines& builtInLand();

// The base map filling a new RGB32 picture of `size` pixels; an empty size gives an empty image.
QImage renderBaseMap(QSize size, MapPicture colours);

// The small map without its overlay: the frame's colour with the base map on the picture
// ImMonde, at the frame's size.
QImage renderSmallMapBase(MapPicture colours);

// The overlay painted onto a picture of the frame (a copy of renderSmallMapBase's).
void paintSmallMapOverlay(QImage& frame, const WorldMapOverlay& overlay);

} // namespace orb
