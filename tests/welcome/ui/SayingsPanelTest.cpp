// The waiting frame's sayings driven through its button and label.
#include "welcome/ui/SayingsPanel.h"
#include "platform/Colors.h"

#include <QTest>
#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(SayingsPanel, ButtonDrawsOneLinersThenSaysGoodbyeAndADoubleClickGrantsMore) {
    QWidget frame;
    auto* TexQZ = new QPlainTextEdit(&frame);
    auto* Label17 = new QLabel(&frame);
    auto* Command24 = new QPushButton(&frame);
    auto* Label16 = new QLabel(QStringLiteral("----"), &frame);
    const FixedClock leapDay(makeLocalDateTime(2028, 2, 29, 14, 0));
    // The panel works on widgets it is given and does not create them. Declared after the frame
    // and the clock, it is destroyed before them.
    SayingsPanel sayings(TexQZ, Label17, Command24, Label16, leapDay, 99);
    frame.show();

    sayings.showProverbOfTheDay();
    EXPECT_EQ(Label17->text().toStdString(), DictonDuJour(29, 2));
    EXPECT_EQ(Command24->text().toStdString(), kOneLinerButtonCaption);

    for (int click = 1; click <= 5; ++click) {
        QTest::mouseClick(Command24, Qt::LeftButton);
        // Each click adds exactly one line break, so the number of breaks counts the one-liners
        // drawn.
        EXPECT_EQ(TexQZ->toPlainText().count(QLatin1Char('\n')), click);
        EXPECT_EQ(Label17->palette().color(QPalette::WindowText), fromWindowsColor(kOneLinerColour));
    }
    // The sixth click draws nothing: it puts the day's proverb back in its own colour and disables
    // the button until the double click below.
    QTest::mouseClick(Command24, Qt::LeftButton);
    EXPECT_EQ(Command24->text(), "C'est sympa, hein !!!\nA demain !");
    EXPECT_FALSE(Command24->isEnabled());
    EXPECT_EQ(Label17->text().toStdString(), DictonDuJour(29, 2));
    EXPECT_EQ(Label17->palette().color(QPalette::WindowText), fromWindowsColor(kProverbColour));

    QTest::mouseDClick(Label16, Qt::LeftButton);
    EXPECT_TRUE(Command24->isEnabled());
    EXPECT_EQ(Command24->text(), "Encore un autre ?");
    QTest::mouseClick(Command24, Qt::LeftButton);
    // Six breaks after seven clicks: five from the first round, none from the goodbye, one from
    // the click just granted.
    EXPECT_EQ(TexQZ->toPlainText().count(QLatin1Char('\n')), 6);
}

} // namespace
} // namespace orb
