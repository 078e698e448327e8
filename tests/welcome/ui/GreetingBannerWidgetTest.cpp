// The greeting banner driven tick by tick: shown from the 47th tick, gone at the 127th, stopped
// by a mouse move, shown at once at Christmas.
#include "welcome/ui/GreetingBannerWidget.h"
#include "common/Twips.h"
#include "platform/Colors.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace orb {
namespace {

const LocalDateTime kFridayEvening = makeLocalDateTime(2026, 3, 6, 17, 10);

// Uses isHidden(), the strip's own flag, because the test windows are never shown and isVisible()
// would be false for every strip. Strips are numbered from 1 here; index 0 belongs to the
// information panel.
bool allStrips(const GreetingBannerWidget& banner, bool hidden) {
    for (int i = 1; i <= 7; ++i) {
        if (banner.Picture1(i)->isHidden() != hidden) {
            return false;
        }
    }
    return true;
}

// Calls the timer's handler directly. No event loop runs in these tests, so a started timer adds
// no ticks of its own and the counts below are exact.
void ticks(GreetingBannerWidget& banner, int count) {
    for (int i = 0; i < count; ++i) {
        banner.Timer4_Timer();
    }
}

void moveMouseOver(QWidget* widget) {
    // No button is held, and Qt passes such moves on only to widgets with mouse tracking, so a
    // strip must have it on for this to reach its handler.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

TEST(GreetingBannerWidget, FridayEveningBannerRunsOnceAndStopsItself) {
    QWidget window;
    window.resize(1300, 900);
    QTimer timer4;
    timer4.setInterval(50);
    GreetingBannerWidget banner(&timer4, &window);

    ASSERT_TRUE(banner.MessageDuJour(kFridayEvening));
    EXPECT_EQ(banner.LabCLAFETe(0)->text(), "C'est vendredi, bon weekend !");
    EXPECT_EQ(banner.LabCLAFETe(1)->text(), banner.LabCLAFETe(0)->text());
    EXPECT_TRUE(timer4.isActive());
    EXPECT_EQ(banner.Picture1(1)->x(), 0);
    EXPECT_EQ(banner.Picture1(3)->x(), twipsToPixels(14280));
    for (int i : {5, 6, 7}) {
        EXPECT_EQ(banner.Picture1(i)->y(), 0) << i;
    }
    EXPECT_TRUE(allStrips(banner, true));
    EXPECT_FALSE(banner.MessageDuJour(kFridayEvening)) << "the banner runs once";

    // 46 ticks stay inside the delay; the next one, the 47th, brings all seven strips up together.
    ticks(banner, 46);
    EXPECT_TRUE(allStrips(banner, true));
    ticks(banner, 1);
    EXPECT_TRUE(allStrips(banner, false));
    EXPECT_FALSE(banner.isHidden());
    // The 51st tick since the start, as n counts from 0. Only label 1 takes the changing colour;
    // label 0, with the same text, keeps its fixed one.
    ticks(banner, 4); // n = 50: (50 - 45) / 4 = 1.25, colour 1
    EXPECT_EQ(banner.LabCLAFETe(1)->palette().color(QPalette::WindowText),
              fromWindowsColor(kBannerColours[1]));
    EXPECT_EQ(banner.LabCLAFETe(0)->palette().color(QPalette::WindowText), fromWindowsColor(0x800000));

    // 47 + 4 = 51 ticks are done, so 75 more reach the 126th, the last with the strips still up.
    // One further tick hides them and stops the timer.
    ticks(banner, 126 - 51);
    EXPECT_TRUE(timer4.isActive());
    EXPECT_FALSE(banner.Picture1(7)->isHidden());
    ticks(banner, 1);
    EXPECT_TRUE(allStrips(banner, true));
    EXPECT_FALSE(timer4.isActive());
    EXPECT_TRUE(banner.isHidden());
}

TEST(GreetingBannerWidget, AMouseMoveOverAStripEndsTheBannerAtTheNextTick) {
    QWidget window;
    window.resize(1300, 900);
    // With no timer passed in, the banner must supply its own: Timer4() is dereferenced below.
    GreetingBannerWidget shown(nullptr, &window);
    ASSERT_TRUE(shown.MessageDuJour(kFridayEvening));
    // Tick 60 lies well between 47 and 127, so strips that vanish at tick 61 can only have been
    // ended by the mouse move.
    ticks(shown, 60);
    ASSERT_TRUE(allStrips(shown, false));
    moveMouseOver(shown.Picture1(3));
    ticks(shown, 1);
    EXPECT_TRUE(allStrips(shown, true));
    EXPECT_FALSE(shown.Timer4()->isActive());

    // Before it shows: it never does.
    GreetingBannerWidget early(nullptr, &window);
    ASSERT_TRUE(early.MessageDuJour(kFridayEvening));
    ticks(early, 10);
    // At tick 11 the strips would be hidden anyway; the stopped timer is what proves that the
    // banner was cancelled and not merely still waiting.
    early.Picture1_MouseMove(); // from the information panel's box Picture1(0)
    ticks(early, 1);
    EXPECT_TRUE(allStrips(early, true));
    EXPECT_FALSE(early.Timer4()->isActive());
}

TEST(GreetingBannerWidget, ChristmasShowsAtTheFirstTickAndOrdinaryDaysNever) {
    QWidget window;
    GreetingBannerWidget christmas(nullptr, &window);
    // 22 December is greeted and 21 December, a Monday at the same hour, is not: the two dates fix
    // the first day of the Christmas greeting.
    ASSERT_TRUE(christmas.MessageDuJour(makeLocalDateTime(2026, 12, 22, 10, 5)));
    EXPECT_EQ(christmas.LabCLAFETe(0)->text(), "Joyeuses fêtes !");
    ticks(christmas, 1);
    EXPECT_TRUE(allStrips(christmas, false));
    for (int i = 1; i <= 7; ++i) { // each strip shown with its picture, as large as the strip
        const QLabel* strip = christmas.Picture1(i);
        EXPECT_FALSE(strip->pixmap().isNull()) << i;
        EXPECT_EQ(strip->pixmap().size(), strip->size()) << i;
    }

    GreetingBannerWidget ordinary(nullptr, &window);
    EXPECT_FALSE(ordinary.MessageDuJour(makeLocalDateTime(2026, 12, 21, 10, 5)));
    EXPECT_FALSE(ordinary.Timer4()->isActive());
    // A refused day leaves the timer stopped, so no tick will come to hide anything: strips and
    // banner must already be hidden.
    EXPECT_TRUE(allStrips(ordinary, true));
    EXPECT_TRUE(ordinary.isHidden());
}

} // namespace
} // namespace orb
