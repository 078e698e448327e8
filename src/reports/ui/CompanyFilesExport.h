#pragma once
// "Fichiers e-RM Lido" (Btn(48)) and its stop label Btn(49): the lists switched from the company
// aerodromes to every aerodrome, then for the next cycle the fleet overlay airport_overlay.xml in
// coinfo_<cycle>_zq.zip, then, unless the user cancels, the company-info file company_info.xml in
// XML<cycle>.Zip, with (on Yes) the blocks of the aerodromes of the cycle's world list that the
// status file does not hold, computed from their displays on a job that Btn(49) stops; and "eWAS"
// (Btn(54)), the status table for the weather-briefing tool.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "common/JobRunner.h"
#include "common/ui/DataFileOutput.h"
#include "common/ui/JobSlot.h"
#include "session/JobSnapshot.h"
#include "session/SessionState.h"

#include <QObject>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>

namespace orb {

class Dialogs;
class ControlTree;

class CompanyFilesExport : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        std::function<bool()> forceNextCycle; // ForceCYCFUTUR; the current cycle is the next one after it
        std::function<void()> showWorldLists; // Label1_Click from the company lists: every aerodrome listed
        // What the command reads, taken once the next cycle is in use and held to its end: the
        // aerodromes' displays as the window shows them and their minima (ChercheMinima).
        std::function<JobSnapshot()> snapshot;
        std::function<const AerodromeIndex&()> aerodromes; // the current cycle's file (eWAS)
    };

    CompanyFilesExport(ControlTree& controls, SessionState& state, Dialogs& dialogs, Hooks hooks,
                       QObject* parent = nullptr);

    // The command. Returns the archives written (none when the status file is missing, after a
    // message); the user is told what was written.
    std::vector<std::filesystem::path> Btn48_Click();
    // Btn(49): the stop request of a running command.
    void stop();
    bool running() const { return slot_->held(); }
    // ExporteEWAS: the table written and opened; false (after a message) when it is not.
    bool Btn54_Click();
    // What opens a written table (default: the desktop's program).
    void setOpener(FileOpener open) { open_ = std::move(open); }

  private:
    // Writes `file` and an archive holding it alone; false (problem noted) on failure.
    bool writeWithArchive(const std::string& fileName, const std::string& bytes, const std::string& archiveName);
    std::string outsideManexBlocks(const std::set<std::string>& manex, const JobSnapshot& snapshot,
                                   const JobSlot::Hold& hold);

    ControlTree& controls_;
    SessionState& state_;
    Dialogs& dialogs_;
    Hooks hooks_;
    JobSlot* slot_ = nullptr; // the stop label Btn(49)
    JobRunner runner_;
    QStringList written_;
    QStringList problems_;
    FileOpener open_ = desktopFileOpener(state_);
};

} // namespace orb
