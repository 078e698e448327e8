// The corridor panel assembled into the main window: its data, the aerodrome shown from a
// result line, the thumbnails drawn from each aerodrome's display, and the route tube's hand-over
// to the influence circles. Part of MainWindow.
#include "mainwindow/MainWindow.h"

#include "charts/ui/RunwayThumbnailPanel.h"
#include "corridor/ui/CircleCommands.h"
#include "corridor/ui/CorridorPanel.h"
#include "fleetstatus/ui/FleetStatusPanel.h"
#include "kml/ui/KmlToolsPanel.h"
#include "aerodromeinfo/ui/MinimaPanel.h"
#include "mainwindow/MainControlsWidget.h"

namespace orb {

void MainWindow::buildCorridor() {
    CorridorPanel::Hooks hooks;
    hooks.aerodromes = [this]() -> const AerodromeIndex& { return aerodromes(); };
    hooks.status = [this] { return fleetStatus_->statusFile(); };
    hooks.pointList = [this]() -> const std::string& { return RenseigneSketches(); };
    hooks.iconPath = [this](int index) { return kmlTools_->iconPath(index); };
    hooks.showAerodrome = [this](const QString& code) { selectInList1(code); };
    hooks.openFlightPlanPanel = [this] { Btn_Click(31); };
    hooks.saveThumbnail = [this](const std::string& icao, const std::filesystem::path& file) {
        return saveCorridorThumbnail(icao, file.string()).ok;
    };
    hooks.saveLegend = [this](const std::filesystem::path& file) { return EnrJPG_Legende(file.string()).ok; };
    // The influence circles are written by the circle tool; until it takes the list, say so.
    // The tube's aerodromes go to the influence-circle writer under the tube's own name.
    hooks.influenceCircles = [this](const std::vector<std::string>& codes, const std::string& name) {
        QStringList lines;
        for (const std::string& code : codes) {
            lines << QString::fromStdString(code);
        }
        circles_->CerclesInfluence(lines, circles_->chosenVariant(), name);
    };
    corridor_ = new CorridorPanel(*controls_, state_, settings_, dialogs_, *kmlWriter_, web_, std::move(hooks), this);
}

PictureSaveResult MainWindow::saveCorridorThumbnail(const std::string& icao, const std::string& path) {
    const std::optional<AerodromeDisplay> display = displayOf(icao);
    if (!display) {
        return {false, "Le terrain " + icao + " est absent du fichier des terrains."};
    }
    ThumbnailOptions options = thumbnailOptions();
    options.zoom = 0.8f;
    options.companyInfo = true;
    options.batchSketch = true;
    const StatusPanelView status = statusViewOf(icao);
    const MinimaIndex* minima = minimaFiles_.index(state_.dataFolder, state_.currentCycle, minima_->category());
    thumbnail_->draw(*display, options, status, minima);
    return EnrJPG_Vignette(path);
}

} // namespace orb
