#pragma once
// The list panel's chart-binder report: "Modules" (Btn(3)) opens or closes the list panel Frame2
// and looks for the binder contents file "listing*.csv" (in the folder of the setting
// data/DossierClasseurs, else in the data folder; the alphabetically last name, so the highest
// cycle); "Classeurs Carto" (Btn(11)) writes Classeurs.html and one KML map per binder, and reads
// "Stop" while it runs (a click then stops it).
#include "aerodromeinfo/AerodromeDisplay.h"
#include "common/Clock.h"
#include "common/JobRunner.h"
#include "common/Settings.h"
#include "common/ui/JobSlot.h"
#include "session/JobSnapshot.h"
#include "session/SessionState.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <optional>

namespace orb {

class Dialogs;
class ControlTree;

class BinderReportPanel : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        // What the report reads, taken as it starts and held to its end.
        std::function<JobSnapshot()> snapshot;
        // The binders' KML maps (ExpClasseurKML), prepared as the report starts, from its snapshot
        // and the map options as they are then: each call writes the map of one binder from its
        // name and codes (one per line), saying nothing when `quiet` (after a close), and gives
        // the codes found.
        using BinderMap =
            std::function<std::vector<std::string>(const std::string& name, const std::string& codes, bool quiet)>;
        std::function<BinderMap(const JobSnapshot& snapshot)> binderMaps;
        std::function<bool(const std::filesystem::path&)> showPage; // the web panel
        std::function<LocalDateTime()> now;
    };

    BinderReportPanel(ControlTree& controls, SessionState& state, const Settings& settings, Dialogs& dialogs,
                      Hooks hooks, QObject* parent = nullptr);

    // Modules: Frame2 opened or closed; when opened, the binder file looked for.
    void Modules();
    // RapportClasseurs, or the stop request while it runs. Returns the page written; a binder file
    // that gives no binder (unreadable, read as nothing, empty) is named with its reason and
    // nothing is written.
    std::filesystem::path Btn11_Click();
    // The binder file found by the last look, none when there is none.
    const std::optional<std::filesystem::path>& binderFile() const { return file_; }

  private:
    void findBinderFile();

    ControlTree& controls_;
    SessionState& state_;
    const Settings& settings_;
    Dialogs& dialogs_;
    Hooks hooks_;
    JobSlot* slot_ = nullptr; // Btn(11), "Stop" while the report runs
    JobRunner runner_;
    std::optional<std::filesystem::path> file_;
};

} // namespace orb
