#pragma once
// The corridor panel FraCouloir: the panel rules (fleet boxes, ETOPS criteria, track), "Calcul"
// (the corridor, the flight-plan corridor or the route tube, run with progress and STOP), the
// result lists and their click, the KML file, the thumbnails and the HTML report "Dossier".
#include "common/Clock.h"
#include "common/JobRunner.h"
#include "common/Settings.h"
#include "common/ui/JobSlot.h"
#include "common/ui/WindowLock.h"
#include "corridor/CorridorPanelRules.h"
#include "corridor/CorridorTypes.h"
#include "corridor/ui/CircleCommands.h"
#include "platform/PictureFiles.h"
#include "reports/ui/WalkKit.h"
#include "session/SessionState.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace orb {

class BatchProgress;
class Dialogs;
class KmlFileWriter;
class ControlTree;
class WebPanel;

class CorridorPanel : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // What a run reads, taken as it starts and held to its end (a cycle switch or a reload
        // while it lets events run changes nothing of it): the current cycle's files, and each
        // aerodrome's display and thumbnail drawn as the corridor shows them.
        std::function<WalkKit()> snapshot;
        std::function<const std::string&()> pointList;       // ListeSketches, built when empty
        std::function<QString(int)> iconPath;                // PT(i)'s icon file
        std::function<void(const QString&)> showAerodrome;   // List1 selects and shows the code
        std::function<void()> openFlightPlanPanel;           // "OFP Lido"
        // The legend, saved as a JPEG file, and why it was not.
        std::function<PictureSaveResult(const std::filesystem::path& file)> saveLegend;
        std::function<LocalDateTime()> now; // the date line of the pictures' log
        // The route tube hands its aerodromes and document name to the influence-circle writer,
        // with its files and the circles' style as it started: the variant "Polygones" chooses
        // (circleVariant) and icon 4 of the row; `quiet` after a close.
        std::function<CircleVariant()> circleVariant;
        std::function<void(const std::vector<std::string>& codes, const std::string& name, const JobSnapshot& snapshot,
                           const CircleStyle& style, bool quiet)>
            influenceCircles;
    };

    // `pictures` is the window's batch panel Frame9, whose STOP and Pause the pictures obey.
    CorridorPanel(ControlTree& controls, SessionState& state, const Settings& settings, Dialogs& dialogs,
                  KmlFileWriter& kmlWriter, WebPanel* web, BatchProgress& pictures, Hooks hooks,
                  QObject* parent = nullptr);

    // "Calcul": the analysis of the track chosen; refused with a message while one runs, and, with
    // "Dossier", while another walk holds Frame9.
    void Calcul();
    // A mouse release over fleet box `index`, after its own toggle.
    void cbfms_MouseUp(int index);
    // The width rule of "Critères ETOPS".
    void Check18_Click();
    // The track chosen: the angle choice for the deviations only.
    void Option5_Click(int index);
    // A click in either result list shows the aerodrome of the line chosen in List24(0).
    void List24_Click(int index);
    // STOP (Btn(30)) and "Quitter": a running walk ends at its next point, and its pictures, even
    // paused, after those under way. After "Quitter" nothing more is shown or opened.
    void stop();

    bool running() const { return running_; }
    const CorridorResult& lastResult() const { return last_; }
    // The report written by the last run with "Dossier"; empty when none.
    const std::filesystem::path& lastReport() const { return lastReport_; }
    // Worker threads of the thumbnails' walk; 0 (the default) for one per core.
    void setThreads(unsigned threads) { threads_ = threads; }
    // How many of the last run's listed aerodromes had their picture begun (see JobRunner::started).
    std::size_t picturesStarted() const { return picturesRun_.started(); }

private:
    void tell(const std::string& text);
    CorridorOptions readOptions() const;
    void applyPanelState(const CorridorPanelState& panel);
    CorridorPanelState panelState() const;
    void showResult(const CorridorResult& result, const CorridorOptions& options);
    // A refused run leaves the panel as every run leaves it before its checks: the codes as
    // checked, List24, List25(0) and Text7 emptied, Label27 "0 Terrain listé.", Label21(6) in black.
    void showRefusal(const CorridorResult& result);
    void paintProgress(const CorridorResult& result);
    // `pictures` is the hold on Frame9 when "Dossier" was ticked at the start; `quiet` after a close.
    void finishFiles(const CorridorResult& result, const CorridorOptions& options, const WalkKit& kit,
                     const CircleStyle& circles, const JobSlot::Hold* pictures, bool quiet);
    // SketchesCouloir: the legend and one thumbnail per listed aerodrome in the folder Couloir,
    // with Frame9's Pause and STOP; a thumbnail older than the cycle's files is drawn again. The
    // thumbnails are drawn and written on worker threads; a stop leaves only whole files. The
    // progress is in the window caption and Label37; the drawings' log lines go to List22 in list
    // order after the walk, and pictures not written are told in one message. Without
    // `folderReady` (the folder refused, which the caller says) no picture is written.
    void makeThumbnails(const CorridorResult& result, const WalkKit& kit, const JobSlot::Hold& hold,
                        bool folderReady);
    void setRunning(bool running);

    ControlTree& controls_;
    SessionState& state_;
    const Settings& settings_;
    Dialogs& dialogs_;
    KmlFileWriter& kmlWriter_;
    WebPanel* web_;
    Hooks hooks_;
    BatchProgress& pictures_;
    JobSlot* slot_ = nullptr; // Btn(30) STOP and the progress Label36
    JobRunner picturesRun_;
    bool running_ = false;
    std::optional<WindowLock> lock_; // while it runs
    unsigned threads_ = 0;
    CorridorResult last_;
    std::filesystem::path lastReport_;
};

} // namespace orb
