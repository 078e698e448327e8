// The corridor panel assembled into the main window: its data, the aerodrome shown from a
// result line, the thumbnails drawn from each aerodrome's display, and the route tube's hand-over
// to the influence circles. Part of MainWindow.
#include "mainwindow/MainWindow.h"

#include "charts/ui/RunwayThumbnailPanel.h"
#include "corridor/ui/CircleCommands.h"
#include "corridor/ui/CorridorPanel.h"
#include "fleetstatus/ui/FleetStatusPanel.h"
#include "kml/ui/KmlToolsPanel.h"
#include "mainwindow/MainControlsWidget.h"
#include "platform/QPainterCanvas.h"

namespace orb {

void MainWindow::buildCorridor() {
    CorridorPanel::Hooks hooks;
    hooks.snapshot = [this] { return corridorWalkKit(); };
    hooks.pointList = [this]() -> const std::string& { return RenseigneSketches(); };
    hooks.iconPath = [this](int index) { return kmlTools_->iconPath(index); };
    hooks.showAerodrome = [this](const QString& code) { selectInList1(code); };
    hooks.openFlightPlanPanel = [this] { Btn_Click(31); };
    hooks.saveLegend = [this](const std::filesystem::path& file) { return EnrJPG_Legende(file.string()); };
    hooks.now = [this] { return clock_.now(); };
    // The tube's aerodromes go to the influence-circle writer under the tube's own name.
    hooks.circleVariant = [this] { return circles_->chosenVariant(); };
    hooks.influenceCircles = [this](const std::vector<std::string>& codes, const std::string& name,
                                    const JobSnapshot& snapshot, const CircleStyle& style, bool quiet) {
        circles_->jobInfluenceCircles(codes, name, snapshot, style, quiet);
    };
    corridor_ = new CorridorPanel(*controls_, state_, settings_, dialogs_, *kmlWriter_, web_, *batchProgress_,
                                  std::move(hooks), this);
}

WalkKit MainWindow::corridorWalkKit() {
    // Each aerodrome as the window shows it, navaids as "Navaids" (Check2) asks.
    WalkKit kit = walkKit(false);
    ThumbnailOptions options = thumbnailOptions();
    options.zoom = 0.8f;
    options.companyInfo = true;
    options.batchSketch = true;
    const std::shared_ptr<const MinimaIndex> minima = kit.minima;
    kit.drawThumbnail = [options, statusOf = kit.statusOf, minima](QImage& picture, const AerodromeDisplay& display) {
        QPainterCanvas canvas(picture);
        return orb::TraceVignette(canvas, display, options, statusOf(display.header.icao), minima.get());
    };
    return kit;
}

} // namespace orb
