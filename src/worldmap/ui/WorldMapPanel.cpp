/*
 * Keeps an overlay, a reference position and a day or night choice, and composes the small map
 * from a cached base picture with the overlay painted on a copy. Both drawing modes share one
 * tracing step, which needs a reference and takes its radius from the text box, so reference and
 * text must be set before it runs. Presses on the small map are converted to twips and tested
 * against the sun markers before the map itself. The enlarged map has its own cached picture and a
 * marker placed from the same reference.
 */
#include "worldmap/ui/WorldMapPanel.h"

#include "common/Arinc.h"
#include "common/Twips.h"
#include "common/VbText.h"
#include "common/ui/ControlTree.h"
#include "common/ui/FilledText.h"
#include "common/ui/LabelClicks.h"
#include "platform/QPainterCanvas.h"
#include "platform/WorldMapImage.h"
#include "worldmap/WorldMapColours.h"

#include <QGroupBox>
#include <QLayout>
#include <QPixmap>

#include <algorithm>

namespace orb {
namespace {

// The enlarged map as designed: 1000 x 500 pixels, smaller where the window is.
constexpr int kEnlargedWidthPx = 1000;

QImage enlargedMarkerPicture(int sizePx) {
    QImage image(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // A pixel's centre lies half a pixel in: the disc's centre is the picture's.
        QPainterCanvas canvas(image);
        const double r = sizePx * kTwipsPerPixel / 2.0;
        // The radius is one pixel short of the half width so that the outline stays inside: for 13
        // pixels, r is 97.5 twips, the centre 90 and the radius 82.5.
        canvas.circle({r - kTwipsPerPixel / 2.0, r - kTwipsPerPixel / 2.0}, r - kTwipsPerPixel,
                      mapcolour::kEnlargedMarker, {mapcolour::kEnlargedMarker, 1});
    }
    return image;
}

} // namespace

WorldMapPanel::WorldMapPanel(ControlTree& controls, QObject* parent)
    : QObject(parent), controls_(controls), map_(controls.control<QLabel>(QStringLiteral("ImMonde"))),
      enlarged_(controls.element<QLabel>(QStringLiteral("Image8"), 2)) {
    connectLabelClicks(map_, this, {.pressAt = [this](QPoint at) { ImMonde_MouseDown(at); }});
    connectLabelClicks(enlarged_, this, {.press = [this] { closeEnlargedMap(); }});
    if (auto* marker = controls_.control<QLabel>(QStringLiteral("Shape1"))) {
        marker->setPixmap(QPixmap::fromImage(enlargedMarkerPicture(marker->width())));
    }
    repaint();
}

// Clearing leaves the aerodrome marker alone, so both branches below set it; repainting comes
// after, once the overlay is complete.
void WorldMapPanel::showAerodrome(const AerodromeDisplay& display) {
    clearWorldMap(overlay_);
    const auto position =
        display.header.icao.empty() ? std::nullopt : readArincPosition(display.position.arinc);
    if (position) {
        reference_ = GeoPoint{position->latSingle, position->lonSingle};
        overlay_.aerodromeMarker = positionMarkerCorner(reference_->latDeg, reference_->lonDeg,
                                                        kMapPictureTw.width, kMapPictureTw.height);
    } else {
        // Nothing shown (a code the file lacks), or a position that does not read: neither the
        // marker nor the enlarged map's may stay on the previous aerodrome, nor stand at 0°N 0°E.
        reference_.reset();
        overlay_.aerodromeMarker = kAerodromeMarkerRest;
    }
    repaint();
    if (controls_.Fraregrou(6)->isVisible()) {
        placeEnlargedMarker(); // the enlarged map left open follows the aerodrome shown
    }
}

void WorldMapPanel::showDayOrNight(MapPicture picture) {
    picture_ = picture;
    repaint();
}

void WorldMapPanel::EffaceCarteMonde() {
    clearWorldMap(overlay_);
    repaint();
}

// Draws nothing by itself; TraceCarteMonde or the next opening of the enlarged map uses the
// position.
void WorldMapPanel::setReference(GeoPoint position) {
    reference_ = position;
}

void WorldMapPanel::TraceCarteMonde() {
    trace(MapMode::Normal);
}

void WorldMapPanel::placeSearchMarker(GeoPoint position) {
    overlay_.searchMarker =
        positionMarkerCorner(position.latDeg, position.lonDeg, kMapPictureTw.width, kMapPictureTw.height);
    repaint();
}

// The text must be filled before the trace, which reads its radius from there. At 60 nautical
// miles to a degree, 5400 is 90° of arc, the distance from the subsolar point to the terminator.
void WorldMapPanel::ModeSoleil(GeoPoint subsolarPoint) {
    reference_ = subsolarPoint;
    if (auto* radius = controls_.control<QLineEdit>(QStringLiteral("Text10"))) {
        fillLineEdit(radius, QStringLiteral("5400"));
    }
    trace(MapMode::Sun);
    if (QGroupBox* radiusPanel = controls_.frame(QStringLiteral("Frame14"))) {
        radiusPanel->hide();
    }
}

void WorldMapPanel::trace(MapMode mode) {
    if (!reference_) {
        return;
    }
    const auto* radius = controls_.control<QLineEdit>(QStringLiteral("Text10"));
    const double radiusNm = radius ? Val(radius->text().toStdString()) : 0;
    traceWorldMap(overlay_, {*reference_, radiusNm, mode, kMapPictureTw.width, kMapPictureTw.height});
    repaint();
}

void WorldMapPanel::ImMonde_Click() {
    QGroupBox* panel = controls_.Fraregrou(6);
    // The largest map of twice its height that the work area holds, up to its design size.
    const QWidget* area = panel->parentWidget();
    const QMargins chrome = panel->contentsMargins() + panel->layout()->contentsMargins();
    // With room for 800 x 300 pixels the candidates are 1000, 800 and 600, giving 600 x 300.
    // Dividing and multiplying by 2 rounds down to an even width, so the height is exactly half.
    const int width = std::min({kEnlargedWidthPx, area->width() - chrome.left() - chrome.right(),
                                2 * (area->height() - chrome.top() - chrome.bottom())}) /
                      2 * 2;
    // A work area smaller than the margins would give a zero or negative width; the floors keep
    // the image at least 2 x 1.
    const QSize size(std::max(width, 2), std::max(width / 2, 1));
    // A picture not yet rendered has size 0 x 0, so the first click renders too.
    if (enlargedBase_.size() != size || enlargedPicture_ != picture_) {
        enlargedBase_ = renderBaseMap(size, picture_);
        enlargedPicture_ = picture_;
    }
    // placeEnlargedMarker reads this size, so it is set before the marker is placed.
    enlarged_->setFixedSize(size);
    enlarged_->setPixmap(QPixmap::fromImage(enlargedBase_));
    panel->show();
    panel->raise();
    placeEnlargedMarker();
}

void WorldMapPanel::placeEnlargedMarker() {
    auto* marker = controls_.control<QLabel>(QStringLiteral("Shape1"));
    if (!reference_) {
        // No place to mark: the map alone, no marker blinking where an aerodrome stood before.
        controls_.Timer2()->stop();
        if (marker) {
            marker->hide();
        }
        return;
    }
    controls_.Timer2()->start();
    if (marker) {
        const QSize size = enlarged_->size();
        const RectTw picture{0, 0, static_cast<double>(pixelsToTwips(size.width())),
                             static_cast<double>(pixelsToTwips(size.height()))};
        const PointTw corner = enlargedMarkerCorner(reference_->latDeg, reference_->lonDeg, picture);
        marker->move(twipsToPixels(corner.x), twipsToPixels(corner.y));
        marker->raise();
    }
}

void WorldMapPanel::IMSOL_Click(int) {
    EffaceCarteMonde();
}

void WorldMapPanel::closeEnlargedMap() {
    controls_.Fraregrou(6)->hide();
    controls_.Timer2()->stop();
}

void WorldMapPanel::ImMonde_MouseDown(QPoint at) {
    // The label spans its frame: a pixel of it is 15 twips of the frame.
    const PointTw point{static_cast<double>(pixelsToTwips(at.x())),
                        static_cast<double>(pixelsToTwips(at.y()))};
    // The sun markers lie over the picture, so they are asked first. A press in the top 4 pixel
    // rows, above the picture's Top of 60 twips, does nothing unless it hits a marker.
    if (const auto marker = sunMarkerAt(overlay_, point)) {
        IMSOL_Click(*marker);
    } else if (kMapPictureTw.contains(point)) {
        ImMonde_Click();
    }
}

void WorldMapPanel::repaint() {
    QImage& base = smallBases_[picture_ == MapPicture::Day ? 0 : 1];
    if (base.isNull()) {
        base = renderSmallMapBase(picture_);
    }
    // The copy is a separate image; painting on the cached one would leave old rings and markers
    // in it.
    QImage frame = base.copy();
    paintSmallMapOverlay(frame, overlay_);
    map_->setPixmap(QPixmap::fromImage(frame));
}

} // namespace orb
