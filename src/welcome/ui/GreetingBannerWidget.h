#pragma once
// The greeting banner of the start-up: a greeting box and six decoration strips laid over the
// main window, shown for a few seconds by the 50 ms banner timer when the day has a greeting.
#include "common/Clock.h"
#include "welcome/BannerTicks.h"
#include "welcome/Greetings.h"

#include <QLabel>
#include <QMap>
#include <QTimer>
#include <QWidget>

namespace orb {

// The widget covers its parent (it follows the parent's size) and lets the mouse through
// everywhere but over the strips shown. Strips Picture1(1..7) are placed in twips as the main
// window's form placed them; Picture1(5), the greeting box, holds the labels LabCLAFETe(0..1).
class GreetingBannerWidget : public QWidget {
    Q_OBJECT
  public:
    // `timer4` is the main window's 50 ms banner timer; nullptr gives the banner a timer of its
    // own.
    explicit GreetingBannerWidget(QTimer* timer4 = nullptr, QWidget* parent = nullptr);

    // The greeting of the day at `now`. When one applies: both labels take its text, the strips
    // take their places (still hidden) and the timer starts. Runs once per widget; a second call
    // does nothing. True when a greeting started the banner.
    bool MessageDuJour(LocalDateTime now);

    // One tick of the banner timer.
    void Timer4_Timer();
    // A mouse move over any strip (or over the information panel's box Picture1(0)): the next
    // tick hides every strip and stops the timer, so a banner not yet shown never shows.
    void Picture1_MouseMove();

    QLabel* Picture1(int i) const { return strips_.value(i); }
    QLabel* LabCLAFETe(int i) const { return i == 0 ? label0_ : i == 1 ? label1_ : nullptr; }
    QTimer* Timer4() const { return timer4_; }
    int count() const { return ticks_.count(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void updateMask();

    QTimer* timer4_ = nullptr;
    QMap<int, QLabel*> strips_;
    QLabel* label0_ = nullptr;
    QLabel* label1_ = nullptr;
    BannerTicks ticks_;
    bool greeted_ = false;
};

} // namespace orb
