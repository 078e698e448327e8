#include "mainwindow/MainWindow.h"

#include "aerodromeinfo/ui/ChartFicheButton.h"
#include "aerodromeinfo/ui/EditBoxClicks.h"
#include "aerodromeinfo/ui/EgpwsPanel.h"
#include "aerodromeinfo/ui/MinimaPanel.h"
#include "aerodromeinfo/ui/SunPanel.h"
#include "aerodromes/AerodromeLists.h"
#include "aerodromes/AerodromeSelection.h"
#include "aerodromes/PositionCache.h"
#include "aerodromes/ui/AbbreviationsWindow.h"
#include "aerodromes/ui/CountryWindow.h"
#include "aerodromes/ui/ListToolWindow.h"
#include "aerodromes/ui/RadiusSearchPanel.h"
#include "aerodromes/ui/SearchPanel.h"
#include "batchscans/ui/BatchToolsPanel.h"
#include "charts/RunwayChart.h"
#include "charts/ui/MsaDiagramView.h"
#include "charts/ui/RunwayChartView.h"
#include "common/DataFiles.h"
#include "common/TextNotices.h"
#include "common/ui/FilledText.h"
#include "common/ui/JobWindowGuard.h"
#include "common/ui/LabelClicks.h"
#include "common/ui/ListClicks.h"
#include "common/ui/PlainText.h"
#include "common/ui/QtText.h"
#include "common/ui/TextNoticeLabel.h"
#include "corridor/ui/CorridorPanel.h"
#include "cycles/CycleChoice.h"
#include "cycles/ui/CyclePanel.h"
#include "cycles/ui/InventoryPanel.h"
#include "fleetstatus/ui/FleetStatusPanel.h"
#include "fleetstatus/ui/StatusPanelMirror.h"
#include "fmscontent/ui/FmsContentWindow.h"
#include "fmscontent/ui/FmsDataSetsBinding.h"
#include "kml/ui/KmlFileWriter.h"
#include "kml/ui/KmlToolsPanel.h"
#include "kml/ui/RoutePastePanel.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MenuHover.h"
#include "platform/Colors.h"
#include "platform/SystemNames.h"
#include "platform/TimeZone.h"
#include "platform/Transfers.h"
#include "preferences/ui/PreferencesPanel.h"
#include "programme/ui/AlternateWindow.h"
#include "programme/ui/ProgrammeListsBinding.h"
#include "programme/ui/ProgrammePanel.h"
#include "reports/ui/BatchProgress.h"
#include "reports/ui/BinderReportPanel.h"
#include "reports/ui/BriefingWalks.h"
#include "reports/ui/CompanyFilesExport.h"
#include "reports/ui/DestinationFolderExport.h"
#include "session/FmsContentInUse.h"
#include "startup/ui/ExitSequence.h"
#include "startup/ui/StartupSequence.h"
#include "suitability/ui/LandingDistancePanel.h"
#include "suitability/ui/MinimumRunwayLength.h"
#include "suitability/ui/PcnForm.h"
#include "suitability/ui/RunwayExportsRunner.h"
#include "updates/ui/CompanyFtpAccess.h"
#include "updates/ui/RoleNotesPanel.h"
#include "updates/ui/UpdateCommands.h"
#include "webpanel/ui/WebPanel.h"
#include "welcome/SplashText.h"
#include "welcome/ui/AnimationTimers.h"
#include "welcome/ui/GreetingBannerWidget.h"
#include "welcome/ui/InfoCreditsWidget.h"
#include "worldmap/ui/WorldMapPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>

namespace orb {
namespace {

// The program's other windows now shown: those opened under `main`, in the order Qt lists them.
QList<QWidget*> shownWindowsOpenedBy(const QWidget* main) {
    const auto openedHere = [main](const QWidget* window) {
        for (const QWidget* up = window->parentWidget(); up; up = up->parentWidget()) {
            if (up == main) {
                return true;
            }
        }
        return false;
    };
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && openedHere(window)) {
            shown << window;
        }
    }
    return shown;
}

} // namespace

MainWindow::MainWindow(std::filesystem::path dataFolder, const Clock& clock, Settings& settings, Dialogs& dialogs,
                       QWidget* parent)
    : QMainWindow(parent), clock_(clock), settings_(settings), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Orbelins"));
    guardPlainText(this);
    state_.dataFolder = std::move(dataFolder);
    // Each window says once what it finds of the files it reads, the files read ahead included:
    // their notices wait for this window's status bar, not an earlier window's.
    forgetTextNotices();
    setTextNoticeHandler({});
    // The files of the cycle the start-up will show are read while the window is built.
    const std::string startCycle =
        chooseCycle(state_.dataFolder, {}, CycleRun::Calendar, clock_.now()).cycles.current;
    cycleFiles_.readAhead(state_.dataFolder, startCycle);
    FleetStatusPanel::readAhead(state_.dataFolder, startCycle);
    buildControls();
}

MainWindow::~MainWindow() {
    // The panels watch the controls: they stop watching before the controls go, and the
    // controls go while the panels are still there.
    const QList<QObject*> watchers = {this,    search_,   preferences_, hover_,     panel_,     chartView_,
                                      worldMap_, radius_, landing_,     fleetStatus_, kmlTools_, routePaste_};
    const QList<QWidget*> watched = controls_->findChildren<QWidget*>() << controls_;
    for (QWidget* widget : watched) {
        for (QObject* watcher : watchers) {
            if (watcher) {
                widget->removeEventFilter(watcher);
            }
        }
    }
    delete controls_;
    controls_ = nullptr;
}

void MainWindow::buildControls() {
    controls_ = new MainControlsWidget(this);
    setCentralWidget(controls_);
    panel_ = new AerodromePanel(*controls_, this);
    msaDiagram_ = new MsaDiagramView(controls_->control<QLabel>(QStringLiteral("PicMSA")),
                                     controls_->control<QLabel>(QStringLiteral("Label12")), this);
    connect(panel_, &AerodromePanel::msaCentreChosen, this, [this](int index) {
        chooseMsaCentre(display_, static_cast<std::size_t>(index));
        panel_->paintMsa(display_);
        drawMsaDiagram();
    });
    connect(panel_, &AerodromePanel::msaPictureCopyAsked, msaDiagram_, &MsaDiagramView::copyToClipboard);
    if (auto* magneticNorth = controls_->control<QCheckBox>(QStringLiteral("Check7"))) {
        connect(magneticNorth, &QCheckBox::clicked, this, [this] { drawMsaDiagram(); });
    }
    chartView_ = new RunwayChartView(controls_->Carte(), this);
    if (auto* navaids = controls_->control<QCheckBox>(QStringLiteral("Check2"))) {
        navaids->setText(QStringLiteral("Navaids"));
        navaids->setChecked(state_.options.showNavaids == 1);
        connect(navaids, &QCheckBox::clicked, this, [this](bool on) {
            state_.options.showNavaids = on ? 1 : 0;
            AffTerrain();
        });
    }
    if (auto* approaches = controls_->control<QCheckBox>(QStringLiteral("Check4"))) {
        setApproachTypesView(state_.options.approachTypesInRunwayLabels == 1);
        connect(approaches, &QCheckBox::clicked, this, [this](bool on) {
            setApproachTypesView(on);
            AffTerrain();
        });
    }
    // As large as the screen allows, up to 1600 x 1000 (the lists and the pages gain lines, the
    // panels room), never smaller than the layout needs; the title bar takes 40 pixels.
    const QSize room = screen() ? screen()->availableGeometry().size() - QSize(0, 40) : QSize();
    ownSize_ = room.boundedTo(QSize(1600, 960)).expandedTo(controls_->minimumSizeHint());
    resize(ownSize_);
    connect(controls_, &MainControlsWidget::btnClicked, this, &MainWindow::Btn_Click);
    // The aerodrome lists show the entry selected, whoever selects it (the search, the start-up's
    // last aerodrome); a click on the entry already selected shows it again, as when the other
    // list chose what is shown.
    const auto showsItsEntry = [this](QListWidget* list, bool (MainWindow::*show)(const std::string&)) {
        connectListHandlers(list, this,
                            {.click =
                                 [this, list, show] {
                                     if (list->currentItem() && !list->currentItem()->text().isEmpty()) {
                                         (this->*show)(list->currentItem()->text().toStdString());
                                     }
                                 },
                             .byProgram = SelectionByProgram::RunsHandler});
    };
    showsItsEntry(controls_->List1(), &MainWindow::showAerodrome);
    showsItsEntry(controls_->List2(), &MainWindow::showAerodromeByIata);

    // The status bar: its messages on the left (the fleet status file's note), then the readers'
    // notices in a few words and the version and cycle line, each keeping its room.
    auto* notices = new TextNoticeLabel(statusBar(), dialogs_);
    cycleLine_ = new QLabel(statusBar());
    cycleLine_->setObjectName(QStringLiteral("CycleLine"));
    cycleLine_->setTextFormat(Qt::PlainText);
    for (QLabel* part : {static_cast<QLabel*>(notices), cycleLine_}) {
        part->setContentsMargins(12, 0, 0, 0); // apart from what stands on their left
        statusBar()->addPermanentWidget(part);
    }
    fleetStatus_ = new FleetStatusPanel(*controls_, state_, this);
    connect(fleetStatus_, &FleetStatusPanel::fileNote, this, [this](const QString& note) { statusBar()->showMessage(note); });
    statusViewOf_ = [this](const std::string& icao, const std::string& iata) { return fleetStatus_->stateOf(icao, iata); };
    statusSnapshot_ = [this] { return fleetStatus_->stateSnapshot(); };
    connect(fleetStatus_, &FleetStatusPanel::redisplayRequested, this, [this] { AffTerrain(); });
    if (auto* studyRow = controls_->control<QCheckBox>(QStringLiteral("Check(15)"))) {
        connect(studyRow, &QCheckBox::clicked, this, [this] { refreshStatusPanel(); });
    }
    for (int i : {4, 5}) {
        connectLabelClicks(controls_->Image5(i), this,
                           {.press = [this, i] { fleetStatus_->Image5_Click(i); }});
    }

    roleNotes_ = new RoleNotesPanel(*controls_, state_, dialogs_, this);
    roleNotes_->setUserName(NomUtilisateur());
    buildCompanyNetwork();
    if (QCheckBox* notesOption = controls_->Check9(1)) {
        connect(notesOption, &QCheckBox::clicked, this, [this](bool ticked) {
            if (ticked) {
                roleNotes_->optionTicked();
            }
        });
    }

    search_ = new SearchPanel(*controls_, state_, [this]() -> const AerodromeIndex& { return aerodromes(); }, this);
    cycles_ = new CyclePanel(*controls_, state_, dialogs_, clock_, this);
    inventory_ = new InventoryPanel(*controls_, state_, clock_, this);
    preferences_ = new PreferencesPanel(*controls_, state_, settings_, dialogs_, this);
    connect(search_, &SearchPanel::widenListsRequested, preferences_, &PreferencesPanel::Label1_Click);
    connect(search_, &SearchPanel::entryReselected, this, [this](bool icaoList, const QString& code) {
        icaoList ? showAerodrome(code.toStdString()) : showAerodromeByIata(code.toStdString());
    });
    connect(cycles_, &CyclePanel::cycleInfoRefreshed, fleetStatus_, &FleetStatusPanel::IndicACMS);
    // The entry chosen in the list used last is shown again, even when the cycle left had no
    // record for it (T(0) is then empty).
    connect(cycles_, &CyclePanel::reshowRequested, this, [this] {
        if (state_.shownFromList == "L2" && controls_->List2()->currentItem()) {
            showAerodromeByIata(controls_->List2()->currentItem()->text().toStdString());
        } else if (state_.shownFromList == "L1" && controls_->List1()->currentItem()) {
            showAerodrome(controls_->List1()->currentItem()->text().toStdString());
        } else if (!state_.shownIcao.empty()) {
            showAerodrome(state_.shownIcao);
        }
    });
    connect(cycles_, &CyclePanel::swapReloadRequested, this, [this] { Initialisation(true); });
    connect(cycles_, &CyclePanel::cycleChanged, this, &MainWindow::showCycleInUse);
    connect(preferences_, &PreferencesPanel::rebuildListsRequested, this, [this] { rebuildLists(); });
    connect(preferences_, &PreferencesPanel::quitRequested, this, &QWidget::close);

    banner_ = new GreetingBannerWidget(controls_->Timer4(), controls_);
    updates_ = new UpdateCommands(*this, *controls_, state_, settings_, dialogs_, clock_, this);
    StartupSequence::Hooks hooks;
    hooks.showUpdateStatus = [this] { updates_->EtatMiseAJour(); };
    hooks.showCycleInUse = [this] { showCycleInUse(); };
    hooks.unpackScheduleArchive = [this] { updates_->unpackScheduleArchive(); };
    hooks.aerodromes = [this]() -> const AerodromeIndex& { return aerodromes(); };
    hooks.greet = [this] { banner_->MessageDuJour(clock_.now()); };
    hooks.refreshStatusPanel = [this] { refreshStatusPanel(); };
    hooks.loadCompanyLists = [this] { fleetStatus_->loadCompanyLists(); };
    hooks.openRoleNotes = [this] { roleNotes_->optionTicked(); };
    hooks.probeCompanyNetwork = [this](std::function<void(bool, bool)> answered) {
        probeCompanyNetworkAtStart(std::move(answered));
    };
    startup_ = new StartupSequence(*this, *controls_, state_, settings_, dialogs_, clock_, std::move(hooks), this);
    connect(startup_, &StartupSequence::noDataLeft, this, &MainWindow::noDataLeft);
    connect(startup_, &StartupSequence::companyNetworkKnown, this, [this] {
        if (programmeWindow_) {
            programmeWindow_->companyNetworkKnown(); // opened while the probe ran
        }
    });
    hover_ = new MenuHover(*controls_, [this] { return startup_->chartViewerInstalled(); }, this);
    web_ = new WebPanel(*controls_, state_, settings_, dialogs_, this);
    // The code is already in T(0); the menu command runs after one turn of the event loop.
    connect(web_, &WebPanel::notamRequested, this, [this] { Btn_Click(6); }, Qt::QueuedConnection);
    connect(web_, &WebPanel::firChosen, this, [this] { Btn_Click(6); }, Qt::QueuedConnection);
    connect(web_, &WebPanel::closed, this, [this] { hover_->ReinitSurvolMenu(false); });
    // A click on a menu entry ends its hover once its command has run: a window it opened, or
    // the view it changed, takes the pointer's moves, and no move over the main window would
    // put the entry back at rest. A move over it lights it again.
    connect(controls_, &MainControlsWidget::btnClicked, hover_, [this] { hover_->ReinitSurvolMenu(true); });
    timers_ = new AnimationTimers(controls_->Timer1(), controls_->Timer2(), this);
    timers_->addHoverPicture(controls_->Image5(3));
    connect(hover_, &MenuHover::helpHovered, timers_, &AnimationTimers::startHover);
    if (QGroupBox* info = controls_->frame(QStringLiteral("FraInfo"))) {
        auto* credits = new InfoCreditsWidget(ORBELINS_VERSION ".0", {}, info);
        if (auto* grid = qobject_cast<QGridLayout*>(info->layout())) {
            grid->addWidget(credits, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
        } else if (info->layout()) {
            info->layout()->addWidget(credits);
        }
        timers_->addHoverPicture(credits->ImLumo(0));
        timers_->addHoverPicture(credits->ImLumo(1));
        connect(credits, &InfoCreditsWidget::hoverTimerRequested, timers_, &AnimationTimers::startHover);
    }
    batch_ = new BatchToolsPanel(*controls_, state_, settings_, dialogs_, [this] { return jobSnapshot(); }, this);
    connect(batch_, &BatchToolsPanel::allAerodromesRequested, preferences_, &PreferencesPanel::Label1_Click);
    connect(batch_, &BatchToolsPanel::rebuildListsRequested, this, [this] { rebuildLists(); });
    connect(batch_, &BatchToolsPanel::forceNextCycleRequested, this, [this] { cycles_->ForceCYCFUTUR(); });
    connect(batch_, &BatchToolsPanel::aerodromeChosen, this, &MainWindow::selectInList1);
    connect(batch_, &BatchToolsPanel::positionCacheRequested, this, [this] {
        std::string error;
        if (!CreeInfoTxt(state_.dataFolder, aerodromes(), state_.lists.icaoCodes, &error)) {
            dialogs_.information(QStringLiteral("Orbelins"), QStringLiteral("Info.txt n'a pas pu être écrit : %1").arg(q(error)));
        }
    });
    buildAerodromeTools();
    buildRadiusSearch(); // after the world map, which shows the search
    buildRunwaySuitability();
    buildProgramme();
    buildKmlExports();
    buildGlobalSynthesis();
    batchProgress_ = new BatchProgress(*controls_, this);
    buildCorridor();
    buildCorridorTools();
    buildMenuCommands();
    buildSmallHandlers();
    buildPictureHandlers();
    buildReports();
    menuCommands_[27] = MenuCommand{false, [this](int) {
                                        updates_->Btn27_Click();
                                        return true;
                                    }};
    menuCommands_[28] = MenuCommand{false, [this](int) {
                                        updates_->Btn28_Click();
                                        return true;
                                    }};
    menuCommands_[47] = MenuCommand{false, [this](int) {
                                        updates_->Btn47_Click();
                                        return true;
                                    }};
    // The panels that answer some of these labels themselves hear their presses as well.
    for (int i : controls_->indexes(QStringLiteral("Label2"))) {
        connectLabelClicks(controls_->Label2(i), this,
                           {.press = [this, i] { Label2_Click(i); }, .after = AfterClick::PassedOn});
    }
    // "Quitter" and the close box stop every job of the window and of the windows it opened, which
    // then open, show and say nothing; the exit runs once the last of them has returned.
    // Before anything of that, the end of the program asks what each window shown asks before its
    // own close (unsaved work): a "Non" keeps the program running as it was, nothing stopped,
    // deleted or saved; the exit's question about the files created comes after these.
    (new JobWindowGuard(this, [this] { state_.closing = true; }, false))->askFirst([this](JobWindowGuard::CloseBy) {
        for (QWidget* window : shownWindowsOpenedBy(this)) {
            if (!JobWindowGuard::mayClose(window)) {
                return false;
            }
        }
        return true;
    });
    connectLabelClicks(controls_->control(QStringLiteral("Image12")), this,
                       {.press = [this] { Label2_Click(15); }});
    // Text boxes: the box has the double click as well.
    for (int i : {4, 7}) {
        connectLabelClicks(controls_->element(QStringLiteral("Text2"), i), this,
                           {.doubleClick = [this, i] { Text2_DblClick(i); }, .after = AfterClick::PassedOn});
    }
}



const AerodromeIndex& MainWindow::aerodromes() { return cycleFiles_.aerodromes(state_.dataFolder, state_.currentCycle); }

const NavaidIndex& MainWindow::navaids() { return cycleFiles_.navaids(state_.dataFolder, state_.currentCycle); }

bool MainWindow::Form_Load() {
    const bool loaded = startup_->formLoad();
    companyFtp_->allowAsking(); // the start-up asks no password; the commands after it may
    if (!loaded) {
        return false;
    }
    kmlTools_->PT_Click(0); // the first icon of the row once the icons are loaded
    return true;
}

bool MainWindow::Initialisation(bool swap) {
    return startup_->initialise(swap ? CycleRun::Swap : CycleRun::Calendar);
}

bool MainWindow::rebuildLists() { return Initialisation(false); }

bool MainWindow::rebuildCurrentCycleLists() {
    return startup_->initialise(CycleRun::Keep);
}

bool MainWindow::handOverPending() const { return startup_->handOverPending(); }

bool MainWindow::companyNetworkPending() const { return startup_->companyNetworkPending(); }

bool MainWindow::companyNetworkProbeRunning() const {
    return startup_->probeRunning();
}

bool MainWindow::chartViewerInstalled() const { return startup_->chartViewerInstalled(); }

void MainWindow::Form_Unload() {
    if (unloaded_ || startup_->dataUnusable()) {
        return; // run once; and a run without usable data ends without saving anything
    }
    unloaded_ = true;
    runExitSequence(state_, settings_, dialogs_, clock_, [this] {
        for (QWidget* window : {static_cast<QWidget*>(abbreviations_.data()), static_cast<QWidget*>(pays_.data()),
                                static_cast<QWidget*>(nomTerrain_.data())}) {
            if (window) {
                window->close();
            }
        }
    });
    // The program ends at once: the windows still shown go without their own close handling. Qt
    // is not left to close them with this one: once it has rebuilt this window's native window
    // (for the browser's view) the windows opened before are no longer tied to it.
    for (QWidget* window : shownWindowsOpenedBy(this)) {
        window->hide();
    }
    emit programEnded();
}

int MainWindow::runEventLoop() {
    // The loop is ended, not left to end with the last window Qt counts.
    const QMetaObject::Connection ended =
        connect(this, &MainWindow::programEnded, qApp, [] { QCoreApplication::exit(0); });
    const QMetaObject::Connection noData =
        connect(this, &MainWindow::noDataLeft, qApp, [] { QCoreApplication::exit(1); });
    const int code = QApplication::exec();
    disconnect(ended);
    disconnect(noData);
    return code;
}

bool MainWindow::showAerodrome(const std::string& icao) {
    closeSubMenuForSelection();
    const Selection selection = selectByIcao(aerodromes(), icao);
    showSelection(selection, "L1");
    return selection.found;
}

bool MainWindow::showAerodromeByIata(const std::string& iata) {
    closeSubMenuForSelection();
    const Selection selection = selectByIata(aerodromes(), iata);
    showSelection(selection, "L2");
    return selection.found;
}

void MainWindow::showSelection(const Selection& selection, const char* listUsed) {
    // A code the file does not hold leaves the record empty: the display then shows no aerodrome.
    state_.recordText = selection.recordText;
    state_.highestMsaFt = selection.highestMsaFt;
    state_.highestMsaCentre = selection.highestMsaCentre;
    state_.shownFromList = listUsed;
    QListWidget* list = aerodromeListShownFrom();
    const QString key = state_.shownFromList == "L1" ? q(selection.icao) : list->currentItem() ? list->currentItem()->text() : QString();
    const auto items = list->findItems(key, Qt::MatchExactly);
    if (!items.isEmpty() && list->currentItem() != items.front()) {
        const QSignalBlocker block(list);
        list->setCurrentItem(items.front());
    }
    AffTerrain();
    fiche_->check();
    roleNotes_->markAerodrome();
    cycles_->MajInfoCycle();
    // The display ends in the name box; the list that chose takes the focus back, so that the
    // keys walk it on. A search or tool that wants the focus elsewhere takes it after this.
    list->setFocus();
}

QListWidget* MainWindow::aerodromeListShownFrom() const {
    return state_.shownFromList == "L1" ? controls_->List1() : controls_->List2();
}

namespace {

ChartOptions chartOptionsOf(const SessionState& state) {
    ChartOptions options;
    options.zoom = state.chartZoom;
    options.showNavaids = state.options.showNavaids;
    options.shortRunwayThresholdM = seuilMinipiste(state.options.shortRunwayThresholdM);
    return options;
}

} // namespace

std::shared_ptr<const MinimaIndex> MainWindow::shortMinimaFile() {
    return minimaFiles_.sharedIndex(state_.dataFolder, state_.currentCycle, state_.shortMinimaCategory);
}

void MainWindow::buildAerodromeTools() {
    minima_ = new MinimaPanel(*controls_, state_, minimaFiles_, this);
    // The keys typed after a close go on walking the aerodrome list, not into the next box.
    connect(minima_, &MinimaPanel::closingWithTheFocus, this,
            [this] { aerodromeListShownFrom()->setFocus(); });
    EgpwsPanel::Hooks hooks;
    hooks.display = [this]() -> const AerodromeDisplay& { return display_; };
    hooks.redrawChart = [this](const AerodromeDisplay& marked) { chartView_->draw(marked, chartOptionsOf(state_)); };
    hooks.snapshot = [this] { return jobSnapshot(); };
    egpws_ = new EgpwsPanel(*controls_, state_, dialogs_, std::move(hooks), this);
    fiche_ = new ChartFicheButton(*controls_, state_, clock_, dialogs_, this);
    SunPanel::Hooks sunHooks;
    sunHooks.showAgain = [this] { AffTerrain(); };
    sunHooks.display = [this]() -> const AerodromeDisplay& { return display_; };

    // A click on a landing-distance box runs the landing-distance check of the runway lengths.
    editBoxClicks_ = new EditBoxClicks(*controls_, this);
    worldMap_ = new WorldMapPanel(*controls_, this);
    sun_ = new SunPanel(*controls_, state_, clock_, dialogs_, std::move(sunHooks), this);
    connect(sun_, &SunPanel::sunModeRequested, worldMap_, [this] {
        if (display_.sun) {
            worldMap_->ModeSoleil({display_.sun->subsolarLatDeg, display_.sun->subsolarLonDeg});
        }
    });
    timers_->setMapMarker(controls_->control(QStringLiteral("Shape1")));
}

void MainWindow::selectInList1(const QString& code) {
    const int entry = entryToRestore(state_.lists.icaoCodes, code.toStdString());
    if (entry >= 0 && state_.lists.icaoCodes[static_cast<std::size_t>(entry)].rfind(code.toStdString(), 0) == 0) {
        showAerodrome(state_.lists.icaoCodes[static_cast<std::size_t>(entry)]);
    }
}

void MainWindow::buildRunwaySuitability() {
    minimumRunway_ = new MinimumRunwayLength(*controls_, state_, dialogs_, this);
    LandingDistancePanel::Hooks hooks;
    hooks.display = [this]() -> const AerodromeDisplay& { return display_; };
    hooks.statusView = [this]() -> StatusPanelView& { return statusView_; };
    hooks.redisplay = [this] { AffTerrain(); };
    landing_ = new LandingDistancePanel(*controls_, state_, dialogs_, std::move(hooks), this);
    connect(editBoxClicks_, &EditBoxClicks::landingDistanceCheckRequested, landing_,
            [this](double distanceM) { landing_->AffLDA(distanceM, false); });
    RunwayExportsRunner::Hooks exportHooks;
    exportHooks.snapshot = [this] { return jobSnapshot(); };
    exportHooks.algorithm2016 = [this] { return landing_->algorithm2016(); };
    runwayExports_ = new RunwayExportsRunner(*controls_, state_, dialogs_, std::move(exportHooks), this);
}

void MainWindow::buildProgramme() {
    ProgrammePanel::Hooks hooks;
    hooks.nameOf = [this](const std::string& icao) {
        const AerodromeRecord* record = aerodromes().find(icao);
        return record ? destinationNameText(aerodromes().recordLineStartingWith(*record, "li")) : std::string();
    };
    hooks.statusView = [this]() -> const StatusPanelView& { return statusView_; };
    hooks.tell = [this](const QString& message) {
        dialogs_.information(QStringLiteral("Orbelins"), message);
    };
    programme_ = new ProgrammePanel(*controls_, state_, clock_, std::move(hooks), this);
}

void MainWindow::buildRadiusSearch() {
    RadiusSearchPanel::Hooks hooks;
    hooks.positions = [this]() -> const PositionIndex& {
        return cycleFiles_.positions(state_.dataFolder, state_.currentCycle);
    };
    hooks.pointList = [this]() -> const std::string& { return RenseigneSketches(); };
    hooks.redisplay = [this] {
        AffTerrain();
        return display_.position;
    };
    radius_ = new RadiusSearchPanel(*controls_, state_, dialogs_, std::move(hooks), this);
    connect(radius_, &RadiusSearchPanel::aerodromeChosen, this, &MainWindow::selectInList1);
    // The world map shows what the search does: the typed point, the ring, and nothing once closed.
    connect(radius_, &RadiusSearchPanel::markerMoved, worldMap_,
            [this](double latDeg, double lonDeg) { worldMap_->placeSearchMarker({latDeg, lonDeg}); });
    connect(radius_, &RadiusSearchPanel::searched, worldMap_, [this](double latDeg, double lonDeg, double) {
        worldMap_->setReference({latDeg, lonDeg});
        worldMap_->TraceCarteMonde();
    });
    connect(radius_, &RadiusSearchPanel::closed, worldMap_, &WorldMapPanel::EffaceCarteMonde);
}

void MainWindow::AffTerrain() {
    DisplayInputs inputs;
    // A list export colours Text8 for the time of its run.
    const auto* listName = controls_->control<QLineEdit>(QStringLiteral("Text8"));
    inputs.exportMode = listName && MainControlsWidget::backColor(listName) != fromWindowsColor(0xFFFFFF);
    inputs.companyNetworkMode = state_.options.companyNetworkMode;
    inputs.showNavaids = state_.options.showNavaids;
    inputs.approachTypesInRunwayLabels = state_.options.approachTypesInRunwayLabels;
    inputs.listsInitialised = state_.listsInitialised;
    inputs.shortRunwayThresholdM = state_.options.shortRunwayThresholdM;
    inputs.now = clock_.now();
    inputs.computerUtcOffset = TimeZone::computer().utcOffsetAtLocal(inputs.now);
    inputs.daylightSaving = &daylightSaving_;
    if (const auto stamp = resolveDataFile(state_.dataFolder, kUpdateStampFile)) {
        inputs.majAptModified = fileModifiedLocal(*stamp);
    }
    display_ = computeDisplay(state_.recordText, navaids(), inputs);
    worldMap_->showAerodrome(display_); // a bare map with the aerodrome's marker, export mode too
    if (display_.sun) {
        worldMap_->showDayOrNight(display_.sun->daylight() ? MapPicture::Day : MapPicture::Night);
    } else if (!display_.exportMode) {
        worldMap_->showDayOrNight(kMapPictureAtRest); // no sun where no aerodrome is placed
    }
    state_.shownIcao = display_.header.icao;       // T(0)
    state_.shownRecordCycle = display_.header.cycle; // T(3)
    if (display_.followUps.drawRunwayChart) {
        keepChartResult(display_, chartView_->draw(display_, chartOptionsOf(state_)));
    }
    // The chart goes before the panel: the panel shows what it handed back, and hides it again
    // when there is no aerodrome.
    panel_->paint(display_);
    drawMsaDiagram();
    if (display_.followUps.refreshFleetStatusAndProgramme) {
        refreshStatusPanel();
        programme_->RapportProgramme(false);
    }
    if (display_.followUps.refreshUpdateStatus && !startup_->companyNetworkPending()) {
        updates_->statusFromDisplay(); // once per run; the start-up probe's answer runs it anyway
    }
    controls_->Text2(2)->setFocus();
    controls_->frame(QStringLiteral("Frame3"))->setVisible(controls_->List12()->count() > 0);
    landing_->afterAerodromeDisplay(); // an open landing-distance panel follows the aerodrome
    if (programmeWindow_) {
        programmeWindow_->showAerodromeCode(QString::fromStdString(display_.header.icao));
    }
}

void MainWindow::refreshStatusPanel() {
    statusView_ = fleetStatus_->AffStatut(display_.header.icao, display_.header.iata);
}

void MainWindow::showCycleInUse() {
    state_.dataVersion = aerodromes().version();
    // While the coverage comes from another file than the cycle's, the title names that file,
    // over any other title. Else it names the cycle while it is this function's; another
    // feature's title (the update status, a search) stays.
    const std::filesystem::path fms = fmsContentInUse(state_);
    const bool otherFile = fms != fmsContentPath(state_.dataFolder, state_.currentCycle);
    const QString title =
        otherFile ? QStringLiteral("Orbelins - couverture FMS de %1").arg(q(fms.filename().string()))
                  : QStringLiteral("Orbelins V.%1 - Cycle %2").arg(QStringLiteral(ORBELINS_VERSION), q(state_.currentCycle));
    if (otherFile || cycleTitle_.isEmpty() || windowTitle() == cycleTitle_) {
        setWindowTitle(title);
    }
    cycleTitle_ = title;
    cycleLine_->setText(q(splashText(ORBELINS_VERSION, state_.dataVersion)).replace(QStringLiteral("\r\n"), QStringLiteral(" - ")));
    inventory_->refreshShown();
    if (programmeWindow_) {
        programmeWindow_->showCycle();
        programmeWindow_->refreshCoverage(); // its colours come from the cycle's statuses or the FMS file
    }
    if (nomTerrain_) {
        nomTerrain_->showCycle();
    }
    if (fmsWindow_) {
        fmsWindow_->showCycle();
    }
}

void MainWindow::drawMsaDiagram() {
    const auto* magneticNorth = controls_->control<QCheckBox>(QStringLiteral("Check7"));
    msaDiagram_->draw(display_.msa, magneticNorth && magneticNorth->isChecked(), display_.header.variationText);
}

ChartOptions MainWindow::chartOptions() const {
    return chartOptionsOf(state_);
}

DisplayInputs MainWindow::scanDisplayInputs(int showNavaids) const {
    DisplayInputs inputs;
    inputs.showNavaids = showNavaids;
    inputs.listsInitialised = state_.listsInitialised;
    inputs.shortRunwayThresholdM = state_.options.shortRunwayThresholdM;
    inputs.now = clock_.now();
    return inputs;
}

std::optional<AerodromeDisplay> MainWindow::displayOf(const std::string& icao, bool withNavaidChart) {
    ChartOptions chart = chartOptionsOf(state_);
    if (withNavaidChart) {
        chart.showNavaids = 1;
        chart.zoom = 0.2f;
    }
    return displayWith(icao, chart, withNavaidChart ? 1 : 0); // a scan reads header values: no navaids
}

std::optional<AerodromeDisplay> MainWindow::windowDisplayOf(const std::string& icao) {
    return displayWith(icao, chartOptionsOf(state_), state_.options.showNavaids);
}

std::optional<AerodromeDisplay> MainWindow::displayWith(const std::string& icao, const ChartOptions& chart,
                                                        int showNavaids) {
    return chartedDisplayOf(icao, aerodromes(), navaids(), scanDisplayInputs(showNavaids), chart);
}

bool MainWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::LayoutRequest) {
        // The layout may have made the window larger for a moment (a wider aerodrome name, a
        // panel opened): it goes back to its own size as soon as its contents allow it.
        QSize target = ownSize_;
        if (screen()) {
            const QRect frame = frameGeometry();
            target = target.boundedTo(screen()->availableGeometry().size() - (frame.size() - size()));
        }
        target = target.expandedTo(minimumSize());
        if (target.isValid() && target != size()) {
            resize(target);
        }
    }
    return handled;
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A dimension that grew to the layout's minimum was forced, not chosen.
    const QSize now = event->size();
    const QSize before = event->oldSize();
    if (!(before.isValid() && now.width() > before.width() && now.width() == minimumWidth())) {
        ownSize_.setWidth(now.width());
    }
    if (!(before.isValid() && now.height() > before.height() && now.height() == minimumHeight())) {
        ownSize_.setHeight(now.height());
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Every job on the window's thread has returned: JobWindowGuard put the close off until then.
    state_.closing = true;
    updates_->stopForExit(); // transfers end on their own threads: the exit waits for none
    companyFtp_->abortTransfers();
    removeTransferTemporaries(); // nor for them to remove their files

    Form_Unload();
    event->accept();
}

const std::string& MainWindow::RenseigneSketches() {
    if (state_.aerodromePoints.empty()) {
        std::string error;
        if (auto points = orb::RenseigneSketches(state_.dataFolder, aerodromes(), state_.lists.icaoCodes, clock_.now(), &error)) {
            state_.aerodromePoints = *points;
        } else if (!error.empty()) {
            dialogs_.information(QStringLiteral("Orbelins"), q(error));
        }
    }
    return state_.aerodromePoints;
}

CountryWindow* MainWindow::openCountryBrowser() {
    if (!pays_) {
        pays_ = new CountryWindow(
            state_, [this]() -> const AerodromeIndex& { return aerodromes(); },
            [this] { return RenseigneSketches(); }, dialogs_, controls_->Image7()->pixmap(), this);
        pays_->setAttribute(Qt::WA_DeleteOnClose);
        connect(pays_, &CountryWindow::aerodromeChosen, this,
                [this](const QString& code) { search_->searchIcao(code); });
        connect(pays_, &CountryWindow::weightListToggleRequested, this,
                [this] { toggleWeightList(*controls_->List17(), state_.lists.byWeight); });
    }
    pays_->setVisible(pays_->isHidden());
    if (!pays_->isHidden()) {
        pays_->raise();
        pays_->ListPAYS();
    }
    return pays_;
}

ListToolWindow* MainWindow::openListTool() {
    forgetIfClosing(nomTerrain_);
    if (!nomTerrain_) {
        nomTerrain_ = new ListToolWindow(state_, [this]() -> const AerodromeIndex& { return aerodromes(); }, dialogs_, this);
        nomTerrain_->setAttribute(Qt::WA_DeleteOnClose);
        new ProgrammeListsBinding(
            *nomTerrain_, [this] { return programme_->file(); }, [this] { return programme_->unusableFileNote(); });
        connect(nomTerrain_, &ListToolWindow::kmlListHandedOver, this, [this](const QString& codes, const QString& title) {
            controls_->Text7()->setPlainText(QString(codes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            if (auto* name = controls_->control<QLineEdit>(QStringLiteral("Text8"))) {
                fillLineEdit(name, title);
            }
            raise();
            activateWindow();
            Modules();
        });
        connect(nomTerrain_, &ListToolWindow::mainListHandedOver, this, [this](const QStringList& entries, bool iataList) {
            // A replaced list is marked yellow; "Fermer" in the tool reloads it.
            QListWidget* target = iataList ? controls_->List2() : controls_->List1();
            {
                const QSignalBlocker block(target);
                target->clear();
                target->addItems(entries);
            }
            MainControlsWidget::setBackColor(target, 65535);
            raise();
            activateWindow();
        });
        new FmsDataSetsBinding(*nomTerrain_, state_, dialogs_);
        // From the event loop, not inside the tool's click: the tool's close while the folder is
        // drawn ends it.
        connect(
            nomTerrain_, &ListToolWindow::labelsFolderAsked, this,
            [this](const QString& codes, const QString& title) {
                if (nomTerrain_) {
                    destinationFolder_->DossierVignettes(codes, title, {}, nomTerrain_);
                }
            },
            Qt::QueuedConnection);
        connect(nomTerrain_, &ListToolWindow::closedByFermer, this, [this] {
            const QColor yellow = fromWindowsColor(65535);
            if (MainControlsWidget::backColor(controls_->List1()) == yellow ||
                MainControlsWidget::backColor(controls_->List2()) == yellow) {
                rebuildCurrentCycleLists(); // the lists given back; the cycle in use stays
            }
        });
    }
    nomTerrain_->show();
    nomTerrain_->raise();
    return nomTerrain_;
}

void MainWindow::Modules() {
    if (setApproachTypesView(false)) {
        AffTerrain(); // the runway labels show what the box now says
    }
    binders_->Modules();
}

bool MainWindow::setApproachTypesView(bool approaches) {
    const int value = approaches ? 1 : 0;
    const bool changed = state_.options.approachTypesInRunwayLabels != value;
    state_.options.approachTypesInRunwayLabels = value;
    if (auto* box = controls_->control<QCheckBox>(QStringLiteral("Check4"))) {
        const QSignalBlocker block(box);
        box->setChecked(approaches);
    }
    controls_->Btn(60)->setText(approaches ? QStringLiteral("Dimensions Pistes.")
                                           : QStringLiteral("Approches /  Minima par QFU."));
    return changed;
}

PcnForm* MainWindow::openPavementWindow() {
    forgetIfClosing(pcnForm_);
    if (!pcnForm_) {
        const QString point = QLocale().decimalPoint();
        const char separator = point.size() == 1 && point[0].unicode() < 0x80 ? static_cast<char>(point[0].unicode()) : '.';
        pcnForm_ = new PcnForm(
            state_, [this] { return cycleFiles_.sharedAerodromes(state_.dataFolder, state_.currentCycle); }, dialogs_,
            separator, this);
        pcnForm_->setAttribute(Qt::WA_DeleteOnClose);
    }
    // The aerodrome is judged before a new window shows.
    pcnForm_->setAerodromeCode(controls_->T(0)->text());
    pcnForm_->show();
    pcnForm_->raise();
    return pcnForm_;
}

FmsContentWindow* MainWindow::openFmsContentWindow() {
    forgetIfClosing(fmsWindow_);
    if (!fmsWindow_) {
        const auto mainList = [this] {
            std::vector<std::string> codes;
            for (int i = 0; i < controls_->List1()->count(); ++i) {
                codes.push_back(controls_->List1()->item(i)->text().toStdString());
            }
            return codes;
        };
        fmsWindow_ = new FmsContentWindow(state_, [this]() -> const AerodromeIndex& { return aerodromes(); }, dialogs_,
                                          settings_, mainList, this);
        fmsWindow_->setAttribute(Qt::WA_DeleteOnClose);
        connect(fmsWindow_, &FmsContentWindow::searchRequested, this,
                [this](const QString& code) { search_->searchIcao(code); });
        // A file loaded, compared, saved or left: the coverage shown and the captions follow it.
        connect(fmsWindow_, &FmsContentWindow::contentFileChanged, this, [this] {
            refreshStatusPanel();
            showCycleInUse();
        });
    }
    fmsWindow_->show();
    fmsWindow_->raise();
    return fmsWindow_;
}

AlternateWindow* MainWindow::openProgrammeWindow() {
    forgetIfClosing(programmeWindow_);
    if (!programmeWindow_) {
        AlternateWindow::Hooks hooks;
        hooks.aerodromes = [this]() -> const AerodromeIndex& { return aerodromes(); };
        hooks.statusFile = [this] { return fleetStatus_->statusFile(); };
        hooks.studiesFile = [this] { return fleetStatus_->studiesFile(); };
        hooks.fmsContent = [this] { return fleetStatus_->fmsContent(); };
        hooks.fetchCompanySchedule = [this](const std::filesystem::path& target, DownloadCheck check, QObject* context,
                                            std::function<void(const TransferResult&)> done) {
            return companyFtp_->fetchScheduleInBackground(target, std::move(check), context, std::move(done));
        };
        programmeWindow_ = new AlternateWindow(state_, clock_, settings_, dialogs_, std::move(hooks), this);
        programmeWindow_->setAttribute(Qt::WA_DeleteOnClose);
        new JobWindowGuard(programmeWindow_); // a close during an audit stops it; the window goes after it
        connectProgrammeWindow(); // MainWindowProgrammeLinks.cpp
        programmeWindow_->show();
        programmeWindow_->Form_Load(QString::fromStdString(state_.shownIcao));
    }
    programmeWindow_->show();
    programmeWindow_->raise();
    return programmeWindow_;
}

AbbreviationsWindow* MainWindow::openAbbreviations() {
    if (abbreviations_) {
        abbreviations_->raise();
        abbreviations_->activateWindow();
        return abbreviations_;
    }
    abbreviations_ = new AbbreviationsWindow(state_.dataFolder, this);
    abbreviations_->setAttribute(Qt::WA_DeleteOnClose);
    connect(abbreviations_, &AbbreviationsWindow::closedByUser, this, [this] {
        raise();
        activateWindow();
    });
    abbreviations_->show();
    return abbreviations_;
}

} // namespace orb
