#pragma once
// The EGPWS/RAAS runway check from the window: the label Label2(41) checks the aerodrome shown
// (result in the panel Fraregrou(23), runway data labels and chart marked GREEN or RED), and the
// menu label Btn(83) runs the check over the aerodrome list into ResultatDeltaEGPWS<cycle>.txt,
// a second click stopping it.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "aerodromeinfo/EgpwsCheck.h"
#include "common/FileCache.h"
#include "common/JobRunner.h"
#include "common/ui/JobSlot.h"
#include "fleetstatus/StatusFile.h"
#include "platform/Dialogs.h"
#include "session/JobSnapshot.h"
#include "session/SessionState.h"

#include <QObject>
#include <QString>

#include <functional>

namespace orb {

class ControlTree;

class EgpwsPanel : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        std::function<const AerodromeDisplay&()> display;         // the aerodrome shown
        std::function<void(const AerodromeDisplay&)> redrawChart; // the chart of a marked copy
        std::function<JobSnapshot()> snapshot;                    // what the batch reads, at its start
    };
    EgpwsPanel(ControlTree& controls, const SessionState& state, Dialogs& dialogs, Hooks hooks,
               QObject* parent = nullptr);

    // Label2(41): the check of the aerodrome shown.
    void checkShownAerodrome();
    // Btn(83): starts the batch, or asks the running one to stop. False when the click only asked
    // to stop (the menu's common step does not follow).
    bool Btn83_Click();
    bool running() const { return slot_->held(); }
    // How the written report is handed to the desktop (tests replace it).
    void setFileOpener(std::function<void(const QString&)> opener) { openFile_ = std::move(opener); }

  private:
    // The list at `path` through the panel's cache; null when it gives no runway.
    const RaasRunways* raasAt(const std::filesystem::path& path);
    // The statuses at `path` through the panel's cache; null when they give no record.
    const StatusFileIndex* statusAt(const std::filesystem::path& path);

    ControlTree& controls_;
    const SessionState& state_;
    Dialogs& dialogs_;
    Hooks hooks_;
    std::function<void(const QString&)> openFile_;
    FileCache<RaasRunways> raasFile_;
    FileCache<StatusFileIndex> statusFile_;
    JobSlot* slot_ = nullptr; // Btn(83), "Stop" while the batch runs
    JobRunner runner_;
};

} // namespace orb
