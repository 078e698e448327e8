// The menu labels' commands, their hover colours and the window lock.
#include "common/ui/WindowLock.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MenuHover.h"
#include "platform/Colors.h"
#include "support/FileTimes.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

class Menu : public ::testing::Test {
protected:
    void SetUp() override {
        tmp.write("APT2612.txt", "Fichier terrains 2612\r\n"
                                 "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1°Eal392'hoCA60Ylr13829poN49005900E002332800\r\n");
        test::dateFilesFrom(tmp.path(), kDec13.now() - std::chrono::days(1));
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
    }
    bool hidden(const char* name) const { return controls->control(QString::fromLatin1(name))->isHidden(); }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
};

TEST_F(Menu, PanelsOpenAndCloseByIndex) {
    struct Case {
        int index;
        const char* panel;
        bool hiddenAfterFirst;
        bool hiddenAfterSecond;
    };
    const Case cases[] = {
        {9, "Fraregrou(22)", false, true},  // cycle panel
        {12, "Fraregrou(21)", false, true}, // picture options
        {20, "FraCouloir", false, true},    // corridor panel
        {31, "Fraregrou(0)", false, true},  // route paste panel
        {71, "Fraregrou(10)", false, true}, // notes search
        {42, "Fraregrou(5)", false, false}, // inventory opens and stays
        {53, "Fraregrou(5)", true, true},   // and closes
        {29, "Fraregrou(21)", true, true},
        {5, "Frame14", true, true},
    };
    for (const auto& c : cases) {
        window->Btn_Click(c.index);
        EXPECT_EQ(hidden(c.panel), c.hiddenAfterFirst) << c.index;
        window->Btn_Click(c.index);
        EXPECT_EQ(hidden(c.panel), c.hiddenAfterSecond) << c.index;
    }
}

TEST_F(Menu, CommonStepAndSubMenuPin) {
    controls->Fraregrou(3)->show();
    controls->Btn(13)->setText("STOP");
    window->Btn_Click(72); // no action of its own
    EXPECT_TRUE(controls->Fraregrou(3)->isHidden());
    EXPECT_EQ(controls->Btn(13)->text(), "Fermer");

    window->Btn_Click(38);
    EXPECT_EQ(controls->Btn(38)->text(), "+>+<+");
    EXPECT_FALSE(controls->Btn(62)->isHidden());
    controls->Fraregrou(8)->show();
    window->hoverPanel()->ReinitSurvolMenu(false); // pinned: stays open
    EXPECT_FALSE(controls->Fraregrou(8)->isHidden());
    window->Btn_Click(62);
    EXPECT_EQ(controls->Btn(38)->text(), ">>>>>");
    EXPECT_TRUE(controls->Btn(62)->isHidden());
    window->hoverPanel()->ReinitSurvolMenu(false);
    EXPECT_TRUE(controls->Fraregrou(8)->isHidden());
}

TEST_F(Menu, SecondaryWindowsOpenFromTheMenu) {
    window->Btn_Click(1);
    QWidget* pays = window->findChild<QWidget*>("Pays");
    ASSERT_NE(pays, nullptr);
    EXPECT_FALSE(pays->isHidden());
    window->Btn_Click(1); // the same entry closes it
    EXPECT_TRUE(pays->isHidden());
    window->Btn_Click(35);
    QWidget* listTool = window->findChild<QWidget*>("NomTerrain");
    ASSERT_NE(listTool, nullptr);
    EXPECT_FALSE(listTool->isHidden());
    window->Btn_Click(58);
    EXPECT_NE(window->findChild<QWidget*>("ForAbrev"), nullptr);
}

TEST_F(Menu, CompanyFolderIsStoredOnTheSecondClick) {
    window->Btn_Click(22);
    EXPECT_FALSE(controls->Text2(7)->isHidden());
    controls->Text2(7)->setText("/srv/documents");
    window->Btn_Click(22);
    EXPECT_TRUE(controls->Text2(7)->isHidden());
    EXPECT_EQ(settings.read("Data", "Kelmora"), "/srv/documents");
}

TEST_F(Menu, ATypedFolderOpensOnlyWhenItIsAFolder) {
    controls->Text2(7)->setText(QString::fromStdString((tmp.path() / "APT2612.txt").string()));
    window->Text2_DblClick(7); // a file, not a folder
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("Ce dossier n'existe pas"));
    controls->Text2(7)->setText("/no/such/folder");
    window->Text2_DblClick(7);
    EXPECT_EQ(dialogs.messages.size(), 2);
}

TEST_F(Menu, CirclesNeedAnAerodrome) {
    window->Btn_Click(41);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8("Il faut mettre au moins un terrain")));
}

TEST_F(Menu, ChartViewerNotConfiguredIsSaid) {
    window->showAerodrome("LFPG");
    window->Btn_Click(85);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8("n'est pas installée")));
}

TEST_F(Menu, HoverColours) {
    MenuHover* hover = window->hoverPanel();
    hover->Btn_MouseMove(7);
    EXPECT_EQ(MainControlsWidget::backColor(controls->Btn(7)), fromWindowsColor(0x40));
    EXPECT_EQ(MainControlsWidget::foreColor(controls->Btn(7)), fromWindowsColor(0xFFFF));
    hover->Btn_MouseMove(9);
    EXPECT_EQ(MainControlsWidget::backColor(controls->Btn(7)), fromWindowsColor(0x400000));
    EXPECT_EQ(MainControlsWidget::backColor(controls->Btn(9)), fromWindowsColor(0x40));
    // "Kelmora" and "Back Office" keep their own colours and leave the highlight where it was.
    hover->Btn_MouseMove(59);
    EXPECT_EQ(MainControlsWidget::backColor(controls->Btn(9)), fromWindowsColor(0x40));
    EXPECT_TRUE(controls->Fraregrou(11)->isHidden()); // no chart viewer configured
    hover->ReinitSurvolMenu(false);
    EXPECT_EQ(MainControlsWidget::backColor(controls->Btn(9)), fromWindowsColor(0x400000));
    hover->Btn_MouseMove(38);
    EXPECT_FALSE(controls->Fraregrou(8)->isHidden());
}

// The chart-section row opens under the mouse from "Kelmora" like a menu: it closes when the pointer
// leaves both the row and its entry, and when a tool panel opens.
TEST_F(Menu, TheChartSectionRowClosesWhenThePointerLeavesItOrAToolPanelOpens) {
    const auto viewer = tmp.write("viewer/Kelmora", "#!/bin/sh\n");
    std::filesystem::permissions(viewer, std::filesystem::perms::owner_all);
    settings.save("data", "Visionneuse", viewer.string());
    window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
    ASSERT_TRUE(window->Form_Load());
    controls = window->controls();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QWidget* row = controls->Fraregrou(11);
    const auto pointAt = [](QWidget* w, QPoint local) {
        QCursor::setPos(w->mapToGlobal(local));
        QApplication::processEvents();
    };
    const auto centre = [](QWidget* w) { return w->rect().center(); };

    controls->Btn(59)->show(); // the fiche entry, shown when the aerodrome has its chart sheet
    pointAt(controls->Btn(59), centre(controls->Btn(59)));
    ASSERT_FALSE(row->isHidden());
    // Down from the entry into the row: it stays open.
    const QPoint below(controls->Btn(59)->width() / 2, controls->Btn(59)->height() + 1);
    pointAt(controls->Btn(59), below);
    EXPECT_FALSE(row->isHidden());
    pointAt(row, centre(row));
    EXPECT_FALSE(row->isHidden());
    // Away over the runway chart: it closes.
    pointAt(controls->Carte(), centre(controls->Carte()));
    EXPECT_TRUE(row->isHidden());
    // Open again, then a tool panel that no menu entry opens ("Configuration Aide").
    pointAt(controls->Btn(59), centre(controls->Btn(59)));
    ASSERT_FALSE(row->isHidden());
    controls->Fraregrou(22)->show(); // the cycle panel, as its menu entry shows it
    EXPECT_TRUE(row->isHidden());
    pointAt(controls->Btn(59), QPoint(2, 2));
    ASSERT_FALSE(row->isHidden());
    QTest::mouseClick(controls->control(QStringLiteral("Command12(0)")), Qt::LeftButton);
    EXPECT_FALSE(controls->control(QStringLiteral("FraInfo"))->isHidden());
    EXPECT_TRUE(row->isHidden());
}

// A move over a menu entry outside 85 to 95 closes the chart-section row that "Kelmora" (59)
// opened; one over 85 to 95, its own entries, keeps it. The entries 84, 85 and 93 are moved over
// as the mouse moves over them (the pointer stays where it is, so no leaving of the row closes
// it); 95 and 96, numbers of no entry, through the handler of a move over entry i.
TEST_F(Menu, TheChartSectionRowClosesOnAMoveOverAnEntryOutsideItsOwnRange) {
    const auto viewer = tmp.write("viewer/Kelmora", "#!/bin/sh\n");
    std::filesystem::permissions(viewer, std::filesystem::perms::owner_all);
    settings.save("data", "Visionneuse", viewer.string());
    window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
    ASSERT_TRUE(window->Form_Load());
    controls = window->controls();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QWidget* row = controls->Fraregrou(11);
    const auto moveOver = [this](int index) {
        if (QLabel* entry = controls->Btn(index)) {
            QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), entry->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(entry, &move);
        } else {
            window->hoverPanel()->Btn_MouseMove(index);
        }
    };
    const struct {
        int index;
        bool kept;
    } cases[] = {{84, false}, {85, true}, {93, true}, {95, true}, {96, false}, {38, false}, {59, true}};
    controls->Btn(59)->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ASSERT_EQ(controls->Btn(c.index) != nullptr, c.index < 94);
        moveOver(59);
        ASSERT_FALSE(row->isHidden());
        moveOver(c.index);
        EXPECT_EQ(!row->isHidden(), c.kept);
    }
}

TEST_F(Menu, LockRestoresEveryControlAfterAFailedJob) {
    controls->List2()->setEnabled(false); // disabled before the job: stays disabled
    controls->Btn(49)->setEnabled(false);
    try {
        WindowLock lock(*controls);
        EXPECT_FALSE(controls->List1()->isEnabled());
        EXPECT_FALSE(controls->Btn(7)->isEnabled());
        EXPECT_FALSE(controls->T(0)->isEnabled());
        EXPECT_TRUE(controls->Btn(49)->isEnabled()); // the job's stop label
        EXPECT_TRUE(controls->OP(4)->isEnabled());   // not a locked name
        throw std::runtime_error("export failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(controls->List1()->isEnabled());
    EXPECT_TRUE(controls->Btn(7)->isEnabled());
    EXPECT_TRUE(controls->T(0)->isEnabled());
    EXPECT_FALSE(controls->List2()->isEnabled());
    EXPECT_FALSE(controls->Btn(49)->isEnabled());
}

TEST_F(Menu, FleetFilePanelListsTheLayersAndSavesTheTicks) {
    window->Label2_Click(22);
    EXPECT_FALSE(controls->Fraregrou(27)->isHidden());
    EXPECT_TRUE(controls->Check21(12)->isChecked());
    EXPECT_FALSE(controls->Check21(0)->isChecked());
    EXPECT_EQ(controls->Check21(12)->text(), "Hors Manex");
    window->Label2_Click(23);
    EXPECT_TRUE(controls->Fraregrou(27)->isHidden());
    EXPECT_EQ(settings.read("Data", "12"), "1");
    EXPECT_EQ(settings.read("Data", "0"), "0");
    EXPECT_EQ(settings.read("Data", "13"), "0");
}

} // namespace
} // namespace orb
