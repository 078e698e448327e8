/*
 * Runs the list scans and the other batch commands behind the OP buttons. OP_Click turns a
 * button's index into a method call or a signal. The four scans go through scan, which takes the
 * job slot, copies the codes and a snapshot, and lets runListJob hand the codes one by one to a
 * test that returns a line to list or nothing. A stop travels through state_.stopRequested and the
 * slot. The short-runway scan also changes a stored setting, whose former value waits in
 * savedRestriction_.
 */
#include "batchscans/ui/BatchToolsPanel.h"

#include "batchscans/ScanConditions.h"
#include "common/AtomicFile.h"
#include "common/DataFiles.h"
#include "common/Windows1252.h"
#include "common/ui/ControlTree.h"
#include "common/ui/DataFileOutput.h"
#include "common/ui/ListClicks.h"
#include "common/ui/QtText.h"
#include "platform/OpenPage.h"

#include <QUrl>

namespace orb {
namespace {

const LongJob kShortRunways("La liste des terrains à piste courte");
const LongJob kWithoutChart("La liste des terrains sans carte");
const LongJob kFmsShortRunways("La liste des terrains en NDB à piste courte");
const LongJob kFmsOutsideManex("La liste des terrains en NDB hors Manex");

} // namespace

BatchToolsPanel::BatchToolsPanel(ControlTree& controls, SessionState& state, Settings& settings,
                                 Dialogs& dialogs, std::function<JobSnapshot()> snapshot, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), settings_(settings), dialogs_(dialogs),
      openFile_(desktopFileOpener(state_)), snapshot_(std::move(snapshot)),
      slot_(new JobSlot(this, [this] { state_.stopRequested = true; })) {
    slot_->setPauseButton(controls_.OP(3));
    for (int i : controls_.indexes(QStringLiteral("OP"))) {
        connect(controls_.OP(i), &QPushButton::clicked, this, [this, i] { OP_Click(i); });
    }
    if (QListWidget* results = controls_.List18()) {
        connectListHandlers(results, this, {.click = [this, results] {
                                if (const QListWidgetItem* line = results->currentItem()) {
                                    // A result line starts with the code and may go on with
                                    // fleets: "LFPG B772 A320 " gives "LFPG".
                                    emit aerodromeChosen(line->text().left(4));
                                    results->setFocus();
                                }
                            }});
    }
}

void BatchToolsPanel::OP_Click(int index) {
    switch (index) {
    case 0:
        if (QListWidget* log = controls_.List22()) {
            log->setVisible(log->isHidden());
            // isHidden is read again after the switch, so a log just shown is raised and one just
            // hidden is lowered.
            log->isHidden() ? log->lower() : log->raise();
        }
        break;
    case 1: StopListePisteCourte(); break;
    case 2: EnrListeTxt(); break;
    case 3: PauseListeOP(); break;
    case 4: StopListeOP(); break;
    case 5: emit positionCacheRequested(); break;
    case 7: ListeSansCarte(); break;
    case 8: ListePisteCourte(); break;
    case 9: ListeFMSPisteCourte(); break;
    case 10: ListeInfraFMS(); break;
    case 11: emit forceNextCycleRequested(); break;
    case 14: emit cycleKmlRequested(); break;
    case 12: openFolder(state_.dataFolder); break;
    case 13: emit nearestGridRequested(); break;
    case 15:
        // Each widget flips on its own state, so if one differs from the others they stay out of
        // step.
        for (QWidget* w : {static_cast<QWidget*>(controls_.List18()), controls_.element(QStringLiteral("Text2"), 5),
                           controls_.element(QStringLiteral("Text2"), 6)}) {
            if (w) {
                w->setVisible(w->isHidden());
            }
        }
        break;
    default:
        // 6 (global export) and 16 (runway export) are run by their subsystems.
        break;
    }
}

JobResult BatchToolsPanel::scan(const LongJob& job, int button, const Hit& hit, std::size_t progressEvery) {
    // The slot is taken before List18 is cleared, so a refused scan leaves the former results on
    // screen. The hold lives until this method returns and so covers the whole run.
    const std::optional<JobSlot::Hold> hold = slot_->take(job, dialogs_);
    if (!hold) {
        return JobResult::Refused;
    }
    std::vector<std::string> results;
    setResults(results);
    // The window stays usable while the scan runs: its results, the stop commands, the lists. The
    // scan reads the list and the files as they are when it starts.
    const std::vector<std::string> codes = state_.lists.icaoCodes;
    const JobSnapshot snapshot = snapshot_();
    const JobResult result = runListJob(
        *hold, button, codes.size(),
        [&](std::size_t i) {
            // The line goes to List18 at once, so the user sees hits during the scan and
            // EnrListeTxt can save those found so far.
            if (auto line = hit(snapshot, codes[i])) {
                results.push_back(*line);
                controls_.List18()->addItem(q(*line));
            }
        },
        progressEvery);
    // Reached after a stopped run too: results_ then holds the lines found up to the stop. Until
    // here it keeps those of the scan before.
    results_ = results;
    return result;
}

JobResult BatchToolsPanel::runListJob(const JobSlot::Hold& hold, int button, std::size_t count,
                                      const std::function<void(std::size_t)>& item, std::size_t progressEvery) {
    if (QLabel* caption = controls_.Label31(); caption && controls_.OP(button)) {
        caption->setText(controls_.OP(button)->text());
    }
    // A stop asked for earlier leaves the flag set; without this reset it would end the new job at
    // its start.
    state_.stopRequested = false;
    JobProgress sink = progressOf(hold);
    return runner_.run(count, item, sink, progressEvery);
}

JobProgress BatchToolsPanel::progressOf(const JobSlot::Hold& hold) {
    // The flag is read through the lambda whenever it is asked for, so a stop clicked during the
    // run is seen.
    return JobProgress(
        hold, [this](int percent) { showProgress(percent); }, [this] { return state_.stopRequested; });
}

JobResult BatchToolsPanel::ListePisteCourte() {
    // Checked ahead of scan's own test because the setting and the lists change before scan is
    // called; a refusal there would come after those changes.
    if (slot_->busy(dialogs_)) {
        return JobResult::Refused;
    }
    // The old value must be read before it is overwritten. With 0 in the filter, "0" is kept here,
    // 1 is set and stored, and 0 comes back at the end.
    savedRestriction_ = std::to_string(state_.options.categoryFilter[8]);
    settings_.save("Data", "Terrains8", "1");
    state_.options.categoryFilter[8] = 1;
    if (QLabel* count = controls_.Label1()) {
        count->setText(QStringLiteral("..."));
        ControlTree::setForeColor(count, 0);
    }
    // The lists must be rebuilt by the time emit returns: companyMode is tested next, and scan
    // copies the codes when it starts.
    emit rebuildListsRequested();
    if (!state_.lists.companyMode) {
        // The company documentation is missing (the user was told): the lists hold every
        // aerodrome, which this scan is not about.
        restoreCompanyRestriction();
        return JobResult::Refused;
    }
    const JobResult result = scan(
        kShortRunways, 8,
        [](const JobSnapshot& snapshot, const std::string& code) -> std::optional<std::string> {
            const auto d = snapshot.scanDisplayOf(code);
            // A code without a display is left out here, whereas ListeSansCarte lists it.
            return d && hasShortRunway(*d) ? std::optional<std::string>(d->header.icao) : std::nullopt;
        },
        100);
    // Only a finished run puts the setting back here; the stop commands do it themselves through
    // restoreCompanyRestriction.
    if (result == JobResult::Finished) {
        // The restriction goes back; the lists stay restricted until the next rebuild.
        state_.options.categoryFilter[8] = std::stoi(savedRestriction_);
        settings_.save("Data", "Terrains8", savedRestriction_);
        hideProgressLabel();
    }
    return result;
}

JobResult BatchToolsPanel::ListeSansCarte() {
    // A code of the list that the aerodrome file lacks has no chart: it is what this scan is for.
    return scan(
        kWithoutChart, 7,
        [](const JobSnapshot& snapshot, const std::string& entry) -> std::optional<std::string> {
            const auto d = snapshot.scanDisplayOf(entry);
            // The list entry itself is returned, since a missing display has no header to take the
            // code from.
            return !d || hasNoChart(*d) ? std::optional<std::string>(entry) : std::nullopt;
        },
        100);
}

JobResult BatchToolsPanel::ListeFMSPisteCourte() {
    const JobResult result = scan(
        kFmsShortRunways, 9,
        [](const JobSnapshot& snapshot, const std::string& code) -> std::optional<std::string> {
            const auto d = snapshot.scanDisplayOf(code);
            // The tests run from left to right, so the status panel is worked out only for
            // aerodromes whose runway is short.
            if (!d || !hasShortRunway(*d) || !codedInFms(snapshot.statusOf(d->header.icao))) {
                return std::nullopt;
            }
            return d->header.icao;
        },
        10);
    if (result == JobResult::Finished) {
        hideProgressLabel();
    }
    return result;
}

JobResult BatchToolsPanel::ListeInfraFMS() {
    if (slot_->busy(dialogs_)) {
        return JobResult::Refused;
    }
    // Done before scan, which copies the codes at its start: a list widened later would not be
    // seen by this run.
    if (state_.lists.companyMode) {
        emit allAerodromesRequested(); // the aerodromes outside the company's lists are the point
    }
    const JobResult result = scan(
        kFmsOutsideManex, 10,
        [](const JobSnapshot& snapshot, const std::string& code) -> std::optional<std::string> {
            const auto fleets = fmsFleetsOutsideDocumentation(snapshot.statusOf(code));
            // The fleet text brings its own leading space: "LFPG" and " B772 " give "LFPG B772 ".
            return fleets ? std::optional<std::string>(code + *fleets) : std::nullopt;
        },
        100);
    if (result == JobResult::Finished) {
        hideProgressLabel();
    }
    return result;
}

void BatchToolsPanel::hideProgressLabel() {
    if (auto* label = controls_.control<QLabel>(QStringLiteral("Label20"))) {
        label->hide();
    }
}

void BatchToolsPanel::showProgress(int percent) {
    const QString text = QStringLiteral("%1%").arg(percent);
    if (QLabel* label = controls_.Label29()) {
        label->setText(text);
    }
    // Label20 is shown again at every report because a finished scan hides it; Label29 keeps the
    // last percentage.
    if (auto* label = controls_.control<QLabel>(QStringLiteral("Label20"))) {
        label->setText(text);
        label->show();
    }
}

void BatchToolsPanel::PauseListeOP() {
    QPushButton* pause = controls_.OP(3);
    // The caption is the state: any text but "Reprendre" counts as running. The slot was given
    // this same button in the constructor.
    pause->setText(pause->text() != QLatin1String("Reprendre") ? QStringLiteral("Reprendre") : QStringLiteral("Pause"));
}

void BatchToolsPanel::stopJob() {
    // Both are needed: the flag is what the running job polls, while a paused job has to be
    // released by the slot.
    state_.stopRequested = true;
    slot_->requestStop(); // also out of the pause, which it ends
}

void BatchToolsPanel::restoreCompanyRestriction() {
    // An empty string means there is nothing to put back, and std::stoi would throw on it.
    // Clearing it afterwards makes a second stop leave the setting alone.
    if (!savedRestriction_.empty()) {
        state_.options.categoryFilter[8] = std::stoi(savedRestriction_);
        settings_.save("Data", "Terrains8", savedRestriction_);
        savedRestriction_.clear();
    }
}

void BatchToolsPanel::StopListeOP() {
    // ListePisteCourte does not restore the setting when its scan is stopped, so it is done here,
    // before the stop is asked for.
    restoreCompanyRestriction();
    if (QLabel* stop = controls_.Btn(61)) {
        stop->hide();
    }
    stopJob();
}

void BatchToolsPanel::StopListePisteCourte() {
    restoreCompanyRestriction();
    stopJob();
    controls_.Fraregrou(12)->hide();
}

bool BatchToolsPanel::EnrListeTxt() {
    std::vector<std::string> lines;
    // The lines come from List18 and not from results_, so the file holds what is on screen, even
    // in the middle of a scan. An empty list still gives a file, with a single line end.
    for (int i = 0; i < controls_.List18()->count(); ++i) {
        lines.push_back(controls_.List18()->item(i)->text().toStdString());
    }
    const std::filesystem::path file = dataFilePath(state_.dataFolder, "Liste.txt");
    std::string error;
    if (!writeFileAtomically(file, encodeWindows1252(listeTxt(lines)), &error)) {
        dialogs_.information(QStringLiteral("Orbelins"),
                             QStringLiteral("Liste.txt n'a pas pu être écrit : %1").arg(q(error)));
        return false;
    }
    // Opened only after the write succeeded; on failure the user gets the message and the method
    // returns false.
    openFile_(q(file.string()));
    return true;
}

void BatchToolsPanel::setResults(const std::vector<std::string>& results) {
    QListWidget* list = controls_.List18();
    list->clear();
    for (const auto& r : results) {
        list->addItem(q(r));
    }
}

} // namespace orb
