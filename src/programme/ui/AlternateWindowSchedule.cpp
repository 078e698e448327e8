// The programme window's schedule views: flights of a station or number, stations of a type,
// the network, the city pairs for great-circle routes, and the delta against the previous schedule.
#include "common/ui/FilledText.h"
#include "common/ui/QtText.h"
#include "programme/ui/AlternateWindow.h"

#include "aerodromes/CodeConversion.h"
#include "common/AtomicFile.h"
#include "common/CommandInputs.h"
#include "common/TextFile.h"
#include "common/UnusableFile.h"
#include "common/VbText.h"
#include "common/Windows1252.h"
#include "common/ui/CommandInputsCheck.h"
#include "common/ui/ListBoxes.h"
#include "fleetstatus/NewFlightsCheck.h"
#include "platform/OpenPage.h"
#include "platform/WaitCursor.h"
#include "programme/ScheduleViews.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace orb {
namespace {

// The delta compares the schedule with the copy kept before the last fetch: without either, or
// with one that holds no flight, it would list every pair as new, or none.
const CommandInputs kDeltaInputs("Le delta du programme", {"Alternate/Command21", "Alternate/Label19"},
                                 {{"SSIM.txt"}, {"SSIMOLD.txt"}});
// The test of the new flights reads the statuses and the studies of their ends; without one of
// them it leaves that verdict out and says so on its first line.
const CommandInputs
    kNewFlightsInputs("Le test des nouveaux vols", {"Alternate/Label21"},
                      {{"StatusPPV<cycle>.txt", WithoutFile::GoesOn, "les statuts ne sont pas vérifiés"},
                       {kStudiesFileName, WithoutFile::GoesOn, "les études IGO34 ne sont pas vérifiées"}});

} // namespace

// ---------------------------------------------------------------------------------------------
// Flight search

void AlternateWindow::showFlights(FlightSearchQuery query) {
    query.now = clock_.now();
    query.twoMonthsOnly = Check2M_->isChecked();
    query.earliest = earliest_;
    query.runningTotal = runningTotal_;
    const FlightSearchResult result = searchFlights(schedule_.index, query);
    listedRecords_ = result.records;
    listedArrivals_ = query.mode != SearchMode::Departures && query.mode != SearchMode::Number;
    listedStation_ = query.station;
    DayList_->hide();
    frames_[QStringLiteral("FraCAL")]->hide();
    earliest_ = result.earliest;
    runningTotal_ = result.runningTotal;
    std::vector<std::string> records;
    records.reserve(result.records.size());
    for (std::size_t i : result.records) {
        records.push_back(schedule_.index.legs()[i].record);
    }
    setListEntries(List9_, records);
    setListEntries(List10_, result.chronologicalLines);
    Label10_->setText(q(result.caption));
    Label22_->setText(QString::number(runningTotal_, 'f', 0));
    Label24_->setText(q(earliest_.key));
    Label24_->setProperty("tag", q(earliest_.dateNote));
}

void AlternateWindow::documentationAuditCounted(double flights) {
    runningTotal_ = flights;
    Label22_->setText(QString::number(runningTotal_, 'f', 0) + QStringLiteral(" vols."));
}

void AlternateWindow::Command14_Click() {
    setAlarm(Text11_, true);
    FlightSearchQuery query;
    query.mode = SearchMode::Number;
    query.flightNumber = Text11_->text().trimmed().toStdString();
    showFlights(query);
    if (List9_->count() > 0) {
        setAlarm(Text11_, false);
    }
}

void AlternateWindow::Command15_Click() {
    if (List14_->isVisible()) {
        List14_->hide();
        List15_->hide();
        Command17_->show();
        Command28_->show();
        return;
    }
    setListEntries(List14_, schedule_.typeChoices);
    List14_->show();
    List15_->show();
    Check1_->hide();
    Command17_->hide();
    Command28_->hide();
}

void AlternateWindow::List14_Click() {
    const WaitCursor wait;
    const std::string choice = selectedText(List14_).toStdString();
    const std::vector<std::string> pairs = cityPairsOfChoice(schedule_.index, choice);
    setListEntries(List15_, pairs);
    std::string routes;
    for (const std::string& pair : pairs) {
        routes += icaoOf(pair.substr(0, 3)) + " " + icaoOf(pair.substr(3, 3)) + "\r\n";
    }
    emit greatCircleListRequested(q(choice), q(routes));
}

// ---------------------------------------------------------------------------------------------
// Types view

void AlternateWindow::TypeProgramme(const std::string& code) {
    const std::string type = icaoTypeOfScheduleType(code);
    if (!type.empty()) {
        fillLineEdit(Text1_, q(type));
    }
    AVDESIRE_->setText(Text1_->text());
}

void AlternateWindow::openDestinationView(const QString& code) {
    if (Text2_->text() == code) {
        Text2_Change();
    } else {
        fillLineEdit(Text2_, code);
    }
}

void AlternateWindow::List6_Click() {
    Shape1_->hide();
    const std::string choice = selectedText(List6_).toStdString();
    TypeProgramme(choice);
    const ChoiceStations stations = stationsOfChoice(schedule_.index, choice);
    setListEntries(List7_, stations.departures);
    setListEntries(List8_, stations.arrivals);
}

void AlternateWindow::List7_Click() {
    Shape1_->hide();
    const std::string station = selectedText(List7_).toStdString();
    openDestinationView(q(Left(icaoOf(station), 4)));
    TypeProgramme(selectedText(List6_).toStdString());
    FlightSearchQuery query;
    query.mode = SearchMode::Departures;
    query.station = station;
    query.typeChoice = selectedText(List6_).toStdString();
    showFlights(query);
}

void AlternateWindow::List8_Click() {
    Shape1_->hide();
    const std::string station = selectedText(List8_).toStdString();
    const std::string icao = icaoOf(station);
    setAlarm(List8_, icao.empty());
    openDestinationView(q(Left(icao, 4)));
    TypeProgramme(selectedText(List6_).toStdString());
    earliest_ = {};
    FlightSearchQuery query;
    query.mode = SearchMode::Arrivals;
    query.station = station;
    query.typeChoice = selectedText(List6_).toStdString();
    showFlights(query);
}

// ---------------------------------------------------------------------------------------------
// Network view

void AlternateWindow::Command4_Click() {
    QWidget* frame = frames_[QStringLiteral("Frame3")];
    if (schedule_.index.legs().empty()) {
        dialogs_.information(windowTitle(), QStringLiteral("Aucun programme chargé : le réseau est vide."));
        return;
    }
    if (List11_->count() == 0) {
        const WaitCursor wait;
        const std::vector<std::string> stations = networkStations(schedule_.index);
        std::vector<std::string> icaoCodes;
        for (const std::string& station : stations) {
            if (std::string icao = icaoOf(station); !icao.empty()) {
                icaoCodes.push_back(std::move(icao));
            }
        }
        sortListBox(icaoCodes);
        setListEntries(List11_, stations);
        setListEntries(List13_, icaoCodes);
    }
    frame->setVisible(!frame->isVisible());
}

void AlternateWindow::List11_Click() {
    showNetworkStation();
}

QString AlternateWindow::showNetworkStation() {
    const std::string station = selectedText(List11_).toStdString();
    Shape1_->hide();
    setListEntries(List12_, typesArrivingAt(schedule_.index, station));
    const QString origin = Text10_->text().trimmed().toUpper();
    if (origin != Text10_->text()) {
        Text10_->setText(origin);
    }
    FlightSearchQuery query;
    query.station = station;
    if (origin.isEmpty() || origin == QStringLiteral("*")) {
        query.mode = SearchMode::Network;
    } else {
        query.mode = SearchMode::FromOrigin;
        query.origin = origin.toStdString();
    }
    showFlights(query);
    const QString icao = q(icaoOf(station));
    openDestinationView(icao);
    if (List12_->count() > 0) {
        List12_->setCurrentRow(0);
    }
    return icao;
}

void AlternateWindow::List12_Click() {
    setAlarm(List2_, false);
    TypeProgramme(selectedText(List12_).toStdString());
    DayList_->hide();
    frames_[QStringLiteral("FraCAL")]->hide();
    // The type then in view: the wanted one when the destination offers it, none otherwise. The
    // list is in alarm when it differs from the view's type: a wanted type the destination does
    // not offer; a schedule type without ICAO type and no type wanted yet leave it white.
    const QString inView = selectEntry(List2_, Text1_->text()) ? Text1_->text() : QString();
    if (!inView.isEmpty()) {
        List2_Click();
    } else if (!AVDESIRE_->text().isEmpty() && List2_->currentItem()) {
        // Not offered: the type the destination opened on leaves the view with its alternates.
        highlightEntry(List2_, QString());
        List3_->clear();
        rangeNm_ = 1;
        mapDestination_ = selectedText(List1_).toStdString(); // its map, without alternates
        drawMap({});
    }
    setAlarm(List2_, AVDESIRE_->text() != inView);
    Shape1_->hide();
    AffFMS(q(icaoOf(selectedText(List11_).toStdString())), AVDESIRE_->text());
}

void AlternateWindow::List13_Click() {
    const QString code = selectedText(List13_);
    setAlarm(List2_, false);
    // The station by its IATA code in List11, and that list's handler for it, chosen there
    // already or not: its types, its flights, the destination view on its ICAO code.
    QString opened;
    const QList<QListWidgetItem*> found = List11_->findItems(q(iataOf(code.toStdString())), Qt::MatchExactly);
    if (!found.isEmpty()) {
        {
            const QSignalBlocker block(List11_);
            List11_->setCurrentItem(found.first());
        }
        opened = showNetworkStation();
    }
    DayList_->hide();
    frames_[QStringLiteral("FraCAL")]->hide();
    Shape1_->hide();
    // The view opens on the code once: the station's handler opened it already when the code is
    // its station's.
    if (opened != code) {
        openDestinationView(code);
    }
    if (List3_->count() > 0 && List12_->count() > 0) {
        {
            const QSignalBlocker block(List12_);
            List12_->setCurrentRow(0);
        }
        List12_Click();
    }
}

// ---------------------------------------------------------------------------------------------
// Delta

bool AlternateWindow::DeltaSSIM() {
    // Each schedule read once, as the delta reads it: its pairs count its flights.
    std::optional<DeltaSchedule> fresh;
    std::optional<DeltaSchedule> old;
    const auto pairsOf = [this](std::optional<DeltaSchedule>& side) {
        return [this, &side](const std::filesystem::path& path) -> std::optional<std::size_t> {
            const auto bytes = readTextBytes(path);
            if (!bytes) {
                return std::nullopt;
            }
            side = readDeltaSchedule(*bytes, deltaGrouped_);
            return side->pairs.size();
        };
    };
    const InputsCheck inputs =
        kDeltaInputs.check(state_.dataFolder, {state_.currentCycle, {}, {}},
                           {{"SSIM.txt", pairsOf(fresh)}, {"SSIMOLD.txt", pairsOf(old)}});
    if (stoppedByInputs(inputs, dialogs_, windowTitle())) {
        return false;
    }
    const ScheduleDelta delta = scheduleDelta(*fresh, *old);
    setListEntries(List17_, delta.rows);
    List18_->clear();
    Label18_->setText(q(delta.summary));
    Label21_Click(); // every delta ends with the new-flights check
    frames_[QStringLiteral("Frame8")]->show();
    return true;
}

void AlternateWindow::Label21_Click() {
    const WaitCursor wait;
    std::vector<std::string> flights;
    flights.reserve(static_cast<std::size_t>(List17_->count()));
    for (int i = 0; i < List17_->count(); ++i) {
        flights.push_back(List17_->item(i)->text().toStdString());
    }
    const StatusFileIndex* status = nullptr;
    const StudiesFile* studies = nullptr;
    const InputsCheck inputs = kNewFlightsInputs.check(
        state_.dataFolder, {state_.currentCycle, {}, {}},
        {{"StatusPPV<cycle>.txt",
          [&](const std::filesystem::path&) -> std::optional<std::size_t> {
              status = hooks_.statusFile ? hooks_.statusFile() : nullptr;
              return status ? std::optional(status->size()) : std::nullopt;
          }},
         {kStudiesFileName, [&](const std::filesystem::path&) -> std::optional<std::size_t> {
              studies = hooks_.studiesFile ? hooks_.studiesFile() : nullptr;
              return studies ? std::optional(studies->lines().size()) : std::nullopt;
          }}});
    // A file that gave nothing leaves its verdict out: the first lines say which.
    std::vector<std::string> verdicts;
    for (const QString& line : lackingFilesHead(inputs).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        verdicts.push_back(line.toStdString());
    }
    const std::vector<std::string> found =
        checkNewFlights(flights, inputs.usable("StatusPPV<cycle>.txt") ? status : nullptr,
                        inputs.usable(kStudiesFileName) ? studies : nullptr,
                        [this](std::string_view iata) { return icaoOf(iata); });
    verdicts.insert(verdicts.end(), found.begin(), found.end());
    setListEntries(List19_, verdicts);
    List19_->show();
    findChild<QPushButton*>(QStringLiteral("Label23"))->show();
}

void AlternateWindow::Label19_Click() {
    deltaGrouped_ = !deltaGrouped_;
    if (!DeltaSSIM()) {
        deltaGrouped_ = !deltaGrouped_; // the list shown stays as it was grouped
        return;
    }
    Label19_->setText(deltaGrouped_ ? QStringLiteral("Dégrouper la famille 320") : QStringLiteral("Regrouper la famille 320"));
}

void AlternateWindow::List17_Click() {
    const std::filesystem::path schedule = dataFile(QStringLiteral("SSIM.txt"));
    const auto bytes = readTextBytes(schedule);
    if (!bytes) {
        List18_->clear();
        dialogs_.information(windowTitle(),
                             QStringLiteral("Les vols de %1 ne sont pas montrés : SSIM.txt (%2).")
                                 .arg(selectedText(List17_), q(unusableFileReason(schedule))));
        return;
    }
    const PairFlights flights = deltaPairFlights(*bytes, selectedText(List17_).toStdString(), deltaGrouped_);
    setListEntries(List18_, flights.rows);
    AffFMS({}, {}); // red "-" until the destination view opens on the pair's arrival
    if (flights.rows.empty()) {
        return;
    }
    TypeProgramme(flights.lastType);
    openDestinationView(q(Left(icaoOf(flights.lastArrival), 4)));
}

void AlternateWindow::Label23_Click() {
    std::vector<std::string> rows;
    for (int i = 0; i < List17_->count(); ++i) {
        rows.push_back(List17_->item(i)->text().toStdString());
    }
    std::vector<std::string> tested;
    for (int i = 0; i < List19_->count(); ++i) {
        tested.push_back(List19_->item(i)->text().toStdString());
    }
    const std::filesystem::path file = dataFile(QStringLiteral("Nouveautés.txt"));
    std::string error;
    if (!writeFileAtomically(file, encodeWindows1252(deltaExportText(rows, tested)), &error)) {
        dialogs_.information(windowTitle(), QStringLiteral("Nouveautés.txt n'a pas pu être écrit : %1").arg(q(error)));
        return;
    }
    openDataFile(file, state_.dataFolder);
}

} // namespace orb
