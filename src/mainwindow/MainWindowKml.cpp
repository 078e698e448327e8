// The KML exports in the main window: the point tools and the map link of the aerodrome panel, the
// runway end of the minima panel, the typed-list exports, the route paste panel and the map-export
// panel with its layer, fleet and cycle files.
#include "aerodromeinfo/ui/MinimaPanel.h"
#include "batchscans/ui/BatchToolsPanel.h"
#include "fleetstatus/ui/FleetStatusPanel.h"
#include "kml/ui/KmlFileWriter.h"
#include "kml/ui/KmlListExports.h"
#include "kml/ui/KmlToolsPanel.h"
#include "kml/ui/MapExportPanel.h"
#include "kml/ui/RoutePastePanel.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "programme/ProgrammeListing.h"
#include "programme/ui/ProgrammePanel.h"

#include <QListWidget>

namespace orb {
namespace {

// The names the programme texts give the destinations, from an aerodrome file a job holds.
AerodromeNameOf destinationNamesIn(std::shared_ptr<const AerodromeIndex> aerodromes) {
    return [aerodromes = std::move(aerodromes)](const std::string& icao) {
        const AerodromeRecord* record = aerodromes->find(icao);
        return record ? destinationNameText(aerodromes->recordLineStartingWith(*record, "li")) : std::string();
    };
}

} // namespace

void MainWindow::buildKmlExports() {
    kmlWriter_ = std::make_unique<KmlFileWriter>(state_, dialogs_);
    kmlTools_ = new KmlToolsPanel(*controls_, state_, settings_, dialogs_, *kmlWriter_,
                                  [this]() -> const AerodromeDisplay& { return display_; }, this);
    connect(minima_, &MinimaPanel::runwayPointRequested, kmlTools_,
            [this](const QString& name, const QString& latitude, const QString& longitude) {
                kmlTools_->ExpPointGoogle(name.toStdString(), latitude.toStdString(), longitude.toStdString());
            });
    KmlListExports::Hooks hooks;
    hooks.inAerodromeList = [this](const std::string& code) {
        return !controls_->List1()->findItems(QString::fromStdString(code), Qt::MatchExactly).isEmpty();
    };
    hooks.displayOf = [this](const std::string& code) { return displayOf(code); };
    kmlLists_ = new KmlListExports(*controls_, state_, dialogs_, *kmlWriter_, *kmlTools_, std::move(hooks), this);
    routePaste_ = new RoutePastePanel(*controls_, state_, dialogs_, *kmlWriter_, this);

    MapExportPanel::Hooks mapHooks;
    mapHooks.snapshot = [this] { return jobSnapshot(); };
    mapHooks.programmeOf = [this](const JobSnapshot& snapshot, const std::string& code, const StatusPanelView& status) {
        const AerodromeNameOf nameOf = destinationNamesIn(snapshot.aerodromes);
        const ProgrammeReport report = programme_->reportOf(snapshot.programme.get(), nameOf, code, status);
        return MapExportPanel::ProgrammeFacts{
            report.destinations, report.alternates,
            programme_->summaryOf(snapshot.programme.get(), nameOf, code, status)};
    };
    mapHooks.minima = [this](const std::string& cycle, char category) {
        return minimaFiles_.sharedIndex(state_.dataFolder, cycle, category);
    };
    mapHooks.jobs = &batch_->jobs();
    mapHooks.listSlot = &batch_->slot();
    mapHooks.listProgress = [this](const JobSlot::Hold& hold) { return batch_->progressOf(hold); };
    mapExport_ = new MapExportPanel(*controls_, state_, settings_, dialogs_, *kmlWriter_, std::move(mapHooks), this);
    connect(batch_, &BatchToolsPanel::cycleKmlRequested, mapExport_, &MapExportPanel::ExpKMLCycle);
}

} // namespace orb
