#pragma once
// What a walk over many aerodromes reads of the main window, gathered on the window's thread
// before the walk starts, so that its worker threads never touch a widget or a file cache: the
// job's snapshot and what its pictures are drawn with.
#include "charts/RunwayChart.h"
#include "charts/RunwayThumbnail.h"
#include "common/Twips.h"
#include "session/JobSnapshot.h"

#include <QImage>

#include <functional>
#include <optional>
#include <string>

namespace orb {

// Every function is safe to call from several threads at once and sees the files and the
// window's options as they were when the kit was made.
struct WalkKit : JobSnapshot {
    // ChercheMinima of a runway caption or approach line at an aerodrome.
    std::function<std::string(const std::string& icao, const std::string& text)> minimaOf;
    // A thumbnail of an aerodrome drawn into `picture`, and what it hands back.
    std::function<ThumbnailResult(QImage& picture, const AerodromeDisplay& display)> drawThumbnail;
    ChartOptions chartOptions;
};

// The picture the calling thread draws its thumbnails on, made once per thread and reused: a
// thumbnail paints every pixel (the chart clears it first), so what the previous one left changes
// nothing, and a worker spares a fresh picture's memory for each aerodrome.
inline QImage& threadThumbnailPicture() {
    thread_local QImage picture(static_cast<int>(kVignetteWidthTw / kTwipsPerPixel),
                                static_cast<int>(kVignetteHeightTw / kTwipsPerPixel), QImage::Format_RGB32);
    return picture;
}

} // namespace orb
