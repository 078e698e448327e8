#include "common/ui/JobSlot.h"

#include "common/ui/JobWindowGuard.h"
#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <map>

namespace orb {
namespace {

const QString kPause = QStringLiteral("Pause");
const QString kResume = QStringLiteral("Reprendre");

// Each running job and the slot that holds it for the program: one hold per job.
std::map<const LongJob*, const JobSlot*>& runningJobs() {
    static std::map<const LongJob*, const JobSlot*> jobs;
    return jobs;
}

} // namespace

JobSlot::JobSlot(QObject* parent, std::function<void()> stopped, Runs runs)
    : QObject(parent), stopped_(std::move(stopped)), runs_(runs) {}

JobSlot::~JobSlot() {
    // A slot is never destroyed under its job (the window outlives it); should it be, the job is
    // free to run again rather than refused for ever.
    for (auto it = runningJobs().begin(); it != runningJobs().end();) {
        it = it->second == this ? runningJobs().erase(it) : std::next(it);
    }
}

JobSlot::Hold::Hold(Hold&& other) noexcept : slot_(other.slot_), panelOnly_(other.panelOnly_) { other.slot_ = nullptr; }

JobSlot::Hold& JobSlot::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        if (slot_) {
            slot_->release(panelOnly_);
        }
        slot_ = other.slot_;
        panelOnly_ = other.panelOnly_;
        other.slot_ = nullptr;
    }
    return *this;
}

JobSlot::Hold::~Hold() {
    if (slot_) {
        slot_->release(panelOnly_);
    }
}

bool JobSlot::Hold::stopAsked() const { return !slot_ || slot_->stopAsked_; }

bool JobSlot::Hold::quiet() const { return !slot_ || slot_->quiet_; }

bool JobSlot::Hold::letEventsRun(AtPause atPause) const {
    QCoreApplication::processEvents();
    if (atPause == AtPause::Wait) {
        waitWhilePaused();
    }
    return !stopAsked();
}

void JobSlot::Hold::waitWhilePaused() const {
    if (!slot_ || !slot_->paused() || slot_->stopAsked_) {
        return;
    }
    // The pause ends by a click, a stop or a close, each an event; the timer only bounds the wait
    // should the program be ending meanwhile.
    QTimer wake;
    wake.start(100);
    while (slot_ && slot_->paused() && !slot_->stopAsked_ && !QCoreApplication::closingDown()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

bool JobSlot::Hold::letEventsRunFor(int milliseconds) const {
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer wake;
    wake.start(std::clamp(milliseconds, 1, 50));
    while (elapsed.elapsed() < milliseconds && !stopAsked() && !QCoreApplication::closingDown()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return letEventsRun();
}

std::optional<JobSlot::Hold> JobSlot::Hold::alsoTake(JobSlot& panel, Dialogs& dialogs) const {
    if (!slot_ || !slot_->job_ || panel.windowClosing() || panel.busy(dialogs)) {
        return std::nullopt;
    }
    return panel.hold(*slot_->job_, true);
}

bool JobSlot::busy(Dialogs& dialogs) const {
    if (job_ && !quiet_) {
        dialogs.information(QStringLiteral("Orbelins"), QString::fromStdString(job_->busyMessage()));
    }
    return job_ != nullptr;
}

bool JobSlot::windowClosing() const {
    for (const QObject* object = this; object; object = object->parent()) {
        if (JobWindowGuard::closing(object)) {
            return true;
        }
    }
    return false;
}

std::optional<JobSlot::Hold> JobSlot::take(const LongJob& job, Dialogs& dialogs) {
    if (windowClosing() || busy(dialogs)) {
        return std::nullopt;
    }
    if (running(job)) {
        // The same job from another window (one whose close waits for it, say).
        dialogs.information(QStringLiteral("Orbelins"), QString::fromStdString(job.busyMessage()));
        return std::nullopt;
    }
    runningJobs()[&job] = this;
    return hold(job, false);
}

JobSlot::Hold JobSlot::hold(const LongJob& job, bool panelOnly) {
    job_ = &job;
    stopAsked_ = false;
    quiet_ = false;
    if (paused()) {
        pause_->setText(kPause); // a pause clicked while the panel served no job holds no job
    }
    return Hold(this, panelOnly);
}

bool JobSlot::running(const LongJob& job) { return runningJobs().contains(&job); }

void JobSlot::setPauseButton(QAbstractButton* button) { pause_ = button; }

bool JobSlot::paused() const { return pause_ && pause_->text() == kResume; }

void JobSlot::requestStop() {
    if (!job_) {
        return;
    }
    stopAsked_ = true;
    if (paused()) {
        pause_->setText(kPause); // the stop ends the pause too: the next job is not born paused
    }
    if (stopped_) {
        stopped_();
    }
}

void JobSlot::stopQuietly() {
    if (!job_) {
        return;
    }
    quiet_ = true;
    requestStop();
}

void JobSlot::release(bool panelOnly) {
    if (!panelOnly) {
        const auto found = runningJobs().find(job_);
        if (found != runningJobs().end() && found->second == this) {
            runningJobs().erase(found);
        }
    }
    job_ = nullptr;
    emit freed();
}

QList<JobSlot*> JobSlot::slotsOf(QObject* window) {
    QList<JobSlot*> found = window->findChildren<JobSlot*>();
    if (auto* self = qobject_cast<JobSlot*>(window)) {
        found.prepend(self);
    }
    return found;
}

} // namespace orb
