#pragma once
// A progress panel serves one long job at a time, and a long job runs once in the whole program.
// The running job holds the panel's slot from its start to its end; a job started meanwhile on
// the panel, or the same job started from another window, is refused with "<job> est déjà en
// cours." and the running one keeps its panel, its pause and its stop. The stop request lives
// here: taking the slot clears it, nothing else does, so a panel shown again never forgets a stop
// already asked. A close of the hosting window or of the program stops the job quietly: it writes
// what a stop writes and then opens, shows and says nothing (JobWindowGuard keeps the window until
// then).
//
// The hold is the one way a job lets the window's events run (Hold::letEventsRun): there it also
// waits out its panel's pause and learns of a stop or a close. Nothing else in the program runs
// the window's events while a job is under way.
#include "common/LongJob.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QAbstractButton;

namespace orb {

class Dialogs;

class JobSlot : public QObject {
    Q_OBJECT
  public:
    // Where a running job lives: on the stack of the window's thread (a walk that lets events run,
    // or watches its worker threads), which the window must outlive; or on threads of its own that
    // end by themselves (transfers), which a window never waits for.
    enum class Runs { OnWindowThread, InBackground };

    // `stopped` is what the panel shows of a stop (its panel hidden, its caption restored); may be
    // empty. The slot is found among the children of the window that hosts the panel.
    explicit JobSlot(QObject* parent, std::function<void()> stopped = {}, Runs runs = Runs::OnWindowThread);
    ~JobSlot() override;

    // The running job's claim on the slot, given up when it is destroyed.
    class Hold {
      public:
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        ~Hold();
        // A stop was asked (the panel's stop, a close): the job ends at its next check.
        bool stopAsked() const;
        // The stop came from a close: from now on the job opens, shows and says nothing.
        bool quiet() const;
        // Lets the window's events run once (a click on the panel's stop, a repaint), then waits,
        // letting them run, while the panel's pause holds (unless `atPause` says go on: a walk that
        // waits out its pause at a step of its own); false once a stop or a close was asked.
        enum class AtPause { Wait, GoOn };
        bool letEventsRun(AtPause atPause = AtPause::Wait) const;
        // Waits as letEventsRun does while the panel's pause holds; at once when it does not.
        void waitWhilePaused() const;
        // Lets the window's events run for `milliseconds` on the steady clock (a moment for a
        // viewer to take a file), then as letEventsRun does; returns early on a stop or a close.
        bool letEventsRunFor(int milliseconds) const;
        // The job takes a second panel (the corridor's pictures under Frame9) for the same run,
        // its stop and pause cleared as take() clears them: refused as take() refuses, and given
        // back with the returned hold.
        [[nodiscard]] std::optional<Hold> alsoTake(JobSlot& panel, Dialogs& dialogs) const;

      private:
        friend class JobSlot;
        Hold(JobSlot* slot, bool panelOnly) : slot_(slot), panelOnly_(panelOnly) {}
        QPointer<JobSlot> slot_;
        bool panelOnly_ = false; // a second panel of a job held elsewhere
    };

    // Holds the slot for `job`, the stop request cleared and the pause button reading "Pause" (a
    // pause clicked while no job ran holds no job). When a job holds the slot, or `job` runs from
    // another panel or window, nothing changes and the user is told "<running job> est déjà en
    // cours.". While a window that hosts the panel is closing (after "Quitter", or its close waits
    // for a job), nothing starts and nothing is said. A refused start must do nothing.
    [[nodiscard]] std::optional<Hold> take(const LongJob& job, Dialogs& dialogs);

    // True, after telling the user as take() does, when a job holds the slot: for the steps that
    // prepare a job, and the commands that would change what the running one reads or writes.
    [[nodiscard]] bool busy(Dialogs& dialogs) const;

    // The panel's pause button: the job waits while it reads "Reprendre"; a stop, and the start of
    // the next job, put it back to "Pause". None by default.
    void setPauseButton(QAbstractButton* button);
    bool paused() const;

    bool held() const { return job_ != nullptr; }
    const LongJob* job() const { return job_; }
    Runs runs() const { return runs_; }
    // The panel's stop: the running job ends at its next check, also out of its pause. Nothing
    // when the slot is free.
    void requestStop();
    // A close: the running job stops and stays quiet to its end. Nothing when the slot is free.
    void stopQuietly();
    bool stopAsked() const { return stopAsked_; }
    bool quiet() const { return quiet_; }

    // Every slot of the panels `window` hosts, itself included.
    static QList<JobSlot*> slotsOf(QObject* window);
    // The job runs, from whichever panel.
    static bool running(const LongJob& job);

  signals:
    // The running job returned; the slot is free.
    void freed();

  private:
    // The slot taken for `job` (a second panel of a job held elsewhere when `panelOnly`): no stop
    // asked, no pause.
    Hold hold(const LongJob& job, bool panelOnly);
    void release(bool panelOnly);
    // Some window among the slot's parents is closing (JobWindowGuard).
    bool windowClosing() const;

    std::function<void()> stopped_;
    Runs runs_;
    const LongJob* job_ = nullptr;
    bool stopAsked_ = false;
    bool quiet_ = false;
    QPointer<QAbstractButton> pause_;
};

} // namespace orb
