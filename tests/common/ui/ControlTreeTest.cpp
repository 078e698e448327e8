// The named controls: a control by its name or its array element, the arrays' indexes, the colours
// given as Windows values (&HBBGGRR) on the role the widget paints with, and a control shown with
// the panels that hold it.
#include "common/ui/ControlTree.h"

#include <QTest>
#include <gtest/gtest.h>

namespace orb {
namespace {

// A tree of a few controls as the main window registers its own: two singletons, an array with a
// gap, and a panel that holds a list.
class SmallTree : public ControlTree {
  public:
    SmallTree() {
        auto add = [this](QWidget* widget, const char* name, int index = -1) {
            registerControl(widget, QString::fromLatin1(name), index);
            return widget;
        };
        list1 = static_cast<QListWidget*>(add(new QListWidget(this), "List1"));
        panel = static_cast<QGroupBox*>(add(new QGroupBox(this), "Frame6"));
        log = static_cast<QListWidget*>(add(new QListWidget(panel), "List22"));
        for (int i : {0, 7, 24}) {
            btn[i] = static_cast<QLabel*>(add(new QLabel(this), "Btn", i));
        }
        add(new QLineEdit(this), "T", 2);
    }
    QListWidget* list1;
    QGroupBox* panel;
    QListWidget* log;
    std::map<int, QLabel*> btn;
    std::vector<std::pair<QWidget*, QWidget*>> shownTogether;

  protected:
    void showTogether(QWidget* control, QWidget* reading) override { shownTogether.emplace_back(control, reading); }
};

TEST(ControlTree, ControlsAreFoundByNameAndByArrayElement) {
    SmallTree tree;
    EXPECT_EQ(tree.control(QStringLiteral("List1")), tree.list1);
    EXPECT_EQ(tree.List1(), tree.list1);
    EXPECT_EQ(tree.list1->objectName(), "List1");
    EXPECT_EQ(tree.control(QStringLiteral("Btn(7)")), tree.btn[7]);
    EXPECT_EQ(tree.element(QStringLiteral("Btn"), 7), tree.btn[7]);
    EXPECT_EQ(tree.Btn(24), tree.btn[24]);
    EXPECT_EQ(tree.btn[7]->objectName(), "Btn(7)");
    EXPECT_EQ(tree.btn[7]->property("index").toInt(), 7);
    EXPECT_EQ(tree.indexes(QStringLiteral("Btn")), (QList<int>{0, 7, 24}));
    EXPECT_EQ(tree.T(2)->objectName(), "T(2)");

    // Nothing, never another control, for a gap, an unknown name, an element asked as a
    // singleton, a singleton asked as an array, or a control of another class.
    EXPECT_EQ(tree.Btn(1), nullptr);
    EXPECT_EQ(tree.element(QStringLiteral("Btn"), -1), nullptr);
    EXPECT_EQ(tree.control(QStringLiteral("List2")), nullptr);
    EXPECT_EQ(tree.control(QStringLiteral("Btn")), nullptr);
    EXPECT_EQ(tree.element(QStringLiteral("List1"), 0), nullptr);
    EXPECT_EQ(tree.element(QStringLiteral("Label2"), 6), nullptr);
    EXPECT_TRUE(tree.indexes(QStringLiteral("Label2")).isEmpty());
    EXPECT_EQ(tree.control<QPushButton>(QStringLiteral("Btn(7)")), nullptr);
    EXPECT_EQ(tree.element<QLabel>(QStringLiteral("T"), 2), nullptr);

    QStringList names = tree.controlNames();
    names.sort();
    EXPECT_EQ(names, (QStringList{"Btn(0)", "Btn(24)", "Btn(7)", "Frame6", "List1", "List22", "T(2)"}));
}

// A Windows colour value holds red in its low byte: 255 is red, &HFF0000 blue, &HC0C000 teal.
TEST(ControlTree, ColoursGoToTheRoleEachWidgetPaintsWith) {
    SmallTree tree;
    auto* button = new QPushButton(&tree);
    struct Case {
        const char* name;
        QWidget* widget;
        QPalette::ColorRole back, fore;
    };
    const Case cases[] = {
        {"label", tree.btn[0], QPalette::Window, QPalette::WindowText},
        {"panel", tree.panel, QPalette::Window, QPalette::WindowText},
        {"list box", tree.list1, QPalette::Base, QPalette::Text},
        {"text box", tree.T(2), QPalette::Base, QPalette::Text},
        {"button", button, QPalette::Button, QPalette::ButtonText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlTree::setBackColor(c.widget, 12632064); // &HC0C000
        ControlTree::setForeColor(c.widget, 255);
        EXPECT_EQ(c.widget->palette().color(c.back), QColor(0, 192, 192));
        EXPECT_EQ(c.widget->palette().color(c.fore), QColor(255, 0, 0));
        EXPECT_EQ(ControlTree::backColor(c.widget), QColor(0, 192, 192));
        EXPECT_EQ(ControlTree::foreColor(c.widget), QColor(255, 0, 0));
        // A label or a panel paints its background only when asked to.
        EXPECT_EQ(c.widget->autoFillBackground(), c.back == QPalette::Window);
        ControlTree::setBackColor(c.widget, 16711680); // &HFF0000
        EXPECT_EQ(ControlTree::backColor(c.widget), QColor(0, 0, 255));
    }
}

// A control is shown with every hidden panel that holds it; what the user reads meanwhile is
// brought into view with it; a control of another window is left alone.
TEST(ControlTree, AControlIsShownWithItsPanels) {
    SmallTree tree;
    tree.show();
    tree.panel->hide();
    tree.log->hide();
    tree.showWithItsPanel(tree.log, tree.list1);
    EXPECT_TRUE(tree.log->isVisible());
    EXPECT_TRUE(tree.panel->isVisible());
    ASSERT_EQ(tree.shownTogether.size(), 1u);
    EXPECT_EQ(tree.shownTogether[0], std::make_pair(static_cast<QWidget*>(tree.log), static_cast<QWidget*>(tree.list1)));

    tree.panel->hide();
    tree.showWithItsPanel(tree.log);
    EXPECT_TRUE(tree.panel->isVisible());
    EXPECT_EQ(tree.shownTogether.size(), 1u) << "nothing read meanwhile: shown alone";

    QWidget elsewhere;
    auto* outside = new QLabel(&elsewhere);
    outside->hide();
    tree.showWithItsPanel(outside, tree.list1);
    EXPECT_TRUE(outside->isHidden());
    tree.showWithItsPanel(nullptr);
    EXPECT_EQ(tree.shownTogether.size(), 1u);
}

TEST(ControlTree, TheAnimationTimersAreStoppedAtTheirIntervals) {
    SmallTree tree;
    EXPECT_EQ(tree.Timer1()->interval(), 200);
    EXPECT_EQ(tree.Timer2()->interval(), 500);
    EXPECT_EQ(tree.Timer4()->interval(), 50);
    for (QTimer* timer : {tree.Timer1(), tree.Timer2(), tree.Timer4()}) {
        EXPECT_FALSE(timer->isActive());
    }
}

} // namespace
} // namespace orb
