#pragma once
// A progress panel serves one long job at a time. The running job holds the panel's slot from its
// start to its end; a job started meanwhile is refused with "<running job> est déjà en cours." and
// the running one keeps its panel, its pause and its stop. The stop request lives here: taking the
// slot clears it, nothing else does, so a panel shown again never forgets a stop already asked.
// A close of the hosting window or of the program stops the job quietly: it writes what a stop
// writes and then opens, shows and says nothing (JobWindowGuard keeps the window until then).
#include "common/LongJob.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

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

      private:
        friend class JobSlot;
        explicit Hold(JobSlot* slot) : slot_(slot) {}
        QPointer<JobSlot> slot_;
    };

    // Holds the slot for `job`, the stop request cleared. When another job holds it, nothing
    // changes and the user is told "<running job> est déjà en cours." (unless the program is
    // closing, when nothing is said). While a window that hosts the panel is closing (after
    // "Quitter", or its close waits for a job), nothing starts and nothing is said.
    std::optional<Hold> take(const LongJob& job, Dialogs& dialogs);

    // True, after telling the user as take() does, when a job holds the slot: for the steps that
    // prepare a job and must not change what the running one reads.
    bool busy(Dialogs& dialogs) const;

    bool held() const { return job_ != nullptr; }
    const LongJob* job() const { return job_; }
    Runs runs() const { return runs_; }
    // The panel's stop: the running job ends at its next check. Nothing when the slot is free.
    void requestStop();
    // A close: the running job stops and stays quiet to its end. Nothing when the slot is free.
    void stopQuietly();
    bool stopAsked() const { return stopAsked_; }
    bool quiet() const { return quiet_; }

    // Every slot of the panels `window` hosts, itself included.
    static QList<JobSlot*> slotsOf(QObject* window);

  signals:
    // The running job returned; the slot is free.
    void freed();

  private:
    void release();
    // Some window among the slot's parents is closing (JobWindowGuard).
    bool windowClosing() const;

    std::function<void()> stopped_;
    Runs runs_;
    const LongJob* job_ = nullptr;
    bool stopAsked_ = false;
    bool quiet_ = false;
};

} // namespace orb
