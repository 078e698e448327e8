/*
 * Runs the map exports over the aerodrome list and writes their KML files. Each run passes
 * start(), which takes the list tools' slot and checks the cycle and, for layer and fleet files,
 * the prefix; it then works from one JobSnapshot and gathers placemark texts in memory. Layer and
 * fleet runs share walkList, which stops on stop_ and shows progress through showWalk, while the
 * cycle KML uses the list tools' own progress and stop. Files are written only after the walk, so
 * a stopped run still writes what it gathered. running_ keeps the panel from being closed
 * meanwhile.
 */
#include "kml/ui/MapExportPanel.h"

#include "common/Airac.h"
#include "common/DataFiles.h"
#include "common/VbText.h"
#include "common/ui/ControlTree.h"
#include "common/ui/LabelClicks.h"
#include "common/ui/QtText.h"
#include "common/ui/WindowLock.h"
#include "kml/BalloonFrequencies.h"
#include "kml/BalloonRunways.h"
#include "kml/BalloonStatusTable.h"
#include "kml/CycleKml.h"
#include "kml/FleetKml.h"
#include "kml/MapExportNames.h"
#include "kml/ui/KmlFileWriter.h"
#include "platform/Dialogs.h"
#include "suitability/RunwaySummary.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

namespace orb {
namespace {

const QString kTitle = QStringLiteral("Orbelins");

// Settings keys (section "data") of the outside addresses the map exports write.
constexpr const char* kMapNamespaceKey = "KmlEspaceNoms";
constexpr const char* kMapIconBaseKey = "KmlIcones";
constexpr const char* kInfoIconHostKey = "KmlIconeInfo";
constexpr const char* kWeatherHostKey = "KmlMeteo";
constexpr const char* kNotamQueryHostKey = "KmlDins";
constexpr const char* kNotamPageHostKey = "KmlNotams";

// An http(s) scheme and host (a port allowed), without a path, query or quote; empty otherwise.
std::string hostOrNothing(const std::string& text) {
    // Strict parsing makes a malformed address invalid instead of letting Qt repair it into
    // something the user did not type.
    const QUrl url(q(text).trimmed(), QUrl::StrictMode);
    const bool web =
        url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    // A lone "/" passes as an empty path. A folder, a query, a fragment or a user name refuses the
    // whole value instead of being cut off, so the setting counts as not given.
    if (!web || url.host().isEmpty() || !(url.path().isEmpty() || url.path() == QLatin1String("/")) ||
        url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty()) {
        return {};
    }
    // The fully encoded form is plain ASCII, so a host with accents goes into the KML in its
    // encoded form and not as typed.
    return url.adjusted(QUrl::StripTrailingSlash).toString(QUrl::FullyEncoded).toStdString();
}

// A check box missing from the window counts as unticked, so its option is simply off.
bool ticked(const QCheckBox* box) {
    return box && box->isChecked();
}

// French keeps the singular for zero: 0 gives "0 terrain", 1 gives "1 terrain", 2 gives "2
// terrains".
std::string terrainCount(std::size_t n) {
    return std::to_string(n) + (n > 1 ? " terrains" : " terrain");
}

const LongJob kLayerFile("L'export du calque");
const LongJob kLayerBatch("L'export des calques cochés");
const LongJob kFleetFiles("L'export des fichiers de flotte");
const LongJob kCycleKml("L'export KML du cycle");

} // namespace

// `hooks` must come complete: the runs call its functions and use `jobs` and `listSlot` without
// testing them. The references are kept, so the controls, state, settings, dialogs and writer must
// outlive the panel.
MapExportPanel::MapExportPanel(ControlTree& controls, SessionState& state, Settings& settings,
                               Dialogs& dialogs, KmlFileWriter& writer, Hooks hooks, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), settings_(settings), dialogs_(dialogs),
      writer_(writer), hooks_(std::move(hooks)) {
    // The export labels; the main window answers the presses on Label2 as well (Label2_Click).
    const auto passedOn = [this](QWidget* label, std::function<void()> action) {
        connectLabelClicks(label, this, {.press = std::move(action), .after = AfterClick::PassedOn});
    };
    passedOn(controls_.element(QStringLiteral("Image11"), 1), [this] { MontreFrame19(); });
    for (QWidget* layer :
         {controls_.element(QStringLiteral("Image11"), 0), static_cast<QWidget*>(controls_.Label2(11))}) {
        connectLabelClicks(layer, this, {.press = [this] { ExpTerrainsGoogle(); }});
    }
    passedOn(controls_.Label2(14), [this] { layerBatch(); });
    passedOn(controls_.Label2(31), [this] { ExpFlotteGoogle('C'); });
    passedOn(controls_.Label2(36), [this] { ExpFlotteGoogle('D'); });
    if (auto* close = controls_.control<QPushButton>(QStringLiteral("Command38"))) {
        connect(close, &QPushButton::clicked, this, &MapExportPanel::Command38_Click);
    }
    if (auto* stop = controls_.control<QPushButton>(QStringLiteral("Command39"))) {
        connect(stop, &QPushButton::clicked, this, &MapExportPanel::Command39_Click);
    }
    for (int i = 0; i < kml::kLayerCount; ++i) {
        if (QRadioButton* layer = controls_.Option3(i)) {
            // clicked comes from the user's press and not from setChecked, so layerBatch can move
            // the choice from layer to layer without running this.
            connect(layer, &QRadioButton::clicked, this, [this] {
                controls_.element(QStringLiteral("Image11"), 0)->show();
                controls_.Label2(11)->show();
            });
        }
    }
}

void MapExportPanel::MontreFrame19() {
    if (QWidget* info = controls_.frame(QStringLiteral("FraInfo"))) {
        info->hide();
    }
    QGroupBox* panel = controls_.frame(QStringLiteral("Frame19"));
    panel->show();
    panel->raise();
    controls_.List10()->hide();
    if (QRadioButton* first = controls_.Option3(0)) {
        // The layer buttons stay invisible while their container is hidden, whatever their own
        // state, so the container is shown first.
        first->parentWidget()->show();
    }
    for (int i = 0; i < kml::kLayerCount; ++i) {
        if (QRadioButton* layer = controls_.Option3(i)) {
            layer->show();
        }
    }
    // A format is proposed only when neither is chosen, so a choice made at an earlier opening
    // stays. Option4(1) makes flavour() answer MapApplication.
    if (!controls_.Option4(0)->isChecked() && !controls_.Option4(1)->isChecked()) {
        controls_.Option4(1)->setChecked(true);
    }
    // The mark is kept on the panel itself as a dynamic property, which reads as false until it is
    // set. The six name options are thus ticked at the first opening only, and later openings
    // respect what the user unticked.
    if (!panel->property("namesOffered").toBool()) {
        panel->setProperty("namesOffered", true);
        for (int i = 0; i <= 5; ++i) {
            if (QCheckBox* box = controls_.Check(i)) {
                box->setChecked(true);
                box->show();
            }
        }
    }
}

void MapExportPanel::Command38_Click() {
    // The cycle KML sets running_ as well, so it holds the panel open just like the layer and
    // fleet files.
    if (running_) {
        return; // an export runs: the panel stays
    }
    controls_.frame(QStringLiteral("Frame19"))->hide();
    controls_.Fraregrou(27)->hide();
    controls_.List10()->show();
}

// Only raises a flag: the progress object made in walkList reads stop_, and the export then goes
// on to write the placemarks it has. Hiding the button at once shows that the press was taken. The
// cycle KML does not look at stop_.
void MapExportPanel::Command39_Click() {
    stop_ = true;
    controls_.control(QStringLiteral("Command39"))->hide();
    controls_.control(QStringLiteral("Picture4"))->hide();
}

kml::MapHosts MapExportPanel::hosts() const {
    kml::MapHosts hosts;
    // A blank setting leaves the namespace that MapHosts starts with. The value is only trimmed
    // and not put through hostOrNothing, which would refuse a namespace that has a path.
    if (const std::string ns = settings_.read("data", kMapNamespaceKey); !q(ns).trimmed().isEmpty()) {
        hosts.mapNamespace = q(ns).trimmed().toStdString();
    }
    hosts.iconBase = hostOrNothing(settings_.read("data", kMapIconBaseKey));
    hosts.infoIconHost = hostOrNothing(settings_.read("data", kInfoIconHostKey));
    hosts.weatherHost = hostOrNothing(settings_.read("data", kWeatherHostKey));
    hosts.notamQueryHost = hostOrNothing(settings_.read("data", kNotamQueryHostKey));
    hosts.notamPageHost = hostOrNothing(settings_.read("data", kNotamPageHostKey));
    return hosts;
}

// Gives the lowest checked index, or -1 when no layer is chosen, which ExpTerrainsGoogle turns
// into a refusal.
int MapExportPanel::selectedLayer() const {
    for (int i = 0; i < kml::kLayerCount; ++i) {
        if (QRadioButton* layer = controls_.Option3(i); layer && layer->isChecked()) {
            return i;
        }
    }
    return -1;
}

// Only Option4(0) is looked at, so the answer is also MapApplication when neither button is
// checked, as before the panel's first opening.
kml::MapFlavour MapExportPanel::flavour() const {
    return controls_.Option4(0)->isChecked() ? kml::MapFlavour::DesktopGlobe
                                             : kml::MapFlavour::MapApplication;
}

kml::PictureHref MapExportPanel::pictureHref() const {
    // The folder is copied into the returned function, which therefore depends neither on this
    // panel nor on a later change of the state.
    const std::filesystem::path folder = state_.dataFolder;
    // The picture as the system resolves it, as the start-up names the placemark icons: a map
    // program reads the name as an address, which loses ".." steps after a link by its text.
    return [folder](std::string_view name) {
        // A picture that is not found still gets an address, the plain name under the data folder,
        // so the styles are written all the same.
        const auto found = resolveDataFile(folder, std::string(name));
        return resolvedPath(found ? *found : folder / std::string(name)).string();
    };
}

// The slot is taken before anything else: a second start is turned away before it can change
// prefix_, which the running walk reads for each code. The caller keeps the returned hold until
// its files are written.
std::optional<JobSlot::Hold> MapExportPanel::start(const LongJob& job, bool withPrefix) {
    std::optional<JobSlot::Hold> hold = hooks_.listSlot->take(job, dialogs_);
    if (!hold) {
        return std::nullopt;
    }
    if (!isCycleCode(state_.currentCycle)) {
        dialogs_.information(kTitle,
                             QStringLiteral("Aucun cycle AIRAC valide n'est chargé : rien n'a été exporté."));
        return std::nullopt;
    }
    // Without a prefix check, or with Text11 missing or blank, the prefix is not left over from
    // the run before.
    prefix_.clear();
    if (withPrefix) {
        QLineEdit* box = controls_.control<QLineEdit>(QStringLiteral("Text11"));
        prefix_ = kml::normalisedPrefix(box ? box->text().toStdString() : std::string());
        if (box) {
            // The normalised text goes back into the box even when it is refused below, so the
            // user sees the very prefix that was judged.
            box->setText(q(prefix_));
        }
        if (!kml::isAcceptablePrefix(prefix_)) {
            dialogs_.information(kTitle,
                                 QStringLiteral("Le début de code « %1 » ne peut contenir que des lettres et "
                                                "des chiffres : rien n'a été exporté.")
                                     .arg(q(prefix_)));
            return std::nullopt;
        }
    }
    return hold;
}

void MapExportPanel::showRunning(const std::string& exportName) {
    // Has to be cleared before walkList starts: a Stop pressed in an earlier run would otherwise
    // end this one at once.
    stop_ = false;
    running_ = true;
    controls_.control(QStringLiteral("Command39"))->show();
    controls_.control(QStringLiteral("Picture4"))->show();
    // Underscores serve the file name only; an export named "A_B" is shown as "A B".
    controls_.Label2(19)->setText(q(exportName).replace(QLatin1Char('_'), QLatin1Char(' ')));
    controls_.Label2(18)->setText(QStringLiteral("0%"));
}

// Called once the files are written, so that the panel cannot be closed between the end of the
// walk and the writing. stop_ keeps its value until the next showRunning.
void MapExportPanel::endRunning() {
    running_ = false;
    controls_.control(QStringLiteral("Command39"))->hide();
    controls_.control(QStringLiteral("Picture4"))->hide();
}

void MapExportPanel::showWalk(std::size_t i, std::size_t n) {
    if (i % 100 == 0) {
        return; // the original refreshes every index but the hundreds
    }
    controls_.Label2(18)->setText(q(kml::walkPercent(i, n)));
    // Label2(21) holds the place in the batch as layerBatch wrote it, for example "2/5" for the
    // second of five layers. It is read back as text here, so a change to that format must be made
    // in both places.
    const std::string overall =
        "Maps.me " + kml::batchPercent(controls_.Label2(21)->text().toStdString(), i, n);
    if (QWidget* window = controls_.window()) {
        window->setWindowTitle(q(overall));
    }
    controls_.Label21(21)->setText(q(overall));
}

std::string MapExportPanel::runwayLines(const AerodromeDisplay& display, const StatusPanelView& status,
                                        const std::shared_ptr<const MinimaIndex>& minima, char category) const {
    // The callback has its own copy of the code but refers to the caller's `minima`, so it is good
    // only during this call. `minima` may be empty, and the lookup then receives a null index.
    const std::string code = display.header.icao;
    return kml::balloonRunways(
        {display, status, std::string(1, category), [&minima, code](const std::string& line) {
             return shortMinimaText(minima.get(), code, line, false);
         }});
}

// The step handed to the runner does both the progress display and the filtering, so the sink
// needs no progress callback and only brings the stop test. The window stays locked until the walk
// returns, and the callers write their files after that.
JobResult MapExportPanel::walkList(const JobSlot::Hold& hold,
                                   const std::function<void(const std::string& code)>& each) {
    // A copy keeps the indexes and the total in step even if the shared list changes while the run
    // lets events through.
    const std::vector<std::string> codes = state_.lists.icaoCodes; // the list as the run starts
    WindowLock lock(controls_);
    JobProgress sink(hold, {}, [this] { return stop_; }); // Label2(18) and the stop Command39
    return hooks_.jobs->run(
        codes.size(),
        [&](std::size_t i) {
            // Progress counts every code of the list, including those the prefix leaves out, so
            // with a narrow prefix the percentage still runs evenly over the whole list.
            showWalk(i, codes.size());
            // With the prefix "LF", "LFPG" is kept and "EGLL" is passed over. An empty prefix
            // keeps every code, and a code shorter than the prefix never matches.
            if (codes[i].compare(0, prefix_.size(), prefix_) == 0) {
                each(codes[i]);
            }
        },
        sink, 1);
}

JobResult MapExportPanel::ExpTerrainsGoogle() {
    const int layer = selectedLayer();
    // Tested before start(), so a press without a chosen layer takes no slot and gives no message.
    if (layer < 0) {
        return JobResult::Refused;
    }
    const std::optional<JobSlot::Hold> hold = start(kLayerFile, true);
    if (!hold) {
        return JobResult::Refused;
    }
    return layerFile(layer, hooks_.snapshot(), *hold);
}

// The format, hosts, name options and category are read once before the walk, so the whole file
// follows one set of choices. The result returned is that of the walk and not of the writing: a
// batch goes on to its next layer after a file that could not be written.
JobResult MapExportPanel::layerFile(int layer, const JobSnapshot& snapshot, const JobSlot::Hold& hold) {
    const kml::MapFlavour look = flavour();
    const kml::MapHosts mapHosts = hosts();
    const std::string end = kml::placemarkEnd(look, mapHosts);
    const kml::LayerExportNames names = kml::layerExportNames(layer, snapshot.cycle, prefix_);
    const kml::NameOptions options{ticked(controls_.Check(0)), ticked(controls_.Check(1)),
                                   ticked(controls_.Check(2)), ticked(controls_.Check(3)),
                                   ticked(controls_.Check(4)), ticked(controls_.Check(5))};
    // Decides how much is computed per aerodrome: a full balloon needs the chart display, runway
    // lines and frequencies, while the other layers make do with the scan display and skip reading
    // the datis list.
    const bool fullBalloon = kml::layerWantsFullBalloon(layer);
    const char category = snapshot.minimaCategory; // every layer of a batch on the cycle it started in
    const std::shared_ptr<const MinimaIndex>& minima = snapshot.minima;
    const kml::DatisList datis = fullBalloon ? kml::DatisList::read(state_.dataFolder) : kml::DatisList{};
    showRunning(names.exportName);
    std::string placemarks;
    std::size_t taken = 0;
    std::size_t withoutPosition = 0;
    const JobResult result = walkList(hold, [&](const std::string& code) {
        const auto display = fullBalloon ? snapshot.chartDisplayOf(code) : snapshot.scanDisplayOf(code);
        // Counted before the layer test, so "sans position" covers the aerodromes of the prefix as
        // a whole, including some that might not belong to this layer.
        if (!display || !kml::displayCoordinates(*display)) {
            ++withoutPosition;
            return;
        }
        const StatusPanelView status = snapshot.statusOf(code);
        if (!kml::inLayer(layer, status)) {
            return;
        }
        kml::LayerAerodrome aerodrome{*display, status, {}, {}, {}, {}};
        if (fullBalloon) {
            // Only this layer is given the programme remarks; for the others they stay empty and
            // the programme is not looked up.
            if (layer == kml::kLayerStatus) {
                const ProgrammeFacts facts = hooks_.programmeOf(snapshot, code, status);
                aerodrome.remarks0 = facts.destinations;
                aerodrome.remarks1 = facts.alternates;
            }
            aerodrome.runwayLines = runwayLines(*display, status, minima, category);
            aerodrome.frequencies = kml::balloonFrequencies(*display, datis.contains(code));
        }
        // layerPlacemark may still decline an aerodrome, which then counts neither as taken nor as
        // without position.
        if (auto placemark = kml::layerPlacemark(layer, aerodrome, options, mapHosts, end)) {
            placemarks += *placemark;
            ++taken;
        }
    });
    const bool stopped = result == JobResult::Stopped;
    const std::string styles = kml::placemarkStyles(look, pictureHref(), mapHosts);
    // The name is told whether the run was stopped and which format it has, since a stopped run is
    // written too.
    const std::string fileName = names.fileName(stopped, look == kml::MapFlavour::DesktopGlobe);
    std::string error;
    const std::filesystem::path file = writer_.tryWrite(
        fileName, kml::mapDocument(names.firstDocumentName, names.exportName, styles, placemarks), error);
    endRunning();
    // With 12 placemarks and 3 aerodromes without position the label reads "12 terrains, 3 sans
    // position : " and the file name; the middle part is left out when that count is zero.
    std::string summary = terrainCount(taken);
    if (withoutPosition > 0) {
        summary += ", " + std::to_string(withoutPosition) + " sans position";
    }
    controls_.control<QLabel>(QStringLiteral("LabCarteResultat"))
        ->setText(q(summary + (file.empty() ? " : fichier non écrit" : " : " + fileName + ".kml")));
    if (hold.quiet()) {
        return result; // a close: nothing more is opened or said
    }
    if (file.empty()) {
        dialogs_.information(kTitle, q(error));
    } else if (look == kml::MapFlavour::DesktopGlobe && state_.options.openWrittenKml == 1) {
        writer_.open(file);
    }
    return result;
}

void MapExportPanel::layerBatch() {
    const std::optional<JobSlot::Hold> hold = start(kLayerBatch, true);
    if (!hold) {
        return;
    }
    const JobSnapshot snapshot = hooks_.snapshot(); // every layer from the files as the batch starts
    // The ticked layers are collected first, so ticks changed during the batch alter neither its
    // course nor the total shown. With none ticked only the caption is reset.
    std::vector<int> layers;
    for (int i = 0; i < kml::kLayerCount; ++i) {
        if (ticked(controls_.Check21(i))) {
            layers.push_back(i);
        }
    }
    for (std::size_t k = 0; k < layers.size(); ++k) {
        controls_.Label2(21)->setText(QStringLiteral("%1/%2").arg(k + 1).arg(layers.size()));
        // Lets the new position be painted and pending presses be handled; a false answer ends the
        // batch before the next layer starts.
        if (!hold->letEventsRun()) {
            break;
        }
        // Only shows the user which layer is running: layerFile takes its layer from the argument
        // and not from this button.
        controls_.Option3(layers[k])->setChecked(true);
        // A stopped layer has already written its partial file; the remaining layers are not
        // begun.
        if (layerFile(layers[k], snapshot, *hold) != JobResult::Finished) {
            break; // stopped
        }
    }
    // showWalk left a percentage in the caption, so the plain title is put back.
    if (QWidget* window = controls_.window()) {
        window->setWindowTitle(QStringLiteral("Orbelins"));
    }
}

// The list is walked once and the placemarks are kept apart; every file of the category is then
// made from that same set. Doing one walk per file would repeat the costly part for each row.
JobResult MapExportPanel::ExpFlotteGoogle(char category) {
    const std::optional<JobSlot::Hold> hold = start(kFleetFiles, true);
    if (!hold) {
        return JobResult::Refused;
    }
    const JobSnapshot snapshot = hooks_.snapshot();
    QLabel* clicked = controls_.Label2(category == 'C' ? 31 : 36);
    // The short minima texts take this category for the time of the run, then 'C' again.
    state_.shortMinimaCategory = category;
    QLabel* letter = controls_.Label2(37);
    letter->setText(QString(QLatin1Char(category)));
    const kml::MapFlavour look = flavour();
    const kml::MapHosts mapHosts = hosts();
    const std::string end = kml::placemarkEnd(look, mapHosts);
    const std::string exportName = kml::fleetExportName(snapshot.cycle, prefix_);
    // Layer files use the snapshot's minima and category; a fleet run asks for the index of its
    // own category, which may be none.
    const std::shared_ptr<const MinimaIndex> minima = hooks_.minima(snapshot.cycle, category);
    const bool simplified = ticked(controls_.Check(10));
    const kml::DatisList datis = kml::DatisList::read(state_.dataFolder);
    showRunning(exportName);
    std::vector<kml::FleetPlacemark> placemarks;
    const JobResult result = walkList(*hold, [&](const std::string& code) {
        const auto display = snapshot.chartDisplayOf(code);
        // An aerodrome without a display or without coordinates is passed over silently, since a
        // placemark needs a point.
        const auto coordinates = display ? kml::displayCoordinates(*display) : std::nullopt;
        if (!coordinates) {
            return;
        }
        const StatusPanelView status = snapshot.statusOf(code);
        const ProgrammeFacts facts = hooks_.programmeOf(snapshot, code, status);
        kml::FleetProgramme programme;
        if (facts.summary) {
            // Filled by position, so the order must stay that of FleetProgramme's fields. Without
            // a summary the programme stays empty and the balloon is still made.
            programme = {facts.summary->destinationTypes, facts.summary->alternateRoles,
                         facts.summary->destinationNames, facts.summary->remark};
        }
        kml::FleetBalloon balloon;
        balloon.runwayLines = runwayLines(*display, status, minima, category);
        balloon.links = kml::weatherLinks(code, mapHosts);
        balloon.programme = kml::programmeText(programme);
        balloon.frequencies = kml::balloonFrequencies(*display, datis.contains(code));
        balloon.statusTable = kml::statusTable(status);
        balloon.radiusText = status.radiusText;
        const auto t = display->T();
        placemarks.push_back(kml::fleetPlacemark(t[0] + " " + kml::shortName(t[2]), balloon,
                                                 kml::fleetColours(status, simplified), *coordinates, end));
    });
    const bool stopped = result == JobResult::Stopped;
    controls_.Label21(21)->setText(QStringLiteral("Maps.me 100 %"));
    const std::string styles = kml::placemarkStyles(look, pictureHref(), mapHosts, true);
    QStringList failed;
    // A file that fails does not hold back the others; the errors are gathered into one message at
    // the end.
    for (const kml::FleetFileRow& row : kml::fleetFiles(category)) {
        const std::string documentName = row.key + exportName;
        const std::string fileName =
            kml::fleetFileName(row.key, exportName, stopped, look == kml::MapFlavour::DesktopGlobe);
        std::string error;
        if (writer_.tryWrite(fileName, kml::fleetFileText(row, documentName, styles, placemarks), error)
                .empty()) {
            failed << q(error);
        }
    }
    endRunning();
    // Every way out after the category was set must pass here. A return added higher up would
    // leave the short minima texts of the window on the category of the run.
    state_.shortMinimaCategory = 'C';
    letter->setText(QStringLiteral("C"));
    // The pressed label says "Fait" only when every file was written, which includes the partial
    // files of a stopped run.
    if (failed.isEmpty()) {
        clicked->setText(QStringLiteral("Fait"));
    } else if (!hold->quiet()) {
        dialogs_.informationListing(kTitle, QStringLiteral("Fichiers de flotte non écrits :"), failed);
    }
    return result;
}

// Differs from the other exports in taking no prefix and in following the list tools' pause and
// stop, which act through state_ and the progress hook.
JobResult MapExportPanel::ExpKMLCycle() {
    const std::optional<JobSlot::Hold> hold = start(kCycleKml, false);
    if (!hold) {
        return JobResult::Refused;
    }
    const kml::MapHosts mapHosts = hosts();
    const JobSnapshot snapshot = hooks_.snapshot();
    const std::string& cycle = snapshot.cycle;
    // Points into the snapshot, as `cycle` does, so the snapshot must live to the end of the
    // function. It is null when the cycle has no status file.
    const StatusFileIndex* statusFile = snapshot.status.get();
    // A missing Text4(6) is handed to Val as empty text, just like a box left blank.
    const double minimumLengthM =
        Val(controls_.Text4(6) ? controls_.Text4(6)->text().toStdString() : std::string());
    const std::vector<std::string> codes = state_.lists.icaoCodes;
    std::string placemarks;
    state_.stopRequested = false; // a stop left by an earlier list job does not end this one
    // Override cursors are stacked by Qt, so this call needs exactly one restoreOverrideCursor
    // after the walk.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    running_ = true;
    JobResult result;
    {
        // The inner block ends the window lock and the progress object before the file is written
        // and before any message can appear.
        WindowLock lock(controls_);
        JobProgress sink = hooks_.listProgress(*hold);
        result = hooks_.jobs->run(
            codes.size(),
            [&](std::size_t i) {
                // Only a missing display is passed over here; whether the aerodrome otherwise gets
                // a placemark is left to cyclePlacemark.
                const auto display = snapshot.scanDisplayOf(codes[i]);
                if (!display) {
                    return;
                }
                const kml::CycleAerodrome aerodrome{codes[i], *display,
                                                    statusFile ? statusFile->find(codes[i]) : nullptr,
                                                    DescriptifPiste(runwayEnds(*display), minimumLengthM)};
                if (auto placemark = kml::cyclePlacemark(aerodrome, mapHosts)) {
                    placemarks += *placemark;
                }
            },
            sink, 10);
    }
    running_ = false;
    QApplication::restoreOverrideCursor();
    if (auto* label = controls_.control<QLabel>(QStringLiteral("Label20"))) {
        label->hide();
    }
    std::string error;
    // Reached after a stop as well, with the placemarks gathered so far; the name depends on the
    // cycle alone.
    const std::filesystem::path file =
        writer_.tryWrite(kml::cycleKmlName(cycle),
                         kml::cycleDocument(kml::cycleKmlHeader(cycle, mapHosts), placemarks), error);
    if (hold->quiet()) {
        return result; // a close: nothing more is opened or said
    }
    if (file.empty()) {
        dialogs_.information(kTitle, q(error));
    } else {
        writer_.open(file);
    }
    return result;
}

} // namespace orb
