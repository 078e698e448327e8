// Nothing the user reads or clicks is covered or cut: the main window on the sample, showing the
// aerodrome with the longest name, is checked in every state a user reaches from the menu (each
// panel, sub-menu and secondary window opened in turn), then each secondary window.
//
// ORB_LAYOUT_SHOTS=<folder> also saves a picture of every state there.
#include "aerodromes/AerodromeFile.h"
#include "aerodromes/ui/AbbreviationsWindow.h"
#include "aerodromes/ui/CountryWindow.h"
#include "aerodromes/ui/ListToolWindow.h"
#include "comparison/ui/ComparisonWindow.h"
#include "fmscontent/ui/FmsContentWindow.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MenuHover.h"
#include "programme/ui/AlternateWindow.h"
#include "suitability/ui/PcnForm.h"
#include "support/LayoutCheck.h"
#include "support/NotesDatabase.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "updates/ui/RoleNotesPanel.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

// The overlays the main window lays on purpose, each with its reason.
const char* const kNoticeUnderSection = "a section lies over its empty-section notice, which shows only where the "
                                        "display hides the section";
const std::vector<test::IntendedOverlay> kIntended = {
    {"Fraregrou(200)", "Label14", kNoticeUnderSection},
    {"FraAfreq", "Label14", kNoticeUnderSection},
    {"Frame3", "Label14", kNoticeUnderSection},
    {"FraAMSA", "Label14", kNoticeUnderSection},
    {"FraAMSA2", "Label14", kNoticeUnderSection},
    {"FraAApp", "Label14", kNoticeUnderSection},
    {"Carte", "Label14", kNoticeUnderSection},
    {"TERA", "labAvion", "\"RCF\"/\"ERA\" is written over the fleet label of the same index, on its colour"},
    {"Line1", "Line1", "a surface name is written over its two colour swatches"},
    {"Fraregrou(23)", "List10", "the programme panel and the remarks list share one place; \"Fermer\" and "
                                "\"Programme\" switch between them"},
    {"Frame17", "*", "the web panel takes the whole window while a page is read; \"Fermer\" gives it back"},
    {"ListeExc", "*", "the aerodromes left out replace the aerodrome lists until double-clicked"},
    {"List17", "*", "the weight-ordered codes replace the aerodrome lists while shown"},
    {"Frame11", "*", "the search result is a message over the lists, closed by \"Fermer\""},
    {"Fraregrou(8)", "*", "the sub-menu opens under the mouse like any menu and closes when it leaves (pinned, it has "
                          "its own room: see pinnedSubMenu)"},
    {"Fraregrou(11)", "*", "the chart-section row opens under the mouse like any menu"},
    {"Frame9", "*", "the progress of a long export stands in front while it runs"},
    {"Fraregrou(6)", "*", "the enlarged world map (15000 x 10000 twips, more than any free place of the window) is "
                          "looked at while open and closed by a click anywhere on it"},
};

// The panels of the secondary windows that take the place of another area while shown.
const std::vector<test::IntendedOverlay> kIntendedInWindows = {
    {"Frame2", "Label8(1)", "comparison: the new and removed aerodromes take the report area until \"Fermer\""},
    {"Frame5", "Label8(1)", "comparison: the fleet-status comparison takes the report area while shown"},
    {"Frame6", "Frame7", "comparison: the fleet-status comparison's lists take the field lists' place"},
    {"Frame4", "*", "comparison: the landing-distance comparison takes the window's left part while shown"},
    {"FraCompare", "*", "pavement: the cycle comparison opened by \"Comparer\" lies over the grid's right part"},
};

std::string longestNamedAerodrome(const AerodromeIndex& index) {
    std::string code;
    std::size_t longest = 0;
    for (const AerodromeRecord& record : index.records()) {
        if (record.name.size() > longest) {
            longest = record.name.size();
            code = record.icao;
        }
    }
    return code;
}

class Layout : public ::testing::Test {
public:
    void menu(int index) { window->Btn_Click(index); }
    void hover(int index) { window->hoverPanel()->Btn_MouseMove(index); }

    void SetUp() override {
        window = std::make_unique<MainWindow>(ORBELINS_SAMPLE_DIR, kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        const std::string code = longestNamedAerodrome(window->aerodromes());
        ASSERT_FALSE(code.empty());
        ASSERT_TRUE(window->showAerodrome(code));
        // The size the window takes on a 1600 x 1000 screen.
        window->resize(window->size().expandedTo(QSize(1600, 960)));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        screenSize = window->size();
    }

    // Checks `top` as shown now; `state` names the state in the messages.
    void check(QWidget* top, const QString& state, std::vector<test::IntendedOverlay> intended = kIntended) {
        QApplication::processEvents();
        if (top == window.get() && pinnedSubMenu()) {
            // Held open, the sub-menu is no longer a menu under the mouse: it must cover nothing.
            std::erase_if(intended, [](const test::IntendedOverlay& overlay) {
                return QString::fromLatin1(overlay.over) == QLatin1String("Fraregrou(8)");
            });
        }
        const QString shots = qEnvironmentVariable("ORB_LAYOUT_SHOTS");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            top->grab().save(shots + QLatin1Char('/') + state + QStringLiteral(".png"));
        }
        if (top == window.get()) {
            // Whatever opens, the window keeps the size it has on the screen.
            EXPECT_EQ(window->size(), screenSize) << state.toStdString();
        }
        const QStringList faults = test::layoutFaults(top, intended);
        EXPECT_TRUE(faults.isEmpty()) << state.toStdString() << ":\n  " << faults.join("\n  ").toStdString();
    }

    bool pinnedSubMenu() const {
        return controls->Fraregrou(8)->isVisible() && controls->Btn(38)->text() == QLatin1String("+>+<+");
    }

    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    test::TempDir notesFolder; // the company documents folder, for the role notes
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
    QSize screenSize;
};

TEST_F(Layout, TheMainWindowFitsTheScreenAndKeepsItsPlacesBetweenAerodromes) {
    const QSize needed = window->minimumSizeHint();
    EXPECT_LE(needed.width(), 1600);
    EXPECT_LE(needed.height(), 960); // room for the title bar
    const QSize start = window->size();
    const QPoint chart = controls->Carte()->mapTo(window.get(), QPoint(0, 0));
    const QPoint lists = controls->List10()->mapTo(window.get(), QPoint(0, 0));
    ASSERT_TRUE(window->showAerodrome("LFPO"));
    QApplication::processEvents();
    EXPECT_EQ(window->size(), start);
    EXPECT_EQ(controls->Carte()->mapTo(window.get(), QPoint(0, 0)), chart);
    EXPECT_EQ(controls->List10()->mapTo(window.get(), QPoint(0, 0)), lists);
}

struct State {
    const char* name;
    std::function<void(Layout&)> open;
};

void clickOn(Layout& t, const char* name);

// The states of the main window a user reaches from the menu that cover or cut nothing.
const State kCleanStates[] = {
    {"start", [](Layout&) {}},
    {"submenu-pinned", [](Layout& t) { t.hover(38); t.menu(38); }},
    {"submenu-lda", [](Layout& t) { t.hover(38); t.menu(38); t.menu(37); }},
    {"submenu-notes", [](Layout& t) { t.hover(38); t.menu(38); t.menu(71); }},
    {"submenu-folder", [](Layout& t) { t.hover(38); t.menu(38); t.menu(22); }},
    // With the approach types in the runway labels, a click on a label opens its minima.
    {"minima", [](Layout& t) { t.menu(60); clickOn(t, "Piste(0)"); }},
    {"approach-types", [](Layout& t) { t.menu(60); }},
    {"msa-numbers", [](Layout& t) { clickOn(t, "PicMSA"); }},
    {"programme", [](Layout& t) { t.menu(25); }},
    {"sun", [](Layout& t) { t.window->Label2_Click(4); }},
    {"igo34", [](Layout& t) { t.window->showAerodrome("LFPG"); t.menu(55); }},
};

// The tool panels, each opened from its menu entry: they have a band of their own beside the
// aerodrome sections, and those opened together stack in it.
const State kToolPanelStates[] = {
    {"radius", [](Layout& t) { t.menu(0); }},
    {"cycles", [](Layout& t) { t.menu(9); }},
    {"list-tools", [](Layout& t) { clickOn(t, "Label26"); }},
    {"preferences", [](Layout& t) { clickOn(t, "Command12(0)"); }},
    {"route-tools", [](Layout& t) { t.menu(3); }},
    {"corridor",
     [](Layout& t) {
         t.menu(3);
         t.menu(20);
     }},
    {"map-export", [](Layout& t) { t.menu(17); }},
    {"picture-options", [](Layout& t) { t.menu(12); }},
    {"thumbnail", [](Layout& t) { t.window->Image9_Click(); }},
    {"inventory", [](Layout& t) { t.menu(42); }},
    {"route-paste", [](Layout& t) { t.menu(31); }},
    {"fleet-files", [](Layout& t) { t.window->Label2_Click(22); }},
    {"map-export-and-fleet-files",
     [](Layout& t) {
         t.menu(17);
         t.window->Label2_Click(22);
     }},
    {"route-tools-and-paste",
     [](Layout& t) {
         t.menu(3);
         t.menu(31);
     }},
    {"world-map", [](Layout& t) { clickOn(t, "ImMonde"); }},
    // The role notes of a user who may write every role, opened by "Notes Back Office".
    {"notes",
     [](Layout& t) {
         test::makeNotesDatabase(t.notesFolder.path());
         t.controls->Text2(7)->setText(QString::fromStdString(t.notesFolder.path().string()));
         RoleNotesPanel* notes = t.window->roleNotesPanel();
         notes->setUserName("DUPONT");
         notes->setRoleFileFetcher([](QObject*, std::function<void(std::optional<std::string>)> done) {
             done(std::string("DUPONT;ALL|\r\n"));
         });
         QTest::mouseClick(t.controls->Check9(1), Qt::LeftButton);
         t.menu(65);
         ASSERT_TRUE(t.controls->Fraregrou(9)->isVisible());
     }},
    // The pinned sub-menu with its LDA panel, and a tool panel opened beside it.
    {"submenu-lda-and-radius",
     [](Layout& t) {
         t.hover(38);
         t.menu(38);
         t.menu(37);
         t.menu(0);
     }},
};

void clickOn(Layout& t, const char* name) {
    QWidget* w = t.controls->control(QString::fromLatin1(name));
    ASSERT_NE(w, nullptr) << name;
    QTest::mouseClick(w, Qt::LeftButton);
}

TEST_F(Layout, NothingIsCoveredOrCutInThePanelsOfTheMainWindow) {
    for (const State& state : kCleanStates) {
        // Each state is reached from a fresh window, as a user who just started would.
        SetUp();
        state.open(*this);
        check(window.get(), QString::fromLatin1(state.name));
    }
}

TEST_F(Layout, TheCorridorPanelLeavesTheRouteBoxesItReadsInView) {
    menu(3);
    menu(20);
    ASSERT_TRUE(controls->frame(QStringLiteral("FraCouloir"))->isVisible());
    ASSERT_TRUE(controls->frame(QStringLiteral("Frame2"))->isVisible());
    for (const QString& fault : test::layoutFaults(window.get(), kIntended)) {
        EXPECT_FALSE(fault.startsWith(QStringLiteral("FraCouloir covers Frame2"))) << fault.toStdString();
    }
    controls->element(QStringLiteral("List24"), 0)->show();
    QApplication::processEvents();
    const QStringList lines = {QStringLiteral("Distance: 3148 Nm"), QStringLiteral(" ** Sortie ETOPS ** ")};
    for (const QString& line : lines) {
        EXPECT_GE(controls->element(QStringLiteral("List24"), 0)->width(),
                  controls->fontMetrics().horizontalAdvance(line))
            << line.toStdString();
    }
}

TEST_F(Layout, EachFmsCellLiesUnderItsFleetAndNamesItInItsTooltip) {
    ASSERT_TRUE(window->showAerodrome("LFPG"));
    QApplication::processEvents();
    const struct {
        int fms;
        std::vector<int> fleets; // the fleet labels the cell lies under
        const char* fleetName;
    } cells[] = {{0, {0}, "772"},        {2, {2}, "77W"},  {3, {7, 9, 3, 10}, "318-321"}, {5, {5}, "330/340"},
                 {6, {13}, "787"},       {7, {14}, "350"}, {8, {8}, "220"}};
    for (const auto& cell : cells) {
        QLabel* fms = controls->LabFMS(cell.fms);
        if (fms->isHidden()) {
            continue; // the 772 and 77W cells give way to the whole-777 cell
        }
        const QRect under = QRect(fms->mapTo(window.get(), QPoint(0, 0)), fms->size());
        for (int fleet : cell.fleets) {
            QLabel* label = controls->labAvion(fleet);
            const QRect over = QRect(label->mapTo(window.get(), QPoint(0, 0)), label->size());
            EXPECT_GE(under.top(), over.bottom()) << cell.fms;
            EXPECT_TRUE(under.left() <= over.center().x() && over.center().x() <= under.right())
                << "LabFMS(" << cell.fms << ") is not under labAvion(" << fleet << ")";
        }
        EXPECT_TRUE(fms->toolTip().startsWith(QString::fromLatin1(cell.fleetName)))
            << cell.fms << ": " << fms->toolTip().toStdString();
    }
}

TEST_F(Layout, NothingIsCoveredOrCutInTheToolPanelsOfTheMainWindow) {
    for (const State& state : kToolPanelStates) {
        SetUp();
        state.open(*this);
        check(window.get(), QString::fromLatin1(state.name));
    }
}

// A tool panel opened on a short name stays open while the user moves on to the longest name:
// the window keeps its size and nothing is covered or cut.
TEST_F(Layout, AToolPanelLeftOpenKeepsTheWindowBetweenAerodromes) {
    const std::string longest = longestNamedAerodrome(window->aerodromes());
    ASSERT_TRUE(window->showAerodrome("LFPO"));
    menu(0);
    QApplication::processEvents();
    ASSERT_TRUE(window->showAerodrome(longest));
    check(window.get(), QStringLiteral("radius-then-longest-name"));
}

TEST_F(Layout, NothingIsCoveredOrCutInTheSecondaryWindows) {
    struct State {
        const char* name;
        std::function<QWidget*()> open;
    };
    const State states[] = {
        {"countries", [this] { return static_cast<QWidget*>(window->openCountryBrowser()); }},
        {"list-tool", [this] { return static_cast<QWidget*>(window->openListTool()); }},
        {"abbreviations", [this] { return static_cast<QWidget*>(window->openAbbreviations()); }},
        {"programme-window", [this] { return static_cast<QWidget*>(window->openProgrammeWindow()); }},
        {"fms-content", [this] { return static_cast<QWidget*>(window->openFmsContentWindow()); }},
        {"pavement", [this] { return static_cast<QWidget*>(window->openPavementWindow()); }},
        {"comparison", [this] { return static_cast<QWidget*>(window->openComparisonWindow()); }},
        // "Exporter" shows one export box per aircraft row, beside the tyre-pressure marks.
        {"pavement-export",
         [this] {
             PcnForm* form = window->openPavementWindow();
             form->setAerodromeCode(QStringLiteral("LFPG"));
             form->Command3_Click();
             return static_cast<QWidget*>(form);
         }},
        // "Statut PPV" takes the report area: its scroll controls go with it.
        {"comparison-status",
         [this] {
             ComparisonWindow* comparison = window->openComparisonWindow();
             comparison->Command9_Click();
             return static_cast<QWidget*>(comparison);
         }},
    };
    for (const State& state : states) {
        QWidget* top = state.open();
        ASSERT_NE(top, nullptr) << state.name;
        top->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
        check(top, QString::fromLatin1(state.name), kIntendedInWindows);
        top->close();
    }
}

} // namespace
} // namespace orb
