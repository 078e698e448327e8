// Text from the data files is shown as written: an aerodrome name holding angle brackets keeps
// them on screen instead of being read as markup, in the name label and in every other label.
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <gtest/gtest.h>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

const char* kCycle =
    "Fichier terrains 2612\r\n"
    "liLFPO12iaORYcy2612noPARIS-ORLY <SCRIPT>ALERT(1)</SCRIPT> <B>GRAS</B>@1.0\xB0Wal291'hoCA00Ylr11975"
    "poN48433500E002222300\r\n"
    "RW06 3650X45poN48434000E002200000[062\xB0]sd0revtASPHALT<I>pcn80/F/A/W/T\r\n"
    "coTWR <B>118.70</B>|\r\n";

TEST(PlainTextWindow, AnAerodromeNameWithTagsIsShownAsWritten) {
    test::TempDir tmp;
    tmp.write("APT2612.txt", kCycle);
    tmp.write("StatusPPV2612.txt", "LFPO|ORY|ST320-1\r\n");
    MemorySettings settings;
    settings.save("Data", "Terrains8", "1");
    settings.save("data", "last", "LFPO");
    test::ScriptedDialogs dialogs;
    MainWindow window(tmp.path(), kDec13, settings, dialogs);
    ASSERT_TRUE(window.Form_Load());
    window.show();
    ASSERT_EQ(window.state().shownIcao, "LFPO");

    auto* name = window.controls()->control<QLabel>(QStringLiteral("Label15"));
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->text().contains(QStringLiteral("<script>"), Qt::CaseInsensitive)) << name->text().toStdString();
    EXPECT_EQ(name->textFormat(), Qt::PlainText);

    // Every label of the window, its runway and frequency captions included, shows plain text.
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString() << ": "
                                                      << label->text().toStdString();
    }
}

// A tool tip that a file filled with something like markup shows its text as written, in the label
// Qt shows tool tips in: the tags neither read as markup nor shown escaped ("&lt;B&gt;").
TEST(PlainTextWindow, ToolTipsFromFilesShowTheirTextAsWritten) {
    test::TempDir tmp;
    tmp.write("APT2612.txt", kCycle);
    tmp.write("StatusPPV2612.txt", "LFPO|ORY|ST320-1\r\n");
    MemorySettings settings;
    settings.save("Data", "Terrains8", "1");
    settings.save("data", "last", "LFPO");
    test::ScriptedDialogs dialogs;
    MainWindow window(tmp.path(), kDec13, settings, dialogs);
    ASSERT_TRUE(window.Form_Load());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    int looked = 0;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const QString tip = widget->toolTip();
        if (!widget->isVisible() || !Qt::mightBeRichText(tip)) {
            continue;
        }
        ++looked;
        const QPoint inside = widget->rect().center();
        QHelpEvent help(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
        QApplication::sendEvent(widget, &help);
        const QLabel* shown = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->inherits("QTipLabel") && top->isVisible()) {
                shown = qobject_cast<const QLabel*>(top);
            }
        }
        ASSERT_NE(shown, nullptr) << widget->objectName().toStdString();
        EXPECT_EQ(shown->textFormat(), Qt::PlainText) << widget->objectName().toStdString();
        EXPECT_EQ(shown->text(), tip) << widget->objectName().toStdString();
        QToolTip::hideText();
    }
    EXPECT_GT(looked, 0) << "no tool tip of the file's text holds markup";
}

} // namespace
} // namespace orb
