// The corridor tools in the main window: the nearest-aerodrome grid of the list tools, the great
// circles and the circles of the route panel.
#include "batchscans/ui/BatchToolsPanel.h"
#include "corridor/ui/CircleCommands.h"
#include "corridor/ui/GreatCircleTool.h"
#include "corridor/ui/NearestGridTool.h"
#include "fleetstatus/ui/FleetStatusPanel.h"
#include "kml/ui/KmlToolsPanel.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"

#include <QListWidget>

namespace orb {

// Builds the nearest-aerodrome grid, the great circles and the circle commands around one shared
// set of hooks, which let them query and drive the main window without knowing it. batch_ and
// kmlWriter_ are dereferenced here, so they must exist before this call; fleetStatus_ and
// kmlTools_ are needed only once a hook runs.
void MainWindow::buildCorridorTools() {
    CorridorHooks hooks;
    hooks.snapshot = [this] { return jobSnapshot(); };
    // The explicit reference return type matters: a deduced one would copy the whole index at each
    // call.
    hooks.aerodromes = [this]() -> const AerodromeIndex& { return aerodromes(); };
    hooks.statusFile = [this] { return fleetStatus_->statusFile(); };
    hooks.inAerodromeList = [this](const std::string& code) {
        // MatchExactly compares the whole item text, so "LFP" does not find "LFPG".
        return !controls_->List1()->findItems(QString::fromStdString(code), Qt::MatchExactly).isEmpty();
    };
    hooks.showAerodrome = [this](const std::string& code) { selectInList1(QString::fromStdString(code)); };
    hooks.pointFile = [this](const std::string& name, const std::string& latitude, const std::string& longitude) {
        kmlTools_->ExpPointGoogle(name, latitude, longitude);
    };
    hooks.chooseSwatch = [this](int index) { kmlTools_->Label22_Click(index); };
    nearestGrid_ = new NearestGridTool(
        *controls_, state_, dialogs_, hooks, batch_->slot(),
        [this](const JobSlot::Hold& hold) { return batch_->progressOf(hold); }, this);
    connect(batch_, &BatchToolsPanel::nearestGridRequested, nearestGrid_, &NearestGridTool::GrilleTerrainsProches);
    greatCircles_ = new GreatCircleTool(*controls_, state_, *kmlWriter_, dialogs_, hooks, this);
    // Only this last tool may take the hooks by move; moved earlier, they would reach the
    // following tools emptied.
    circles_ = new CircleCommands(*controls_, state_, dialogs_, *kmlWriter_, std::move(hooks), this);
}

} // namespace orb
