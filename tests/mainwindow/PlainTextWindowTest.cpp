// Text from the data files is shown as written: an aerodrome name holding angle brackets keeps
// them on screen instead of being read as markup, in the name label and in every other label.
#include "common/ui/PlainText.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QLabel>
#include <QListWidget>
#include <QTextDocument>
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

// A tool tip that a file filled with something like markup shows its text, not its tags.
TEST(PlainTextWindow, ToolTipsFromFilesAreEscaped) {
    EXPECT_EQ(plainToolTip(QStringLiteral("RW06 3650 m")), QStringLiteral("RW06 3650 m"));
    const QString tip = plainToolTip(QStringLiteral("<b>ORLY</b> & co"));
    QTextDocument shown;
    shown.setHtml(tip);
    EXPECT_EQ(shown.toPlainText(), QStringLiteral("<b>ORLY</b> & co"));
}

} // namespace
} // namespace orb
