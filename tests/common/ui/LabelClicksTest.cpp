// A label's handlers hear the left button only, while the label is enabled; the right button only
// where the label gives it a meaning; every other press goes on to the label and the frame around
// it as if nothing were connected; a double click acts as one click and then a double click; a
// handler may close what holds the label. A label drawn as a push button clicks once for a double
// click too.
#include "common/ui/LabelClicks.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace orb {
namespace {

// A frame that notes the presses, releases and double clicks that reach it from its label.
class Frame : public QWidget {
  public:
    std::string reached;

  protected:
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            reached += "p";
            return true;
        case QEvent::MouseButtonRelease:
            reached += "r";
            return true;
        case QEvent::MouseButtonDblClick:
            reached += "d";
            return true;
        default:
            return QWidget::event(event);
        }
    }
};

// A label in its frame, with every handler noting its run ("P" press, "A" press told where, "R"
// release, "D" double click, "C" right press) unless the case leaves it out.
struct Bench {
    Bench(bool rightMeaning, AfterClick after) {
        frame = std::make_unique<Frame>();
        frame->resize(200, 100);
        label = new QLabel(QStringLiteral("LFPG"), frame.get());
        label->setGeometry(10, 10, 100, 30);
        LabelHandlers handlers{.press = [this] { ran += "P"; },
                               .pressAt =
                                   [this](QPoint at) {
                                       ran += "A";
                                       where = at;
                                   },
                               .release = [this] { ran += "R"; },
                               .doubleClick = [this] { ran += "D"; },
                               .after = after};
        if (rightMeaning) {
            handlers.rightPress = [this] { ran += "C"; };
        }
        connectLabelClicks(label, frame.get(), std::move(handlers));
        frame->show();
    }
    std::unique_ptr<Frame> frame;
    QLabel* label = nullptr;
    std::string ran;
    QPoint where;
};

struct Gesture {
    const char* name;
    Qt::MouseButton button;
    bool doubleClick;
};

// The user's gesture on the label at (20, 5): a click, or a double click (press, release, the
// second press as a double click, release).
void gesture(QLabel* label, const Gesture& g) {
    const QPoint at(20, 5);
    QTest::mousePress(label, g.button, {}, at);
    QTest::mouseRelease(label, g.button, {}, at);
    if (g.doubleClick) {
        QMouseEvent second(QEvent::MouseButtonDblClick, at, label->mapToGlobal(at), g.button, g.button, {});
        QApplication::sendEvent(label, &second);
        QTest::mouseRelease(label, g.button, {}, at);
    }
}

struct Case {
    Gesture gesture;
    bool enabled;
    bool rightMeaning; // the label gives the right button a meaning of its own
    AfterClick after;
    const char* ran;     // the handlers run, in order
    const char* reached; // what reached the frame
};

TEST(LabelClicks, OnlyTheLeftButtonActsAndWhatItDoesNotTakeGoesOn) {
    const Gesture left{"left click", Qt::LeftButton, false};
    const Gesture leftDouble{"left double click", Qt::LeftButton, true};
    const Gesture right{"right click", Qt::RightButton, false};
    const Gesture rightDouble{"right double click", Qt::RightButton, true};
    const Gesture middle{"middle click", Qt::MiddleButton, false};
    const Gesture middleDouble{"middle double click", Qt::MiddleButton, true};
    const Case cases[] = {
        // A double click is a click and then a double click: the release that ends it runs
        // nothing, and goes where the click's release went.
        {left, true, false, AfterClick::Kept, "PAR", ""},
        {leftDouble, true, false, AfterClick::Kept, "PARD", ""},
        {left, true, false, AfterClick::PassedOn, "PAR", "pr"},
        {leftDouble, true, true, AfterClick::PassedOn, "PARD", "prdr"},
        {right, true, false, AfterClick::Kept, "", "pr"},
        {rightDouble, true, false, AfterClick::Kept, "", "prdr"},
        {middle, true, false, AfterClick::Kept, "", "pr"},
        {middleDouble, true, true, AfterClick::Kept, "", "prdr"},
        // The right button where the label gives it a meaning: its press, taken, and nothing else.
        {right, true, true, AfterClick::PassedOn, "C", "r"},
        {rightDouble, true, true, AfterClick::Kept, "C", "rdr"},
        // A disabled label (a window lock): nothing runs, whatever the button.
        {left, false, false, AfterClick::Kept, "", "pr"},
        {leftDouble, false, true, AfterClick::Kept, "", "prdr"},
        {right, false, true, AfterClick::Kept, "", "pr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gesture.name) + (c.enabled ? "" : ", disabled") +
                     (c.rightMeaning ? ", with a right-button meaning" : "") +
                     (c.after == AfterClick::Kept ? ", kept" : ", passed on"));
        Bench b(c.rightMeaning, c.after);
        b.label->setEnabled(c.enabled);
        gesture(b.label, c.gesture);
        EXPECT_EQ(b.ran, c.ran);
        EXPECT_EQ(b.frame->reached, c.reached);
        if (b.ran.find('A') != std::string::npos) {
            EXPECT_EQ(b.where, QPoint(20, 5));
        }
    }
}

// A label that acts on the release (a switch such as "Tous / Aucun"): a double click acts once, as
// one click; the clicks that follow it act each. A label that has only a double-click handler lets
// every release go on to what lies under it.
TEST(LabelClicks, ADoubleClickIsOneClick) {
    const QPoint at(20, 5);
    const auto doubleClick = [&at](QLabel* label) {
        QTest::mousePress(label, Qt::LeftButton, {}, at);
        QTest::mouseRelease(label, Qt::LeftButton, {}, at);
        QMouseEvent second(QEvent::MouseButtonDblClick, at, label->mapToGlobal(at), Qt::LeftButton,
                           Qt::LeftButton, {});
        QApplication::sendEvent(label, &second);
        QTest::mouseRelease(label, Qt::LeftButton, {}, at);
    };
    Frame frame;
    auto* label = new QLabel(QStringLiteral("Tous / Aucun"), &frame);
    label->setGeometry(10, 10, 100, 30);
    int clicks = 0;
    connectLabelClicks(label, &frame, {.release = [&clicks] { ++clicks; }});
    frame.show();
    doubleClick(label);
    EXPECT_EQ(clicks, 1);
    doubleClick(label);
    EXPECT_EQ(clicks, 2);
    QTest::mouseClick(label, Qt::LeftButton, {}, at);
    QTest::mouseClick(label, Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks, 4);
    // A right double click between two left clicks ends no left double click.
    QTest::mouseClick(label, Qt::LeftButton, {}, at);
    QMouseEvent right(QEvent::MouseButtonDblClick, at, label->mapToGlobal(at), Qt::RightButton, Qt::RightButton, {});
    QApplication::sendEvent(label, &right);
    QTest::mouseClick(label, Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks, 6);
    // Disabled for the first click and the second press, enabled before the last release: that
    // release ends a double click, no click.
    frame.reached.clear();
    label->setEnabled(false);
    QTest::mousePress(label, Qt::LeftButton, {}, at);
    QTest::mouseRelease(label, Qt::LeftButton, {}, at);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, label->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(label, &second);
    label->setEnabled(true);
    QTest::mouseRelease(label, Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks, 6);
    EXPECT_EQ(frame.reached, "prd"); // what the disabled label did not take went on

    Frame other;
    auto* field = new QLabel(QStringLiteral("LDA:"), &other);
    field->setGeometry(10, 10, 100, 30);
    int doubles = 0;
    connectLabelClicks(field, &other, {.doubleClick = [&doubles] { ++doubles; }});
    other.show();
    doubleClick(field);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(other.reached, "prr");
}

// A label drawn as a push button clicks as a button: by the mouse, and by the Space key where it
// has the focus; a double click is one click, and two are two; the right and middle buttons and a
// disabled button do nothing.
TEST(LabelClicks, ALabelDrawnAsAButtonClicksOnceForADoubleClick) {
    const QPoint at(20, 5);
    Frame frame;
    auto* button = new QPushButton(QStringLiteral("Regrouper la famille 320"), &frame);
    button->setGeometry(10, 10, 150, 30);
    int clicks = 0;
    connectLabelButton(button, &frame, [&clicks] { ++clicks; });
    frame.show();
    const auto doubleClick = [&at, button](Qt::MouseButton which) {
        QTest::mousePress(button, which, {}, at);
        QTest::mouseRelease(button, which, {}, at);
        QMouseEvent second(QEvent::MouseButtonDblClick, at, button->mapToGlobal(at), which, which, {});
        QApplication::sendEvent(button, &second);
        QTest::mouseRelease(button, which, {}, at);
    };
    doubleClick(Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    doubleClick(Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks, 4);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks, 5);
    doubleClick(Qt::RightButton);
    doubleClick(Qt::MiddleButton);
    EXPECT_EQ(clicks, 5);
    button->setEnabled(false);
    doubleClick(Qt::LeftButton);
    EXPECT_EQ(clicks, 5);
    button->setEnabled(true);
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks, 6);
}

// A control lying on a picture whose right button means something (a caption on the chart) passes
// the press it does not take on to the picture: that is no press on the picture.
TEST(LabelClicks, TheRightButtonActsOnThePictureItselfOnly) {
    Frame frame;
    auto* picture = new QLabel(&frame);
    picture->setGeometry(0, 0, 200, 100);
    auto* caption = new QLabel(QStringLiteral("N"), picture);
    caption->setGeometry(10, 10, 40, 20);
    int copies = 0;
    connectLabelClicks(picture, &frame, {.rightPress = [&copies] { ++copies; }});
    frame.show();
    QTest::mouseClick(caption, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(copies, 0);
    QTest::mouseClick(picture, Qt::RightButton, {}, QPoint(150, 80));
    EXPECT_EQ(copies, 1);
}

// A handler may end the object its handlers use (a panel that goes), and the binding with it: the
// rest of the gesture runs nothing, and the press has been taken.
TEST(LabelClicks, AHandlerMayEndItsContext) {
    Frame frame;
    auto* label = new QLabel(QStringLiteral("LFPG"), &frame);
    label->setGeometry(10, 10, 100, 30);
    auto context = std::make_unique<QObject>();
    std::string ran;
    connectLabelClicks(label, context.get(),
                       {.press =
                            [&] {
                                ran += "P";
                                context.reset();
                            },
                        .pressAt = [&ran](QPoint) { ran += "A"; },
                        .release = [&ran] { ran += "R"; }});
    frame.show();
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(ran, "P");
    EXPECT_EQ(frame.reached, "r"); // the release, no handler's any more
}

} // namespace
} // namespace orb
