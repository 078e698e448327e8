#pragma once
// "Fichier Global" (Btn(36), OP(6)): walks the aerodrome list through the list tools' job (progress
// in Label29, stop with OP(4) or Btn(13) after the aerodrome in hand), builds one synthesis row per
// aerodrome from its display values, writes Global<cycle>.csv and, when "Monopistes STS3 LC"
// (Check9(2)) is ticked, Monopistes<cycle>.txt, and opens them; then says which programme lines
// the programme fields could not read, if any. The window's display is not used: the aerodrome
// shown stays shown.
#include "common/JobRunner.h"
#include "common/ui/DataFileOutput.h"
#include "fleetstatus/GlobalSynthesis.h"
#include "fmscontent/FmsContent.h"
#include "session/JobSnapshot.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orb {

class BatchToolsPanel;
class Dialogs;
class ControlTree;
struct AerodromeDisplay;
struct SessionState;

class GlobalSynthesisRunner : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        // What one run reads, taken as it starts and held to its end: a cycle switch, or a file
        // loaded, saved or refreshed while the run lets events go, changes nothing of it; its
        // files are named for the cycle it started in.
        std::function<JobSnapshot()> snapshot;
        // The LDA threshold of the runway summary, metres.
        std::function<double()> runwayThresholdM;
    };
    GlobalSynthesisRunner(ControlTree& controls, SessionState& state, Dialogs& dialogs, BatchToolsPanel& batch,
                          Hooks hooks, QObject* parent = nullptr);

    // ExportGlobal. `fromMenu`: started by Btn(36), whose run shows "STOP" on Btn(13).
    JobResult ExportGlobal(bool fromMenu);
    void setFileOpener(FileOpener opener) { open_ = std::move(opener); }
    // Called after each aerodrome's row with its list entry (tests stop the walk there).
    void setAerodromeDone(std::function<void(const std::string& entry)> done) { aerodromeDone_ = std::move(done); }

  private:
    GlobalAerodrome aerodromeOf(const std::string& entry, const JobSnapshot& snapshot, double thresholdM);

    ControlTree& controls_;
    SessionState& state_;
    Dialogs& dialogs_;
    BatchToolsPanel& batch_;
    Hooks hooks_;
    FileOpener open_;
    std::function<void(const std::string& entry)> aerodromeDone_;
};

} // namespace orb
