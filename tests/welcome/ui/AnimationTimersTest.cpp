// Timer1 hides the hover pictures after its run; Timer2 blinks the world map's marker.
#include "welcome/ui/AnimationTimers.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(AnimationTimers, HoverRunHidesEveryPictureAndStopsTimer1) {
    QTimer timer1, timer2;
    AnimationTimers timers(&timer1, &timer2);
    QWidget panel;
    auto* hover = new QLabel(&panel);
    auto* hiddenPicture = new QLabel(&panel);
    timers.addHoverPicture(hover);
    timers.addHoverPicture(hiddenPicture);
    {
        QLabel gone; // a picture destroyed before the run ends is skipped
        timers.addHoverPicture(&gone);
    }

    hover->show();
    timers.startHover();
    EXPECT_TRUE(timer1.isActive());
    for (int tick = 0; tick < 30; ++tick) {
        timers.Timer1_Timer();
    }
    hiddenPicture->show();
    timers.startHover(); // a second start does not reset the count
    EXPECT_EQ(timers.hoverCount(), 30);
    for (int tick = 0; tick < 15; ++tick) {
        timers.Timer1_Timer();
    }
    EXPECT_FALSE(hover->isHidden());
    timers.Timer1_Timer();
    EXPECT_TRUE(hover->isHidden());
    EXPECT_TRUE(hiddenPicture->isHidden());
    EXPECT_FALSE(timer1.isActive());
    EXPECT_EQ(timers.hoverCount(), 0);
}

TEST(AnimationTimers, Timer2TogglesTheMarkerAndSkipsAMissingOne) {
    AnimationTimers timers(nullptr, nullptr);
    EXPECT_EQ(timers.Timer1()->interval(), 200);
    EXPECT_EQ(timers.Timer2()->interval(), 500);
    timers.Timer2_Timer(); // no world map yet: nothing happens
    QWidget map;
    auto* marker = new QWidget(&map);
    timers.setMapMarker(marker);
    const bool first = marker->isHidden();
    timers.Timer2_Timer();
    EXPECT_NE(marker->isHidden(), first);
    timers.Timer2_Timer();
    EXPECT_EQ(marker->isHidden(), first);
    EXPECT_EQ(timers.blinkCount(), 3);
}

} // namespace
} // namespace orb
