// The pavement window's comparison of the sample's current cycle with the next one, as a user
// meets it: "Comparer", the changed aerodromes, their entries of each cycle, and a runway opened
// in the pavement window from either cycle.
#include "common/TextFile.h"
#include "common/VbText.h"
#include "common/Windows1252.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "suitability/ui/PcnForm.h"
#include "support/ListEntries.h"
#include "support/SampleDifferences.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));
const std::filesystem::path kSample(ORBELINS_SAMPLE_DIR);

void clickEntry(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

TEST(PavementCompareWindow, ListsTheAerodromesWhosePavementChangedAndOpensTheirRunways) {
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    MainWindow window(kSample, kDec13, settings, dialogs);
    ASSERT_TRUE(window.Form_Load());
    window.show();
    window.Btn_Click(57);
    auto* form = window.findChild<PcnForm*>(QStringLiteral("PCNForm"));
    ASSERT_NE(form, nullptr);
    auto* compare = form->findChild<QPushButton*>(QStringLiteral("Command4"));
    auto* frame = form->findChild<QWidget*>(QStringLiteral("FraCompare"));
    ASSERT_NE(compare, nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(compare->text(), "Comparer");
    EXPECT_TRUE(frame->isHidden());

    QTest::mouseClick(compare, Qt::LeftButton);
    ASSERT_TRUE(frame->isVisible());
    // The next cycle's file is there: it is side b.
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Label7"))->text(), "2612");
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Label8"))->text(), "2613");
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Label9"))->text(),
              QString::fromUtf8("Orbelins modifiés entre le cycle 2612 et le cycle 2613."));
    auto* codes = form->findChild<QListWidget*>(QStringLiteral("List5"));
    const auto listed = test::listEntries(codes);
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), test::codesOf(test::sampleDifferences(), "pavement"));

    // An aerodrome of both cycles whose entries changed: its entry of the current cycle opens the
    // runway in the window.
    auto* current = form->findChild<QListWidget*>(QStringLiteral("List6"));
    auto* other = form->findChild<QListWidget*>(QStringLiteral("List7"));
    int row = 0;
    for (; row < codes->count(); ++row) {
        clickEntry(codes, row);
        if (current->count() > 0 && other->count() > 0) {
            break;
        }
    }
    ASSERT_LT(row, codes->count());
    const QString code = codes->item(row)->text();
    EXPECT_TRUE(current->item(0)->text().startsWith(code + " : RW"));
    // The runway key is the line's first five characters trimmed: "RW09 : ...", never "RW09  : ...".
    const QRegularExpression entryForm(QStringLiteral("^[A-Z0-9]{4} : RW[0-9]{2}[A-Z]? : "));
    for (QListWidget* side : {current, other}) {
        for (int i = 0; i < side->count(); ++i) {
            EXPECT_TRUE(entryForm.match(side->item(i)->text()).hasMatch()) << side->item(i)->text().toStdString();
        }
    }
    clickEntry(current, 0);
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("Text3"))->text(), code);
    auto* runways = form->findChild<QListWidget*>(QStringLiteral("Piste"));
    ASSERT_NE(runways->currentItem(), nullptr);
    EXPECT_EQ(runways->currentItem()->text(), current->item(0)->text().mid(7, 5).trimmed());
    // The other cycle's entry opens that cycle's runway.
    clickEntry(other, 0);
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("Text3"))->text(), code);

    // "Comparer" again hides the frame without comparing; "Manex" keeps the listed aerodromes.
    QTest::mouseClick(compare, Qt::LeftButton);
    EXPECT_TRUE(frame->isHidden());
    form->findChild<QCheckBox*>(QStringLiteral("Check2"))->setChecked(true);
    QTest::mouseClick(compare, Qt::LeftButton);
    for (const std::string& c : test::listEntries(codes)) {
        EXPECT_TRUE(form->listeManex().contains(c)) << c;
    }
    form->close();
}

// Without the next cycle's file, side b is the previous cycle (here the sample's next cycle saved
// under the previous cycle's name).
TEST(PavementCompareWindow, WithoutTheNextCycleThePreviousOneIsSideB) {
    test::TempDir tmp;
    std::filesystem::copy_file(kSample / "APT2612.txt", tmp.path() / "APT2612.txt");
    std::filesystem::copy_file(kSample / "APT2613.txt", tmp.path() / "APT2611.txt");
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    MainWindow window(tmp.path(), kDec13, settings, dialogs);
    ASSERT_TRUE(window.Form_Load());
    window.show();
    window.Btn_Click(57);
    auto* form = window.findChild<PcnForm*>(QStringLiteral("PCNForm"));
    ASSERT_NE(form, nullptr);
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command4")), Qt::LeftButton);
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Label8"))->text(), "2611");
    const auto listed = test::listEntries(form->findChild<QListWidget*>(QStringLiteral("List5")));
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), test::codesOf(test::sampleDifferences(), "pavement"));
    form->close();
}

} // namespace
} // namespace orb
