#pragma once
// What a walk over many aerodromes reads of the main window, gathered on the window's thread
// before the walk starts, so that its worker threads never touch a widget or a file cache.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "charts/RunwayChart.h"
#include "charts/RunwayThumbnail.h"
#include "fleetstatus/StatusPanelView.h"

#include <QImage>

#include <functional>
#include <optional>
#include <string>

namespace orb {

// Every function is safe to call from several threads at once and sees the files and the
// window's options as they were when the kit was made.
struct WalkKit {
    std::function<std::optional<AerodromeDisplay>(const std::string& icao)> displayOf;
    std::function<StatusPanelView(const std::string& icao)> statusOf;
    // ChercheMinima of a runway caption or approach line at an aerodrome.
    std::function<std::string(const std::string& icao, const std::string& text)> minimaOf;
    // A thumbnail of an aerodrome drawn into `picture`, and what it hands back.
    std::function<ThumbnailResult(QImage& picture, const AerodromeDisplay& display)> drawThumbnail;
    ChartOptions chartOptions;
};

} // namespace orb
