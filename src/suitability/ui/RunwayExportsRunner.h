#pragma once
// The runway CSV exports of the landing-distance panel: "Excel" (Btn(40)) writes PISTES<cycle>.csv
// and "GlobPavo" (OP(16)) ExportRunways<cycle>.csv, over every aerodrome of List1, item by item
// with the "Stop" label Btn(61) shown; a stop writes the rows gathered so far.
#include "aerodromeinfo/Minima.h"
#include "aerodromeinfo/StatusPanelView.h"
#include "aerodromes/AerodromeFile.h"
#include "common/JobRunner.h"
#include "common/ui/DataFileOutput.h"
#include "common/ui/JobSlot.h"
#include "session/JobSnapshot.h"
#include "session/SessionState.h"
#include "suitability/RunwayExports.h"

#include <QObject>

#include <functional>
#include <memory>

namespace orb {

class Dialogs;
class ControlTree;

class RunwayExportsRunner : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        // The current cycle's files (its aerodromes, its category C minima, the fleet status),
        // held by the export to its end: a cycle switch or a reload while it lets events run
        // changes nothing of it.
        std::function<JobSnapshot()> snapshot;
        std::function<bool()> algorithm2016; // Check(14) ticked
    };
    RunwayExportsRunner(ControlTree& controls, SessionState& state, Dialogs& dialogs, Hooks hooks,
                        QObject* parent = nullptr);

    // Runs one export; the result of the walk (Refused: nothing written).
    JobResult run(RunwayExportKind kind);
    bool running() const { return slot_->held(); }
    void setFileOpener(FileOpener opener) { open_ = std::move(opener); }
    // Called after each aerodrome of the walk with its code (tests stop the walk there).
    void setAerodromeDone(std::function<void(const std::string& icao)> done) {
        aerodromeDone_ = std::move(done);
    }

  private:
    ControlTree& controls_;
    SessionState& state_;
    Dialogs& dialogs_;
    Hooks hooks_;
    std::function<void(const std::string& icao)> aerodromeDone_; // may be empty
    FileOpener open_;
    JobSlot* slot_ = nullptr; // the "Stop" label Btn(61)
    JobRunner runner_;
};

} // namespace orb
