// The briefing pages and the company files in the main window: "Exporter" (Btn(2)) with the
// section labels, "Exporter les terrains" (Btn(15)) and "Vignettes" (Btn(16)), "Fichiers e-RM
// Lido" (Btn(48)) and its stop label, "eWAS" (Btn(54)), "Modules" (Btn(3)) and the binder report
// (Btn(11)), and the destination folder of thumbnails.
#include "charts/ui/MsaDiagramView.h"
#include "charts/ui/RunwayChartView.h"
#include "cycles/ui/CyclePanel.h"
#include "fleetstatus/ui/FleetStatusPanel.h"
#include "programme/ui/ProgrammePanel.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "platform/QPainterCanvas.h"
#include "preferences/ui/PreferencesPanel.h"
#include "reports/ui/BriefingExport.h"
#include "kml/ui/KmlListExports.h"
#include "reports/ui/BinderReportPanel.h"
#include "reports/ui/BriefingWalks.h"
#include "reports/ui/DestinationFolderExport.h"
#include "reports/ui/CompanyFilesExport.h"
#include "webpanel/ui/WebPanel.h"

#include <QListWidget>

#include <unordered_set>

namespace orb {

// Turns the window's present state into data that export jobs can keep, and connects the report
// objects to it. jobSnapshot gathers shared files and lookup functions for the cycle in use;
// walkKit starts from such a snapshot and adds minima texts and thumbnail drawing. buildReports
// gives each report object a set of hooks that call back into the window, so a job asks for its
// snapshot when it starts, not when the object is built. The same function enters the reports'
// buttons in menuCommands_, the table that Btn_Click reads.
JobSnapshot MainWindow::jobSnapshot() {
    chartFontFamily(); // the charts' font is registered here, before any worker draws text
    JobSnapshot snapshot;
    snapshot.dataFolder = state_.dataFolder;
    snapshot.cycle = state_.currentCycle;
    // Both indexes are asked for with the same folder and cycle, so aerodromes and navaids match.
    // The shared pointers keep them alive for the job if the window moves to another cycle
    // meanwhile.
    snapshot.aerodromes = cycleFiles_.sharedAerodromes(state_.dataFolder, state_.currentCycle);
    snapshot.navaids = cycleFiles_.sharedNavaids(state_.dataFolder, state_.currentCycle);
    snapshot.statusOf = statusSnapshot_(); // says in the status bar what the status file lacks
    snapshot.status = fleetStatus_->sharedStatusFile();
    snapshot.minima = shortMinimaFile();
    snapshot.minimaCategory = state_.shortMinimaCategory;
    snapshot.studies = fleetStatus_->sharedStudiesFile();
    // A separate list object made for this snapshot, since the panel's own list is not handed out
    // as a shared pointer.
    snapshot.security = std::make_shared<const SecurityList>(fleetStatus_->securityList());
    snapshot.fms = fleetStatus_->sharedFmsFile();
    snapshot.programme = programme_->sharedFile();
    // The rows are copied here because a Qt widget may be read in the GUI thread only. The lookup
    // below then needs no widget: it compares the exact row text, duplicates count once, and an
    // empty list answers false for every code.
    auto listed = std::make_shared<std::unordered_set<std::string>>();
    for (int i = 0; i < controls_->List1()->count(); ++i) {
        listed->insert(controls_->List1()->item(i)->text().toStdString());
    }
    snapshot.inAerodromeList = [listed = std::shared_ptr<const std::unordered_set<std::string>>(std::move(listed))](
                                   const std::string& icao) { return listed->contains(icao); };
    // Makes a display function from a pair of options. The function holds its own index pointers
    // and option copies, nothing of the window, so options changed later do not alter a job under
    // way.
    const auto displays = [aerodromes = snapshot.aerodromes, navaids = snapshot.navaids](DisplayInputs inputs,
                                                                                         ChartOptions chart) {
        return [aerodromes, navaids, inputs, chart](const std::string& icao) {
            return chartedDisplayOf(icao, *aerodromes, *navaids, inputs, chart);
        };
    };
    const ChartOptions chart = chartOptions();
    // Three variants differ by navaids: the first follows the window's option, the second passes 0
    // whatever the option says, the third passes 1 with a chart at zoom 0.2.
    snapshot.displayOf = displays(scanDisplayInputs(state_.options.showNavaids), chart);
    snapshot.scanDisplayOf = displays(scanDisplayInputs(0), chart);
    ChartOptions navaidChart = chart;
    navaidChart.showNavaids = 1;
    navaidChart.zoom = 0.2f;
    snapshot.chartDisplayOf = displays(scanDisplayInputs(1), navaidChart);
    return snapshot;
}

WalkKit MainWindow::walkKit(bool album) {
    WalkKit kit;
    // Assigns the snapshot part of the kit only; the members WalkKit adds are filled below.
    static_cast<JobSnapshot&>(kit) = jobSnapshot();
    kit.chartOptions = chartOptions();
    // A pointer of its own for the two functions below: the kit is returned from here, so they
    // could not refer to its member.
    const std::shared_ptr<const MinimaIndex> minima = kit.minima;
    kit.minimaOf = [minima](const std::string& icao, const std::string& text) {
        return shortMinimaText(minima.get(), icao, text, false);
    };
    // A thumbnail drawn off screen with the window's options; the album's are its own, for its
    // pictures only: zoom 0.8, no navaids, the company information and the cycle legend.
    ThumbnailOptions options = thumbnailOptions();
    if (album) {
        options.zoom = 0.8f;
        options.showNavaids = 0;
        options.companyInfo = true;
        options.batchSketch = true;
        // The snapshot's cycle, so the legend names the cycle the pictures' data came from even if
        // the window has changed since.
        options.cycle = kit.cycle;
    }
    kit.drawThumbnail = [options, statusOf = kit.statusOf, minima](QImage& picture, const AerodromeDisplay& display) {
        QPainterCanvas canvas(picture);
        return orb::TraceVignette(canvas, display, options, statusOf(display.header.icao), minima.get());
    };
    return kit;
}

// The batch progress object must exist before this runs, since the walks receive it by reference
// here. Panels named inside the hooks, such as web_ or kmlLists_, are reached only when a hook is
// called.
void MainWindow::buildReports() {
    // ChercheMinima: the minima of a runway caption or approach line at an aerodrome, from the
    // minima file of the short texts' category.
    const auto minimaAt = [this](const std::string& icao, const std::string& text) {
        // The file is asked for at each call, so a category changed in between is followed. The
        // temporary pointer lives until the call has returned.
        return shortMinimaText(shortMinimaFile().get(), icao, text, false);
    };
    const auto showPage = [this](const std::filesystem::path& page) {
        return web_->showPage(QUrl::fromLocalFile(QString::fromStdString(page.string())));
    };
    BriefingExport::Hooks briefing;
    // The return type is written out because a lambda without it would return a copy of the
    // display instead of a reference to the window's own.
    briefing.display = [this]() -> const AerodromeDisplay& { return display_; };
    // The panel is refreshed first, so the view returned is the one just brought up to date.
    briefing.refreshStatus = [this] {
        refreshStatusPanel();
        return statusView_;
    };
    briefing.chartPicture = [this] { return chartView_->picture(); };
    briefing.msaPicture = [this] { return msaDiagram_->picture(); };
    briefing.minimaOf = [this, minimaAt](const std::string& caption) { return minimaAt(display_.header.icao, caption); };
    briefing.showPage = showPage;
    briefing_ = new BriefingExport(*controls_, state_, dialogs_, std::move(briefing), this);

    // The report walks read each aerodrome as the window shows it, navaids included, so that what
    // they write for an aerodrome matches what "Exporter" writes for it.
    CompanyFilesExport::Hooks company;
    company.forceNextCycle = [this] { return cycles_->ForceCYCFUTUR(); };
    company.showWorldLists = [this] { preferences_->Label1_Click(); };
    company.snapshot = [this] { return jobSnapshot(); };
    company.aerodromes = [this]() -> const AerodromeIndex& { return aerodromes(); };
    companyFiles_ = new CompanyFilesExport(*controls_, state_, dialogs_, std::move(company), this);

    BriefingWalks::Hooks walks;
    walks.kit = [this] { return walkKit(true); };
    walks.legend = [this] { return legendPicture(); };
    walks.now = [this] { return clock_.now(); };
    walks_ = new BriefingWalks(*controls_, state_, dialogs_, *batchProgress_, std::move(walks), this);

    DestinationFolderExport::Hooks folder;
    // Without the album settings: these thumbnails keep the window's own options.
    folder.kit = [this] { return walkKit(false); };
    folder.showPage = showPage;
    destinationFolder_ = new DestinationFolderExport(state_, dialogs_, std::move(folder), this);

    BinderReportPanel::Hooks binders;
    binders.snapshot = [this] { return jobSnapshot(); };
    // Works in two stages: the map inputs are gathered once for a snapshot, then the returned
    // function uses them for each binder it is given. Copies of that function share the one set of
    // inputs.
    binders.binderMaps = [this](const JobSnapshot& snapshot) -> BinderReportPanel::Hooks::BinderMap {
        auto inputs = std::make_shared<const KmlListExports::BinderMapInputs>(kmlLists_->binderMapInputs(snapshot));
        return [this, inputs](const std::string& name, const std::string& codes, bool quiet) {
            return kmlLists_->ExpClasseurKML(name, codes, *inputs, quiet);
        };
    };
    binders.showPage = showPage;
    binders.now = [this] { return clock_.now(); };
    binders_ = new BinderReportPanel(*controls_, state_, settings_, dialogs_, std::move(binders), this);
    // False places the action after the common step of Btn_Click, where its return value is not
    // read. The indexes set here are distinct from those of buildMenuCommands, so neither function
    // overwrites the other's entries.
    menuCommands_[11] = MenuCommand{false, [this](int) {
                                        binders_->Btn11_Click();
                                        return true;
                                    }};

    menuCommands_[15] = MenuCommand{false, [this](int) {
                                        walks_->Btn15_Click();
                                        return true;
                                    }};
    menuCommands_[16] = MenuCommand{false, [this](int) {
                                        walks_->Btn16_Click();
                                        return true;
                                    }};
    menuCommands_[2] = MenuCommand{false, [this](int) {
                                       briefing_->exportShown();
                                       return true;
                                   }};
    // The export started here is stopped by entry 49, set in buildMenuCommands, which calls stop()
    // on the same object.
    menuCommands_[48] = MenuCommand{false, [this](int) {
                                        companyFiles_->Btn48_Click();
                                        return true;
                                    }};
    menuCommands_[54] = MenuCommand{false, [this](int) {
                                        companyFiles_->Btn54_Click();
                                        return true;
                                    }};
}

} // namespace orb
