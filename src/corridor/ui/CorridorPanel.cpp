/*
 * Runs the corridor calculation from the main window's controls and puts its outcome back into
 * them. Calcul takes the job slot, reads the options once, walks with runCorridor or runRouteTube,
 * then passes the result to showResult and finishFiles, or to showRefusal when the walk declined.
 * finishFiles makes the pictures, the report and the map file in that order. A stop travels two
 * ways: the flag corridorStopRequested, which the walk reads, and the picture slot, which the
 * drawing obeys. The fleet and criteria boxes work on a plain CorridorPanelState that is read from
 * the controls, changed by a rule function and written back.
 */
#include "corridor/ui/CorridorPanel.h"

#include "aerodromes/AerodromeLookups.h"
#include "aerodromes/PositionCache.h"
#include "charts/RunwayThumbnail.h"
#include "common/AtomicFile.h"
#include "common/DataFiles.h"
#include "common/FrenchDate.h"
#include "common/Twips.h"
#include "common/VbText.h"
#include "common/ui/ControlTree.h"
#include "common/ui/FilledText.h"
#include "common/ui/JobProgress.h"
#include "common/ui/ListClicks.h"
#include "common/ui/QtText.h"
#include "corridor/CorridorReport.h"
#include "corridor/CorridorScan.h"
#include "corridor/CorridorWalk.h"
#include "corridor/RouteTube.h"
#include "fleetstatus/StatusFile.h"
#include "kml/ui/KmlFileWriter.h"
#include "platform/Dialogs.h"
#include "platform/PictureFiles.h"
#include "reports/ui/BatchProgress.h"
#include "webpanel/ui/WebPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QUrl>

#include <algorithm>
#include <system_error>

namespace orb {
namespace {

// The bytes run blue, green, red from the top: 0x00FF80 gives red 128, green 255, blue 0.
QColor windowsColour(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }


void fillList(QListWidget* list, const std::vector<std::string>& rows) {
    if (!list) {
        return;
    }
    // Cleared even when there are no rows, which is how showRefusal empties the lists.
    list->clear();
    for (const std::string& row : rows) {
        list->addItem(q(row));
    }
}

std::filesystem::file_time_type modified(const std::filesystem::path& file) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(file, error);
    // A file whose time cannot be read counts as the oldest possible, so it never makes a kept
    // picture look out of date.
    return error ? std::filesystem::file_time_type::min() : time;
}

// The job is recognised by the address of this object, as the stop handler in the constructor
// does, so the slot must be taken with this one and not with a copy.
const LongJob kCorridor("Le calcul du couloir");

} // namespace

CorridorPanel::CorridorPanel(ControlTree& controls, SessionState& state, const Settings& settings,
                             Dialogs& dialogs, KmlFileWriter& kmlWriter, WebPanel* web,
                             BatchProgress& pictures, Hooks hooks, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), settings_(settings), dialogs_(dialogs),
      kmlWriter_(kmlWriter), web_(web), hooks_(std::move(hooks)), pictures_(pictures),
      slot_(new JobSlot(this, [this] {
          // The flag ends the walk. The picture slot is pressed only while the corridor itself
          // holds it: another job may be drawing there, and its pictures must go on.
          state_.corridorStopRequested = true;
          if (pictures_.slot().job() == &kCorridor) {
              pictures_.Command15_Click(); // the pictures stop too, also out of a pause
          }
      })) {
    for (int i = 0; i < kFleetBoxCount; ++i) {
        if (auto* box = controls_.element<QCheckBox>(QStringLiteral("cbfms"), i)) {
            // Qt sends clicked for the user's action only, not for setChecked, so applyPanelState
            // can write the boxes back without starting this handler again.
            connect(box, &QCheckBox::clicked, this, [this, i] { cbfms_MouseUp(i); });
        }
    }
    if (auto* criteria = controls_.control<QCheckBox>(QStringLiteral("Check18"))) {
        connect(criteria, &QCheckBox::clicked, this, [this] { Check18_Click(); });
    }
    for (int i = 0; i < 5; ++i) {
        if (auto* track = controls_.element<QRadioButton>(QStringLiteral("Option5"), i)) {
            // Unlike clicked, toggled also reports changes made by the program, and it fires for
            // the button going off as well; only the one going on sets the display.
            connect(track, &QRadioButton::toggled, this, [this, i](bool on) {
                if (on) {
                    Option5_Click(i);
                }
            });
        }
    }
    for (int i = 0; i < 2; ++i) {
        if (auto* list = controls_.element<QListWidget>(QStringLiteral("List24"), i)) {
            connectListHandlers(list, this, {.click = [this, i] { List24_Click(i); }});
        }
    }
}

void CorridorPanel::stop() {
    // The flag stays set after the run ends, and setRunning clears it when the next one starts.
    state_.corridorStopRequested = true;
    slot_->requestStop();
}

void CorridorPanel::tell(const std::string& text) { dialogs_.information(QStringLiteral("Orbelins"), q(text)); }

CorridorPanelState CorridorPanel::panelState() const {
    // A missing check box or option button reads as off, but the width box and its frame must
    // exist.
    CorridorPanelState s;
    for (int i = 0; i < kFleetBoxCount; ++i) {
        auto* box = controls_.element<QCheckBox>(QStringLiteral("cbfms"), i);
        s.fleetBoxes[i] = box && box->isChecked();
    }
    auto* criteria = controls_.control<QCheckBox>(QStringLiteral("Check18"));
    s.etopsCriteria = criteria && criteria->isChecked();
    s.widthNm = controls_.TCouloir()->text().toStdString();
    // isHidden tells the frame's own state; isVisible would also be false whenever a parent is
    // hidden.
    s.widthFrameShown = !controls_.control(QStringLiteral("FraTCOULOIR"))->isHidden();
    auto* circles = controls_.element<QRadioButton>(QStringLiteral("Option5"), 4);
    s.circlesTrack = circles && circles->isChecked();
    s.companyListsShown = controls_.Image7() && !controls_.Image7()->isHidden();
    return s;
}

void CorridorPanel::applyPanelState(const CorridorPanelState& s) {
    // Only the boxes, the width and its frame are written back. The circles track and the company
    // lists are in the state just for the rules to read.
    for (int i = 0; i < kFleetBoxCount; ++i) {
        if (auto* box = controls_.element<QCheckBox>(QStringLiteral("cbfms"), i)) {
            box->setChecked(s.fleetBoxes[i]);
        }
    }
    if (auto* criteria = controls_.control<QCheckBox>(QStringLiteral("Check18"))) {
        criteria->setChecked(s.etopsCriteria);
    }
    fillLineEdit(controls_.TCouloir(), q(s.widthNm));
    controls_.control(QStringLiteral("FraTCOULOIR"))->setVisible(s.widthFrameShown);
}

void CorridorPanel::cbfms_MouseUp(int index) {
    // The click has already changed the box by now, so the rule receives the state after it, with
    // the stored width beside it.
    CorridorPanelState s = panelState();
    fleetBoxReleased(s, index, settings_.read("data", "Couloir", "100"));
    applyPanelState(s);
}

void CorridorPanel::Check18_Click() {
    CorridorPanelState s = panelState();
    etopsCriteriaChanged(s, settings_.read("data", "Couloir", "100"));
    applyPanelState(s);
}

void CorridorPanel::Option5_Click(int index) {
    controls_.control(QStringLiteral("Frame26"))->setVisible(deviationAngleShown(index));
}

void CorridorPanel::List24_Click(int index) {
    auto* clicked = controls_.element<QListWidget>(QStringLiteral("List24"), index);
    auto* codes = controls_.element<QListWidget>(QStringLiteral("List24"), 0);
    if (!clicked || !codes) {
        return;
    }
    const int row = clicked->currentRow();
    // Both lists take the same row, as they are two columns of one table filled together in
    // showResult.
    for (int i = 0; i < 2; ++i) {
        if (auto* list = controls_.element<QListWidget>(QStringLiteral("List24"), i)) {
            list->setCurrentRow(row);
        }
    }
    if (row < 0 || row >= codes->count()) {
        return;
    }
    // The code is read from the left column whichever list was clicked; a line that yields no code
    // shows nothing.
    if (const auto code = resultLineCode(codes->item(row)->text().toStdString())) {
        hooks_.showAerodrome(q(*code));
    }
}

CorridorOptions CorridorPanel::readOptions() const {
    CorridorOptions o;
    // A missing control gives false here, and an empty text in the next helper, so the options can
    // be read from an incomplete window.
    auto checked = [this](const QString& name) {
        auto* box = controls_.control<QAbstractButton>(name);
        return box && box->isChecked();
    };
    auto text = [this](const QString& name) {
        auto* box = controls_.control<QLineEdit>(name);
        return box ? box->text().toStdString() : std::string();
    };
    o.departureCode = controls_.Text4(0)->text().toStdString();
    o.destinationCode = controls_.Text4(1)->text().toStdString();
    // The order is that of the Option5 buttons: index 4 is the tube, the same button that
    // panelState reads as the circles track.
    const CorridorTrack tracks[] = {CorridorTrack::RightDeviation, CorridorTrack::LeftDeviation,
                                    CorridorTrack::GreatCircle, CorridorTrack::FlightPlan, CorridorTrack::Tube};
    for (int i = 0; i < 5; ++i) {
        if (checked(QStringLiteral("Option5(%1)").arg(i))) {
            o.track = tracks[i];
        }
    }
    o.wideAngle = checked(QStringLiteral("Option6(1)"));
    // Both the typed width and the stored one go along as text; nothing is converted or checked
    // here.
    o.widthNm = text(QStringLiteral("TCouloir"));
    o.storedWidthNm = settings_.read("data", "Couloir", "100");
    o.etopsCriteria = checked(QStringLiteral("Check18"));
    o.evolvingWidth = checked(QStringLiteral("Check16"));
    for (int i = 0; i < kFleetBoxCount; ++i) {
        o.fleetBoxes[i] = checked(QStringLiteral("cbfms(%1)").arg(i));
    }
    o.departureRadiusNm = text(QStringLiteral("CerclDep"));
    o.destinationRadiusNm = text(QStringLiteral("CerclDes"));
    o.writeKml = checked(QStringLiteral("Check19"));
    o.drawCircles = checked(QStringLiteral("Check(8)"));
    o.companyOnly = state_.options.categoryFilter[8] != 0;
    // The counts run over the company's lists; "Tout" asks for the whole world, where they do not.
    o.etopsAnalysis = state_.lists.companyMode && !o.fleetBoxes[kAllFleetsBox];
    o.companyListsShown = state_.lists.companyMode;
    o.flightPlan = state_.kml.routeList;
    // The seven icons keep their row positions because Calcul picks the tube's icon by index;
    // without the hook each path is empty.
    for (int i = 0; i < 7; ++i) {
        o.icons[i] = hooks_.iconPath ? hooks_.iconPath(i).toStdString() : std::string();
    }
    return o;
}

void CorridorPanel::setRunning(bool running) {
    // Calls come in pairs, true then false: Qt stacks override cursors, and each one set needs its
    // own restore or the wait cursor stays.
    running_ = running;
    controls_.Btn(30)->setVisible(running);
    controls_.control(QStringLiteral("Check16"))->setVisible(!running);
    if (running) {
        lock_.emplace(std::vector<QWidget*>{controls_.Btn(21)}); // "Calcul"
    } else {
        lock_.reset();
    }
    if (running) {
        // A stop left from the previous run would end the new walk at its first look, so the flag
        // is cleared before the walk begins.
        state_.corridorStopRequested = false;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void CorridorPanel::Calcul() {
    // The hold must live to the end of the function: it covers the walk and everything written
    // after it, and each early return gives the slot back.
    const std::optional<JobSlot::Hold> hold = slot_->take(kCorridor, dialogs_);
    if (!hold) {
        return;
    }
    CorridorOptions options = readOptions();
    const bool tube = options.track == CorridorTrack::Tube;
    // Tested before anything on the panel changes, so a run without a flight plan leaves the
    // previous results in place.
    if ((tube || options.track == CorridorTrack::FlightPlan) && options.flightPlan.empty()) {
        tell(kNoFlightPlanMessage);
        if (hooks_.openFlightPlanPanel) {
            hooks_.openFlightPlanPanel();
        }
        return;
    }
    bool anyBox = false;
    for (int i = 0; i < kFleetBoxCount; ++i) {
        // A ticked box counts only if the scan uses it as a filter; with just other boxes ticked,
        // the run falls back to all fleets.
        anyBox = anyBox || (options.fleetBoxes[i] && CorridorScan::countsForFilter(i));
    }
    if (!anyBox) {
        controls_.element<QCheckBox>(QStringLiteral("cbfms"), kAllFleetsBox)->setChecked(true);
        // The options were read before the box was ticked, so the copy is corrected by hand,
        // including the analysis, which readOptions turns off for all fleets. Ticking by program
        // does not run cbfms_MouseUp.
        options.fleetBoxes[kAllFleetsBox] = true;
        options.etopsAnalysis = false;
    }
    // "Dossier" draws the pictures under Frame9, which serves one walk at a time: the corridor
    // takes it now or does not start.
    auto* dossier = controls_.control<QCheckBox>(QStringLiteral("Check14"));
    std::optional<JobSlot::Hold> pictures;
    if (dossier && dossier->isChecked()) {
        pictures = hold->alsoTake(pictures_.slot(), dialogs_);
        if (!pictures) {
            return;
        }
    }
    const WalkKit kit = hooks_.snapshot();
    // The tube's circles give their points icon 4 of the row, passed as a value: the icon the
    // user chose for the other exports stays theirs.
    const CircleStyle circles{hooks_.circleVariant ? hooks_.circleVariant() : CircleVariant::Outline,
                              options.icons[kTubeCircleIcon]};
    CorridorData data;
    // These are bare pointers into the kit, which must stay alive as long as the data does; the
    // status pointer may be null.
    data.aerodromes = kit.aerodromes.get();
    data.status = kit.status.get();
    data.pointList = positionsOf(readPointList(hooks_.pointList ? hooks_.pointList() : std::string()));

    setRunning(true);
    for (int k = 0; k < 4; ++k) {
        // The tube has no ETOPS counts, so the four counts and their captions, Label21(8) to
        // Label21(11), are hidden for its run; they come back at the end whatever the outcome.
        controls_.element(QStringLiteral("Label33"), k)->setVisible(!tube);
        controls_.element(QStringLiteral("Label21"), 8 + k)->setVisible(!tube);
    }
    controls_.control(QStringLiteral("Picture5"))->show();
    controls_.element(QStringLiteral("List24"), 0)->show();
    // The percentage under the bar, STOP read between points.
    JobProgress sink(
        *hold,
        [this](int percent) {
            controls_.control<QLabel>(QStringLiteral("Label36"))->setText(QStringLiteral("%1 %").arg(percent));
        },
        [this] { return state_.corridorStopRequested; });
    const CorridorResult result = tube ? runRouteTube(options, data, sink) : runCorridor(options, data, sink);
    // The run lasts until its pictures, report and map file are written: a second "Calcul" while
    // the pictures are drawn is refused like one during the walk.
    last_ = result;
    // An empty refusal means that the walk ran, though perhaps only in part: a stopped run is
    // shown and filed here too.
    if (result.refusal.empty()) {
        showResult(result, options);
        finishFiles(result, options, kit, circles, pictures ? &*pictures : nullptr, hold->quiet());
    } else {
        showRefusal(result);
    }
    // Done before the refusal is told, so that the message does not stand under a wait cursor.
    setRunning(false);
    for (int k = 0; k < 4; ++k) {
        controls_.element(QStringLiteral("Label33"), k)->show();
        controls_.element(QStringLiteral("Label21"), 8 + k)->show();
    }
    if (!result.refusal.empty() && !hold->quiet()) {
        tell(result.refusal);
    }
}

void CorridorPanel::showResult(const CorridorResult& r, const CorridorOptions& options) {
    fillLineEdit(controls_.Text4(0), q(r.departure));
    fillLineEdit(controls_.Text4(1), q(r.destination));
    std::vector<std::string> left, right;
    for (const CorridorRow& row : r.rows) {
        // One entry goes to each column for every row, so the two lists have equal lengths and
        // List24_Click can use one row number for both.
        left.push_back(row.left);
        right.push_back(row.right);
    }
    fillList(controls_.element<QListWidget>(QStringLiteral("List24"), 0), left);
    fillList(controls_.element<QListWidget>(QStringLiteral("List24"), 1), right);
    fillList(controls_.element<QListWidget>(QStringLiteral("List25"), 0), r.keys);
    fillList(controls_.element<QListWidget>(QStringLiteral("List25"), 1), r.lastPointCodes);
    std::string codes;
    for (const std::string& code : r.codes) {
        // The line end goes between codes, not after the last: the circle commands read Text7 too
        // and would count a final one as an extra empty line.
        codes += (codes.empty() ? "" : "\n") + code;
    }
    controls_.Text7()->setPlainText(q(codes));
    controls_.control<QLabel>(QStringLiteral("Label27"))->setText(q(r.countCaption));
    auto* caption = controls_.element<QLabel>(QStringLiteral("Label21"), 6);
    caption->setText(q(r.etopsCaption));
    // An empty style sheet takes away the red that an earlier run may have set.
    caption->setStyleSheet(r.etopsCaptionRed ? QStringLiteral("color: rgb(255, 0, 0);") : QString());
    // The ETOPS counts of this run, or none: a run without the analysis leaves nothing of the
    // previous one's names, counts and colours.
    for (int k = 0; k < 4; ++k) {
        auto* count = controls_.element<QLabel>(QStringLiteral("Label33"), k);
        auto* names = controls_.element<QLabel>(QStringLiteral("Label33b"), k);
        if (r.etopsShown) {
            count->setText(QString::number(r.etops.counts[k]));
            count->setStyleSheet(QStringLiteral("background-color: %1;").arg(windowsColour(r.etops.colours[k]).name()));
            names->setText(q(r.etops.names[k]));
        } else {
            count->clear();
            count->setStyleSheet(QString());
            names->clear();
        }
    }
    // A run that gives no angle leaves the user's own in the box.
    if (!r.deviationDeg.empty()) {
        fillLineEdit(controls_.control<QLineEdit>(QStringLiteral("Text16")), q(r.deviationDeg));
    }
    controls_.element<QLabel>(QStringLiteral("Label21"), 7)->clear();
    // The percentage stays only when the run was stopped, to tell how far it got.
    controls_.control<QLabel>(QStringLiteral("Label36"))->setText(r.stopped ? QStringLiteral("%1 %").arg(r.percent)
                                                                            : QString());
    paintProgress(r);
    // The ETOPS exit dropped the criteria: the box and the width follow.
    if (options.etopsCriteria && !r.etopsCriteriaAtEnd && options.track != CorridorTrack::Tube) {
        controls_.control<QCheckBox>(QStringLiteral("Check18"))->setChecked(false);
        // setChecked does not send clicked, so the handler is called by hand; without it the width
        // would keep the value that went with the criteria.
        Check18_Click();
    }
}

void CorridorPanel::showRefusal(const CorridorResult& r) {
    fillLineEdit(controls_.Text4(0), q(r.departure));
    fillLineEdit(controls_.Text4(1), q(r.destination));
    for (int i = 0; i < 2; ++i) {
        fillList(controls_.element<QListWidget>(QStringLiteral("List24"), i), {});
    }
    fillList(controls_.element<QListWidget>(QStringLiteral("List25"), 0), {});
    // Text7 feeds the circle commands, so the codes of an earlier run must not remain under a
    // refused route.
    controls_.Text7()->clear();
    controls_.control<QLabel>(QStringLiteral("Label27"))->setText(q(r.countCaption));
    auto* caption = controls_.element<QLabel>(QStringLiteral("Label21"), 6);
    caption->setText(q(r.etopsCaption));
    caption->setStyleSheet(QString());
    paintProgress(r); // cleared, as every run clears it: a refused run walked no step
}

void CorridorPanel::paintProgress(const CorridorResult& r) {
    auto* bar = controls_.control<QLabel>(QStringLiteral("Picture5"));
    // The floors give a usable picture even when the bar has no proper size yet; a pixmap of zero
    // width could not be painted.
    const int width = std::max(bar->width(), 200);
    const int height = std::max(bar->height(), 14);
    QPixmap picture(width, height);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (const ProgressBox& box : r.progress) {
        // The bounds are shares of the whole bar, cut at 1. On 200 pixels a box from 0.25 to 0.5
        // fills pixels 50 to 99, and one that starts at 0.5 goes on at 100: equal bounds truncate
        // alike, so neighbours leave no gap.
        const int from = static_cast<int>(std::min(box.from, 1.0) * width);
        const int to = static_cast<int>(std::min(box.to, 1.0) * width);
        // A box within a single pixel draws nothing: 0.251 to 0.254 of 200 pixels gives 50 for
        // both ends.
        if (to > from) {
            painter.fillRect(from, 0, to - from, height, windowsColour(box.colour));
        }
    }
    // The painter must let go of the pixmap before the label takes it.
    painter.end();
    bar->setPixmap(picture);
}

void CorridorPanel::finishFiles(const CorridorResult& r, const CorridorOptions& options, const WalkKit& kit,
                                const CircleStyle& circles, const JobSlot::Hold* pictures, bool quiet) {
    // Emptied first, so that a run which writes no report does not leave the previous one as the
    // latest.
    lastReport_.clear();
    const bool tube = options.track == CorridorTrack::Tube;
    // A stop asked after the walk's last look at it leaves the pictures and the report undone too;
    // Frame9's STOP, asked before the pictures, leaves them undone and the report written.
    if (!r.stopped && !state_.corridorStopRequested && !slot_->stopAsked() && pictures) {
        // The folder is made, or refused, once for the pictures and the report: a link planted at
        // its name is said once, and nothing is written through it.
        std::string error;
        const bool folderReady = makeOutputFolder(state_.dataFolder, "Couloir", &error);
        // This stop belongs to the picture slot alone; it skips the drawing, and the report below
        // is still written.
        if (!pictures->stopAsked()) {
            makeThumbnails(r, kit, *pictures, folderReady);
        }
        if (!folderReady) {
            if (!quiet && !pictures->quiet()) {
                tell("Le dossier du couloir n'a pas pu être écrit : " + error);
            }
        } else {
            const AerodromeIndex& aerodromes = *kit.aerodromes;
            // Only the tube's report is given a function for the aerodrome names; it reads the
            // kit's file, the same one the walk used.
            const std::string html = tube ? tubeReportHtml(r, options,
                                                           [&aerodromes](const std::string& code) {
                                                               return LibelleTerrain(aerodromes, code);
                                                           })
                                          : corridorReportHtml(r, options);
            const std::filesystem::path report = state_.dataFolder / "Couloir" / r.reportName;
            // The path is recorded as the last report and among the created files only after the
            // write succeeded.
            if (writeFileAtomically(report, html + "\r\n", &error)) {
                lastReport_ = report;
                state_.createdFiles.insert(report);
                // Two holds can go quiet, the corridor's and the pictures'; either one keeps the
                // page and the messages back.
                if (web_ && !quiet && !pictures->quiet()) {
                    web_->showPage(QUrl::fromLocalFile(QString::fromStdString(report.string())));
                }
            } else if (!quiet && !pictures->quiet()) {
                tell("Le rapport " + report.string() + " n'a pas pu être écrit : " + error);
            }
        }
    }
    // Read again at this point because the program may have begun to close while the pictures were
    // drawn.
    const bool closing = quiet || state_.closing;
    auto* listName = controls_.control<QLineEdit>(QStringLiteral("Text8"));
    if (tube && !closing && listName) {
        // The tube names the circle list after itself; its circles, once drawn, rename it.
        fillLineEdit(listName, q(r.tubeName));
    }
    // The stop test above does not cover the map file: a stopped run still writes what the walk
    // has put in the result.
    if (options.writeKml) {
        if (tube) {
            // The tube's circles, from its own files; after a close written but not opened.
            if (hooks_.influenceCircles) {
                // The hook gets the kit, so the circles come from the files the walk read even if
                // the window has moved to others since.
                hooks_.influenceCircles(r.tubeCodes, r.tubeName, kit, circles, closing);
            }
        } else if (closing) {
            // The user quit: the corridor's map file is written but not opened.
            std::string error;
            kmlWriter_.tryWrite(r.kmlName, r.kmlText, error);
        } else {
            kmlWriter_.write(r.kmlName, r.kmlText, state_.options.openWrittenKml == 1);
        }
    }
}

void CorridorPanel::makeThumbnails(const CorridorResult& r, const WalkKit& kit, const JobSlot::Hold& hold,
                                   bool folderReady) {
    const std::filesystem::path folder = state_.dataFolder / "Couloir";
    auto* label37 = controls_.control<QLabel>(QStringLiteral("Label37"));
    QListWidget* log = controls_.List22();
    QStringList problems;
    // From here to the matching end there is no return, so the picture display is always handed
    // back, also when the folder was refused and there is nothing to draw.
    pictures_.begin();
    if (log) {
        log->clear();
        if (hooks_.now) {
            log->addItem(q(frenchDayMonth(
                std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(hooks_.now())})));
        }
    }
    // The legend is made only when the folder has none yet; unlike the aerodrome pictures, its age
    // is not compared.
    if (folderReady && !keptOutputTime(folder / "legende.jpg") && hooks_.saveLegend) {
        if (const PictureSaveResult saved = hooks_.saveLegend(folder / "legende.jpg"); saved.ok) {
            state_.createdFiles.insert(folder / "legende.jpg");
        } else {
            problems << QStringLiteral("legende.jpg : %1").arg(q(saved.reason));
        }
    }
    // A picture older than the cycle's aerodrome or status file is drawn again.
    auto newest = std::filesystem::file_time_type::min();
    for (const std::string& name : {aerodromeFileName(kit.cycle), statusFileName(kit.cycle)}) {
        // With neither file found, the limit stays at the earliest time: no kept picture is older,
        // and just the missing ones are drawn.
        if (const auto file = resolveDataFile(state_.dataFolder, name)) {
            newest = std::max(newest, modified(*file));
        }
    }
    // Every listed aerodrome counts in the progress, in list order; each code is drawn once, so the
    // same picture is never drawn by two workers at a time.
    std::vector<std::string> codes;
    std::vector<char> toDraw;
    if (folderReady) {
        for (const std::string& key : r.keys) {
            // The code is the last four characters of the key, so a key "0123LFPG" gives "LFPG"; a
            // shorter key is taken whole.
            const std::string code = key.size() >= 4 ? key.substr(key.size() - 4) : key;
            const auto kept = keptOutputTime(folder / (code + ".jpg")); // a link planted there is drawn over
            // The search must run before the code joins the list, or each would find itself and
            // none would be drawn. For LFPG, LFBO, LFPG with no pictures kept, the marks are 1, 1,
            // 0.
            toDraw.push_back(std::find(codes.begin(), codes.end(), code) == codes.end() &&
                             (!kept || *kept < newest));
            codes.push_back(code);
        }
    }
    // What each aerodrome leaves for the log and the closing message, kept by its place in the list.
    struct Drawn {
        std::vector<std::string> logLines;
        bool written = false;
        QString problem;
    };
    // Sized in full before the workers start and not resized after: each worker writes only the
    // element of its own index, so no lock is needed.
    std::vector<Drawn> drawn(codes.size());
    if (!codes.empty()) {
        JobProgress picturesSink(hold); // Frame9's pause and STOP
        // The first function runs on the workers and must not touch a widget or the shared state.
        // The second sets labels and createdFiles, which belong to the window's thread.
        picturesRun_.runInParallel(
            codes.size(),
            [&](std::size_t i) {
                // An entry that needs no drawing still takes its turn, so the percentage runs over
                // the whole list.
                if (!toDraw[i]) {
                    return;
                }
                const std::optional<AerodromeDisplay> display = kit.displayOf(codes[i]);
                if (!display) {
                    return; // a code the cycle lacks gets no picture
                }
                QImage& picture = threadThumbnailPicture();
                drawn[i].logLines = kit.drawThumbnail(picture, *display).logLines;
                const std::filesystem::path file = folder / (codes[i] + ".jpg");
                // The flush to disk is put off for each picture and made up for by the single
                // flushFolder after the walk, which saves one wait per file.
                const PictureSaveResult saved =
                    savePicture(picture, file, PictureFormat::Jpeg, FileFlush::Deferred);
                drawn[i].written = saved.ok;
                if (!saved.ok) {
                    // Kept as text in the worker's own element; the messages wait until the
                    // workers are done, since a dialog cannot be opened from them.
                    drawn[i].problem =
                        QStringLiteral("%1 : %2").arg(q(file.filename().string()), q(saved.reason));
                }
            },
            [&](std::size_t i) {
                if (drawn[i].written) {
                    state_.createdFiles.insert(folder /
                                               (codes[i] + ".jpg")); // offered for deletion at the exit
                }
                // The share of the aerodromes before this one: 00%, 33% and 67% for three.
                const QString percent =
                    q(formatNumber(static_cast<double>(i) / static_cast<double>(codes.size()) * 100, "00") +
                      "%");
                label37->setText(percent);
                pictures_.showCaption(percent);
            },
            picturesSink, threads_);
        std::string flushError;
        if (!flushFolder(folder, &flushError)) {
            // A failed flush is told with the other problems, though the pictures concerned were
            // reported as written.
            problems << q(flushError);
        }
    }
    // The log in list order once every worker is done, as far as the walk went.
    for (const Drawn& d : drawn) {
        if (log) {
            for (const std::string& line : d.logLines) {
                log->addItem(q(line));
            }
        }
        if (!d.problem.isEmpty()) {
            problems << d.problem;
        }
    }
    pictures_.end();
    pictures_.showCaption(QStringLiteral("Orbelins"));
    label37->clear();
    if (QWidget* thumbnail = controls_.control(QStringLiteral("Frame18"))) {
        thumbnail->hide();
    }
    // Placed after the display is handed back and the label cleared, which a closing window needs
    // as well.
    if (hold.quiet()) {
        return; // the window or the program closes: nothing more is shown
    }
    // The date may be the first line, so two lines are asked for before the log is worth showing;
    // a run that drew nothing leaves the panel as it was.
    if (log && log->count() >= 2) {
        if (QWidget* preferences = controls_.frame(QStringLiteral("FraInfo"))) {
            preferences->hide();
        }
        // Beside the corridor's results (the result lines, else the aerodromes listed), which the
        // user reads on.
        QWidget* results = controls_.element(QStringLiteral("List24"), 0);
        if (results && results->isHidden()) {
            results = controls_.element(QStringLiteral("List24"), 1);
        }
        controls_.showWithItsPanel(log, results);
    }
    // All failures, from the legend to the flush, come in one message at the end rather than one
    // for each picture.
    if (!problems.isEmpty()) {
        dialogs_.informationListing(QStringLiteral("Orbelins"), QStringLiteral("Images du couloir non écrites :"),
                                    problems);
    }
}

} // namespace orb
