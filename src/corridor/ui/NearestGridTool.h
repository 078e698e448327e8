#pragma once
// The list tool "Tableau QMT" (OP(13)): asks the category, the limits and the step, then writes
// the nearest aerodrome of every grid node to TableauQMT.csv and, when asked, the nodes far from
// any of them to "<tag>.kml", with Label29's progress and OP(4)'s stop.
#include "common/JobRunner.h"
#include "common/ui/JobProgress.h"
#include "common/ui/JobSlot.h"
#include "corridor/ui/CorridorHooks.h"
#include "session/SessionState.h"

#include <QObject>
#include <QString>

#include <optional>
#include <utility>

namespace orb {

class Dialogs;
class ControlTree;

class NearestGridTool : public QObject {
    Q_OBJECT
public:
    // The walk runs on the list tools' panel: it holds `listSlot` from the first question to its
    // end, and `listProgress` gives it the panel's pause and stop commands.
    NearestGridTool(ControlTree& controls, SessionState& state, Dialogs& dialogs, CorridorHooks hooks,
                    JobSlot& listSlot, std::function<JobProgress(const JobSlot::Hold&)> listProgress,
                    QObject* parent = nullptr);

    // GrilleTerrainsProches. Returns when the files are written, the user cancelled, or stopped.
    void GrilleTerrainsProches();

private:
    std::optional<double> askNumber(const QString& prompt, const QString& defaultText);
    // Two limits asked in turn, both again until the second is below the first; nullopt on Cancel.
    std::optional<std::pair<double, double>> askLimits(const QString& highPrompt, const QString& highDefault,
                                                       const QString& lowPrompt, const QString& lowDefault);
    // Writes a file of the data folder whole; a failure is said unless `quiet` (after a close).
    bool writeFile(const std::string& name, const std::string& bytes, bool quiet = false);

    ControlTree& controls_;
    SessionState& state_;
    Dialogs& dialogs_;
    CorridorHooks hooks_;
    JobSlot& listSlot_;
    std::function<JobProgress(const JobSlot::Hold&)> listProgress_;
};

} // namespace orb
