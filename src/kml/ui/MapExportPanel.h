#pragma once
// The map-export panel Frame19 and the exports it runs: the layer file of the aerodrome list
// ("Créer le Fichier"), the layer batch and the fleet files of the panel Fraregrou(27), and the
// cycle KML of the list tools (OP(14)). Every run walks List1 in core through the one job runner
// of the list tools, from values computed per aerodrome (never by selecting it in the window),
// shows its progress and stops at once on Stop; a second start while a job runs is refused.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "aerodromeinfo/Minima.h"
#include "aerodromeinfo/StatusPanelView.h"
#include "common/JobRunner.h"
#include "common/ui/JobProgress.h"
#include "common/ui/JobSlot.h"
#include "common/Settings.h"
#include "fleetstatus/StatusFile.h"
#include "kml/MapLayers.h"
#include "programme/ProgrammeListing.h"
#include "session/JobSnapshot.h"
#include "session/SessionState.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>

namespace orb {

class Dialogs;
class KmlFileWriter;
class ControlTree;

class MapExportPanel : public QObject {
    Q_OBJECT
  public:
    // The programme lines of an aerodrome as the programme panel writes them (RES(0), RES(1)) and
    // its summary; no summary without a programme file.
    struct ProgrammeFacts {
        std::string destinations;
        std::string alternates;
        std::optional<ProgrammeSummary> summary;
    };
    struct Hooks {
        // What a run reads, taken as it starts and held to its end: the current cycle's files
        // and each aerodrome's display and fleet status computed from them.
        std::function<JobSnapshot()> snapshot;
        // The programme lines and summary of an aerodrome, from the files of `snapshot`.
        std::function<ProgrammeFacts(const JobSnapshot& snapshot, const std::string& code,
                                     const StatusPanelView& status)>
            programmeOf;
        // The minima of a cycle's approach category, or none.
        std::function<std::shared_ptr<const MinimaIndex>(const std::string& cycle, char category)> minima;
        // The list tools' runner, their slot (one job of theirs or of this panel at a time) and
        // their progress with the OP(3) pause and OP(4) stop.
        JobRunner* jobs = nullptr;
        JobSlot* listSlot = nullptr;
        std::function<JobProgress(const JobSlot::Hold&)> listProgress;
    };

    MapExportPanel(ControlTree& controls, SessionState& state, Settings& settings, Dialogs& dialogs,
                   KmlFileWriter& writer, Hooks hooks, QObject* parent = nullptr);

    // Btn(17) "Maps.Me" and Image11(1): the panel takes the place of FraInfo and List10.
    void MontreFrame19();
    // "Fermer": closes the panel unless an export runs.
    void Command38_Click();
    // "Stop": the running export stops at once.
    void Command39_Click();
    // Image11(0) "Créer le Fichier": the layer file of the chosen layer.
    JobResult ExpTerrainsGoogle();
    // Label2(14): one layer file per layer ticked in Check21.
    void layerBatch();
    // Label2(31) 'C' and Label2(36) 'D': the fleet files of the approach category.
    JobResult ExpFlotteGoogle(char category);
    // OP(14) "Avenza": the cycle KML, always opened once written.
    JobResult ExpKMLCycle();

    // The outside addresses from the settings (section "data"); a host that is not an http(s)
    // scheme and host is left out.
    kml::MapHosts hosts() const;

  private:
    // The checks every run makes first: the list tools' slot taken, a cycle code and an
    // acceptable prefix (Text11 normalised). Nullopt after a message.
    std::optional<JobSlot::Hold> start(const LongJob& job, bool withPrefix);
    // The file of one layer, from the files of `snapshot`.
    JobResult layerFile(int layer, const JobSnapshot& snapshot, const JobSlot::Hold& hold);
    void showRunning(const std::string& exportName);
    void endRunning();
    int selectedLayer() const;
    kml::MapFlavour flavour() const;
    kml::PictureHref pictureHref() const;
    // Runs `each` for every code of List1 that begins with the prefix, the window locked, with
    // progress and Stop.
    JobResult walkList(const JobSlot::Hold& hold, const std::function<void(const std::string& code)>& each);
    // The balloon's runway lines with the minima of the category.
    std::string runwayLines(const AerodromeDisplay& display, const StatusPanelView& status,
                            const std::shared_ptr<const MinimaIndex>& minima, char category) const;
    // Label2(18) and the window caption at index i of n.
    void showWalk(std::size_t i, std::size_t n);
    std::string prefix_;

    ControlTree& controls_;
    SessionState& state_;
    Settings& settings_;
    Dialogs& dialogs_;
    KmlFileWriter& writer_;
    Hooks hooks_;
    bool stop_ = false;
    bool running_ = false;
};

} // namespace orb
