#include "common/ui/JobSlot.h"

#include "common/ui/JobWindowGuard.h"
#include "platform/Dialogs.h"

namespace orb {

JobSlot::JobSlot(QObject* parent, std::function<void()> stopped, Runs runs)
    : QObject(parent), stopped_(std::move(stopped)), runs_(runs) {}

JobSlot::~JobSlot() = default;

JobSlot::Hold::Hold(Hold&& other) noexcept : slot_(other.slot_) { other.slot_ = nullptr; }

JobSlot::Hold& JobSlot::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        if (slot_) {
            slot_->release();
        }
        slot_ = other.slot_;
        other.slot_ = nullptr;
    }
    return *this;
}

JobSlot::Hold::~Hold() {
    if (slot_) {
        slot_->release();
    }
}

bool JobSlot::Hold::stopAsked() const { return !slot_ || slot_->stopAsked_; }

bool JobSlot::Hold::quiet() const { return !slot_ || slot_->quiet_; }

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
    job_ = &job;
    stopAsked_ = false;
    quiet_ = false;
    return Hold(this);
}

void JobSlot::requestStop() {
    if (!job_) {
        return;
    }
    stopAsked_ = true;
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

void JobSlot::release() {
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
