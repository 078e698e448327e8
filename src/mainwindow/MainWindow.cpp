#include "mainwindow/MainWindow.h"

#include "aerodromes/ui/AbbreviationsWindow.h"
#include "aerodromes/ui/CountryWindow.h"
#include "aerodromes/ui/ListToolWindow.h"
#include "common/AtomicFile.h"
#include "common/DataFiles.h"
#include "common/TextFile.h"
#include "aerodromes/AerodromeLists.h"
#include "cycles/CycleChoice.h"
#include "preferences/SavedOptions.h"
#include "welcome/SplashText.h"
#include "aerodromes/AerodromeSelection.h"
#include "aerodromes/PositionCache.h"
#include "welcome/ui/AnimationTimers.h"
#include "batchscans/ui/BatchToolsPanel.h"
#include "welcome/ui/GreetingBannerWidget.h"
#include "welcome/ui/InfoCreditsWidget.h"
#include "welcome/ui/SplashWindow.h"
#include "charts/ui/RunwayChartView.h"
#include "webpanel/ui/WebPanel.h"
#include "cycles/ui/CyclePanel.h"
#include "cycles/ui/InventoryPanel.h"
#include "common/ui/ListBoxes.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MenuHoverPanel.h"
#include "preferences/ui/PreferencesPanel.h"
#include "aerodromes/ui/SearchPanel.h"
#include "startup/Shutdown.h"
#include "common/Clock.h"
#include "platform/Colors.h"
#include "platform/Companion.h"
#include "platform/TimeZone.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QRadioButton>
#include <QUrl>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>

namespace orb {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr const char* kUpdateStamp = "MAJAPT.TXT";
constexpr const char* kNoDataMessage = "Mise a jour mal effectuée, veuillez relancer le programme !";

} // namespace

MainWindow::MainWindow(std::filesystem::path dataFolder, const Clock& clock, Settings& settings, Dialogs& dialogs,
                       QWidget* parent)
    : QMainWindow(parent), clock_(clock), settings_(settings), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Orbelins"));
    state_.dataFolder = std::move(dataFolder);
    buildControls();
}

MainWindow::~MainWindow() {
    // The panels watch the controls: they stop watching before the controls go, and the
    // controls go while the panels are still there.
    const QList<QObject*> watchers = {this, search_, preferences_, hover_, panel_, chartView_};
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
    chartView_ = new RunwayChartView(controls_->Carte(), this);
    if (auto* navaids = controls_->control<QCheckBox>(QStringLiteral("Check2"))) {
        navaids->setText(QStringLiteral("Navaids"));
        navaids->setChecked(state_.options.showNavaids == 1);
        connect(navaids, &QCheckBox::clicked, this, [this](bool on) {
            state_.options.showNavaids = on ? 1 : 0;
            AffTerrain();
        });
    }
    resize(controls_->sizeHint());
    connect(controls_, &MainControlsWidget::btnClicked, this, &MainWindow::Btn_Click);
    connect(controls_->List1(), &QListWidget::currentTextChanged, this, [this](const QString& code) {
        if (!code.isEmpty()) {
            showAerodrome(code.toStdString());
        }
    });
    connect(controls_->List2(), &QListWidget::currentTextChanged, this, [this](const QString& code) {
        if (!code.isEmpty()) {
            showAerodromeByIata(code.toStdString());
        }
    });

    search_ = new SearchPanel(*controls_, state_, [this]() -> const AerodromeIndex& { return aerodromes(); }, this);
    cycles_ = new CyclePanel(*controls_, state_, dialogs_, clock_, this);
    inventory_ = new InventoryPanel(*controls_, state_, clock_, this);
    preferences_ = new PreferencesPanel(*controls_, state_, settings_, dialogs_, this);
    connect(search_, &SearchPanel::widenListsRequested, preferences_, &PreferencesPanel::Label1_Click);
    connect(search_, &SearchPanel::entryReselected, this, [this](bool icaoList, const QString& code) {
        icaoList ? showAerodrome(code.toStdString()) : showAerodromeByIata(code.toStdString());
    });
    connect(cycles_, &CyclePanel::reshowRequested, this, [this] {
        if (state_.shownFromList == "L2" && controls_->List2()->currentItem()) {
            showAerodromeByIata(controls_->List2()->currentItem()->text().toStdString());
        } else if (!state_.shownIcao.empty()) {
            showAerodrome(state_.shownIcao);
        }
    });
    connect(cycles_, &CyclePanel::swapReloadRequested, this, [this] { Initialisation(true); });
    connect(preferences_, &PreferencesPanel::rebuildListsRequested, this, [this] { rebuildLists(); });
    connect(preferences_, &PreferencesPanel::quitRequested, this, &QWidget::close);

    hover_ = new MenuHoverPanel(*controls_, [this] { return chartViewerInstalled_; }, this);
    banner_ = new GreetingBannerWidget(controls_->Timer4(), controls_);
    web_ = new WebPanel(*controls_, state_, settings_, dialogs_, this);
    // The code is already in T(0); the menu command runs after one turn of the event loop.
    connect(web_, &WebPanel::notamRequested, this, [this] { Btn_Click(6); }, Qt::QueuedConnection);
    connect(web_, &WebPanel::firChosen, this, [this] { Btn_Click(6); }, Qt::QueuedConnection);
    connect(web_, &WebPanel::closed, this, [this] { hover_->ReinitSurvolMenu(false); });
    timers_ = new AnimationTimers(controls_->Timer1(), controls_->Timer2(), this);
    timers_->addHoverPicture(controls_->Image5(3));
    connect(hover_, &MenuHoverPanel::helpHovered, timers_, &AnimationTimers::startHover);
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
    batch_ = new BatchToolsPanel(*controls_, state_, settings_, dialogs_,
                                 [this](const std::string& icao) { return displayOf(icao); }, this);
    connect(batch_, &BatchToolsPanel::rebuildListsRequested, this, [this] { rebuildLists(); });
    connect(batch_, &BatchToolsPanel::forceNextCycleRequested, this, [this] { cycles_->ForceCYCFUTUR(); });
    connect(batch_, &BatchToolsPanel::aerodromeChosen, this, [this](const QString& code) {
        const int entry = entryToRestore(state_.lists.icaoCodes, code.toStdString());
        if (entry >= 0 && state_.lists.icaoCodes[static_cast<std::size_t>(entry)].rfind(code.toStdString(), 0) == 0) {
            showAerodrome(state_.lists.icaoCodes[static_cast<std::size_t>(entry)]);
        }
    });
    connect(batch_, &BatchToolsPanel::positionCacheRequested, this, [this] {
        std::string error;
        if (!CreeInfoTxt(state_.dataFolder, aerodromes(), state_.lists.icaoCodes, &error)) {
            dialogs_.information(QStringLiteral("Orbelins"), QStringLiteral("Info.txt n'a pas pu être écrit : %1").arg(q(error)));
        }
    });
    buildMenuCommands();
    for (int i : controls_->indexes(QStringLiteral("Label2"))) {
        controls_->Label2(i)->installEventFilter(this);
    }
    for (QWidget* w : {controls_->control(QStringLiteral("Image12")), controls_->element(QStringLiteral("Text2"), 4),
                       static_cast<QWidget*>(controls_->Text2(7))}) {
        if (w) {
            w->installEventFilter(this);
        }
    }
}



const AerodromeIndex& MainWindow::aerodromes() { return cycleFiles_.aerodromes(state_.dataFolder, state_.currentCycle); }

const NavaidIndex& MainWindow::navaids() { return cycleFiles_.navaids(state_.dataFolder, state_.currentCycle); }

bool MainWindow::Form_Load() {
    state_.dayOffset = 0;
    // Temporary files left by a write that was cut short (a crash, a power cut).
    removeStaleTemporaries(state_.dataFolder);
    // The company network probe belongs to the updates subsystem; until it exists the program
    // takes the offline branch: no update hand-over, KML files always opened.
    state_.companyNetwork = 0;
    if (state_.companyNetwork == 0) {
        std::error_code ec;
        std::filesystem::remove(dataFilePath(state_.dataFolder, kUpdateStamp), ec);
    }
    readStartupSettings(settings_, state_.options, state_.companyNetwork != 0);
    if (auto* check17 = find<QCheckBox>(QStringLiteral("Check17"))) {
        check17->setVisible(state_.companyNetwork != 0);
    }
    showCompanyControls();
    // Company lists (IGO34 studies, security list) are loaded here by the fleet-status subsystem.
    if (!Initialisation(false)) {
        return false;
    }
    showStartupOptionalControls();
    banner_->MessageDuJour(clock_.now()); // the greeting, once per run
    // Update status, runway-length algorithm, schedule archive, greeting and role notes are
    // started here by their own subsystems.
    state_.options.optionBoxes[14] = 1;
    return true;
}

void MainWindow::showOptions() {
    const Options& o = state_.options;
    const auto tick = [](QCheckBox* box, int value) {
        if (box) {
            const QSignalBlocker block(box);
            box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
        }
    };
    for (int i = 0; i < 9; ++i) {
        tick(controls_->Check8(i), o.categoryFilter[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < 7; ++i) {
        tick(controls_->Export(i), o.briefingSections[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < 3; ++i) {
        tick(controls_->Check9(i), o.companyInfoBoxes[static_cast<std::size_t>(i)]);
    }
    for (const auto& [index, value] : o.optionBoxes) {
        tick(controls_->Check(index), value);
    }
    tick(controls_->control<QCheckBox>(QStringLiteral("Check19")), o.corridorToGoogleEarth);
    tick(controls_->control<QCheckBox>(QStringLiteral("Check17")), o.openWrittenKml);
    tick(controls_->control<QCheckBox>(QStringLiteral("Check1")), o.companyNetworkMode);
    const auto write = [](QLineEdit* box, const std::string& text) {
        if (box) {
            const QSignalBlocker block(box);
            box->setText(q(text));
        }
    };
    write(controls_->Minipiste(), o.shortRunwayThresholdM);
    write(controls_->TextLR(), o.filterMinRunwayM);
    write(controls_->TCouloir(), o.corridorWidthNm);
    write(controls_->Text2(7), o.companyDocumentsFolder);
}

void MainWindow::showCompanyControls() {
    // The program always runs for the company: its own commands and options are shown.
    for (int i : {15, 16, 17, 22, 27, 28, 42, 48, 54, 55, 59}) {
        if (auto* b = controls_->Btn(i)) {
            b->setVisible(true);
        }
    }
    for (const char* name : {"Check20", "Check(9)", "Check(15)", "Check9(2)", "FraZQ(1)"}) {
        if (auto* w = find<QWidget>(QString::fromLatin1(name))) {
            w->setVisible(true);
        }
    }
    const std::filesystem::path decoder = settings_.read("data", kDecoderKey);
    if (companionInstalled(decoder)) {
        // The decoder's update command is offered when updates do not go through the company.
        const bool updateFailed = MainControlsWidget::backColor(controls_->Label39()) == fromWindowsColor(255);
        if (state_.companyNetwork == 0 && !updateFailed) {
            if (auto* b = controls_->Btn(47)) {
                b->setVisible(true);
            }
        }
    }
    const auto decoderDate = companionInstalled(decoder) ? fileModifiedLocal(decoder) : std::nullopt;
    const bool recentDecoder = decoderDate && *decoderDate >= makeLocalDateTime(2017, 1, 15);
    if (auto* w = controls_->Image5(8)) {
        w->setVisible(recentDecoder);
    }
    if (auto* w = controls_->Image5(7)) {
        w->setVisible(!recentDecoder);
    }
    const std::filesystem::path viewer = settings_.read("data", kChartViewerKey);
    chartViewerInstalled_ = chartViewerInstalled_ || companionInstalled(viewer);
}

void MainWindow::showStartupOptionalControls() {
    const bool egpws = FileExiste(state_.dataFolder / "EGPWS.csv");
    if (auto* w = find<QWidget>(QStringLiteral("Label2(41)"))) {
        w->setVisible(egpws);
    }
    if (auto* w = find<QWidget>(QStringLiteral("Btn(83)"))) {
        w->setVisible(egpws);
    }
    if (auto* w = find<QWidget>(QStringLiteral("Btn(57)"))) {
        w->setVisible(FileExiste(state_.dataFolder / "ResPistesZQ.csv") || FileExiste(state_.dataFolder / "ResPistes.csv"));
    }
}

bool MainWindow::Initialisation(bool swap) {
    state_.lists = {};
    state_.aerodromePoints.clear(); // built again from the new lists when a feature needs it
    if (!swap) {
        spla().show();
        QCoreApplication::processEvents();
    }
    const CycleCodes current{state_.previousCycle, state_.currentCycle, state_.nextCycle};
    const CycleChoice choice = chooseCycle(state_.dataFolder, current, swap, clock_.now());
    state_.previousCycle = choice.cycles.previous;
    state_.currentCycle = choice.cycles.current;
    state_.nextCycle = choice.cycles.next;
    if (swap) {
        state_.shownRecordCycle = state_.currentCycle;
    }
    state_.otherCycle = choice.switchCaption.empty() ? std::string() : choice.switchCaption.substr(5);
    if (auto* w = find<QLabel>(QStringLiteral("Btn(7)"))) {
        w->setText(q(choice.switchCaption));
        w->setVisible(!choice.fellBack && !choice.switchCaption.empty());
    }
    if (auto* w = find<QWidget>(QStringLiteral("Btn(8)"))) {
        w->setVisible(!choice.fellBack);
    }
    if (auto* w = find<QWidget>(QStringLiteral("Btn(43)"))) {
        w->setVisible(choice.nextCycleHasFile);
    }
    if (!choice.found) {
        handOverWithoutData();
        if (state_.listsInitialised) {
            emit noDataLeft();
        }
        return false;
    }

    const AerodromeIndex& index = aerodromes();
    state_.dataVersion = index.version();
    spla().showVersion(ORBELINS_VERSION, state_.dataVersion);
    spla().setProgressTwips(1);
    const bool orange = readInitialisationSettings(settings_, state_.options);

    if (state_.options.categoryFilter[8] == 0) {
        state_.lists = buildAllAerodromeLists(index, state_.options);
    } else {
        const std::string statusName = "StatusPPV" + state_.currentCycle + ".txt";
        const auto statusFile = resolveDataFile(state_.dataFolder, statusName);
        const auto lines = statusFile ? readTextLines(*statusFile) : std::nullopt;
        if (lines) {
            state_.lists = buildCompanyLists(*lines);
        } else {
            state_.lists.companyMode = true;
            dialogs_.information(QStringLiteral("Orbelins"),
                                 QStringLiteral("Fichier Status %1 absent !").arg(q(state_.currentCycle)));
        }
    }
    state_.lists.countOrange = state_.lists.countOrange || orange;
    spla().setManexVisible(state_.lists.companyMode);
    spla().setProgressTwips(state_.lists.count * (state_.lists.companyMode ? 2.8 : 0.4));
    showOptions();
    showCycle();
    showLists();

    const int restore = entryToRestore(state_.lists.icaoCodes, settings_.read("data", "last", "LFPO"));
    if (restore >= 0) {
        showAerodrome(state_.lists.icaoCodes[static_cast<std::size_t>(restore)]);
    }
    if (state_.options.companyNetworkMode == 1) {
        state_.fmsContentFile = fmsContentPath(state_.dataFolder, state_.shownIcao.empty() ? state_.currentCycle : state_.shownRecordCycle);
    }
    state_.listsInitialised = true;
    // The status panel and the programme report of the aerodrome shown are refreshed here by
    // their subsystems.
    if (splash_) {
        splash_->hide();
    }
    controls_->Text2(3)->setFocus();
    ChargeVignettesPT();
    return true;
}

SplashWindow& MainWindow::spla() {
    if (!splash_) {
        splash_ = new SplashWindow({}, this); // a window of its own, kept hidden between runs
        splash_->setCompanyNetwork(state_.companyNetwork != 0);
    }
    return *splash_;
}

bool MainWindow::rebuildLists() { return Initialisation(false); }

void MainWindow::handOverWithoutData() {
    if (splash_) {
        splash_->hide();
    }
    const std::filesystem::path tool = settings_.read("data", kUpdateToolKey);
    if (state_.companyNetwork != 0 && companionInstalled(tool)) {
        std::error_code ec;
        std::filesystem::remove(dataFilePath(state_.dataFolder, kUpdateStamp), ec);
        std::filesystem::remove(tool.parent_path() / "OrbelinData.zip", ec);
        const CompanionStart start = startCompanion("L'outil de mise à jour", tool, {QStringLiteral("S")}, state_.dataFolder);
        if (start.started) {
            const QString now = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
            writeFileAtomically(dataFilePath(state_.dataFolder, kUpdateStamp), now.toStdString() + "\r\n");
        } else {
            dialogs_.information(QStringLiteral("Orbelins"), q(start.message));
        }
    }
    dialogs_.information(QStringLiteral("Orbelins"), QString::fromUtf8(kNoDataMessage));
    unloaded_ = true; // the program ends without saving anything
}

void MainWindow::showCycle() {
    setWindowTitle(QStringLiteral("Orbelins V.%1 - Cycle %2").arg(QStringLiteral(ORBELINS_VERSION), q(state_.currentCycle)));
    if (auto* text3 = find<QPlainTextEdit>(QStringLiteral("Text3"))) {
        text3->setPlainText(q(state_.lists.listsSource).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed());
    }
    statusBar()->showMessage(q(splashText(ORBELINS_VERSION, state_.dataVersion)).replace(QStringLiteral("\r\n"), QStringLiteral(" - ")));
}

void MainWindow::showLists() {
    const auto fill = [this](const char* name, const std::vector<std::string>& entries) {
        setListEntries(find<QListWidget>(QString::fromLatin1(name)), entries);
    };
    fill("List1", state_.lists.icaoCodes);
    fill("List2", state_.lists.iataCodes);
    fill("ListeExc", state_.lists.leftOutByFilter);
    if (auto* image7 = controls_->Image7()) {
        image7->setVisible(state_.lists.companyMode);
    }
    if (auto* manex = controls_->Btn(56)) {
        manex->setText(state_.lists.companyMode ? QStringLiteral("Manex") : QStringLiteral("Tous Arp"));
    }
    if (auto* label = find<QLabel>(QStringLiteral("Label1"))) {
        label->setText(QStringLiteral("%1 terrains.").arg(state_.lists.count));
        if (state_.lists.countOrange) {
            MainControlsWidget::setForeColor(label, 33023);
        }
    }
    static constexpr int kLegend[5] = {0x969696, 33023, 0xFF0000, 32768, 0xB4B4B4};
    for (int i = 0; i < 5; ++i) {
        if (auto* legend = controls_->Ex(i)) {
            MainControlsWidget::setForeColor(legend, kLegend[i]);
        }
    }
    const QString m = q(state_.options.shortRunwayThresholdM);
    if (auto* w = find<QLabel>(QStringLiteral("Label10(0)"))) {
        w->setText(QStringLiteral("> à %1 m. < à %1 m.").arg(m));
    }
    if (auto* w = find<QWidget>(QStringLiteral("OP(9)"))) {
        w->setProperty("text", QStringLiteral("En NDB mais piste < à %1 (m)").arg(m));
    }
    if (auto* w = find<QWidget>(QStringLiteral("OP(8)"))) {
        w->setProperty("text", QStringLiteral("Au Manex mais piste < à %1 (m)").arg(m));
    }
}

bool MainWindow::showAerodrome(const std::string& icao) {
    const Selection selection = selectByIcao(aerodromes(), icao);
    showSelection(selection, "L1");
    return selection.found;
}

bool MainWindow::showAerodromeByIata(const std::string& iata) {
    const Selection selection = selectByIata(aerodromes(), iata);
    showSelection(selection, "L2");
    return selection.found;
}

void MainWindow::showSelection(const Selection& selection, const char* listUsed) {
    state_.recordText = selection.recordText;
    state_.highestMsaFt = selection.highestMsaFt;
    state_.highestMsaCentre = selection.highestMsaCentre;
    if (!selection.found) {
        return;
    }
    state_.shownIcao = selection.icao;
    state_.shownRecordCycle = selection.cycle;
    state_.shownFromList = listUsed;
    if (auto* t0 = controls_->T(0)) {
        t0->setText(q(selection.icao));
    }
    QListWidget* list = state_.shownFromList == "L1" ? controls_->List1() : controls_->List2();
    const QString key = state_.shownFromList == "L1" ? q(selection.icao) : list->currentItem() ? list->currentItem()->text() : QString();
    const auto items = list->findItems(key, Qt::MatchExactly);
    if (!items.isEmpty() && list->currentItem() != items.front()) {
        const QSignalBlocker block(list);
        list->setCurrentItem(items.front());
    }
    AffTerrain();
    // The approach-types run of the display (Check4), the chart-fiche check and the role notes
    // marker follow here with their subsystems.
    cycles_->MajInfoCycle();
}

void MainWindow::AffTerrain() {
    DisplayInputs inputs;
    inputs.companyNetworkMode = state_.options.companyNetworkMode;
    inputs.showNavaids = state_.options.showNavaids;
    inputs.approachTypesInRunwayLabels = 0;
    inputs.listsInitialised = state_.listsInitialised;
    inputs.shortRunwayThresholdM = state_.options.shortRunwayThresholdM;
    inputs.now = clock_.now();
    inputs.computerUtcOffset = TimeZone::computer().utcOffsetAtLocal(inputs.now);
    if (const auto stamp = resolveDataFile(state_.dataFolder, kUpdateStamp)) {
        inputs.majAptModified = fileModifiedLocal(*stamp);
    }
    display_ = computeDisplay(state_.recordText, navaids(), inputs);
    panel_->paint(display_);
    if (display_.followUps.drawRunwayChart) {
        ChartOptions options;
        options.zoom = state_.chartZoom;
        options.showNavaids = state_.options.showNavaids;
        options.shortRunwayThresholdM = seuilMinipiste(state_.options.shortRunwayThresholdM);
        const ChartResult chart = chartView_->draw(display_, options);
        panel_->paintChartResult(chart);
    }
    // The MSA diagram, the sun mark, the fleet status and the programme report are drawn here
    // from display_ by their subsystems.
}

std::optional<AerodromeDisplay> MainWindow::displayOf(const std::string& icao) {
    const AerodromeRecord* record = aerodromes().find(icao);
    if (!record) {
        return std::nullopt;
    }
    DisplayInputs inputs;
    inputs.showNavaids = 0; // a scan reads header values: no navaids
    inputs.listsInitialised = state_.listsInitialised;
    inputs.shortRunwayThresholdM = state_.options.shortRunwayThresholdM;
    inputs.now = clock_.now();
    return computeDisplay(*record, aerodromes(), navaids(), inputs);
}

void MainWindow::ChargeVignettesPT() {
    const QDir folder(q(state_.dataFolder.string()));
    const QStringList icons = folder.entryList({QStringLiteral("PT*.BMP"), QStringLiteral("pt*.bmp")},
                                               QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (int i = 0; i < icons.size() && i < 10; ++i) {
        auto* pt = find<QLabel>(QStringLiteral("PT(%1)").arg(i));
        if (!pt) {
            break;
        }
        const QString path = folder.absoluteFilePath(icons[i]);
        pt->setPixmap(QPixmap(path));
        pt->setProperty("tag", path);
    }
    // The first icon becomes the placemark icon of the KML exports (their subsystem).
}

void MainWindow::Form_Unload() {
    if (unloaded_) {
        return;
    }
    unloaded_ = true;
    if (showKelmoraNotice(clock_.now(), state_.companyDocumentsTag)) {
        dialogs_.information(QStringLiteral("Orbelins"), QString::fromUtf8(kKelmoraNotice));
    }
    saveExitSettings(settings_, state_);
    if (const auto cleanup = exportFilesToOffer(state_.dataFolder, state_.createdFiles)) {
        if (dialogs_.question(QStringLiteral("Attention"), q(exportQuestion(*cleanup)))) {
            deleteExportFiles(*cleanup);
        }
    }
    for (QWidget* window : {static_cast<QWidget*>(abbreviations_.data()), static_cast<QWidget*>(pays_.data()),
                            static_cast<QWidget*>(nomTerrain_.data())}) {
        if (window) {
            window->close();
        }
    }
    if (state_.companyNetwork != 0) {
        const std::filesystem::path tool = settings_.read("data", kUpdateToolKey);
        if (companionInstalled(tool)) {
            startCompanion("L'outil de mise à jour", tool, {QStringLiteral("ORBSOFT")}, state_.dataFolder);
        }
    }
    // A newly downloaded program version (updates subsystem) would be opened here.
}

void MainWindow::closeEvent(QCloseEvent* event) {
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

CountryWindow* MainWindow::Command13_Click() {
    if (!pays_) {
        pays_ = new CountryWindow(
            state_, [this]() -> const AerodromeIndex& { return aerodromes(); },
            [this] { return RenseigneSketches(); }, dialogs_, controls_->Image7()->pixmap(), this);
        pays_->setAttribute(Qt::WA_DeleteOnClose);
        connect(pays_, &CountryWindow::aerodromeChosen, this,
                [this](const QString& code) { controls_->Text2(0)->setText(code); });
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
    if (!nomTerrain_) {
        nomTerrain_ = new ListToolWindow(state_, [this]() -> const AerodromeIndex& { return aerodromes(); }, dialogs_, this);
        nomTerrain_->setAttribute(Qt::WA_DeleteOnClose);
        connect(nomTerrain_, &ListToolWindow::closedByFermer, this, [this] {
            const QColor yellow = fromWindowsColor(65535);
            if (MainControlsWidget::backColor(controls_->List1()) == yellow ||
                MainControlsWidget::backColor(controls_->List2()) == yellow) {
                Initialisation(true);
            }
        });
    }
    nomTerrain_->show();
    nomTerrain_->raise();
    return nomTerrain_;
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
