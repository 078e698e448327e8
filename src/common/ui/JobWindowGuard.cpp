/*
 * Filters the window's events so that a close waits for jobs on its thread. A close passes the
 * question, marks the window closing and stops its slots quietly; if a job still holds one, the
 * event is swallowed. Each slot's freed signal then leads to jobReturned, which closes the window
 * again through the same filter.
 */
#include "common/ui/JobWindowGuard.h"

#include "common/ui/JobSlot.h"

#include <QCloseEvent>
#include <QTimer>
#include <QWidget>

namespace orb {

JobWindowGuard::JobWindowGuard(QWidget* window, std::function<void()> firstClose, bool hideWhilePutOff)
    : QObject(window), window_(window), firstClose_(std::move(firstClose)), hideWhilePutOff_(hideWhilePutOff) {
    window->installEventFilter(this);
}

bool JobWindowGuard::jobsRunning() const {
    if (!window_) {
        return false;
    }
    for (const JobSlot* slot : JobSlot::slotsOf(window_)) {
        if (slot->held() && slot->runs() == JobSlot::Runs::OnWindowThread) {
            return true;
        }
    }
    return false;
}

bool JobWindowGuard::closing(const QObject* window) {
    const auto* guard = window ? window->findChild<JobWindowGuard*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return guard && guard->closing();
}

bool JobWindowGuard::mayClose(QWidget* window) {
    auto* guard = window ? window->findChild<JobWindowGuard*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return !guard || guard->closing_ || !guard->mayClose_ || guard->mayClose_(CloseBy::ProgramEnd);
}

bool JobWindowGuard::eventFilter(QObject* watched, QEvent* event) {
    // A window shown while its close is put off stays closing, so its slots still refuse jobs.
    if (watched == window_ && event->type() == QEvent::Show && !putOff_) {
        closing_ = false; // closed and shown again: the window serves jobs again
    }
    if (watched != window_ || event->type() != QEvent::Close) {
        return QObject::eventFilter(watched, event);
    }
    if (!closing_ && mayClose_ && !mayClose_(CloseBy::Window)) {
        event->ignore();
        return true;
    }
    closing_ = true;
    // Never reset, unlike closing_: a window shown again and closed again does not rerun
    // firstClose_.
    if (!closeAsked_) {
        closeAsked_ = true;
        if (firstClose_) {
            firstClose_();
        }
    }
    for (JobSlot* slot : JobSlot::slotsOf(window_)) {
        slot->stopQuietly();
    }
    if (!jobsRunning()) {
        putOff_ = false;
        return QObject::eventFilter(watched, event); // the close goes on as usual
    }
    event->ignore();
    putOff_ = true;
    for (JobSlot* slot : JobSlot::slotsOf(window_)) {
        // The user may ask to close again while waiting; the unique connection keeps one call per
        // freed slot.
        connect(slot, &JobSlot::freed, this, &JobWindowGuard::jobReturned, Qt::UniqueConnection);
    }
    if (hideWhilePutOff_) {
        window_->hide();
    }
    return true;
}

void JobWindowGuard::jobReturned() {
    // With two jobs held, the first freed signal returns here and the second goes on to close.
    if (!putOff_ || jobsRunning()) {
        return;
    }
    putOff_ = false;
    // After the job's own last steps, from the window's event loop.
    QTimer::singleShot(0, window_, [window = window_] {
        if (window) {
            window->close();
        }
    });
}

} // namespace orb
