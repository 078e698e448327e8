#pragma once
// The list tool "Tableau QMT" (OP(13)): asks the category, the limits and the step, then writes
// the nearest aerodrome of every grid node to TableauQMT.csv and, when asked, the nodes far from
// any of them to "<tag>.kml", with Label29's progress and OP(4)'s stop.
#include "common/JobRunner.h"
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
    // `pauseAndStop` is the list tools' sink: its pause and stop commands reach the walk.
    NearestGridTool(ControlTree& controls, SessionState& state, Dialogs& dialogs, CorridorHooks hooks,
                    ProgressSink& pauseAndStop, QObject* parent = nullptr);

    // GrilleTerrainsProches. Returns when the files are written, the user cancelled, or stopped.
    void GrilleTerrainsProches();
    bool running() const { return running_; }

private:
    std::optional<double> askNumber(const QString& prompt, const QString& defaultText);
    // Two limits asked in turn, both again until the second is below the first; nullopt on Cancel.
    std::optional<std::pair<double, double>> askLimits(const QString& highPrompt, const QString& highDefault,
                                                       const QString& lowPrompt, const QString& lowDefault);
    bool writeFile(const std::string& name, const std::string& bytes);

    ControlTree& controls_;
    SessionState& state_;
    Dialogs& dialogs_;
    CorridorHooks hooks_;
    ProgressSink& pauseAndStop_;
    bool running_ = false;
};

} // namespace orb
