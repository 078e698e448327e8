#pragma once
// The start-up of the main window and the loading of a cycle into it: the one-time steps of a
// run, the choice of the cycle, the aerodrome lists, the options shown, the aerodrome shown
// again; and the hand-over to the update tool when no aerodrome file can be used.
#include "aerodromes/AerodromeFile.h"
#include "common/Clock.h"
#include "common/Settings.h"
#include "cycles/CycleChoice.h"
#include "platform/Dialogs.h"
#include "session/SessionState.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <string>

class QMainWindow;

namespace orb {

class ControlTree;
class SplashWindow;

class StartupSequence : public QObject {
    Q_OBJECT
  public:
    // What the sequence asks of the window it starts.
    struct Hooks {
        std::function<const AerodromeIndex&()> aerodromes; // the current cycle's index
        std::function<void()> greet;                       // the greeting of the day
        std::function<void()> refreshStatusPanel;          // AffStatut of the aerodrome shown
        std::function<void()> loadCompanyLists;            // the studies and security lists
        std::function<void()> openRoleNotes;               // the role notes and the user's rights
        std::function<void()> showUpdateStatus;            // the update status line and caption
        std::function<void()> showCycleInUse;              // every caption that names the cycle in use
        std::function<void()> unpackScheduleArchive;       // SSIM.ZIP when SSIM.txt is missing
        // Starts the probe of the company FTP server; the answer comes later on this thread, or at
        // once, with whether it failed only for want of a password (none known, or refused).
        std::function<void(std::function<void(bool answered, bool wantsPassword)>)> probeCompanyNetwork;
    };

    StartupSequence(QMainWindow& window, ControlTree& controls, SessionState& state,
                    Settings& settings, Dialogs& dialogs, const Clock& clock, Hooks hooks,
                    QObject* parent = nullptr);

    // Form_Load: the one-time start-up, then the initialisation of the current cycle. False when
    // no aerodrome file can be used: the user has been told and the program must end.
    bool formLoad();

    // Initialisation: (re)loads a cycle, chosen as `run` says: from the calendar (with the
    // start-up's splash, zoom and hidden exclusions), by exchanging the current and the next cycle,
    // or the cycle in force kept with its switch, record cycle, FMS content file and, when the new
    // aerodrome list holds it, the aerodrome on screen. False when no aerodrome file can be used
    // (the user has been told; the program must end).
    bool initialise(CycleRun run);

    // The chart viewer is configured and present (VisionneuseInstallee).
    bool chartViewerInstalled() const { return chartViewerInstalled_; }
    // No aerodrome file could be used: the program ends without saving anything.
    bool dataUnusable() const { return dataUnusable_; }
    // No aerodrome file could be used and the hand-over waits for the network's answer: the
    // program runs its event loop until noDataLeft.
    bool handOverPending() const { return handOverPending_; }
    // The start-up's network probe has not answered yet (the window is in use meanwhile); what
    // depends on its answer waits for it.
    bool companyNetworkPending() const { return !networkApplied_; }
    // A probe of the start-up (or its second run once a password came) is under way.
    bool probeRunning() const { return probeRunning_; }
    // A password for the company server became known: when the start-up's probe failed only for
    // want of one, it runs again, and a late "yes" is applied as the start-up's answer (the update
    // status, the decoder's command, the programme window's refresh, the hand-over at the exit).
    void companyPasswordLearned();

  signals:
    // The data became unusable during a run (a cycle switch found no file), or at the start-up
    // once the hand-over that waited for the network's answer was done: the program ends.
    void noDataLeft();
    // The start-up probe answered and its answer is in `companyNetwork`, the steps that depend on
    // it done.
    void companyNetworkKnown();

  private:
    SplashWindow& spla();
    void probeAnswered(bool answered, bool wantsPassword);
    void probeAgain();
    void applyNetworkAnswer();
    // The hand-over without usable data: the update tool started on the company network, the
    // user told. True when done now; false when it waits for the network's answer.
    bool handOverWithoutData();
    void finishHandOver();
    // The splash drawn at once (no event of the window runs during the start-up's reading).
    void repaintSplash();
    // Form_Load, in the order it runs.
    void showCompanyCommands();
    void showStartupOptionalControls();
    void useRunwayLengthAlgorithm2016();
    void showDecoderCommands();
    void showCompanyOptions();
    // Initialisation, in the order it runs.
    void clearLists();
    // The cycles chosen, into the state, the cycle indicator's tooltip and the switch commands.
    void showCycleChoice(const CycleChoice& choice, bool swapped);
    void buildLists(const AerodromeIndex& index);
    void showOptions();
    void showLists();
    // The aerodrome shown once the lists are built: `onScreen` (the one shown before a run that
    // keeps the cycle) when the aerodrome list holds it, else the one the last exit saved.
    void restoreLastAerodrome(const std::string& onScreen);
    void showCycle();
    void loadPlacemarkIcons();
    void showSurfaceLegend();
    void showRunwayThresholdCaptions();
    void finishControls();
    template <typename T> T* find(const QString& name) const;

    QMainWindow& window_;
    ControlTree& controls_;
    SessionState& state_;
    Settings& settings_;
    Dialogs& dialogs_;
    const Clock& clock_;
    Hooks hooks_;
    QPointer<SplashWindow> splash_;
    bool chartViewerInstalled_ = false;
    bool dataUnusable_ = false;
    bool handOverPending_ = false;
    std::optional<bool> probeAnswer_;
    bool networkStepsDue_ = false; // the start-up reached the steps that need the answer
    bool networkApplied_ = false;
    bool probeWantsPassword_ = false; // the start-up's probe failed for want of a password
    bool probeRunning_ = false;
    bool probeAgainWanted_ = false; // a password came while a probe ran
};

} // namespace orb
