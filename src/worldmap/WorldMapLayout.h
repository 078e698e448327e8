#pragma once
// Where things lie on the small world map of the aerodrome panel. Everything is in twips of the
// map's frame Frame1 (origin at its top-left corner, y growing downwards); the equirectangular
// picture ImMonde inside it runs from 180°W on its left edge to 180°E on its right edge and from
// 90°N at its top to 90°S at its bottom.
#include "charts/Canvas.h" // PointTw

namespace orb {

struct RectTw {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool contains(PointTw p) const {
        return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height;
    }
};

// The frame Frame1 and the picture ImMonde inside it, as designed.
inline constexpr double kMapFrameWidthTw = 3495;
inline constexpr double kMapFrameHeightTw = 1815;
inline constexpr RectTw kMapPictureTw{-15, 60, 3495, 1740};

// The round markers of a position, Shape4 (the reference of the radius search) and Shape6 (the
// aerodrome shown): 100 x 100 twips; where they rest off the map before their first placing.
inline constexpr double kPositionMarkerSizeTw = 100;
inline constexpr PointTw kSearchMarkerRest{-1000, 0};
inline constexpr PointTw kAerodromeMarkerRest{-1450, 100};
// The sun and antisolar markers IMSOL(0..1): 240 x 240-twip pictures (16 x 16 pixels); the
// clearing of the map parks them at this Left and leaves their Top.
inline constexpr double kSunMarkerSizeTw = 240;
inline constexpr double kSunMarkerParkedLeftTw = -2000;
// The blinking marker Shape1 of the enlarged map: 200 x 200 twips.
inline constexpr double kEnlargedMarkerSizeTw = 200;

// The overlay point of a position in signed degrees (North and East positive), for a picture
// `mapWidthTw` x `mapHeightTw`: X = (lon + 180) x W / 360, Y = (90 - lat) x H / 180 + 50. The 50
// twips shift every overlay down against the plain projection; there is no horizontal shift.
// Nothing is clamped: a longitude past 180° lies right of the picture.
PointTw overlayPoint(double latDeg, double lonDeg, double mapWidthTw, double mapHeightTw);

// The top-left corner of a position marker (Shape4, Shape6) centred on the overlay point of a
// position: Left = X - 50, Top = (90 - lat) x H / 180.
PointTw positionMarkerCorner(double latDeg, double lonDeg, double mapWidthTw, double mapHeightTw);

// The point of a position on a picture of its own (the land of the base map, the enlarged map),
// without the overlay's shift: x = left + (lon + 180) x width / 360, y = top + (90 - lat) x height / 180.
PointTw picturePoint(double latDeg, double lonDeg, const RectTw& picture);

// The top-left corner of the enlarged map's marker Shape1 centred on a position of the enlarged
// picture `picture`: Left = (lon + 180) x width / 360 - 100, Top = height - (lat + 90) x height /
// 180 - 100, from the picture's own corner.
PointTw enlargedMarkerCorner(double latDeg, double lonDeg, const RectTw& picture);

} // namespace orb
