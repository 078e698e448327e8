#pragma once
// The world maps of the main window: the small map ImMonde in its frame Frame1 with its overlay
// (the aerodrome marker, the radius search's marker and ring, the sun mode), and the enlarged map
// Fraregrou(6) that a click on it opens, with its blinking marker Shape1.
//
// The map keeps its own reference position (the aerodrome shown, a typed position or the
// subsolar point): nothing here writes the aerodrome's position text (the tag of T(0)).
#include "aerodromeinfo/AerodromeDisplay.h"
#include "worldmap/WorldMapOverlay.h"
#include "worldmap/WorldMapPainter.h"

#include <QImage>
#include <QObject>
#include <QPoint>

#include <array>
#include <optional>

class QLabel;

namespace orb {

class ControlTree;

// The picture the small map shows while no sun has been computed for a place: at start, and
// while the aerodrome shown has no position that reads.
inline constexpr MapPicture kMapPictureAtRest = MapPicture::Night;

class WorldMapPanel : public QObject {
    Q_OBJECT
  public:
    explicit WorldMapPanel(ControlTree& controls, QObject* parent = nullptr);

    // At every aerodrome display, export mode included: the overlay is cleared and, when an
    // aerodrome is shown whose position reads, its marker Shape6 goes onto its position, which
    // becomes the map's reference. A display without an aerodrome, or of one whose position does
    // not read, parks Shape6 off the map and leaves the map without a reference: nothing marks the
    // aerodrome shown before. The enlarged map, while open, follows: its marker on the new
    // reference, or hidden and still.
    void showAerodrome(const AerodromeDisplay& display);
    // The picture under the overlay: the day map or the night map (kMapPictureAtRest until told
    // otherwise). The sun's altitude at the aerodrome shown decides; the sun mode does not change it.
    void showDayOrNight(MapPicture picture);

    // Clears the overlay: the ring, the shading and the search and sun markers go.
    void EffaceCarteMonde();
    // The reference of the next drawing, signed degrees: a position typed for the radius search.
    void setReference(GeoPoint position);
    // The map's reference; none while the aerodrome shown has no position that reads.
    std::optional<GeoPoint> reference() const { return reference_; }
    // The normal-mode drawing around the reference: Shape4 on it and the ring of the radius in
    // Text10 (its leading number, nautical miles; no number is 0). The radius search lists the
    // aerodromes around it. Without a reference nothing is drawn.
    void TraceCarteMonde();
    // Shape4 onto a position while it is being typed; nothing else changes.
    void placeSearchMarker(GeoPoint position);
    // The sun mode: the subsolar point becomes the reference, Text10 reads "5400", the sun and
    // antisolar markers, the terminator and the night shading are drawn, and the radius panel
    // Frame14 is hidden.
    void ModeSoleil(GeoPoint subsolarPoint);

    // A click on the small map opens the enlarged map with its marker on the reference and
    // starts its blinking (Timer2), or without a marker when the map has no reference; a click on
    // a sun marker clears the overlay instead; a click on the enlarged map closes it and stops the
    // blinking.
    void ImMonde_Click();
    void IMSOL_Click(int index);
    void closeEnlargedMap();

    const WorldMapOverlay& overlay() const { return overlay_; }
    MapPicture picture() const { return picture_; }

  private:
    // A press of the left button on the small map, `at` in its pixels: a sun marker or the map.
    void ImMonde_MouseDown(QPoint at);

    void trace(MapMode mode);
    // The enlarged map's marker Shape1 on the reference, blinking (Timer2); hidden and still
    // without a reference.
    void placeEnlargedMarker();
    // Paints the small map again: its base picture with the overlay on it.
    void repaint();

    ControlTree& controls_;
    QLabel* map_ = nullptr;      // ImMonde
    QLabel* enlarged_ = nullptr; // Image8(2)
    WorldMapOverlay overlay_;
    std::optional<GeoPoint> reference_;
    MapPicture picture_ = kMapPictureAtRest;
    std::array<QImage, 2> smallBases_; // by picture, rendered when first needed
    QImage enlargedBase_;
    MapPicture enlargedPicture_ = MapPicture::Night;
};

} // namespace orb
