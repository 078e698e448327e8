#pragma once
// The main window's two small animation timers: Timer1 hides the hover pictures again after a
// run of 46 ticks, Timer2 blinks the position marker of the world map.
#include "welcome/HiddenPictures.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace orb {

class AnimationTimers : public QObject {
    Q_OBJECT
  public:
    // The main window's Timer1 (200 ms) and Timer2 (500 ms); nullptr gives a timer of its own.
    AnimationTimers(QTimer* timer1, QTimer* timer2, QObject* parent = nullptr);

    // A picture the end of each Timer1 run hides: the chart's hover picture Image5(3), the
    // information panel's hidden pictures ImLumo(0..1).
    void addHoverPicture(QWidget* picture);
    // Enables Timer1; a run already going on keeps its count.
    void startHover();
    // One Timer1 tick: after the 46th of a run, the count goes back to 0, the timer stops and
    // every hover picture is hidden.
    void Timer1_Timer();
    int hoverCount() const { return hover_.count(); }

    // The world map's position marker Shape1; Timer2 toggles it. The world-map panel sets it
    // when it places the marker, and starts and stops Timer2 itself.
    void setMapMarker(QWidget* marker) { marker_ = marker; }
    // One Timer2 tick: the marker shows or hides; nothing without a marker.
    void Timer2_Timer();
    int blinkCount() const { return blinks_; }

    QTimer* Timer1() const { return timer1_; }
    QTimer* Timer2() const { return timer2_; }

  private:
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    HoverCountdown hover_;
    QList<QPointer<QWidget>> hoverPictures_;
    QPointer<QWidget> marker_;
    int blinks_ = 0;
};

} // namespace orb
