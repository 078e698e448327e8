#include "programme/ui/AlternateWindow.h"

#include "aerodromes/AerodromeFileReport.h"

#include "aerodromes/CodeConversion.h"
#include "common/AtomicFile.h"
#include "common/DataFiles.h"
#include "common/FrenchDate.h"
#include "common/LongJob.h"
#include "common/TextFile.h"
#include "common/UnusableFile.h"
#include "common/VbText.h"
#include "common/ui/FilledText.h"
#include "common/ui/JobProgress.h"
#include "common/ui/JobSlot.h"
#include "common/ui/ListBoxes.h"
#include "common/ui/PanelLayouts.h"
#include "common/ui/QtText.h"
#include "common/ui/WindowLock.h"
#include "fmscontent/FmsFileNames.h"
#include "platform/OpenPage.h"
#include "platform/UrlPolicy.h"
#include "platform/WaitCursor.h"
#include "programme/ProgrammeFile.h"
#include "programme/ProgrammeWriter.h"
#include "programme/ScheduleViews.h"
#include "session/FmsContentInUse.h"
#include "welcome/ui/SayingsPanel.h"

#include <QCheckBox>
#include <QScopeGuard>

#include <algorithm>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace orb {
namespace {

constexpr const char* kTitle = "Programme et dégagements";

const LongJob kProgrammeFile("L'écriture du fichier programme");
constexpr const char* kSection = "data";

std::string s(const QString& text) { return text.toStdString(); }

// Why a catalogue gives no alternate, naming it: the catalogue shown is kept.
QString catalogueRefusal(const std::filesystem::path& path) {
    return QStringLiteral("Le catalogue de dégagements %1 n'est pas chargé (%2) : le catalogue affiché est conservé.")
        .arg(q(path.filename().string()), q(unusableFileReason(path)));
}

// Why a schedule gives no flight, naming it: the schedule shown is kept. A file that holds
// records gives the first the reader refused, as a load that keeps legs names them.
QString scheduleRefusal(const std::filesystem::path& path, const LoadedSchedule& loaded) {
    const QString name = q(path.filename().string());
    const FileUse use = unusableFile(path);
    if (use == FileUse::Empty) {
        return QStringLiteral("Le programme %1 est vide : le programme affiché est conservé.").arg(name);
    }
    if (use != FileUse::NoRecord) {
        return QStringLiteral("Le programme %1 ne peut pas être lu (%2) : le programme affiché est conservé.")
            .arg(name, q(fileUseText(use)));
    }
    return QStringLiteral("Le programme %1 ne contient aucun vol lisible de la compagnie : "
                          "le programme affiché est conservé.")
               .arg(name) +
           (loaded.problems.empty() ? QString()
                                    : QStringLiteral("\n%1 enregistrement(s) de %2 mal formé(s) :%3")
                                          .arg(loaded.problems.size())
                                          .arg(name, q(skippedLinesText(loaded.problems, 10))));
}

} // namespace

AlternateWindow::AlternateWindow(SessionState& state, const Clock& clock, Settings& settings, Dialogs& dialogs,
                                 Hooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), clock_(clock), settings_(settings), dialogs_(dialogs),
      hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("Alternate"));
    setWindowTitle(q(kTitle));
    buildControls();
    connectHandlers();
    programmeSlot_ = new JobSlot(Frame7_);
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

void AlternateWindow::showCycle() {
    const std::string fms = fmsContentInUse(state_).filename().string();
    findChild<QLabel*>(QStringLiteral("Label5"))->setText(q("Données du cycle  " + state_.currentCycle));
    // A file not named as a cycle's (a copy, a test file) is named itself, as the main window's
    // title names it.
    const std::optional<std::string> fmsCycle = fmsFileNamedCycle(fms);
    findChild<QLabel*>(QStringLiteral("Label6"))
        ->setText(q(fmsCycle ? "Fichier bases FMS du cycle : " + *fmsCycle : "Fichier bases FMS : " + fms));
    Command10_->setText(q("Créer un fichier Programme" + state_.currentCycle + ".csv"));
}

void AlternateWindow::companyNetworkKnown() {
    const bool network = state_.companyNetwork != 0;
    Command18_->setVisible(network);
    Command21_->setVisible(!network);
}

void AlternateWindow::Form_Load(const QString& shownIcao) {
    const WaitCursor wait;
    companyNetworkKnown();
    Option1_[0]->setChecked(true);
    Check5_->setChecked(false);
    Check7_->setChecked(settings_.readInt(kSection, "AltC7", 1) == 1);
    showCycle();
    refreshFileLists();

    // The catalogue saved last (a plain name of this folder matching the pattern), else the
    // airline's own catalogue when the folder has it, else the first. A saved catalogue that gives
    // no line is passed over as a missing one is, and said.
    const std::string savedCatalogue = settings_.read(kSection, "AltF1");
    QString savedRefusal;
    bool catalogueLoaded = false;
    if (!savedCatalogue.empty() && globMatchIgnoreCase("alter*.csv", savedCatalogue) &&
        savedCatalogue.find_first_of("/\\") == std::string::npos && FileExiste(dataFile(q(savedCatalogue)))) {
        catalogueLoaded = loadCatalogue(q(savedCatalogue), &savedRefusal);
    }
    if (!catalogueLoaded) {
        const auto passedOver = [&](const QString& name) {
            return !savedRefusal.isEmpty() && name.compare(q(savedCatalogue), Qt::CaseInsensitive) == 0;
        };
        QString fallback;
        const QList<QListWidgetItem*> airline =
            File1_->findItems(q(std::string(kAirlineCatalogueName)), Qt::MatchFixedString);
        if (!airline.isEmpty() && !passedOver(airline.front()->text())) {
            fallback = airline.front()->text();
        }
        for (int i = 0; fallback.isEmpty() && i < File1_->count(); ++i) {
            fallback = passedOver(File1_->item(i)->text()) ? QString() : File1_->item(i)->text();
        }
        if (!fallback.isEmpty()) {
            catalogueLoaded = loadCatalogue(fallback, nullptr);
        }
        if (!savedRefusal.isEmpty()) {
            dialogs_.information(q(kTitle), catalogueLoaded
                                                ? QStringLiteral("%1 Le catalogue %2 est ouvert à sa place.")
                                                      .arg(savedRefusal, q(catalogueName_))
                                                : savedRefusal);
        }
    }
    // The schedule: SSIM.txt when "keep opening the best file" is ticked, else the one saved last.
    std::string savedSchedule = settings_.read(kSection, "AltF3");
    if (savedSchedule.empty() || !globMatchIgnoreCase("SSIM*.txt", savedSchedule) ||
        savedSchedule.find_first_of("/\\") != std::string::npos) {
        savedSchedule.clear();
    }
    if (Check7_->isChecked() && FileExiste(dataFile(QStringLiteral("SSIM.txt")))) {
        savedSchedule = "SSIM.txt";
    }
    if (!savedSchedule.empty() && FileExiste(dataFile(q(savedSchedule)))) {
        File3_Click(q(savedSchedule));
    }
    File3_->setVisible(File3_->isVisible() && File3_->count() > 0);
    File1_->setVisible(File1_->isVisible() && File1_->count() > 0);
    hideFileFrameWhenDone();
    if (!shownIcao.isEmpty()) {
        showAerodromeCode(shownIcao);
    }
    if (List2_->count() > 0 && !List2_->currentItem()) {
        List2_->setCurrentRow(0);
        List2_Click();
    }
    refreshCoverage();
}

void AlternateWindow::closeEvent(QCloseEvent* event) {
    if (refresh_) {
        refresh_->stop->store(true); // the window goes: so does its fetch, at once
    }
    settings_.save(kSection, "AltC2", Check2_->isChecked() ? "1" : "0");
    settings_.save(kSection, "AltC7", Check7_->isChecked() ? "1" : "0");
    emit closed();
    event->accept();
}

bool AlternateWindow::event(QEvent* event) {
    const bool firstShow = event->type() == QEvent::Show && !shownOnce_;
    const bool handled = QWidget::event(event);
    if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) && screen()) {
        const QRect room = screen()->availableGeometry();
        QSize frame = frameGeometry().size() - size();
        if (frame.isNull()) {
            frame = QSize(0, 40); // not decorated yet: the title bar takes 40 pixels
        }
        const QSize most = (room.size() - frame).expandedTo(minimumSize());
        // The window is placed on the screen when it first shows, and again only when a frame
        // opened made it larger than the screen (its left column scrolls instead); otherwise it
        // stays where the user put it, were it partly off the screen.
        bool place = firstShow;
        if (firstShow) {
            shownOnce_ = true;
            resize(width(), most.height()); // the lists take the screen's height
        }
        if (width() > most.width() || height() > most.height()) {
            resize(size().boundedTo(most));
            place = true;
        }
        QRect outer = frameGeometry();
        outer.moveRight(std::min(outer.right(), room.right()));
        outer.moveBottom(std::min(outer.bottom(), room.bottom()));
        outer.moveLeft(std::max(outer.left(), room.left()));
        outer.moveTop(std::max(outer.top(), room.top()));
        if (place && outer.topLeft() != frameGeometry().topLeft()) {
            move(outer.topLeft());
        }
    }
    return handled;
}

void AlternateWindow::showAerodromeCode(const QString& icao) {
    if (Option1_[0]->isChecked()) {
        fillLineEdit(Text2_, icao);
    } else {
        fillLineEdit(Text3_, icao);
    }
}

// ---------------------------------------------------------------------------------------------
// File-choice frame

std::filesystem::path AlternateWindow::dataFile(const QString& name) const {
    return state_.dataFolder / std::filesystem::path(s(name));
}

void AlternateWindow::refreshFileLists() {
    const QDir folder(q(state_.dataFolder.string()));
    const QStringList catalogues = folder.entryList({QStringLiteral("alter*.csv")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    const QStringList schedules = folder.entryList({QStringLiteral("SSIM*.txt")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    std::vector<std::string> a, b;
    for (const QString& n : catalogues) {
        a.push_back(s(n));
    }
    for (const QString& n : schedules) {
        b.push_back(s(n));
    }
    setListEntries(File1_, a);
    setListEntries(File3_, b);
    highlightEntry(File1_, q(catalogueName_));
    highlightEntry(File3_, q(scheduleName_));
}

void AlternateWindow::hideFileFrameWhenDone() {
    if (File1_->isHidden() && File3_->isHidden()) {
        frames_[QStringLiteral("Frame1")]->hide();
    }
}

void AlternateWindow::Command6_Click() {
    refreshFileLists();
    frames_[QStringLiteral("Frame1")]->show();
    frames_[QStringLiteral("Frame3")]->hide();
    File1_->show();
    File3_->show();
}

void AlternateWindow::Command9_Click(int index) {
    (index == 0 ? File3_ : File1_)->hide();
    hideFileFrameWhenDone();
}

void AlternateWindow::Command11_Click() {
    refreshFileLists();
    File1_->show();
    File3_->show();
}

void AlternateWindow::File1_Click(const QString& fileName) {
    loadCatalogue(fileName, nullptr);
}

bool AlternateWindow::loadCatalogue(const QString& fileName, QString* refusal) {
    // However it ends, the list highlights the catalogue in use.
    const auto highlightInUse = qScopeGuard([this] { highlightEntry(File1_, q(catalogueName_)); });
    const std::filesystem::path path = dataFile(fileName);
    const auto bytes = readTextBytes(path);
    AlternatesCatalogue read = bytes ? parseAlternatesCatalogue(decodeTextFile(*bytes)) : AlternatesCatalogue{};
    if (read.lines.empty()) {
        // No record is no catalogue: the one shown stays, and stays the one opened next time.
        if (refusal) {
            *refusal = QStringLiteral("Le catalogue de dégagements enregistré %1 n'est pas chargé (%2).")
                           .arg(fileName, q(unusableFileReason(path)));
        } else {
            dialogs_.information(q(kTitle), catalogueRefusal(path));
        }
        return false;
    }
    catalogue_ = std::move(read);
    catalogueName_ = s(fileName);
    std::vector<std::string> alternates = catalogue_.alternates;
    sortListBox(alternates);
    setListEntries(List1_, catalogue_.destinations);
    setListEntries(List4_, alternates);
    File1_->hide();
    hideFileFrameWhenDone();
    const QString lower = fileName.toLower();
    findChild<QLabel*>(QStringLiteral("Image2"))->setVisible(lower.contains(QStringLiteral("brelk")));
    findChild<QLabel*>(QStringLiteral("Image3"))->setVisible(lower.contains(QStringLiteral("zq")));
    settings_.save(kSection, "AltF1", s(fileName));
    // The first ten lines of a list, one per line of text.
    const auto named = [](const std::vector<SkippedLine>& list) { return q(skippedLinesText(list, 10)); };
    QStringList said;
    if (!catalogue_.skipped.empty()) {
        said << QStringLiteral("%1 ligne(s) du catalogue %2 ignorée(s) :%3")
                    .arg(catalogue_.skipped.size())
                    .arg(fileName, named(catalogue_.skipped));
    }
    if (!catalogue_.unknownDistances.empty()) {
        said << QStringLiteral("%1 ligne(s) du catalogue %2 gardée(s) avec une distance inconnue (« ? ») :%3")
                    .arg(catalogue_.unknownDistances.size())
                    .arg(fileName, named(catalogue_.unknownDistances));
    }
    if (!said.isEmpty()) {
        dialogs_.information(q(kTitle), said.join(QStringLiteral("\n\n")));
    }
    return true;
}

void AlternateWindow::File3_Click(const QString& fileName) {
    // However it ends, the list highlights the schedule in use.
    const auto highlightInUse = qScopeGuard([this] { highlightEntry(File3_, q(scheduleName_)); });
    const std::filesystem::path path = dataFile(fileName);
    const auto bytes = readTextBytes(path);
    if (!bytes) {
        dialogs_.information(q(kTitle), refusedByReader(unusableFile(path))
                                            ? scheduleRefusal(path, LoadedSchedule{})
                                            : QStringLiteral("Le programme %1 ne peut pas être lu.").arg(fileName));
        return;
    }
    if (Check3_->isChecked()) {
        // The cleaner: the cleaned records replace SSIM.txt when they hold a carrier record and a
        // flight; otherwise nothing is written.
        if (fileName.compare(QStringLiteral("SSIM.txt"), Qt::CaseInsensitive) != 0 &&
            FileExiste(dataFile(QStringLiteral("SSIM.txt"))) &&
            !dialogs_.question(q(kTitle), QStringLiteral("Le fichier nettoyé %1 remplacera SSIM.txt. Continuer ?").arg(fileName))) {
            return;
        }
        // Once cleaned, its boxes are cleared however it ends, so that the next click on a
        // schedule loads it rather than clean it unasked.
        const auto clearBoxes = qScopeGuard([this] {
            for (QCheckBox* box : {Check3_, Check4_, Check6_}) {
                box->setChecked(false);
            }
        });
        const CleanedSchedule cleaned = [&] {
            const WaitCursor wait;
            return cleanSchedule(*bytes, {Check4_->isChecked(), Check6_->isChecked(), clock_.now()});
        }();
        if (!cleaned.isSchedule()) {
            // A result without a flight or a carrier record would replace a good schedule.
            // Why, as the load says it: the first lines of the file that do not read.
            const std::string problems = scheduleProblemLines(*bytes);
            dialogs_.information(q(kTitle),
                                 QStringLiteral("Le programme nettoyé de %1 n'est pas enregistré (%2) : "
                                                "les fichiers restent tels qu'ils étaient.")
                                         .arg(fileName, q(cleanedScheduleRefusal(cleaned))) +
                                     (problems.empty() ? QString()
                                                       : QStringLiteral("\nLignes illisibles de %1 :").arg(fileName) +
                                                             q(problems)));
            return;
        }
        std::string error;
        if (!writeFileAtomically(dataFile(QStringLiteral("SSIM.txt")), cleaned.text, &error)) {
            dialogs_.information(q(kTitle), QStringLiteral("Le programme nettoyé SSIM.txt n'a pas pu être écrit : %1").arg(q(error)));
            return;
        }
        refreshFileLists();
        return;
    }

    const QString shownPeriod = Label11_->text();
    Label11_->setText(QStringLiteral("---"));
    const AerodromeIndex& aerodromes = hooks_.aerodromes();
    LoadedSchedule loaded = loadSchedule(*bytes, [&aerodromes](std::string_view iata) { return IATA2OACI(aerodromes, iata); });
    if (loaded.index.legs().empty()) {
        // An empty file or an error page saved under the schedule's name: the schedule shown stays.
        Label11_->setText(shownPeriod);
        dialogs_.information(q(kTitle), scheduleRefusal(path, loaded));
        return;
    }
    schedule_ = std::move(loaded);
    scheduleName_ = s(fileName);
    earliest_ = {};
    runningTotal_ = 0;
    Label11_->setText(q(periodCaption(schedule_)));
    Label11_->setProperty("tag", q(periodTag(schedule_)));
    setListEntries(List6_, schedule_.typeChoices);
    // The station lists of the views belong to the schedule loaded before: they start again.
    for (QListWidget* list : {List7_, List8_, List9_, List10_, List11_, List12_, List13_, List14_, List15_}) {
        list->clear();
    }
    forgetListedFlights();
    Label10_->clear();
    File3_->hide();
    hideFileFrameWhenDone();
    settings_.save(kSection, "AltF3", scheduleName_);
    if (!schedule_.problems.empty()) {
        dialogs_.information(q(kTitle), QStringLiteral("%1 enregistrement(s) de %2 mal formé(s) :%3")
                                            .arg(schedule_.problems.size())
                                            .arg(fileName, q(skippedLinesText(schedule_.problems, 10))));
    }
    // Not while a refresh is under way: the button then stops its fetch.
    if (Command18_->isVisible() && !refreshRunning() && scheduleUpdateDue(schedule_, clock_.now()) &&
        schedule_.periodStart) {
        std::string day = frenchShortDate(*schedule_.periodStart); // "dd mmm yy": the year is left out
        day = day.substr(0, day.rfind(' '));
        const QString question =
            QStringLiteral("Le fichier du programme des vols est daté du %1, voulez vous le mettre à jour ? (Ca prendra une petite minute.)")
                .arg(q(day));
        if (dialogs_.question(QStringLiteral("Orbelins"), question)) {
            Command18_Click();
        }
    }
}

void AlternateWindow::Command10_Click() {
    if (schedule_.index.legs().empty()) {
        dialogs_.information(q(kTitle), QStringLiteral("Aucun programme chargé : le fichier programme n'est pas écrit."));
        return;
    }
    const std::optional<JobSlot::Hold> hold = programmeSlot_->take(kProgrammeFile, dialogs_);
    if (!hold) {
        return;
    }
    // What the writing reads, taken as it starts: the folder and the cycle that name the file, the
    // schedule, the catalogue, the origin and the codes of the schedule's stations in the cycle's
    // aerodromes. A schedule, catalogue or cycle loaded meanwhile changes nothing of it.
    const std::filesystem::path folder = state_.dataFolder;
    const std::string cycle = state_.currentCycle;
    const ScheduleIndex schedule = schedule_.index;
    const AlternatesCatalogue catalogue = catalogue_;
    std::map<std::string, std::string, std::less<>> icaoByIata;
    std::map<std::string, std::string, std::less<>> iataByIcao;
    for (const FlightLeg& leg : schedule.legs()) {
        for (const std::string* station : {&leg.arrival, &leg.departure}) {
            if (icaoByIata.contains(*station)) {
                continue;
            }
            const std::string icao = icaoOf(*station);
            icaoByIata.emplace(*station, icao);
            if (!icao.empty() && !iataByIcao.contains(icao)) {
                iataByIcao.emplace(icao, iataOf(icao));
            }
        }
    }
    const auto lookUp = [](const std::map<std::string, std::string, std::less<>>& codes,
                           std::string_view code) {
        const auto found = codes.find(code);
        return found == codes.end() ? std::string() : found->second;
    };
    ProgrammeWriterInputs in;
    in.icaoOf = [&](std::string_view iata) { return lookUp(icaoByIata, iata); };
    in.iataOf = [&](std::string_view icao) { return lookUp(iataByIcao, icao); };
    in.alternatesOf = [&catalogue](std::string_view icao) { return programmeAlternates(catalogue, icao); };
    in.origin = s(Text10_->text().trimmed().toUpper());
    in.period = periodTag(schedule_);

    // The waiting panel while the file is computed: the proverb of the day, then the share of the
    // stations done, each new figure painted at once. The file choice and the delta close; the
    // rest of the window waits for the file, the panel's one-liners excepted.
    frames_[QStringLiteral("Frame1")]->hide();
    frames_[QStringLiteral("Frame8")]->hide();
    sayings_->showProverbOfTheDay();
    Label16_->setText(QStringLiteral("0%")); // before the first station, not what the last run left
    Command24_->show();
    Frame7_->show();
    Frame7_->parentWidget()->layout()->activate(); // in its place before it is painted
    Frame7_->repaint();
    in.progress = [this](std::size_t station, std::size_t stations) {
        const QString done = QStringLiteral("%1%").arg(station * 100 / stations);
        if (Label16_->text() != done) {
            Label16_->setText(done);
            Label16_->repaint();
        }
    };
    // The window is given back before what the writing says.
    const ProgrammeWriteResult result = [&] {
        const WindowLock lock(controlsBeside(Frame7_));
        JobProgress events(*hold);
        in.stopAsked = [&events] { return events.stopRequested(); };
        return writeProgrammeFile(folder, cycle, schedule, in);
    }();
    if (!refreshRunning()) {
        Frame7_->hide(); // a refresh under way keeps its waiting panel
    }
    if (hold->quiet()) {
        return; // the window closes: it says nothing more
    }
    const std::string name = programmeFileName(cycle);
    if (result.written && !result.stationsCut.empty()) {
        dialogs_.showListed(q(kTitle), listedOnOneLine(name + " écrit.\n" + result.message, result.stationsCut));
        return;
    }
    dialogs_.information(q(kTitle), result.written ? QStringLiteral("%1 écrit.%2").arg(q(name), result.message.empty() ? QString() : QStringLiteral("\n") + q(result.message))
                                                   : q(result.message));
}

std::vector<QWidget*> AlternateWindow::controlsBeside(QWidget* kept) {
    std::vector<QWidget*> out;
    std::vector<QWidget*> around = {this};
    while (!around.empty()) {
        QWidget* parent = around.back();
        around.pop_back();
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child == kept || child->isWindow()) {
                continue;
            }
            if (child->isAncestorOf(kept)) {
                around.push_back(child); // what holds the panel stays usable, the rest of it not
            } else {
                out.push_back(child);
            }
        }
    }
    return out;
}

void AlternateWindow::Command13_Click() { emit forceNextCycleRequested(); }

void AlternateWindow::Command7_Click() {
    PageAddress help = helpPageUrl(settings_, state_.options.companyInfoBoxes[0] == 1);
    if (!help.error.isEmpty()) {
        dialogs_.information(q(kTitle), help.error);
        return;
    }
    help.url.setFragment(QStringLiteral("prog"));
    openPage(s(help.url.toString()));
}

// ---------------------------------------------------------------------------------------------
// Lookups in the current cycle's aerodromes

std::string AlternateWindow::icaoOf(std::string_view iata) const { return IATA2OACI(hooks_.aerodromes(), iata); }
std::string AlternateWindow::iataOf(std::string_view icao) const { return OACI2IATA(hooks_.aerodromes(), icao); }
std::string AlternateWindow::nameOf(std::string_view icao) const {
    const auto coordinates = CooTerrain(hooks_.aerodromes(), icao);
    return coordinates ? coordinates->name : std::string();
}

QString AlternateWindow::selectedText(QListWidget* list) const {
    return list->currentItem() ? list->currentItem()->text() : QString();
}

bool AlternateWindow::selectEntry(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty()) {
        return false;
    }
    const QSignalBlocker block(list);
    list->setCurrentItem(found.first());
    return true;
}

} // namespace orb
