// The credit line's hidden pictures and the links of the information panel.
#include "welcome/ui/InfoCreditsWidget.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace orb {
namespace {

// The position is in the widget's own pixels, while the reveal zone is measured in twips, 15 to
// the pixel.
void moveMouse(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

TEST(InfoCreditsWidget, TheRevealZoneShowsTheHiddenPicturesInTurn) {
    InfoCreditsWidget credits("2.4.17", [](const std::string&) {});
    // Attached before the first move, so that a request made by a move outside the zone would be
    // counted too.
    QSignalSpy timerRequests(&credits, &InfoCreditsWidget::hoverTimerRequested);
    QLabel* line = credits.Label16(0);

    // Pixels 123 and 180 are 1845 and 2700 twips, pixel 12 down is 180 twips: outside.
    for (QPoint outside : {QPoint(123, 0), QPoint(180, 0), QPoint(150, 12)}) {
        moveMouse(line, outside);
    }
    moveMouse(credits.Label16(1), QPoint(150, 0)); // another label
    EXPECT_TRUE(credits.ImLumo(0)->isHidden());
    EXPECT_TRUE(credits.ImLumo(1)->isHidden());
    EXPECT_EQ(timerRequests.count(), 0);

    // The innermost pixels of the zone: 124 is 1860 twips and 179 is 2685, strictly between 1845
    // and 2700, and 11 down is 165, under 180. The first reveal shows picture 1, the second
    // picture 0, and each one asks for the hover timer.
    moveMouse(line, QPoint(124, 0));
    EXPECT_FALSE(credits.ImLumo(1)->isHidden());
    EXPECT_TRUE(credits.ImLumo(0)->isHidden());
    moveMouse(line, QPoint(179, 11));
    EXPECT_FALSE(credits.ImLumo(0)->isHidden());
    EXPECT_EQ(timerRequests.count(), 2);

    credits.hideHiddenPictures();
    EXPECT_TRUE(credits.ImLumo(0)->isHidden());
    EXPECT_TRUE(credits.ImLumo(1)->isHidden());
    // The handler takes the label's index and then twips, not pixels: 2000 is inside the zone.
    // After two reveals the turn is back at picture 1.
    credits.Label16_MouseMove(0, 2000, 0); // the next reveal shows the second picture again
    EXPECT_FALSE(credits.ImLumo(1)->isHidden());
}

TEST(InfoCreditsWidget, LinksOpenTheContactPageWithTheVersionAndTheHomePage) {
    std::vector<std::string> opened;
    // The opener only records the address, so no browser starts. It holds a reference to the list,
    // which must therefore be declared first and outlive the widget.
    InfoCreditsWidget credits("2.4.17", [&opened](const std::string& address) { opened.push_back(address); });
    EXPECT_EQ(credits.Label19()->text(), "Orbelins V 2.4.17");
    EXPECT_EQ(credits.Label16(1)->text(), "Contacter l'auteur");
    EXPECT_EQ(credits.Label16(2)->text(), "Site Internet");
    credits.show();
    QTest::mouseClick(credits.Label16(1), Qt::LeftButton);
    QTest::mouseClick(credits.Label16(2), Qt::LeftButton);
    // The credit line itself is a link too and leads to the home page, like label 2.
    QTest::mouseClick(credits.Label16(0), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], makerContactPage("2.4.17"));
    EXPECT_NE(opened[0].find("sub=Orbelin%20V2.4.17"), std::string::npos);
    EXPECT_EQ(opened[1], makerHomePage());
    EXPECT_EQ(opened[2], makerHomePage());
}

} // namespace
} // namespace orb
