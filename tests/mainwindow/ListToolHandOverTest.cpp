// The list tool hands its list over to the main window: the KML list of the modules panel, and
// the main aerodrome lists, replaced in yellow until the tool's "Fermer" reloads them.
#include "aerodromes/ui/ListToolWindow.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "platform/Colors.h"
#include "support/ListEntries.h"
#include "support/OrlyRecord.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace orb {
namespace {

// These tests drive the list tool window opened from a loaded main window and check what its
// clicks leave in the main window's controls. The fixture writes a two-aerodrome cycle file, loads
// the main window from it and opens the tool. Each test then types a list into the tool, clicks
// one of its labels by object name and reads the main window's lists or modules panel.
const std::string kCycle = std::string("Fichier terrains 2601\r\n") + test::kOrlyRecord2601 +
    "liLFXN  cy2601noSANS PISTE@1.0\xB0Wal91'hoCA00Ylr0poN48000000E002000000\r\n";

class ListToolHandOver : public ::testing::Test {
  protected:
    void SetUp() override {
        tmp.write("APT2601.txt", kCycle);
        settings.save("data", "last", "LFPO");
        window = std::make_unique<MainWindow>(tmp.path(), test::kJan15Morning, settings, dialogs);
        // A fatal failure here makes gtest skip the test body, so no test runs on null controls or
        // a null tool.
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        // Needed for the later isVisible() check, since a child widget only counts as visible when
        // its ancestors are shown.
        window->show();
        tool = window->openListTool();
    }
    // ASSERT_NE returns from this helper only; the calling test carries on after a missing label.
    void click(const char* name) const {
        auto* label = tool->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        QTest::mouseClick(label, Qt::LeftButton);
    }
    void type(const QString& list) const { tool->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->setPlainText(list); }
    static QStringList entries(const QListWidget* list) { return test::listTexts(list); }
    // 65535 is 0x00FFFF, which in Windows' blue-green-red order is red 255, green 255, blue 0.
    static bool yellow(const QWidget* list) { return MainControlsWidget::backColor(list) == fromWindowsColor(65535); }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    // Declared after the folder, settings and dialogs it is built with, so it is destroyed before
    // them.
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
    // QPointer turns null when the tool is deleted, which lets a test look at it after closing.
    QPointer<ListToolWindow> tool;
};

TEST_F(ListToolHandOver, TheMainListsAreReplacedByLengthOfTheFirstLineAndReloadedByFermer) {
    const QStringList icaoBefore = entries(controls->List1());
    const QStringList iataBefore = entries(controls->List2());
    ASSERT_TRUE(icaoBefore.contains("LFPO"));

    type("  CDG\nORY\n\nLFPO");  // blanks count in the first line's length, empty lines are left out
    click("Label1(16)");
    EXPECT_EQ(entries(controls->List2()), (QStringList{"  CDG", "ORY", "LFPO"}));
    EXPECT_TRUE(yellow(controls->List2()));
    EXPECT_EQ(entries(controls->List1()), icaoBefore);

    // The first line now has 4 characters against 5 for "  CDG", so the other list is replaced and
    // both are yellow before the reload.
    type("LFXN\nLFPO");
    click("Label1(16)");
    EXPECT_EQ(entries(controls->List1()), (QStringList{"LFXN", "LFPO"}));
    EXPECT_TRUE(yellow(controls->List1()));

    // "Fermer" (called directly: the window deletes itself on close, under a synthetic click)
    tool->Label1_Click(14);
    // Deferred deletions wait for an event loop that the test does not run, so they are delivered
    // by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tool.isNull() || tool->isHidden());
    EXPECT_EQ(entries(controls->List1()), icaoBefore);
    EXPECT_EQ(entries(controls->List2()), iataBefore);
    EXPECT_FALSE(yellow(controls->List1()));
    EXPECT_FALSE(yellow(controls->List2()));
}

TEST_F(ListToolHandOver, AnEmptyListEmptiesTheIcaoList) {
    // The first line has length 0, which goes to the same list as a four-character one.
    type("");
    click("Label1(16)");
    EXPECT_EQ(controls->List1()->count(), 0);
    EXPECT_TRUE(yellow(controls->List1()));
}

TEST_F(ListToolHandOver, TheKmlListOpensTheModulesPanelWhichModulesCloses) {
    QWidget* modules = controls->control(QStringLiteral("Frame2"));
    ASSERT_TRUE(modules->isHidden());
    type("LFPO\nLFXN");
    tool->findChild<QLineEdit*>(QStringLiteral("Text4(0)"))->setText("Infra 3");
    click("Label1(13)");
    EXPECT_EQ(controls->Text7()->toPlainText(), "LFPO\nLFXN");
    // The name arrives with a trailing blank added.
    EXPECT_EQ(controls->control<QLineEdit>(QStringLiteral("Text8"))->text(), "Infra 3 ");
    EXPECT_TRUE(modules->isVisible());
    EXPECT_EQ(controls->Text4(0)->text(), "LFPO"); // the shown aerodrome

    QTest::mouseClick(controls->Btn(3), Qt::LeftButton); // "Modules"
    EXPECT_TRUE(modules->isHidden());
}

} // namespace
} // namespace orb
