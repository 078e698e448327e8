/*
 * Runs two timers, each handed in by the caller or made here. One counts a hover run and hides the
 * registered pictures at its end; the other toggles the map marker.
 */
#include "welcome/ui/AnimationTimers.h"

namespace orb {
namespace {

QTimer* timerOrOwn(QTimer* timer, QObject* owner, const char* name, int intervalMs) {
    // A timer handed in keeps its own interval and owner.
    if (timer) {
        return timer;
    }
    auto* own = new QTimer(owner);
    own->setObjectName(QString::fromLatin1(name));
    own->setInterval(intervalMs);
    return own;
}

} // namespace

AnimationTimers::AnimationTimers(QTimer* timer1, QTimer* timer2, QObject* parent)
    : QObject(parent), timer1_(timerOrOwn(timer1, this, "Timer1", 200)),
      timer2_(timerOrOwn(timer2, this, "Timer2", 500)) {
    connect(timer1_, &QTimer::timeout, this, &AnimationTimers::Timer1_Timer);
    connect(timer2_, &QTimer::timeout, this, &AnimationTimers::Timer2_Timer);
}

void AnimationTimers::addHoverPicture(QWidget* picture) {
    if (picture) {
        hoverPictures_.append(picture);
    }
}

void AnimationTimers::startHover() {
    // Starting an active QTimer would restart its current interval, so repeated hovering could
    // delay the tick.
    if (!timer1_->isActive()) {
        timer1_->start();
    }
}

void AnimationTimers::Timer1_Timer() {
    if (!hover_.tick()) {
        return;
    }
    timer1_->stop();
    for (const QPointer<QWidget>& picture : hoverPictures_) {
        // The QPointer is null once its widget has been destroyed.
        if (picture) {
            picture->hide();
        }
    }
}

void AnimationTimers::Timer2_Timer() {
    ++blinks_;
    if (marker_) {
        marker_->setVisible(marker_->isHidden());
    }
}

} // namespace orb
