#pragma once
// The list-operation tools: scans over the aerodrome list with progress, pause and stop, the
// result list and its export to Liste.txt, the position cache rebuild and the small commands of
// the panel.
#include "aerodromeinfo/StatusPanelView.h"
#include "common/JobRunner.h"
#include "common/LongJob.h"
#include "common/ui/JobProgress.h"
#include "common/ui/JobSlot.h"
#include "common/Settings.h"
#include "platform/Dialogs.h"
#include "session/JobSnapshot.h"
#include "session/SessionState.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orb {

class ControlTree;
struct AerodromeDisplay;

class BatchToolsPanel : public QObject {
    Q_OBJECT
public:
    // `snapshot` gives what a scan reads, taken as it starts: the current cycle's files, each
    // aerodrome's display values and its fleet-status panel.
    BatchToolsPanel(ControlTree& controls, SessionState& state, Settings& settings, Dialogs& dialogs,
                    std::function<JobSnapshot()> snapshot, QObject* parent = nullptr);

    void OP_Click(int index);
    // The short-runway scan over the company documentation list (`rebuild` reloads the lists).
    JobResult ListePisteCourte();
    // "Au Manex, Inconnu LIDO": the entries of the list without chart, codes the aerodrome file
    // lacks included.
    JobResult ListeSansCarte();
    // "En NDB mais piste < à <n> (m)": aerodromes an FMS database holds whose longest runway is
    // below the threshold.
    JobResult ListeFMSPisteCourte();
    // "En NDB mais pas au Manex": over every aerodrome, those an FMS database holds that have no
    // status record or level 0, each with the fleets that hold it.
    JobResult ListeInfraFMS();
    void PauseListeOP();
    void StopListeOP();
    void StopListePisteCourte();
    // Ends a running or paused scan after the aerodrome it is on (the window closes).
    void stopJob();
    // Writes the result list to Liste.txt; false (and a message) when it cannot.
    bool EnrListeTxt();
    bool jobRunning() const { return runner_.running(); }
    // Runs a list operation that holds the panel's slot (`hold`), with this panel's progress
    // (Label29, Label20), pause (OP(3)) and stop (OP(4), Btn(13)): `item(i)` for each i below
    // `count`; Label31 takes the caption of OP(`button`).
    JobResult runListJob(const JobSlot::Hold& hold, int button, std::size_t count,
                         const std::function<void(std::size_t)>& item, std::size_t progressEvery = 100);
    // The panel's progress, pause and stop for a job that holds its slot and runs its own walk.
    JobProgress progressOf(const JobSlot::Hold& hold);
    // The one runner of the list tools and the exports that walk the list, and the slot a job
    // takes before it runs on it: one job at a time.
    JobRunner& jobs() { return runner_; }
    JobSlot& slot() { return *slot_; }
    // How a written file is handed to the desktop (tests replace it).
    void setFileOpener(std::function<void(const QString&)> opener) { openFile_ = std::move(opener); }

signals:
    // The lists must be rebuilt (the company documentation restriction changed).
    void rebuildListsRequested();
    // A result line was chosen: show that aerodrome.
    void aerodromeChosen(const QString& icao);
    // The position cache must be written anew from the current lists.
    void positionCacheRequested();
    void forceNextCycleRequested();
    // "Tableau QMT": the nearest-aerodrome grid must run.
    void nearestGridRequested();
    // OP(14) "Avenza": the cycle KML.
    void cycleKmlRequested();
    // The lists must hold every aerodrome, not only the company's (as a click on Label1 does).
    void allAerodromesRequested();

private:
    // `hit(snapshot, code)` gives the result line of one entry of the list, or nullopt.
    using Hit = std::function<std::optional<std::string>(const JobSnapshot&, const std::string&)>;
    JobResult scan(const LongJob& job, int button, const Hit& hit, std::size_t progressEvery);
    void showProgress(int percent);
    void restoreCompanyRestriction();
    // Label20, the progress shown while a scan runs, goes at its natural end.
    void hideProgressLabel();
    void setResults(const std::vector<std::string>& results);

    ControlTree& controls_;
    SessionState& state_;
    Settings& settings_;
    Dialogs& dialogs_;
    std::function<void(const QString&)> openFile_;
    std::function<JobSnapshot()> snapshot_;
    JobSlot* slot_ = nullptr; // OP(3) pause, OP(4) and Btn(13) stop
    JobRunner runner_;
    std::string savedRestriction_; // OP(8).Tag: Check8(8) to restore, empty when none
    std::vector<std::string> results_;
};

} // namespace orb
