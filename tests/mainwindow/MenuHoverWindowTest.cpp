// The menus that open under the pointer, driven with the pointer as a hand moves it (one motion
// event every 12 pixels): the sub-menu gives way to the tool band and closes in its right part,
// the chart-section row is reached on a diagonal, a tool panel opening closes the sub-menu that
// lay over it, and every menu entry keeps its hover colours while the pointer is on it.
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "platform/Colors.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));
constexpr int kWaitMs = 30000;
constexpr int kHandStepPx = 12; // the distance between two motion events at a normal hand speed

class MenuHoverWindow : public ::testing::Test {
  public:
    void SetUp() override {
        tmp.write(
            "APT2612.txt",
            "Fichier terrains 2612\r\n"
            "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1°Eal392'hoCA60Ylr13829poN49005900E002332800\r\n"
            "liLFPOiaORYcy2612noPARIS ORLY@1°Eal291'hoCA60Ylr11975poN48433500E002222300\r\n");
        // A stand-in chart viewer that notes its argument in "runs" beside it.
        viewer =
            tmp.write("viewer/Kelmora", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/runs\"\n");
        std::filesystem::permissions(viewer, std::filesystem::perms::owner_all);
        settings.save("data", "Visionneuse", viewer.string());
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        ASSERT_TRUE(window->showAerodrome("LFPG"));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        settle();
        QCursor::setPos(window->mapToGlobal(QPoint(window->width() - 5, window->height() - 5)));
        settle();
    }

    static void settle() {
        for (int pass = 0; pass < 6; ++pass) {
            QApplication::processEvents();
        }
    }
    static QPoint centreOf(const QWidget* w) { return w->mapToGlobal(w->rect().center()); }
    static void pointAt(QPoint global) {
        QCursor::setPos(global);
        QApplication::processEvents();
    }
    // The pointer goes from `from` to `to` in a straight line, one motion every 12 pixels;
    // `during` is asked after each step.
    static void handMove(QPoint from, QPoint to, const std::function<void(QPoint)>& during = {}) {
        const QPoint way = to - from;
        const int steps =
            std::max(1, static_cast<int>(std::ceil(std::hypot(way.x(), way.y()) / kHandStepPx)));
        for (int k = 1; k <= steps; ++k) {
            const QPoint at = from + way * k / steps;
            pointAt(at);
            if (during) {
                during(at);
            }
        }
        settle();
    }
    static bool hovered(const QLabel* entry) {
        return MainControlsWidget::backColor(entry) == fromWindowsColor(0x40) &&
               MainControlsWidget::foreColor(entry) == fromWindowsColor(0xFFFF);
    }
    std::vector<std::string> viewerRuns() const {
        std::vector<std::string> lines;
        (void)QTest::qWaitFor(
            [&] {
                lines.clear();
                std::ifstream in(viewer.parent_path() / "runs");
                for (std::string line; std::getline(in, line);) {
                    lines.push_back(line);
                }
                return !lines.empty();
            },
            kWaitMs);
        return lines;
    }

    test::TempDir tmp;
    std::filesystem::path viewer;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
};

// ">>>>>" lies right above the tool band: with a tool panel open, a hand going from it down to
// "Pause" finds "Pause" under the pointer, not the sub-menu, while a hand going from it to an
// entry of the sub-menu keeps the sub-menu open on the way.
TEST_F(MenuHoverWindow, TheSubMenuGivesWayToTheToolPanelsAndIsReachedFromItsEntry) {
    QTest::mouseClick(controls->control(QStringLiteral("Label26")), Qt::LeftButton); // "Outils listes..."
    settle();
    QWidget* subMenu = controls->Fraregrou(8);
    QPushButton* pause = controls->OP(3);
    ASSERT_TRUE(pause->isVisible());
    const QPoint more = centreOf(controls->Btn(38));

    pointAt(more);
    ASSERT_TRUE(subMenu->isVisible());
    handMove(more, centreOf(pause));
    EXPECT_EQ(QApplication::widgetAt(QCursor::pos()), pause);
    EXPECT_FALSE(subMenu->isVisible());

    // To "Comparaison", the first entry of the sub-menu, it stays open all the way.
    pointAt(more);
    ASSERT_TRUE(subMenu->isVisible());
    handMove(more, centreOf(controls->Btn(8)),
             [&](QPoint at) { EXPECT_TRUE(subMenu->isVisible()) << at.x() << "," << at.y(); });
    EXPECT_EQ(QApplication::widgetAt(QCursor::pos()), controls->Btn(8));
    EXPECT_TRUE(hovered(controls->Btn(8)));
}

// Without a tool panel the sub-menu opens straight below ">>>>>": moving down into it keeps it
// open; its right part, below its entries, closes it unless it is pinned.
TEST_F(MenuHoverWindow, TheSubMenuClosesInItsRightPartUnlessPinned) {
    QWidget* subMenu = controls->Fraregrou(8);
    const QPoint more = centreOf(controls->Btn(38));
    pointAt(more);
    ASSERT_TRUE(subMenu->isVisible());
    const QPoint below = subMenu->mapToGlobal(QPoint(subMenu->width() / 4, subMenu->height() - 2));
    handMove(more, below, [&](QPoint at) { EXPECT_TRUE(subMenu->isVisible()) << at.x() << "," << at.y(); });
    ASSERT_EQ(QApplication::widgetAt(QCursor::pos()), subMenu); // its bare bottom margin
    // Along the bottom margin, right of the middle: the right part.
    const QPoint right = subMenu->mapToGlobal(QPoint(subMenu->width() - 3, subMenu->height() - 2));
    handMove(below, right);
    EXPECT_FALSE(subMenu->isVisible());

    pointAt(more);
    window->Btn_Click(38); // pinned
    ASSERT_EQ(controls->Btn(38)->text(), "+>+<+");
    settle();
    pointAt(subMenu->mapToGlobal(QPoint(subMenu->width() / 4, subMenu->height() - 2)));
    pointAt(subMenu->mapToGlobal(QPoint(subMenu->width() - 3, subMenu->height() - 2)));
    EXPECT_TRUE(subMenu->isVisible());
}

// From "Kelmora" to "Totale", the first section of the row, at a hand's speed on the diagonal: the
// row stays open, and the click there starts the viewer on the whole chart.
TEST_F(MenuHoverWindow, TheChartSectionRowIsReachedOnADiagonal) {
    controls->Btn(59)->show(); // the fiche entry, shown when the aerodrome has its chart sheet
    settle();
    QWidget* row = controls->Fraregrou(11);
    // From the entry's left part, where a hand coming from the left first meets it.
    const QPoint fiche = controls->Btn(59)->mapToGlobal(QPoint(8, controls->Btn(59)->height() / 2));
    pointAt(fiche);
    ASSERT_TRUE(row->isVisible());
    const QPoint totale = centreOf(controls->Btn(85));
    ASSERT_GT(std::abs(totale.x() - fiche.x()), controls->Btn(59)->width() / 2) << "not a diagonal";
    handMove(fiche, totale, [&](QPoint at) { EXPECT_TRUE(row->isVisible()) << at.x() << "," << at.y(); });
    ASSERT_TRUE(row->isVisible());
    QTest::mouseClick(controls->Btn(85), Qt::LeftButton);
    const std::vector<std::string> runs = viewerRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], "LFPGALL");
    // Away over the runway chart, it closes.
    pointAt(centreOf(controls->Carte()));
    settle();
    EXPECT_FALSE(row->isVisible());
}

// ">>>>>" then "Kelmora": the row opens beside the sub-menu, which stays open with its entries in
// view, and a hand going on from "Kelmora" to "Totale" keeps the row open and starts the viewer.
TEST_F(MenuHoverWindow, WithTheSubMenuOpenTheChartSectionRowOpensBesideIt) {
    controls->Btn(59)->show();
    settle();
    QWidget* subMenu = controls->Fraregrou(8);
    QWidget* row = controls->Fraregrou(11);
    const QPoint more = centreOf(controls->Btn(38));
    const QPoint fiche = controls->Btn(59)->mapToGlobal(QPoint(8, controls->Btn(59)->height() / 2));
    pointAt(more);
    handMove(more, fiche, [&](QPoint at) { EXPECT_TRUE(subMenu->isVisible()) << at.x() << "," << at.y(); });
    ASSERT_TRUE(subMenu->isVisible());
    ASSERT_TRUE(row->isVisible());
    const QRect rowShown(row->mapToGlobal(QPoint(0, 0)), row->size());
    for (int entry : {8, 22}) { // "Comparaison", "Rep Manex C"
        EXPECT_FALSE(rowShown.contains(centreOf(controls->Btn(entry)))) << entry;
    }
    handMove(fiche, centreOf(controls->Btn(85)),
             [&](QPoint at) { EXPECT_TRUE(row->isVisible()) << at.x() << "," << at.y(); });
    ASSERT_EQ(QApplication::widgetAt(QCursor::pos()), controls->Btn(85));
    QTest::mouseClick(controls->Btn(85), Qt::LeftButton);
    const std::vector<std::string> runs = viewerRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], "LFPGALL");
}

// "LDA Mini" opened in the sub-menu that the hover opened, then the thumbnail: the thumbnail's
// panel opens in the tool band and the sub-menu, which lay over it, closes. Pinned, the sub-menu
// keeps its own room above the panel.
TEST_F(MenuHoverWindow, AToolPanelOpeningClosesTheSubMenuUnlessPinned) {
    QWidget* subMenu = controls->Fraregrou(8);
    QWidget* thumbnail = controls->frame(QStringLiteral("Frame18"));
    pointAt(centreOf(controls->Btn(38)));
    pointAt(centreOf(controls->Btn(37)));
    QTest::mouseClick(controls->Btn(37), Qt::LeftButton); // "LDA Mini"
    ASSERT_TRUE(controls->Fraregrou(2)->isVisible());
    window->Image9_Click();
    settle();
    ASSERT_TRUE(thumbnail->isVisible());
    EXPECT_FALSE(subMenu->isVisible());

    pointAt(centreOf(controls->Btn(38)));
    QTest::mouseClick(controls->Btn(38), Qt::LeftButton); // pinned this time
    settle();
    ASSERT_EQ(controls->Btn(38)->text(), "+>+<+");
    ASSERT_TRUE(subMenu->isVisible());
    thumbnail->hide();
    window->Image9_Click();
    settle();
    EXPECT_TRUE(subMenu->isVisible());
    const QRect menuRect(subMenu->mapTo(window.get(), QPoint(0, 0)), subMenu->size());
    const QRect panelRect(thumbnail->mapTo(window.get(), QPoint(0, 0)), thumbnail->size());
    EXPECT_FALSE(menuRect.intersects(panelRect));
}

// The hover colours of an entry stay while the pointer moves on it, whatever holds the entry: the
// moves its container also receives do not reset them.
TEST_F(MenuHoverWindow, EveryEntryKeepsItsHoverColoursUnderThePointer) {
    struct Case {
        int entry;
        std::function<void()> open;
    };
    const Case cases[] = {
        {0, [] {}},                                          // the menu column
        {85, [&] { pointAt(centreOf(controls->Btn(59))); }}, // chart-section row
        {8, [&] { pointAt(centreOf(controls->Btn(38))); }},  // sub-menu
        {10, [&] { window->Btn_Click(9); }},                 // cycle panel
        {13, [&] { window->Btn_Click(3); }},                 // route tools
        {21, [&] { window->Btn_Click(20); }},                // corridor, under the route tools
    };
    controls->Btn(59)->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        c.open();
        settle();
        QLabel* entry = controls->Btn(c.entry);
        ASSERT_TRUE(entry->isVisible());
        const QPoint centre = centreOf(entry);
        pointAt(centre);
        pointAt(centre + QPoint(3, 1));
        pointAt(centre + QPoint(6, 0));
        EXPECT_TRUE(hovered(entry));
        pointAt(centreOf(controls->Carte())); // a plain reset: back to rest
        EXPECT_FALSE(hovered(entry));
    }
}

// An entry whose click opens a window, or switches the view of the runway labels: the window comes
// up where the pointer was, or the pointer leaves for the runways, and no move over the main
// window comes to put the entry back at rest; the click does, and a move over it lights it again.
struct ClickedEntry {
    int entry;
    const char* window; // the object name of the window it opens; null: it opens none
    // Brings the entry in sight: the sub-menu, the LDA panel.
    void (*open)(MenuHoverWindow&) = nullptr;
};

void PrintTo(const ClickedEntry& c, std::ostream* out) {
    *out << "Btn(" << c.entry << ")";
}

class MenuHoverAfterAClick : public MenuHoverWindow, public ::testing::WithParamInterface<ClickedEntry> {
  public:
    void SetUp() override {
        // The pavement file, which "ACN/PCN" needs to be offered.
        std::filesystem::copy_file(std::filesystem::path(ORBELINS_SAMPLE_DIR) / "ResPistes.csv",
                                   tmp.path() / "ResPistes.csv");
        MenuHoverWindow::SetUp();
    }
    static void subMenu(MenuHoverWindow& t) { t.pointAt(t.centreOf(t.controls->Btn(38))); }
    static void ldaPanel(MenuHoverWindow& t) {
        subMenu(t);
        QTest::mouseClick(t.controls->Btn(37), Qt::LeftButton); // "LDA Mini"
    }
};

TEST_P(MenuHoverAfterAClick, TheEntryIsAtRest) {
    const ClickedEntry& c = GetParam();
    if (c.open) {
        c.open(*this);
        settle();
    }
    QLabel* entry = controls->Btn(c.entry);
    ASSERT_TRUE(entry->isVisible());
    const QPoint centre = centreOf(entry);
    pointAt(centre);
    pointAt(centre + QPoint(2, 0));
    ASSERT_TRUE(hovered(entry));
    QTest::mouseClick(entry, Qt::LeftButton, {}, entry->mapFromGlobal(centre + QPoint(2, 0)));
    settle();
    if (c.window) {
        const QWidget* opened = window->findChild<QWidget*>(QString::fromLatin1(c.window));
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
    }
    EXPECT_EQ(MainControlsWidget::backColor(entry), fromWindowsColor(0x400000));
    EXPECT_EQ(MainControlsWidget::foreColor(entry), fromWindowsColor(0xFFFFFF));
    if (entry->isVisible()) {
        pointAt(centre);
        EXPECT_TRUE(hovered(entry)) << "a move over it lights it again";
    }
    if (c.window) {
        // The pointer leaves the main window for the window the entry opened: no entry stays lit.
        const auto* opened = window->findChild<QWidget*>(QString::fromLatin1(c.window));
        pointAt(centreOf(opened));
        ASSERT_EQ(QApplication::widgetAt(QCursor::pos())->window(), opened);
        // What the window system tells the window the pointer left (the offscreen platform
        // tells nothing).
        QEvent left(QEvent::Leave);
        QCoreApplication::sendEvent(window->windowHandle(), &left);
        EXPECT_EQ(MainControlsWidget::backColor(entry), fromWindowsColor(0x400000));
        EXPECT_EQ(MainControlsWidget::foreColor(entry), fromWindowsColor(0xFFFFFF));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MenuHoverAfterAClick,
    ::testing::Values(ClickedEntry{1, "Pays"},                                     // "Pays"
                      ClickedEntry{35, "NomTerrain"},                              // "Exportation Données"
                      ClickedEntry{39, "Alternate"},                               // "Programme Dégagement"
                      ClickedEntry{8, "Form2", MenuHoverAfterAClick::subMenu},     // "Comparaison"
                      ClickedEntry{51, "ForFMS", MenuHoverAfterAClick::subMenu},   // "FMS"
                      ClickedEntry{57, "PCNForm", MenuHoverAfterAClick::subMenu},  // "ACN/PCN"
                      ClickedEntry{58, "ForAbrev", MenuHoverAfterAClick::subMenu}, // "Abréviations"
                      ClickedEntry{64, "Form2", MenuHoverAfterAClick::ldaPanel},   // "Compare"
                      ClickedEntry{60, nullptr}), // "Approches /  Minima par QFU."
    [](const ::testing::TestParamInfo<ClickedEntry>& info) {
        return "Btn" + std::to_string(info.param.entry);
    });

} // namespace
} // namespace orb
