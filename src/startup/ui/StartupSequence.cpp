#include "startup/ui/StartupSequence.h"

#include "aerodromes/AerodromeFileReport.h"
#include "aerodromes/AerodromeLists.h"
#include "aerodromes/CodeConversion.h"
#include "common/AtomicFile.h"
#include "common/DataFiles.h"
#include "common/TextFile.h"
#include "common/TextNotices.h"
#include "common/ui/ControlTree.h"
#include "common/ui/FilledText.h"
#include "common/ui/ListBoxes.h"
#include "common/ui/QtText.h"
#include "cycles/CycleChoice.h"
#include "fleetstatus/StatusFile.h"
#include "platform/Colors.h"
#include "platform/Companion.h"
#include "preferences/SavedOptions.h"
#include "session/FmsContentInUse.h"
#include "startup/SurfaceLegend.h"
#include "suitability/AircraftPavement.h"
#include "welcome/ui/SplashWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>

#include <algorithm>

namespace orb {
namespace {

constexpr const char* kNoDataMessage = "Mise a jour mal effectuée, veuillez relancer le programme !";

// The sentence above, then where the aerodrome files were looked for and how to look elsewhere.
QString noDataMessage(const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path shown = std::filesystem::absolute(folder, ec);
    return QString::fromUtf8(kNoDataMessage) + QStringLiteral("\n\n")
           + QStringLiteral("Aucun fichier d'aérodromes (APT<cycle>.txt) dans le dossier de données :\n%1\n\n")
                 .arg(QString::fromStdString((ec ? folder : shown).string()))
           + QStringLiteral("Ce dossier est celui de la variable d'environnement ORBELINS_DATA, "
                            "ou celui du programme quand elle n'est pas réglée.");
}

} // namespace

StartupSequence::StartupSequence(QMainWindow& window, ControlTree& controls, SessionState& state,
                                 Settings& settings, Dialogs& dialogs, const Clock& clock, Hooks hooks,
                                 QObject* parent)
    : QObject(parent), window_(window), controls_(controls), state_(state), settings_(settings), dialogs_(dialogs),
      clock_(clock), hooks_(std::move(hooks)) {}

template <typename T> T* StartupSequence::find(const QString& name) const { return window_.findChild<T*>(name); }

bool StartupSequence::formLoad() {
    state_.dayOffset = 0;
    // Temporary files and staging folders left by a write, a download or an unpacking that was
    // cut short (a crash, a power cut); once per run, so that no later write sweeps again.
    sweepStaleTemporariesOnce(state_.dataFolder);
    // The company network probe, once per run: later probes show their answer but never change
    // this flag. It runs in the background and never delays the start-up: until it answers the
    // network counts as absent, and the steps that depend on it (the update status, the decoder's
    // command, the KML option) wait for its answer. Without a server or a password it answers at once.
    state_.companyNetwork = 0;
    probeAnswer_.reset();
    networkStepsDue_ = false;
    networkApplied_ = false;
    probeWantsPassword_ = false;
    if (hooks_.probeCompanyNetwork) {
        probeRunning_ = true;
        hooks_.probeCompanyNetwork(
            [this](bool answered, bool wantsPassword) { probeAnswered(answered, wantsPassword); });
    } else {
        probeAnswered(false, false);
    }
    readStartupSettings(settings_, state_.options, state_.companyNetwork != 0);
    if (auto* check17 = find<QCheckBox>(QStringLiteral("Check17"))) {
        check17->setVisible(state_.companyNetwork != 0);
    }
    showCompanyCommands();
    if (hooks_.loadCompanyLists) {
        hooks_.loadCompanyLists(); // the IGO34 studies and the security list
    }
    if (!initialise(CycleRun::Calendar)) {
        return false; // the program ends: none of the steps below runs
    }
    ControlTree::setBackColor(controls_.Text2(3), 245 + 256 * 245 + 65536 * 240);
    showStartupOptionalControls();
    networkStepsDue_ = true;
    if (probeAnswer_) {
        applyNetworkAnswer(); // else when the answer comes
    }
    useRunwayLengthAlgorithm2016();
    if (hooks_.unpackScheduleArchive) {
        hooks_.unpackScheduleArchive();
    }
    const std::filesystem::path viewer = settings_.read("data", kChartViewerKey);
    chartViewerInstalled_ = chartViewerInstalled_ || companionInstalled(viewer);
    showCompanyOptions();
    hooks_.greet(); // the greeting, once per run
    if (hooks_.openRoleNotes && state_.options.companyInfoBoxes[1] == 1) {
        hooks_.openRoleNotes(); // "Notes Back Office"
    }
    return true;
}

void StartupSequence::probeAnswered(bool answered, bool wantsPassword) {
    probeRunning_ = false;
    if (state_.closing) {
        if (handOverPending_) {
            handOverPending_ = false;
            emit noDataLeft();
        }
        return; // "Quitter" ended the probe: its "no" is the abort's, and the exit changes nothing
    }
    probeWantsPassword_ = !answered && wantsPassword;
    // A second probe, run once a password came, changes nothing unless it found the network.
    const bool late = probeAnswer_.has_value();
    if (!late || answered) {
        probeAnswer_ = answered;
        state_.companyNetwork = answered ? -1 : 0;
        if (!answered) {
            // Offline: the stamp of the last hand-over to the update tool goes.
            std::error_code ec;
            std::filesystem::remove(dataFilePath(state_.dataFolder, kUpdateStampFile), ec);
        }
        if (late) {
            networkApplied_ = false; // the network found late is applied as the start-up's answer
        }
        if (networkStepsDue_) {
            applyNetworkAnswer();
        }
    }
    if (handOverPending_) {
        finishHandOver();
        emit noDataLeft();
        return;
    }
    probeAgain(); // when a password came while this probe ran
}

void StartupSequence::companyPasswordLearned() {
    probeAgainWanted_ = true;
    probeAgain();
}

void StartupSequence::probeAgain() {
    if (!probeAgainWanted_ || probeRunning_ || !probeWantsPassword_ || dataUnusable_ ||
        !hooks_.probeCompanyNetwork) {
        return;
    }
    probeAgainWanted_ = false;
    probeRunning_ = true;
    hooks_.probeCompanyNetwork(
        [this](bool answered, bool wantsPassword) { probeAnswered(answered, wantsPassword); });
}

void StartupSequence::applyNetworkAnswer() {
    if (networkApplied_ || dataUnusable_) {
        return;
    }
    networkApplied_ = true;
    const bool network = state_.companyNetwork != 0;
    if (splash_) {
        splash_->setCompanyNetwork(network); // shown again at the next reload of the lists
    }
    readNetworkOptions(settings_, state_.options, network);
    if (auto* check17 = find<QCheckBox>(QStringLiteral("Check17"))) {
        const QSignalBlocker block(check17);
        const int value = state_.options.openWrittenKml;
        check17->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
        check17->setVisible(network);
    }
    if (hooks_.showUpdateStatus) {
        hooks_.showUpdateStatus();
    }
    showDecoderCommands();
    emit companyNetworkKnown();
}

void StartupSequence::showOptions() {
    const Options& o = state_.options;
    const auto tick = [](QCheckBox* box, int value) {
        if (box) {
            const QSignalBlocker block(box);
            box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
        }
    };
    for (int i = 0; i < 9; ++i) {
        tick(controls_.Check8(i), o.categoryFilter[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < 7; ++i) {
        tick(controls_.Export(i), o.briefingSections[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < 3; ++i) {
        tick(controls_.Check9(i), o.companyInfoBoxes[static_cast<std::size_t>(i)]);
    }
    for (const auto& [index, value] : o.optionBoxes) {
        tick(controls_.Check(index), value);
    }
    tick(controls_.control<QCheckBox>(QStringLiteral("Check19")), o.corridorToGoogleEarth);
    tick(controls_.control<QCheckBox>(QStringLiteral("Check17")), o.openWrittenKml);
    tick(controls_.control<QCheckBox>(QStringLiteral("Check1")), o.companyNetworkMode);
    const auto write = [](QLineEdit* box, const std::string& text) {
        if (box) {
            const QSignalBlocker block(box);
            fillLineEdit(box, q(text));
        }
    };
    write(controls_.Minipiste(), o.shortRunwayThresholdM);
    write(controls_.TextLR(), o.filterMinRunwayM);
    write(controls_.TCouloir(), o.corridorWidthNm);
    write(controls_.Text2(7), o.companyDocumentsFolder);
}

void StartupSequence::showCompanyCommands() {
    // The program always runs for the company: its own commands are shown, with the chart
    // documents command.
    for (int i : {15, 16, 17, 27, 28, 42, 48, 54, 55, 59}) {
        if (auto* b = controls_.Btn(i)) {
            b->setVisible(true);
        }
    }
    for (const char* name : {"Check20", "FraZQ(1)"}) {
        if (auto* w = find<QWidget>(QString::fromLatin1(name))) {
            w->setVisible(true);
        }
    }
}

void StartupSequence::useRunwayLengthAlgorithm2016() {
    state_.options.optionBoxes[kRunwayLengthAlgorithm2016Box] = 1;
    if (QCheckBox* box = controls_.Check(kRunwayLengthAlgorithm2016Box)) {
        box->setChecked(true);
    }
    if (QLabel* algorithm = controls_.Label21(19)) {
        algorithm->setText(QStringLiteral("Algo 2016"));
    }
}

void StartupSequence::showDecoderCommands() {
    const std::filesystem::path decoder = settings_.read("data", kDecoderKey);
    if (companionInstalled(decoder)) {
        // The decoder's update command is offered when updates do not go through the company
        // and the update status shows no failure; it is never hidden here.
        const bool updateFailed = ControlTree::backColor(controls_.Label39()) == fromWindowsColor(255);
        if (state_.companyNetwork == 0 && !updateFailed) {
            if (auto* b = controls_.Btn(47)) {
                b->setVisible(true);
            }
        }
    }
    const auto decoderDate = companionInstalled(decoder) ? fileModifiedLocal(decoder) : std::nullopt;
    const bool recentDecoder = decoderDate && *decoderDate >= makeLocalDateTime(2017, 1, 15);
    if (auto* w = controls_.Image5(8)) {
        w->setVisible(recentDecoder);
    }
    if (auto* w = controls_.Image5(7)) {
        w->setVisible(!recentDecoder);
    }
}

void StartupSequence::showCompanyOptions() {
    for (const char* name : {"Btn(22)", "Btn(55)", "Check(15)", "Check(9)", "Check9(2)", "Check9(1)"}) {
        if (auto* w = find<QWidget>(QString::fromLatin1(name))) {
            w->setVisible(true);
        }
    }
}

void StartupSequence::showStartupOptionalControls() {
    const bool egpws = FileExiste(state_.dataFolder / "EGPWS.csv");
    if (auto* w = find<QWidget>(QStringLiteral("Label2(41)"))) {
        w->setVisible(egpws);
    }
    if (auto* w = find<QWidget>(QStringLiteral("Btn(83)"))) {
        w->setVisible(egpws);
    }
    if (auto* w = find<QWidget>(QStringLiteral("Btn(57)"))) {
        // Offered only when the pavement file gives at least one aircraft: the window reads no
        // other file, so a lone ResPistesZQ.csv would open an empty window.
        const auto pavement = loadAircraftPavement(dataFilePath(state_.dataFolder, kAircraftPavementFileName));
        w->setVisible(pavement && !pavement->aircraft.empty());
    }
}

bool StartupSequence::initialise(CycleRun run) {
    const std::string onScreen = state_.shownIcao;
    clearLists();
    if (run == CycleRun::Calendar) {
        spla().show();
        spla().repaint(); // drawn now, and again at each step of the reading below
        state_.chartZoom = 0.8f;
        controls_.ListeExc()->hide();
    }
    const CycleCodes current{state_.previousCycle, state_.currentCycle, state_.nextCycle};
    const CycleChoice choice = chooseCycle(state_.dataFolder, current, run, clock_.now());
    if (!choice.kept) {
        showCycleChoice(choice, run == CycleRun::Swap);
    }
    if (!choice.found) {
        // Done now, the program ends at once (at the start-up, Form_Load's caller); waiting for
        // the network's answer, it ends once the hand-over is done.
        if (handOverWithoutData() && state_.listsInitialised) {
            emit noDataLeft();
        }
        return false;
    }

    const AerodromeIndex& index = hooks_.aerodromes();
    const auto aerodromeFile = dataFilePath(state_.dataFolder, aerodromeFileName(state_.currentCycle));
    if (index.empty()) {
        // Said once per version of the file as well, not at every rebuild of the lists.
        const std::string none = noAerodromeMessage(aerodromeFile, index);
        if (noteFileVersion(aerodromeFile, none, "aucun terrain")) {
            dialogs_.information(QStringLiteral("Orbelins"), q(none));
        }
    } else if (const ListedText skipped = skippedRecordsMessage(aerodromeFile, index); !skipped.text.empty()) {
        // Said once per version of the file, not at every rebuild of the lists, and kept among
        // the notices of the status bar.
        std::string sentences = skippedRecordsSentences(index);
        std::replace(sentences.begin(), sentences.end(), '\n', ' ');
        if (noteFileVersion(aerodromeFile, sentences, skippedRecordsSummary(index))) {
            dialogs_.showListed(QStringLiteral("Orbelins"), skipped);
        }
    }
    state_.listsCycle = state_.currentCycle;
    state_.dataVersion = index.version();
    spla().showVersion(ORBELINS_VERSION, state_.dataVersion);
    spla().setProgressTwips(1);
    repaintSplash();
    const bool orange = readInitialisationSettings(settings_, state_.options);
    buildLists(index);
    state_.lists.countOrange = state_.lists.countOrange || orange;
    spla().setManexVisible(state_.lists.companyMode);
    spla().setProgressTwips(state_.lists.count * (state_.lists.companyMode ? 2.8 : 0.4));
    repaintSplash();
    showOptions();
    showLists();
    if (const std::string none = emptyListsMessage(aerodromeFile, index, state_.lists); !none.empty()) {
        controls_.ListeExc()->show(); // what the rules left out, where the user can read it
        controls_.ListeExc()->raise();
        dialogs_.information(QStringLiteral("Orbelins"), q(none));
    }
    restoreLastAerodrome(choice.kept ? onScreen : std::string());
    // The coverage follows the cycle of the record shown when the cycle was chosen again; the
    // captions then name both.
    if (!choice.kept) {
        followCycleWithFmsContent(state_,
                                  state_.shownIcao.empty() ? state_.currentCycle : state_.shownRecordCycle);
    }
    showCycle();
    state_.listsInitialised = true;
    if (hooks_.refreshStatusPanel) {
        hooks_.refreshStatusPanel(); // "Informations compagnie" unticked only hides the panel
    }
    // The programme report of the aerodrome shown is refreshed here by its subsystem.
    if (splash_) {
        splash_->hide();
    }
    controls_.Text2(3)->setFocus();
    loadPlacemarkIcons();
    QWidget* msa = controls_.control(QStringLiteral("FraAMSA"));
    if (QWidget* msa2 = controls_.control(QStringLiteral("FraAMSA2")); msa && msa2 && !msa->isHidden()) {
        msa2->show();
    }
    showSurfaceLegend();
    showRunwayThresholdCaptions();
    finishControls();
    return true;
}

void StartupSequence::showCycleChoice(const CycleChoice& choice, bool swapped) {
    state_.previousCycle = choice.cycles.previous;
    state_.currentCycle = choice.cycles.current;
    state_.nextCycle = choice.cycles.next;
    if (swapped) {
        state_.shownRecordCycle = state_.currentCycle;
    }
    if (!choice.calendarCycle.empty()) {
        // The validity of the calendar's cycle, until an aerodrome shown gives its own.
        controls_.InfoCYC()->setToolTip(q(ValiditeCycle(choice.calendarCycle)));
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
}

void StartupSequence::clearLists() {
    state_.lists = {};
    state_.aerodromePoints.clear(); // built again from the new lists when a feature needs it
    for (QListWidget* list : {controls_.ListeExc(), controls_.List1(), controls_.List2(), controls_.List17()}) {
        const QSignalBlocker block(list);
        list->clear();
    }
    controls_.List17()->hide();
    ControlTree::setBackColor(controls_.List1(), 0xFFFFFF);
    ControlTree::setBackColor(controls_.List2(), 0xFFFFFF);
}

void StartupSequence::buildLists(const AerodromeIndex& index) {
    if (state_.options.categoryFilter[8] != 0) {
        const std::string statusName = statusFileName(state_.currentCycle);
        const auto statusFile = resolveDataFile(state_.dataFolder, statusName);
        if (const auto lines = statusFile ? readStatusRecordLines(*statusFile) : std::nullopt) {
            state_.lists = buildCompanyLists(*lines, [&index](std::string_view icao) { return OACI2IATA(index, icao); });
            return;
        }
        // A file there that the reader refuses is no company documentation either: said with its reason.
        dialogs_.information(QStringLiteral("Orbelins"),
                             statusFile ? q(statusFileUnusableMessage(*statusFile))
                                        : QStringLiteral("Fichier Status %1 absent !").arg(q(state_.currentCycle)));
        // Without the company documentation the lists hold every aerodrome, so that the program
        // stays usable; the restriction is offered again at the next start.
        state_.options.categoryFilter[8] = 0;
    }
    state_.lists = buildAllAerodromeLists(index, state_.options);
}

void StartupSequence::restoreLastAerodrome(const std::string& onScreen) {
    if (state_.lists.count < 1) {
        return;
    }
    // The aerodrome on screen stays when the new list holds it; else the one the last exit saved.
    const auto& codes = state_.lists.icaoCodes;
    const bool listed = !onScreen.empty() && std::find(codes.begin(), codes.end(), onScreen) != codes.end();
    const std::string code = listed ? onScreen : settings_.read("data", "last", "LFPO");
    // Writing the code into the search box runs the search, which selects the first entry of
    // List1 that begins with it and shows that aerodrome.
    QLineEdit* search = controls_.Text2(0);
    {
        const QSignalBlocker block(search);
        search->clear(); // so that writing the same code again still runs the search
    }
    fillLineEdit(search, q(code));
    QListWidget* list1 = controls_.List1();
    if (search->text().isEmpty() || !list1->currentItem()) {
        list1->setCurrentRow(0);
    }
}

SplashWindow& StartupSequence::spla() {
    if (!splash_) {
        splash_ = new SplashWindow({}, &window_); // a window of its own, kept hidden between runs
        splash_->setCompanyNetwork(state_.companyNetwork != 0);
    }
    return *splash_;
}

void StartupSequence::repaintSplash() {
    if (splash_ && splash_->isVisible()) {
        splash_->repaint();
    }
}

bool StartupSequence::handOverWithoutData() {
    if (splash_) {
        splash_->hide();
    }
    dataUnusable_ = true; // the program ends without saving anything
    // The hand-over needs the network's answer: without it yet, it runs when the probe answers,
    // from the program's event loop (no window is shown meanwhile, and the probe ends within its
    // own time), and the program ends after it.
    if (!probeAnswer_ && !state_.closing) {
        handOverPending_ = true;
        return false;
    }
    finishHandOver();
    return true;
}

void StartupSequence::finishHandOver() {
    handOverPending_ = false;
    const std::filesystem::path tool = settings_.read("data", kUpdateToolKey);
    if (state_.companyNetwork != 0 && companionInstalled(tool)) {
        std::error_code ec;
        std::filesystem::remove(dataFilePath(state_.dataFolder, kUpdateStampFile), ec);
        std::filesystem::remove(tool.parent_path() / "OrbelinData.zip", ec);
        const CompanionStart start = startCompanion("L'outil de mise à jour", tool, {QStringLiteral("S")}, state_.dataFolder);
        if (start.started) {
            writeFileAtomically(dataFilePath(state_.dataFolder, kUpdateStampFile), dateTimeText(clock_.now()) + "\r\n");
        } else {
            dialogs_.information(QStringLiteral("Orbelins"), q(start.message));
        }
    }
    dialogs_.information(QStringLiteral("Orbelins"), noDataMessage(state_.dataFolder));
}

void StartupSequence::showCycle() {
    if (auto* text3 = find<QPlainTextEdit>(QStringLiteral("Text3"))) {
        text3->setPlainText(q(state_.lists.listsSource).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed());
    }
    if (hooks_.showCycleInUse) {
        hooks_.showCycleInUse();
    }
}

void StartupSequence::showLists() {
    const auto fill = [this](const char* name, const std::vector<std::string>& entries) {
        setListEntries(find<QListWidget>(QString::fromLatin1(name)), entries);
    };
    fill("List1", state_.lists.icaoCodes);
    fill("List2", state_.lists.iataCodes);
    fill("ListeExc", state_.lists.leftOutByFilter);
    if (auto* image7 = controls_.Image7()) {
        image7->setVisible(state_.lists.companyMode);
    }
    if (auto* manex = controls_.Btn(56)) {
        manex->setText(state_.lists.companyMode ? QStringLiteral("Manex") : QStringLiteral("Tous Arp"));
    }
    if (auto* label = find<QLabel>(QStringLiteral("Label1"))) {
        label->setText(QStringLiteral("%1 terrains.").arg(state_.lists.count));
        if (state_.lists.countOrange) {
            ControlTree::setForeColor(label, 33023);
        }
    }
    static constexpr int kLegend[5] = {0x969696, 33023, 0xFF0000, 32768, 0xB4B4B4};
    for (int i = 0; i < 5; ++i) {
        if (auto* legend = controls_.Ex(i)) {
            ControlTree::setForeColor(legend, kLegend[i]);
        }
    }
}

void StartupSequence::showSurfaceLegend() {
    for (int k = 0; k < static_cast<int>(kSurfaceLegend.size()); ++k) {
        const SurfaceLegendRow& row = kSurfaceLegend[static_cast<std::size_t>(k)];
        auto* name = controls_.element<QLabel>(QStringLiteral("Line1"), k);
        auto* swatch = controls_.element<QLabel>(QStringLiteral("Line1"), k + 11);
        auto* lighter = controls_.element<QLabel>(QStringLiteral("Line1"), k + 22);
        if (!name || !swatch || !lighter) {
            continue;
        }
        ControlTree::setBackColor(lighter, surfaceSwatchColour(row, true));
        ControlTree::setBackColor(swatch, surfaceSwatchColour(row, false));
        name->setText(QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size())));
        name->raise();
    }
}

void StartupSequence::showRunwayThresholdCaptions() {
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

void StartupSequence::finishControls() {
    // The pointing hand over every label that acts on a click.
    for (int i : controls_.indexes(QStringLiteral("Btn"))) {
        controls_.Btn(i)->setCursor(Qt::PointingHandCursor);
    }
    for (const char* name : {"Label25(3)", "Label21(18)", "LabPROC(1)", "LabPROC(2)", "Image9", "Image7",
                             "Label2(15)", "Label2(40)", "Label2(41)"}) {
        if (QWidget* w = find<QWidget>(QString::fromLatin1(name))) {
            w->setCursor(Qt::PointingHandCursor);
        }
    }
    controls_.Btn(20)->show();
    controls_.Btn(34)->hide();
}

void StartupSequence::loadPlacemarkIcons() {
    const QDir folder(q(state_.dataFolder.string()));
    const QStringList icons = folder.entryList({QStringLiteral("PT*.BMP"), QStringLiteral("pt*.bmp")},
                                               QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (int i = 0; i < icons.size() && i < 10; ++i) {
        auto* pt = find<QLabel>(QStringLiteral("PT(%1)").arg(i));
        if (!pt) {
            break;
        }
        // The file as the system resolves it (not QDir's absolute name, which takes ".." after a
        // link out of the text): the KML exports name it in their placemarks, and a map program
        // reads that name as an address, which loses ".." steps the same way.
        const QString path = q(resolvedPath(state_.dataFolder / icons[i].toStdString()).string());
        pt->setPixmap(QPixmap(path));
        pt->setProperty("tag", path);
    }
    // The first icon becomes the placemark icon of the KML exports (their subsystem).
}

} // namespace orb
