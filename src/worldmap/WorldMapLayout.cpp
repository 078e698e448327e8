/*
 * Projects signed latitude and longitude linearly onto a map rectangle in twips; overlay positions
 * carry a 50-twip downward shift that picture positions lack, so points of the two kinds must not
 * be mixed.
 */
#include "worldmap/WorldMapLayout.h"

namespace orb {

PointTw overlayPoint(double latDeg, double lonDeg, double mapWidthTw, double mapHeightTw) {
    // On the 3495 x 1740 map, 0°N 0°E gives (1747.5, 920).
    return {(lonDeg + 180) * mapWidthTw / 360, (90 - latDeg) * mapHeightTw / 180 + 50};
}

PointTw positionMarkerCorner(double latDeg, double lonDeg, double mapWidthTw, double mapHeightTw) {
    const PointTw centre = overlayPoint(latDeg, lonDeg, mapWidthTw, mapHeightTw);
    return {centre.x - kPositionMarkerSizeTw / 2, centre.y - kPositionMarkerSizeTw / 2};
}

PointTw picturePoint(double latDeg, double lonDeg, const RectTw& picture) {
    return {picture.left + (lonDeg + 180) * picture.width / 360,
            picture.top + (90 - latDeg) * picture.height / 180};
}

PointTw enlargedMarkerCorner(double latDeg, double lonDeg, const RectTw& picture) {
    return {picture.left + (lonDeg + 180) * picture.width / 360 - kEnlargedMarkerSizeTw / 2,
            picture.top + picture.height - (latDeg + 90) * picture.height / 180 - kEnlargedMarkerSizeTw / 2};
}

} // namespace orb
