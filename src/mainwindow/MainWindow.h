#pragma once
// The main window, form "Main": assembles the control tree, the features' panels and the menu
// commands, and shows the aerodrome chosen. The start-up and the exit run in startup/ui; the
// controls are found by their object names; the state they show lives in SessionState.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "aerodromeinfo/Minima.h"
#include "aerodromeinfo/StatusPanelView.h"
#include "aerodromeinfo/ui/AerodromePanel.h"
#include "aerodromes/CycleFiles.h"
#include "charts/RunwayThumbnail.h"
#include "common/Clock.h"
#include "common/Settings.h"
#include "platform/Dialogs.h"
#include "platform/PictureFiles.h"
#include "platform/ZoneDatabase.h"
#include "reports/ui/WalkKit.h"
#include "session/SessionState.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <map>

class QLabel;
class QListWidget;

namespace orb {

class AbbreviationsWindow;
class AlternateWindow;
class KmlFileWriter;
class KmlListExports;
class KmlToolsPanel;
class MapExportPanel;
class RoutePastePanel;
class ChartFicheButton;
class CorridorPanel;
class EgpwsPanel;
class EditBoxClicks;
class LandingDistancePanel;
class MinimumRunwayLength;
class RunwayExportsRunner;
class GlobalSynthesisRunner;
class FleetStatusPanel;
class RoleNotesPanel;
class MinimaPanel;
class SunPanel;
class AnimationTimers;
class GreetingBannerWidget;
class RunwayChartView;
class RunwayThumbnailPanel;
class MsaDiagramView;
class StartupSequence;
class WebPanel;
class CountryWindow;
class ListToolWindow;
class PcnForm;
class ComparisonWindow;
class ProgrammePanel;
class FmsContentWindow;
class BatchToolsPanel;
class CircleCommands;
class GreatCircleTool;
class NearestGridTool;
class CyclePanel;
class InventoryPanel;
class MainControlsWidget;
class MenuHover;
class PreferencesPanel;
class RadiusSearchPanel;
class SearchPanel;
class WorldMapPanel;
class BriefingExport;
class CompanyFilesExport;
class BatchProgress;
class BriefingWalks;
class DestinationFolderExport;
class BinderReportPanel;
class UpdateCommands;
class CompanyFtpAccess;
class TimedProbeLabels;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(std::filesystem::path dataFolder, const Clock& clock, Settings& settings, Dialogs& dialogs,
               QWidget* parent = nullptr);
    // The controls go first, while the panels that watch them are still there.
    ~MainWindow() override;

    // The one-time start-up, then the initialisation of the current cycle. False when no
    // aerodrome file can be used: the user has been told and the program must end without
    // saving anything.
    bool Form_Load();
    // Form_Load found no usable data and its hand-over waits for the network's answer: the
    // program runs its event loop until noDataLeft, with no window shown.
    bool handOverPending() const;

    // (Re)loads a cycle: `swap` exchanges the current and the next cycle first. False when no
    // aerodrome file can be used (the user has been told; the program must end).
    bool Initialisation(bool swap);

    // Rebuilds the aerodrome lists (a filter change): the initialisation without the start-up's
    // one-time steps, on the calendar's cycle.
    bool rebuildLists();

    // Gives the aerodrome lists of the cycle in use back after a list replaced them (the list
    // tool's hand-over, a role-notes list): the initialisation on the cycles in force, which keeps
    // the cycle switch, the record cycle shown and the FMS content file in use. False as
    // Initialisation's.
    bool rebuildCurrentCycleLists();

    // Shows the aerodrome of `icao` (List1) or `iata` (List2) from the current cycle's file;
    // false when it is not there (the record text is then empty).
    bool showAerodrome(const std::string& icao);
    bool showAerodromeByIata(const std::string& iata);

    // The exit: notice, settings, export files; the glossary, the country browser and the list
    // tool closed as their user closes them, every other window of the program hidden without its
    // own close handling; then programEnded. Run once, by the close of the window.
    void Form_Unload();
    // The program's event loop, until the exit has run (0) or the data became unusable (1).
    int runEventLoop();

    // The display of the aerodrome shown: what every export and report reads.
    const AerodromeDisplay& display() const { return display_; }
    // Computes the display of the record in Text1 again and paints it (an option changed).
    void AffTerrain();
    // The runway labels' view: approach types and minima (true) or dimensions (false). Sets the
    // option, the box Check4 and the caption of Btn(60), which names the other view; true when
    // the view changed. The caller shows the aerodrome again when it needs to.
    bool setApproachTypesView(bool approaches);
    // AffStatut: the fleet-status panel of the aerodrome shown, computed whole and painted.
    void refreshStatusPanel();
    // Every caption that names the cycle or the FMS content file in use, after each change of
    // either (an initialisation, "Voir", a cycle chosen in the cycle panel, a file loaded, compared,
    // saved or left in the FMS content window): the window's title, the status line, the data
    // inventory, and the windows open, the programme window's coverage colours with them.
    void showCycleInUse();

    const SessionState& state() const { return state_; }
    SessionState& state() { return state_; }
    const AerodromeIndex& aerodromes();
    const NavaidIndex& navaids();

    // Opens the abbreviations glossary (a new window each time; one at a time).
    AbbreviationsWindow* openAbbreviations();

    // The country browser (menu "Pays") and the list tool ("Exportation Données").
    CountryWindow* openCountryBrowser();
    ListToolWindow* openListTool();
    // "Modules" (Btn(3)): opens or closes the modules panel Frame2 that holds the KML list
    // Text7/Text8 and the list exports.
    void Modules();
    // The pavement-strength window ("ACN/PCN"): shown (made when not open), then given the
    // aerodrome shown here.
    PcnForm* openPavementWindow();
    // The FMS content window ("FMS"), modeless, one at a time.
    FmsContentWindow* openFmsContentWindow();
    // The programme window ("Programme Dégagement"), modeless, one at a time; it follows the
    // aerodrome shown here while it is open.
    AlternateWindow* openProgrammeWindow();
    // The cycle comparison window ("Comparaison", "Compare"), modeless, one at a time.
    ComparisonWindow* openComparisonWindow();
    // The point list of the aerodrome list, built when it is empty.
    const std::string& RenseigneSketches();

    // The menu labels' commands, by the label's index; an index without a command of its own
    // runs only the common step.
    void Btn_Click(int index);
    // The commands of the aerodrome panel's labels Label2(i).
    void Label2_Click(int index);
    // Double clicks on the IGO34 remark box (4) and the company documents folder box (7).
    void Text2_DblClick(int index);
    // The captions of the restrictions frame: the aerodromes left out shown, the panel left.
    void Label6_Click(int index);
    MenuHover* hoverPanel() const { return hover_; }
    GreetingBannerWidget* banner() const { return banner_; }
    WebPanel* webPanel() const { return web_; }
    RunwayChartView* chartView() const { return chartView_; }
    MsaDiagramView* msaDiagram() const { return msaDiagram_; }
    AerodromePanel* aerodromePanel() const { return panel_; }
    MinimaPanel* minimaPanel() const { return minima_; }
    EgpwsPanel* egpwsPanel() const { return egpws_; }
    ChartFicheButton* ficheButton() const { return fiche_; }
    SunPanel* sunPanel() const { return sun_; }
    WorldMapPanel* worldMap() const { return worldMap_; }

    MainControlsWidget* controls() const { return controls_; }
    SearchPanel* searchPanel() const { return search_; }
    CyclePanel* cyclePanel() const { return cycles_; }
    InventoryPanel* inventoryPanel() const { return inventory_; }
    PreferencesPanel* preferencesPanel() const { return preferences_; }
    BatchToolsPanel* batchTools() const { return batch_; }
    RadiusSearchPanel* radiusPanel() const { return radius_; }
    // The display values of one aerodrome of the current cycle, computed without showing it;
    // `withNavaidChart` adds the navaids and what the chart at zoom 0.2 hands back (the map exports).
    std::optional<AerodromeDisplay> displayOf(const std::string& icao, bool withNavaidChart = false);
    // The same with the window's own display options, navaids included as the user chose: what
    // "Exporter" reads for the aerodrome shown, for the walks that write pages and pictures.
    std::optional<AerodromeDisplay> windowDisplayOf(const std::string& icao);
    // What a display computed off screen reads of the window, with this navaid option.
    DisplayInputs scanDisplayInputs(int showNavaids) const;
    // What a long job reads, taken as it starts and held to its end: the current cycle, its files
    // and the displays computed from them with the window's options as they are now.
    JobSnapshot jobSnapshot();
    // What a walk over many aerodromes reads of the window, safe for its worker threads: the
    // snapshot, and the thumbnails with the album's own options when `album`.
    WalkKit walkKit(bool album);
    bool chartViewerInstalled() const;

    // The thumbnail button: leaves the approaches mode, sets the zoom to 0.8, draws the thumbnail
    // of the aerodrome shown and shows its panel Frame18.
    void Image9_Click();
    // TraceVignette: the thumbnail of the aerodrome shown into CarteVignette, with List12, List22
    // and the LabFMS(6) recolour it hands back.
    void TraceVignette();
    // The zoom bar changed: chart zoom = value / 1000, and the aerodrome shown again once the
    // lists are built.
    void HScroll1_Change();
    RunwayThumbnailPanel* thumbnailPanel() const { return thumbnail_; }
    // The pictures as the last drawing left them, saved as JPEG files (written whole; a failure
    // keeps an older file and says why). The legend is drawn for the call.
    PictureSaveResult EnrJPG_Carte(const std::string& path);
    PictureSaveResult EnrJPG_Vignette(const std::string& path);
    PictureSaveResult EnrJPG_MSA(const std::string& path);
    PictureSaveResult EnrJPG_Legende(const std::string& path);

    // AffStatut's source: what the fleet-status panel shows for an aerodrome, by its ICAO and IATA
    // codes (the studies list may name it by either). Until the status files are read, every
    // aerodrome is one without a record (noStatusPanelView).
    using StatusViewProvider = std::function<StatusPanelView(const std::string& icao, const std::string& iata)>;
    // The provider a test sets is also what walks on worker threads call (by ICAO code).
    void setStatusViewProvider(StatusViewProvider provider) {
        statusViewOf_ = std::move(provider);
        statusSnapshot_ = [provider = statusViewOf_] {
            return [provider](const std::string& icao) { return provider(icao, {}); };
        };
    }
    StatusPanelView statusViewOf(const std::string& icao, const std::string& iata) const {
        return statusViewOf_(icao, iata);
    }
    // What the status panel shows now: AffStatut's last refresh, or what the landing-distance
    // display wrote over it (the last writer wins).
    const StatusPanelView& statusView() const { return statusView_; }
    FleetStatusPanel* fleetStatusPanel() const { return fleetStatus_; }
    RoleNotesPanel* roleNotesPanel() const { return roleNotes_; }
    // "Mise A Jour", "Test", "QW" and the update status line Label39.
    UpdateCommands* updateCommands() const { return updates_; }
    // The company FTP account (password from the keyring or asked once per session) and the
    // timed probe of the captions Label3 (MainWindowCompanyNetwork.cpp).
    CompanyFtpAccess& companyFtp() const { return *companyFtp_; }
    // The start-up's network probe, run in the background, has not answered yet.
    bool companyNetworkPending() const;
    // A probe of the start-up's (the first, or the one run again once a password came) is under way.
    bool companyNetworkProbeRunning() const;
    TimedProbeLabels* timedProbe() const { return timedProbe_; }

    // The landing-distance panel "LDA Mini", its runway exports and the minimum runway length.
    LandingDistancePanel* landingPanel() const { return landing_; }
    ProgrammePanel* programmePanel() const { return programme_; }
    RunwayExportsRunner* runwayExports() const { return runwayExports_; }
    GlobalSynthesisRunner* globalSynthesis() const { return globalSynthesis_; }

    // The KML exports: the file writer (its opener), the point tools and map link, the list
    // exports and the route paste panel.
    KmlFileWriter& kmlWriter() const { return *kmlWriter_; }
    KmlToolsPanel* kmlTools() const { return kmlTools_; }
    KmlListExports* kmlLists() const { return kmlLists_; }
    RoutePastePanel* routePaste() const { return routePaste_; }
    // The corridor panel FraCouloir, and what its thumbnails' walk reads of the window: displays
    // as the window shows them (navaids as Check2 asks), thumbnails at zoom 0.8 with the company
    // information and the legend.
    CorridorPanel* corridorPanel() const { return corridor_; }
    WalkKit corridorWalkKit();

    // The corridor tools: the nearest-aerodrome grid (OP(13)), the great circles (Btn(14),
    // Btn(18), and ListeOrtho for the programme window's route lines) and the circles.
    NearestGridTool* nearestGrid() const { return nearestGrid_; }
    GreatCircleTool* greatCircles() const { return greatCircles_; }
    CircleCommands* circles() const { return circles_; }
    MapExportPanel* mapExport() const { return mapExport_; }

    // The briefing pages and the company files (MainWindowReports.cpp).
    BriefingExport* briefingExport() const { return briefing_; }
    CompanyFilesExport* companyFiles() const { return companyFiles_; }
    BriefingWalks* briefingWalks() const { return walks_; }
    // DossierVignettes, for the list tool and the programme window's "Dossier Sketches".
    DestinationFolderExport* destinationFolder() const { return destinationFolder_; }
    BinderReportPanel* binderReport() const { return binders_; }

signals:
    // The data became unusable during a run (a cycle switch found no file): the program ends.
    void noDataLeft();
    // The exit has run and no other window of the program is left shown: the program ends.
    void programEnded();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // After every layout pass the window takes its own size again: the size it was given at the
    // start or by the user, within the available screen, once its layout allows it.
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The size the window keeps: set at the start and by every resize the layout's minimum did
    // not force.
    QSize ownSize_;
    void buildControls();
    void buildMenuCommands();
    void buildSmallHandlers();
    // The zoom bar, the thumbnail button and panel (MainWindowPictures.cpp).
    void buildPictureHandlers();
    ThumbnailOptions thumbnailOptions() const;
    // The minima panel, the EGPWS check, the fiche label, the sun panel and the edit-box clicks.
    void buildAerodromeTools();
    // A selection first closes the pinned sub-menu and the thumbnail panel.
    void closeSubMenuForSelection();
    void startChartViewer(int index);
    void openRoutePaste(bool opened);
    // The List1 entry of `code` selected and shown, as a click on the list does.
    void selectInList1(const QString& code);
    void buildRadiusSearch();
    void buildProgramme();
    void buildRunwaySuitability();
    void buildKmlExports();
    void buildGlobalSynthesis(); // MainWindowFleetExports.cpp
    void buildCorridor();
    void buildCorridorTools();
    // The programme window's hand-overs: great circles, the destination folder and the audits.
    void connectProgrammeWindow();
    void buildReports();
    // The company FTP account, the role file's source, the timed probe (MainWindowCompanyNetwork.cpp).
    void buildCompanyNetwork();
    // The start-up's probe: once, without asking a password; says in Label39 when clear FTP is allowed.
    void probeCompanyNetworkAtStart(std::function<void(bool, bool)> answered);
    // The chart's options as the window holds them, and the thumbnails' legend picture.
    ChartOptions chartOptions() const;
    QImage legendPicture() const;
    // The minima file every short minima text reads: the category of shortMinimaCategory, never
    // the minima panel's own Cat C / Cat D choice. Null when the file is missing.
    std::shared_ptr<const MinimaIndex> shortMinimaFile();
    // One aerodrome's display computed off screen with these chart options and navaid option.
    std::optional<AerodromeDisplay> displayWith(const std::string& icao, const ChartOptions& chart, int showNavaids);
    // TraceMSA: the diagram of the MSA entry decoded in display_, with the "Nord Magnétique" box.
    void drawMsaDiagram();
    template <typename T> T* find(const QString& name) const { return findChild<T*>(name); }

    void showSelection(const struct Selection& selection, const char* listUsed);
    // The aerodrome list the aerodrome shown was chosen from (List1 or List2).
    QListWidget* aerodromeListShownFrom() const;

    MainControlsWidget* controls_ = nullptr;
    SearchPanel* search_ = nullptr;
    CyclePanel* cycles_ = nullptr;
    InventoryPanel* inventory_ = nullptr;
    QString cycleTitle_; // the title showCycleInUse wrote last
    QLabel* cycleLine_ = nullptr; // the status bar's version and cycle line, beside its messages
    PreferencesPanel* preferences_ = nullptr;
    BatchToolsPanel* batch_ = nullptr;
    RadiusSearchPanel* radius_ = nullptr;
    struct MenuCommand {
        bool beforeCommonStep = false;
        std::function<bool(int)> action;
    };
    std::map<int, MenuCommand> menuCommands_;
    MenuHover* hover_ = nullptr;
    GreetingBannerWidget* banner_ = nullptr;
    WebPanel* web_ = nullptr;
    RunwayChartView* chartView_ = nullptr;
    MsaDiagramView* msaDiagram_ = nullptr;
    RunwayThumbnailPanel* thumbnail_ = nullptr;
    AnimationTimers* timers_ = nullptr;
    StartupSequence* startup_ = nullptr;
    const Clock& clock_;
    Settings& settings_;
    Dialogs& dialogs_;
    SessionState state_;
    AerodromeDisplay display_;
    ZoneDatabaseDaylightSaving daylightSaving_;
    MinimaFiles minimaFiles_;
    MinimaPanel* minima_ = nullptr;
    EgpwsPanel* egpws_ = nullptr;
    ChartFicheButton* fiche_ = nullptr;
    SunPanel* sun_ = nullptr;
    WorldMapPanel* worldMap_ = nullptr;
    AerodromePanel* panel_ = nullptr;
    CycleFiles cycleFiles_;
    bool unloaded_ = false;
    StatusViewProvider statusViewOf_ = [](const std::string&, const std::string&) { return noStatusPanelView(); };
    // What a walk on worker threads calls: the files and boxes as they are now.
    std::function<std::function<StatusPanelView(const std::string& icao)>()> statusSnapshot_ = [] {
        return [](const std::string&) { return noStatusPanelView(); };
    };
    StatusPanelView statusView_ = noStatusPanelView();
    EditBoxClicks* editBoxClicks_ = nullptr;
    LandingDistancePanel* landing_ = nullptr;
    ProgrammePanel* programme_ = nullptr;
    RunwayExportsRunner* runwayExports_ = nullptr;
    GlobalSynthesisRunner* globalSynthesis_ = nullptr;
    std::unique_ptr<KmlFileWriter> kmlWriter_;
    KmlToolsPanel* kmlTools_ = nullptr;
    KmlListExports* kmlLists_ = nullptr;
    RoutePastePanel* routePaste_ = nullptr;
    CorridorPanel* corridor_ = nullptr;
    NearestGridTool* nearestGrid_ = nullptr;
    GreatCircleTool* greatCircles_ = nullptr;
    CircleCommands* circles_ = nullptr;
    MapExportPanel* mapExport_ = nullptr;
    BriefingExport* briefing_ = nullptr;
    CompanyFilesExport* companyFiles_ = nullptr;
    BatchProgress* batchProgress_ = nullptr; // Frame9, under the walks and the corridor's pictures
    BriefingWalks* walks_ = nullptr;
    DestinationFolderExport* destinationFolder_ = nullptr;
    BinderReportPanel* binders_ = nullptr;
    MinimumRunwayLength* minimumRunway_ = nullptr;
    FleetStatusPanel* fleetStatus_ = nullptr;
    RoleNotesPanel* roleNotes_ = nullptr;
    UpdateCommands* updates_ = nullptr;
    std::unique_ptr<CompanyFtpAccess> companyFtp_;
    TimedProbeLabels* timedProbe_ = nullptr;
    QPointer<AbbreviationsWindow> abbreviations_;
    QPointer<CountryWindow> pays_;
    QPointer<ListToolWindow> nomTerrain_;
    QPointer<PcnForm> pcnForm_;
    QPointer<FmsContentWindow> fmsWindow_;
    QPointer<AlternateWindow> programmeWindow_;
    QPointer<ComparisonWindow> comparisonWindow_;
};

} // namespace orb
