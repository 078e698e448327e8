/*
 * Resolves the cycle's status, studies and FMS files, combines them with the state of a few boxes
 * into a StatusPanelView, and paints that view onto the window's controls. AffStatut is the
 * centre: it stores the codes and the computed view in members, and the studies and performance
 * views are then derived from those members, so they show whatever aerodrome it displayed last.
 * Each of the two views is a toggle with its own flag. stateSnapshot offers the same computation
 * to worker threads from inputs fixed beforehand. What is wrong with a file is reported through
 * note, which drops repeats.
 */
#include "fleetstatus/ui/FleetStatusPanel.h"

#include "common/DataFiles.h"
#include "common/TextFile.h"
#include "common/Twips.h"
#include "common/UnusableFile.h"
#include "common/ui/ControlTree.h"
#include "common/ui/QtText.h"
#include "fleetstatus/StatusPanel.h"
#include "fleetstatus/ui/StatusPanelMirror.h"
#include "session/FmsContentInUse.h"
#include "session/SessionState.h"

#include <QCheckBox>
#include <QEvent>

namespace orb {
namespace {

// A box the window does not have counts as unticked, so a lookup result can be passed in untested.
bool ticked(const QCheckBox* box) { return box && box->isChecked(); }

} // namespace

void FleetStatusPanel::readAhead(const std::filesystem::path& dataFolder, const std::string& cycle) {
    if (const auto status = resolveDataFile(dataFolder, statusFileName(cycle))) {
        // This reader works from a path and returns an optional, so it is wrapped here: a failed
        // read becomes a null pointer, a good one is moved into shared ownership.
        FileReadAhead<StatusFileIndex>::startReading(*status, [](const std::filesystem::path& file) {
            std::optional<StatusFileIndex> index = StatusFileIndex::read(file);
            return index ? std::make_shared<const StatusFileIndex>(std::move(*index)) : nullptr;
        });
    }
    if (const auto studies = resolveDataFile(dataFolder, kStudiesFileName)) {
        FileReadAhead<StudiesFile>::start(*studies, &StudiesFile::parseBytes);
    }
    readFmsContentAhead(fmsContentPath(dataFolder, cycle));
}

FleetStatusPanel::FleetStatusPanel(ControlTree& controls, SessionState& state, QObject* parent)
    : QObject(parent), controls_(controls), state_(state) {
    // Items placed over the chart depend on its size, so its resizes have to be seen here; without
    // the filter they would stay where the last paint put them.
    if (QWidget* chart = controls_.Carte()) {
        chart->installEventFilter(this);
    }
}

bool FleetStatusPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == controls_.Carte()) {
        // Only the placement is redone, from the view already held: a resize reads no file and
        // recomputes no status. The event is then passed on, so the chart still handles it itself.
        placeStatusPanelItems(controls_, shown_); // the badges and AMM labels follow the chart
    }
    return QObject::eventFilter(watched, event);
}

void FleetStatusPanel::note(const QString& text) {
    // statusFile calls this at every lookup, so without the comparison the same message would be
    // emitted again for each aerodrome.
    if (text != lastNote_) {
        lastNote_ = text;
        emit fileNote(text); // empty: the note said before no longer holds
    }
}

void FleetStatusPanel::loadCompanyLists() {
    if (const StudiesFile* studies = studiesFile(); studies && controls_.Btn(55)) {
        controls_.Btn(55)->setToolTip(q(studies->menuToolTip()));
    }
    const auto path = resolveDataFile(state_.dataFolder, kSecurityFileName);
    const auto bytes = path ? readTextBytes(*path) : std::nullopt;
    // The list is replaced in either case: a missing or unreadable file leaves an empty one, not
    // the entries of an earlier load.
    security_ = bytes ? SecurityList::parseBytes(*bytes) : SecurityList{};
}

std::shared_ptr<const StatusFileIndex> FleetStatusPanel::sharedStatusFile() {
    // The path is worked out again at each call from the current cycle, so changing the cycle is
    // enough for the next call to look for another file.
    return statusFile_.shareRead(resolveDataFile(state_.dataFolder, statusFileName(state_.currentCycle)),
                                 &StatusFileIndex::read);
}

const StatusFileIndex* FleetStatusPanel::statusFile() {
    const std::string name = statusFileName(state_.currentCycle);
    const StatusFileIndex* index = sharedStatusFile().get();
    // An index without records is reported like a missing file but still returned as it is, so a
    // non-null result does not mean that there are records.
    if (!index || index->size() == 0) {
        // A file there that gives no record (read as nothing, empty, a header alone) is said with
        // its reason, as a missing one is said absent: every fleet shows without a status.
        const auto path = resolveDataFile(state_.dataFolder, name);
        note(path ? QStringLiteral("Fichier %1 (%2) : aucun statut de flotte")
                        .arg(q(name), q(unusableFileReason(*path)))
                  : QStringLiteral("Fichier %1 absent : aucun statut de flotte").arg(q(name)));
    } else {
        // Called on success too, so that a note about an earlier state of the file, or about
        // another cycle's, is replaced.
        note(q(statusProblemsLine(name, index->problems())));
    }
    return index;
}

std::shared_ptr<const StudiesFile> FleetStatusPanel::sharedStudiesFile() {
    return studiesFile_.share(resolveDataFile(state_.dataFolder, kStudiesFileName), &StudiesFile::parseBytes);
}

const StudiesFile* FleetStatusPanel::studiesFile() { return sharedStudiesFile().get(); }

std::shared_ptr<const FmsContent> FleetStatusPanel::sharedFmsFile() const {
    return sharedFmsContentAt(fmsContentInUse(state_));
}

const FmsContent& FleetStatusPanel::fmsFile() const { return *sharedFmsFile(); }

std::function<StatusPanelView(const std::string& icao)> FleetStatusPanel::stateSnapshot() {
    struct Held {
        std::shared_ptr<const StatusFileIndex> index;
        std::shared_ptr<const FmsContent> fms;
        std::shared_ptr<const StudiesFile> studies;
        SecurityList security;
        StatusPanelInputs inputs;
    };
    statusFile(); // says once what the status file lacks
    // Filled on the calling thread, then reachable only through a pointer to const. The returned
    // function reads this object alone and touches no cache, control or session state, which is
    // what lets several threads call it together.
    auto held = std::make_shared<Held>();
    held->index = sharedStatusFile();
    held->fms = sharedFmsFile();
    held->studies = sharedStudiesFile();
    // A copy, because loadCompanyLists assigns to the member and a running walk must not see that.
    held->security = security_;
    held->inputs = boxInputs();
    return [held = std::shared_ptr<const Held>(std::move(held))](const std::string& icao) {
        // Each call fills in its own copy of the inputs, so calls on different threads never write
        // to the same object. The pointers put into it refer to files that the captured object
        // keeps alive.
        StatusPanelInputs in = held->inputs;
        in.icao = icao;
        in.record = held->index ? held->index->find(icao) : nullptr;
        in.fms = held->fms.get();
        in.studies = held->studies.get();
        in.security = held->security.levelOf(icao);
        in.onRedList = held->security.onRedList(icao);
        return computeStatusPanel(in);
    };
}

// Reads widgets, so it belongs on the GUI thread; stateSnapshot calls it once, before any worker
// runs, and keeps the result.
StatusPanelInputs FleetStatusPanel::boxInputs() const {
    StatusPanelInputs in;
    in.companyInfo = state_.options.companyInfoBoxes[0] == 1;
    in.studyRow = ticked(controls_.control<QCheckBox>(QStringLiteral("Check(15)")));
    // A chart that is absent or not laid out yet has no usable width; the default of
    // StatusPanelInputs then stands.
    if (const QWidget* chart = controls_.Carte(); chart && chart->width() > 0) {
        in.chartWidthTwips = pixelsToTwips(chart->width());
    }
    return in;
}

// Leaves shown_ alone, so computing another aerodrome does not disturb the display. It does go
// through statusFile, so a file note may be emitted even though nothing is painted.
StatusPanelView FleetStatusPanel::stateOf(const std::string& icao, const std::string& iata) {
    const StatusFileIndex* index = statusFile();
    StatusPanelInputs in = boxInputs();
    in.icao = icao;
    in.iata = iata;
    in.record = index ? index->find(icao) : nullptr;
    in.fms = &fmsFile();
    in.studies = studiesFile();
    in.security = security_.levelOf(icao);
    in.onRedList = security_.onRedList(icao);
    return computeStatusPanel(in);
}

// The studies look is undone before the paint, so that the paint lands on the normal controls. The
// codes are stored for the two toggles, which take no aerodrome of their own. The returned
// reference is to shown_, and its content changes at the next call.
const StatusPanelView& FleetStatusPanel::AffStatut(const std::string& icao, const std::string& iata) {
    leaveStudiesView();
    performanceView_ = false;
    shownIcao_ = icao;
    shownIata_ = iata;
    shown_ = stateOf(icao, iata);
    paintStatusPanel(controls_, shown_);
    return shown_;
}

// Restores the look only: the list keeps its lines, so each caller follows with a repaint or a
// request for one. Does nothing when the view is not open, which lets AffStatut call it
// unconditionally.
void FleetStatusPanel::leaveStudiesView() {
    if (!studiesView_) {
        return;
    }
    studiesView_ = false;
    if (QListWidget* list = controls_.List10()) {
        ControlTree::setBackColor(list, 0xFFFFFF);
        QFont font = list->font();
        font.setBold(false);
        list->setFont(font);
    }
    if (QWidget* remark = controls_.element(QStringLiteral("Text2"), 4)) {
        remark->hide();
    }
}

void FleetStatusPanel::Btn55_Click() {
    if (studiesView_) {
        leaveStudiesView();
        emit redisplayRequested();
        return;
    }
    const StudiesFile* studies = studiesFile();
    // Built from the view already shown rather than from a new computation. A missing studies file
    // is replaced by an empty one, so the view still opens.
    const StudiesView view = studiesView(studies ? *studies : StudiesFile{}, shownIcao_, shownIata_, shown_,
                                         state_.options.optionBoxes[kOnlyAuthorisedStudiesBox] == 1);
    // view.panel is painted but not stored: shown_ keeps the aerodrome's own panel, which a resize
    // and the performance view go on using.
    paintStatusPanel(controls_, view.panel);
    if (QLabel* caption = controls_.Label2(25)) {
        caption->setText(QStringLiteral("IGO34:"));
    }
    if (QListWidget* list = controls_.List10()) {
        list->clear();
        for (const std::string& line : view.lines) {
            list->addItem(q(line));
        }
        ControlTree::setBackColor(list, 0xC0FFFF);
        QFont font = list->font();
        font.setBold(true);
        list->setFont(font);
        list->show();
    }
    if (auto* remark = controls_.element<QPlainTextEdit>(QStringLiteral("Text2"), 4)) {
        remark->setPlainText(q(view.remark));
        // An empty remark hides the box instead of leaving a blank one; raise puts it above
        // sibling widgets that overlap it.
        remark->setVisible(!view.remark.empty());
        remark->raise();
    }
    // The studies take the remarks column: the programme panel lying over it steps aside until
    // the aerodrome is shown again, or until its "Programme" label, shown here, opens it again.
    if (QWidget* programme = controls_.Fraregrou(23)) {
        programme->hide();
    }
    if (QWidget* programmeButton = controls_.Frame24(1)) {
        programmeButton->show();
    }
    studiesView_ = true;
}

void FleetStatusPanel::Label2_Click40() {
    if (performanceView_) {
        // Going back recomputes the panel from the files as they are now, and AffStatut clears the
        // flag itself.
        AffStatut(shownIcao_, shownIata_);
        return;
    }
    const std::string name = performanceFileName(state_.currentCycle);
    const auto path = resolveDataFile(state_.dataFolder, name);
    const auto bytes = path ? readTextBytes(*path) : std::nullopt;
    // Missing and unreadable files both become empty text, so the single test below covers them
    // together with a list that has no line.
    const std::string text = bytes ? decodeTextFile(*bytes) : std::string();
    if (readPerformanceList(text).empty()) {
        // A list that cannot be read, or holds no line, covers no aerodrome: said with its reason
        // as an unreadable one is, and the panel stays as it is.
        note(q(unusableFileHeading(name, path ? unusableFile(*path) : FileUse::Absent)));
        return;
    }
    const PerformanceView view = performanceView(text, shownIcao_, shown_);
    paintStatusPanel(controls_, view.panel);
    // The captions are written after the paint so that it cannot overwrite them.
    controls_.Label2(13)->setText(q(view.fmsCaption));
    controls_.Label2(25)->setText(q(view.statusCaption));
    performanceView_ = true;
}

void FleetStatusPanel::Image5_Click(int index) {
    if (index != 4 && index != 5) {
        return;
    }
    controls_.Image5(index)->hide();
    if (QPlainTextEdit* result = controls_.RES(1)) {
        // The level is appended on a new line, keeping the text already there. The icon was hidden
        // first, so a second click cannot add the same line again while it stays hidden.
        result->setPlainText(result->toPlainText() + QStringLiteral("\n") +
                             (index == 4 ? QStringLiteral("SECURITY Level RED") : QStringLiteral("SECURITY Level ORANGE")));
        ControlTree::setForeColor(result, 255);
    }
}

void FleetStatusPanel::IndicACMS() {
    if (QLabel* perfo = controls_.Label2(40)) {
        // Only the file's presence is tested, not its content: an empty list still shows the
        // label, and the click on it then gives the reason.
        perfo->setVisible(resolveDataFile(state_.dataFolder, performanceFileName(state_.currentCycle)).has_value());
    }
}

} // namespace orb
