// Nothing the user reads or clicks is covered or cut, and nothing needs sideways scrolling: the
// main window on a 1600 x 1000 screen is checked on the aerodromes users open most and on the one
// with the longest name, in every state a user reaches from the menu and after the actions users
// take (one table of aerodromes x states, each state from a fresh window), then the secondary
// windows in theirs. Every frame or panel a window can show is shown by a state of the tables, not
// only the window at rest. Whatever opens, the window keeps its size and is never wider than its
// screen.
//
// ORB_LAYOUT_SHOTS=<folder> also saves a picture of every state there.
#include "aerodromes/AerodromeFile.h"
#include "aerodromes/ui/AbbreviationsWindow.h"
#include "aerodromes/ui/CountryWindow.h"
#include "aerodromes/ui/ListToolWindow.h"
#include "common/ui/ControlTree.h"
#include "comparison/ui/ComparisonWindow.h"
#include "fmscontent/ui/FmsContentWindow.h"
#include "kml/ui/KmlFileWriter.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MenuHover.h"
#include "platform/Colors.h"
#include "programme/ui/AlternateWindow.h"
#include "suitability/PavementEvaluation.h"
#include "suitability/ui/PcnForm.h"
#include "support/DesktopOpens.h"
#include "support/FileTimes.h"
#include "support/LayoutCheck.h"
#include "support/LocalHttpServer.h"
#include "support/NotesDatabase.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedFtpGreeter.h"
#include "support/TempDir.h"
#include "updates/ui/RoleNotesPanel.h"
#include "updates/ui/UpdateCommands.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));
const std::filesystem::path kFixtures(ORBELINS_FIXTURE_DIR);

// The aerodromes users open most (Orly is the sample's start), and the one with the longest name,
// which has almost no procedures, MSA or navaids.
const char* const kAerodromes[] = {"LFPO", "LFPG", "KJFK", "CYWG", "KMDQ"};

// The overlays the main window lays on purpose, each with its reason.
const char* const kNoticeUnderSection = "a section lies over its empty-section notice, which shows only where the "
                                        "display hides the section";
const char* const kResultOverLists = "the search result is a message over the lists, closed by \"Fermer\"";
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
    {"Fraregrou(23)", "List10",
     "the programme panel and the remarks list share one place; \"Fermer\" and "
     "\"Programme\" switch between them"},
    {"Frame17", "*", "the web panel takes the whole window while a page is read; \"Fermer\" gives it back"},
    {"ListeExc", "*", "the aerodromes left out replace the aerodrome lists until double-clicked"},
    {"List17", "*", "the weight-ordered codes replace the aerodrome lists while shown"},
    {"Frame11", "List1", kResultOverLists},
    {"Frame11", "List2", kResultOverLists},
    {"Fraregrou(8)", "Sections",
     "the sub-menu opens under the mouse over the sections' top right corner like any menu, never over "
     "a tool panel, and closes when the pointer leaves it (pinned, it has its own room: see "
     "pinnedSubMenu)"},
    {"Fraregrou(11)", "Sections",
     "the chart-section row opens under the mouse over the sections' top right corner like any menu, "
     "never over a tool panel"},
    {"Fraregrou(8)", "Fraregrou(6)", "the sub-menu opens under the mouse over the enlarged world map"},
    {"Fraregrou(11)", "Fraregrou(6)",
     "the chart-section row opens under the mouse over the enlarged world map"},
    {"Frame9", "*", "the progress of a long export stands in front while it runs"},
    {"FraMSA", "FraAMSA",
     "the MSA values open over the diagram and its centres on a click on the diagram, and close "
     "at the next change"},
    {"Fraregrou(6)", "*",
     "the enlarged world map (15000 x 10000 twips, more than any free place of the window) is "
     "looked at while open and closed by a click anywhere on it"},
};

// The panels of the secondary windows that take the place of another area while shown.
const std::vector<test::IntendedOverlay> kIntendedInWindows = {
    {"Frame2", "Label8(1)",
     "comparison: the new and removed aerodromes take the report area until \"Fermer\""},
    {"Frame5", "Label8(1)", "comparison: the fleet-status comparison takes the report area while shown"},
    {"Frame6", "Frame7", "comparison: the fleet-status comparison's lists take the field lists' place",
     "Form2"},
    {"Frame4", "*", "comparison: the landing-distance comparison takes the window's left part while shown"},
    {"Frame2", "*", "programme: the audits take the whole window until \"Retour\"", "Alternate"},
};

// What scrolls sideways on purpose: the FMS content's category columns, two rows of as many
// columns as the file has categories (24 for the sample's 47), wider than any screen.
const std::vector<const char*> kSideways = {"ColumnsArea"};

// The frames no state shows, each with its reason: every other frame or panel of a window checked
// is shown by at least one state of the tables.
struct NeverShown {
    const char* window;
    const char* frame;
    const char* reason;
};
const NeverShown kNeverShown[] = {
    {"Main", "Fraregrou(1)", "it holds the runway data labels SD, values the chart and the exports read"},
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

// A window on a copy of the sample data (the actions write their files there), showing one
// aerodrome, at the size the program gives it on the screen.
class LayoutFixture {
  public:
    explicit LayoutFixture(const std::filesystem::path& data) : data_(data) {}

    void menu(int index) { window->Btn_Click(index); }
    void hover(int index) { window->hoverPanel()->Btn_MouseMove(index); }
    // The pointer moves over the window, one motion every 12 pixels as a hand moves it.
    static void handMove(QPoint from, QPoint to) {
        const QPoint way = to - from;
        const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(way.x(), way.y()) / 12)));
        for (int k = 0; k <= steps; ++k) {
            QCursor::setPos(from + way * k / steps);
            QApplication::processEvents();
        }
    }
    static QPoint centreOf(const QWidget* w) { return w->mapToGlobal(w->rect().center()); }
    void clickOn(const char* name) {
        QWidget* w = controls->control(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        QTest::mouseClick(w, Qt::LeftButton);
    }
    // Clicks row `row` of a list, on the row itself.
    static void clickRow(QListWidget* list, int row) {
        ASSERT_LT(row, list->count()) << list->objectName().toStdString();
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    // A fresh window showing `code` (none: the one the start restores).
    void start(const char* code, std::function<void(MemorySettings&)> before = {}) {
        window.reset();
        movedByUser = false;
        settings = MemorySettings();
        // The chart viewer is installed, so that "Kelmora" opens the chart-section row.
        const auto viewer = viewerFolder.write("Kelmora", "#!/bin/sh\n");
        std::filesystem::permissions(viewer, std::filesystem::perms::owner_all);
        settings.save("data", "Visionneuse", viewer.string());
        if (before) {
            before(settings);
        }
        window = std::make_unique<MainWindow>(data_, kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        window->kmlWriter().setOpener([](const std::filesystem::path&) { return true; });
        if (code) {
            ASSERT_TRUE(window->showAerodrome(code));
        }
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        settle();
        ownSize = window->size();
    }

    // Lets the layouts run to their end: a change of size goes up one container per pass.
    static void settle() {
        for (int pass = 0; pass < 8; ++pass) {
            QApplication::processEvents();
        }
    }

    // Checks `top` as shown now; `state` names the state in the messages.
    void check(QWidget* top, const QString& state) {
        settle();
        std::vector<test::IntendedOverlay> intended = top == window.get() ? kIntended : kIntendedInWindows;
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
        const QRect screen = window->screen()->availableGeometry();
        EXPECT_LE(window->frameGeometry().width(), screen.width())
            << state.toStdString() << ": wider than its screen";
        // A secondary window keeps to the screen as well; one the user moved partly off the screen
        // stays there, no larger than the screen.
        const QRect outer = top->frameGeometry();
        EXPECT_TRUE(movedByUser ? screen.size().expandedTo(outer.size()) == screen.size()
                                : screen.contains(outer))
            << state.toStdString() << ": " << outer.width() << " x " << outer.height() << " at " << outer.x()
            << ", " << outer.y() << " past the screen";
        // Whatever opens, the window keeps the size it has on the screen.
        EXPECT_EQ(window->size(), ownSize) << state.toStdString();
        record(top);
        const QStringList faults = test::layoutFaults(top, intended, kSideways);
        EXPECT_TRUE(faults.isEmpty()) << state.toStdString() << ":\n  " << faults.join("\n  ").toStdString();
    }

    // Notes the frames and panels of `top`, and those it shows now.
    void record(const QWidget* top) {
        for (const QString& frame : test::frameNames(top, false)) {
            framesOf[top->objectName()].insert(frame);
        }
        for (const QString& frame : test::frameNames(top, true)) {
            framesShown[top->objectName()].insert(frame);
        }
    }

    // "<window>: <frame>" for each frame of the windows recorded that `which` names that no state
    // recorded showed, and that kNeverShown does not list.
    QStringList framesNeverShown(const std::function<bool(const QString& window)>& which) const {
        QStringList lines;
        for (const auto& [kind, frames] : framesOf) {
            if (!which(kind)) {
                continue;
            }
            for (const QString& frame : frames) {
                const bool excused =
                    std::any_of(std::begin(kNeverShown), std::end(kNeverShown), [&](const NeverShown& n) {
                        return kind == QLatin1String(n.window) && frame == QLatin1String(n.frame);
                    });
                if (!excused && !framesShown.at(kind).count(frame)) {
                    lines << kind + QStringLiteral(": ") + frame;
                }
            }
        }
        return lines;
    }

    bool pinnedSubMenu() const {
        return controls->Fraregrou(8)->isVisible() && controls->Btn(38)->text() == QLatin1String("+>+<+");
    }

    std::filesystem::path data_;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    test::DesktopOpens desktop; // the files the actions open (the album), recorded
    test::TempDir notesFolder; // the company documents folder, for the role notes
    test::TempDir viewerFolder;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
    QSize ownSize;
    const char* code = nullptr; // the aerodrome of the state being checked
    bool movedByUser = false;   // the state's window was moved by the user, partly off the screen
    test::TempDir siteFolder;   // the update site of the state that runs an update
    std::unique_ptr<test::LocalHttpServer> site;
    // The company's server of the states that fetch the schedule: it greets, then says nothing.
    std::unique_ptr<test::ScriptedFtpGreeter> ftp;
    // Each window recorded, by object name: its frames and panels, and those a state showed.
    std::map<QString, std::set<QString>> framesOf;
    std::map<QString, std::set<QString>> framesShown;
};

// One state: how a user reaches it from a window showing the aerodrome, and the window to check
// (the main window when the step gives none).
struct State {
    const char* name;
    std::function<QWidget*(LayoutFixture&)> open;
};

QWidget* mainWindow(LayoutFixture&) {
    return nullptr;
}

// Another aerodrome than `code`, across the Atlantic from it or from Orly.
const char* other(const char* code) {
    return QLatin1String(code) == QLatin1String("KJFK") ? "LFPO" : "KJFK";
}

// The states of the main window reached from the menu, panels and sections.
const State kPanelStates[] = {
    {"start", mainWindow},
    {"submenu-pinned",
     [](LayoutFixture& t) {
         t.hover(38);
         t.menu(38);
         return mainWindow(t);
     }},
    {"submenu-lda",
     [](LayoutFixture& t) {
         t.hover(38);
         t.menu(38);
         t.menu(37);
         return mainWindow(t);
     }},
    {"submenu-notes",
     [](LayoutFixture& t) {
         t.hover(38);
         t.menu(38);
         t.menu(71);
         return mainWindow(t);
     }},
    {"submenu-folder",
     [](LayoutFixture& t) {
         t.hover(38);
         t.menu(38);
         t.menu(22);
         return mainWindow(t);
     }},
    // ">>>>>" then "Kelmora": the chart-section row opens beside the sub-menu, whose entries stay
    // under the pointer where they stand.
    {"submenu-then-sections",
     [](LayoutFixture& t) {
         t.hover(38);
         t.hover(59);
         QWidget* subMenu = t.controls->Fraregrou(8);
         QWidget* row = t.controls->Fraregrou(11);
         EXPECT_TRUE(subMenu->isVisible() && row->isVisible());
         EXPECT_FALSE(subMenu->geometry().intersects(row->geometry()));
         for (int entry : {8, 22}) { // "Comparaison", "Rep Manex C"
             const QPoint centre = LayoutFixture::centreOf(t.controls->Btn(entry));
             EXPECT_EQ(QApplication::widgetAt(centre), t.controls->Btn(entry)) << entry;
         }
         return mainWindow(t);
     }},
    // With the approach types in the runway labels, a click on a label opens its minima.
    {"minima",
     [](LayoutFixture& t) {
         t.menu(60);
         t.clickOn("Piste(0)");
         return mainWindow(t);
     }},
    // The same on the next cycle, which comes without minima files: the panel names the file it
    // lacks.
    {"minima-file-absent",
     [](LayoutFixture& t) {
         t.menu(7); // "Voir 2613"
         t.menu(60);
         t.clickOn("Piste(0)");
         EXPECT_TRUE(t.controls->Fraregrou(4)->isVisible());
         EXPECT_EQ(t.controls->Label2(9)->text(), QStringLiteral("Fichier absent : MINIMA2613-C-.txt"));
         return mainWindow(t);
     }},
    {"approach-types",
     [](LayoutFixture& t) {
         t.menu(60);
         return mainWindow(t);
     }},
    {"msa-numbers",
     [](LayoutFixture& t) {
         t.clickOn("PicMSA");
         return mainWindow(t);
     }},
    {"programme",
     [](LayoutFixture& t) {
         t.menu(25);
         return mainWindow(t);
     }},
    // "Details": the programme listing in its fixed-pitch columns.
    {"programme-details",
     [](LayoutFixture& t) {
         t.menu(25);
         t.menu(46);
         return mainWindow(t);
     }},
    {"sun",
     [](LayoutFixture& t) {
         t.window->Label2_Click(4);
         return mainWindow(t);
     }},
    {"igo34",
     [](LayoutFixture& t) {
         t.menu(55);
         return mainWindow(t);
     }},
    // "Perfo": the performance cells in place of the FMS row.
    {"perfo",
     [](LayoutFixture& t) {
         EXPECT_FALSE(t.controls->Label2(40)->isHidden());
         t.window->Label2_Click(40);
         EXPECT_EQ(t.controls->Label2(13)->text(), QStringLiteral("ZIRPEL:"));
         return mainWindow(t);
     }},
    // A second start on the documentation list: the aerodrome shown last is looked for there and,
    // when the list lacks it, named in the search result frame.
    {"second-start",
     [](LayoutFixture& t) {
         const char* code = t.code;
         t.start(nullptr, [code](MemorySettings& s) {
             s.save("Data", "Terrains8", "1");
             s.save("data", "last", code);
         });
         return mainWindow(t);
     }},
    // On the documentation list, the code of an aerodrome of the file that the list lacks typed in
    // the search box: the search result frame names it over the lists.
    {"search-outside-the-list",
     [](LayoutFixture& t) {
         t.start(t.code, [](MemorySettings& s) { s.save("Data", "Terrains8", "1"); });
         const auto& listed = t.window->state().lists.icaoCodes;
         const auto& records = t.window->aerodromes().records();
         const auto missing =
             std::find_if(records.begin(), records.end(), [&listed](const AerodromeRecord& r) {
                 return std::find(listed.begin(), listed.end(), r.icao) == listed.end();
             });
         EXPECT_NE(missing, records.end()) << "the documentation list holds every aerodrome";
         if (missing != records.end()) {
             t.controls->Text2(0)->clear();
             QTest::keyClicks(t.controls->Text2(0), QString::fromStdString(missing->icao));
             EXPECT_TRUE(t.controls->control(QStringLiteral("Frame11"))->isVisible()) << missing->icao;
         }
         return mainWindow(t);
     }},
};

// The role notes of a user who may write every role, on a database made by `statements`, opened
// by "Notes Back Office".
void openNotes(LayoutFixture& t, const std::string& statements) {
    test::makeNotesDatabase(t.notesFolder.path(), statements);
    t.controls->Text2(7)->setText(QString::fromStdString(t.notesFolder.path().string()));
    RoleNotesPanel* notes = t.window->roleNotesPanel();
    notes->setUserName("DUPONT");
    notes->setRoleFileFetcher([](QObject*, std::function<void(std::optional<std::string>)> done) {
        done(std::string("DUPONT;ALL|\r\n"));
    });
    QTest::mouseClick(t.controls->Check9(1), Qt::LeftButton);
    t.menu(65);
    EXPECT_TRUE(t.controls->Fraregrou(9)->isVisible());
    LayoutFixture::settle();
}

// The tool panels, each opened from its menu entry: they have a band of their own beside the
// aerodrome sections, and those opened together stack in it.
const State kToolPanelStates[] = {
    {"radius",
     [](LayoutFixture& t) {
         t.menu(0);
         return mainWindow(t);
     }},
    {"cycles",
     [](LayoutFixture& t) {
         t.menu(9);
         return mainWindow(t);
     }},
    {"list-tools",
     [](LayoutFixture& t) {
         t.clickOn("Label26");
         return mainWindow(t);
     }},
    {"list-tools-and-cycles",
     [](LayoutFixture& t) {
         t.clickOn("Label26");
         t.menu(9);
         return mainWindow(t);
     }},
    {"preferences",
     [](LayoutFixture& t) {
         t.clickOn("Command12(0)");
         return mainWindow(t);
     }},
    {"route-tools",
     [](LayoutFixture& t) {
         t.menu(3);
         return mainWindow(t);
     }},
    {"corridor",
     [](LayoutFixture& t) {
         t.menu(3);
         t.menu(20);
         return mainWindow(t);
     }},
    // A deviation track of the corridor: its angles show.
    {"corridor-deviation",
     [](LayoutFixture& t) {
         t.menu(3);
         t.menu(20);
         QTest::mouseClick(t.controls->control(QStringLiteral("Option5(0)")), Qt::LeftButton);
         EXPECT_TRUE(t.controls->control(QStringLiteral("Frame26"))->isVisible());
         return mainWindow(t);
     }},
    {"map-export",
     [](LayoutFixture& t) {
         t.menu(17);
         return mainWindow(t);
     }},
    {"picture-options",
     [](LayoutFixture& t) {
         t.menu(12);
         return mainWindow(t);
     }},
    {"thumbnail",
     [](LayoutFixture& t) {
         t.window->Image9_Click();
         return mainWindow(t);
     }},
    {"inventory",
     [](LayoutFixture& t) {
         t.menu(42);
         return mainWindow(t);
     }},
    {"route-paste",
     [](LayoutFixture& t) {
         t.menu(31);
         return mainWindow(t);
     }},
    {"fleet-files",
     [](LayoutFixture& t) {
         t.window->Label2_Click(22);
         return mainWindow(t);
     }},
    {"map-export-and-fleet-files",
     [](LayoutFixture& t) {
         t.menu(17);
         t.window->Label2_Click(22);
         return mainWindow(t);
     }},
    {"route-tools-and-paste",
     [](LayoutFixture& t) {
         t.menu(3);
         t.menu(31);
         return mainWindow(t);
     }},
    {"world-map",
     [](LayoutFixture& t) {
         t.clickOn("ImMonde");
         return mainWindow(t);
     }},
    // The role notes of a user who may write every role, opened by "Notes Back Office".
    {"notes",
     [](LayoutFixture& t) {
         openNotes(t, test::kNotesTable);
         return mainWindow(t);
     }},
    // A long note (over 180 characters) and a short one at the aerodrome shown: each box shows its
    // whole note.
    {"notes-long",
     [](LayoutFixture& t) {
         const std::string note(220, 'x');
         openNotes(t, "CREATE TABLE IF NOT EXISTS ARP(OACI TEXT, InfoDELEGUE TEXT, InfoIRIA TEXT, "
                      "InfoDUVUZU TEXT, InfoSIAR TEXT, InfoDISPATCH TEXT, InfoPERFO TEXT);"
                      "DELETE FROM ARP; INSERT INTO ARP VALUES('" +
                          std::string(t.code) + "', 'Piste 08 fermée de nuit. " + note +
                          "', 'ILS 26R en panne', '', '', '', '')");
         for (int box : {8, 9}) {
             auto* text = t.controls->element<QPlainTextEdit>(QStringLiteral("Text4"), box);
             EXPECT_FALSE(text->toPlainText().isEmpty()) << box;
             EXPECT_FALSE(text->verticalScrollBar()->isVisible()) << box;
         }
         return mainWindow(t);
     }},
    // ">>>>>" hovered on the way to "Pause" of the list tools: "Pause" is under the pointer once it
    // is in the band.
    {"list-tools-pause-past-submenu",
     [](LayoutFixture& t) {
         t.clickOn("Label26");
         LayoutFixture::settle();
         QPushButton* pause = t.controls->OP(3);
         const QPoint more = LayoutFixture::centreOf(t.controls->Btn(38));
         LayoutFixture::handMove(more, more);
         EXPECT_TRUE(t.controls->Fraregrou(8)->isVisible());
         LayoutFixture::handMove(more, LayoutFixture::centreOf(pause));
         EXPECT_EQ(QApplication::widgetAt(QCursor::pos()), pause);
         return mainWindow(t);
     }},
    // The pinned sub-menu with "LDA Mini", then the thumbnail in the band under it.
    {"submenu-lda-and-thumbnail",
     [](LayoutFixture& t) {
         t.hover(38);
         t.menu(38);
         t.menu(37);
         t.window->Image9_Click();
         EXPECT_TRUE(t.controls->frame(QStringLiteral("Frame18"))->isVisible());
         return mainWindow(t);
     }},
    // The pinned sub-menu with its LDA panel, and a tool panel opened beside it.
    {"submenu-lda-and-radius",
     [](LayoutFixture& t) {
         t.hover(38);
         t.menu(38);
         t.menu(37);
         t.menu(0);
         return mainWindow(t);
     }},
};

// The longest name of the sample's files.
std::string longestSampleFileName() {
    std::string longest;
    for (const auto& entry : std::filesystem::directory_iterator(ORBELINS_SAMPLE_DIR)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.size() > longest.size()) {
            longest = name;
        }
    }
    return longest;
}

// The states after the actions users take.
const State kActionStates[] = {
    // "Mise A Jour" downloading the sample's file of the longest name, its transfer held up: the
    // status line says so, and the commands above it ("Configuration  Aide", "Quitter") stay where
    // the pointer found them.
    {"update-longest-name",
     [](LayoutFixture& t) {
         const std::string name = longestSampleFileName();
         t.siteFolder.write("Velanor/MajDravik/Maj.txt", name + "|01/06/2027|QV\r\n");
         t.siteFolder.write("Velanor/MajDravik/" + name, "x");
         t.siteFolder.write("Velanor/MajDravik/" + name + ".stall", "");
         t.site = std::make_unique<test::LocalHttpServer>(t.siteFolder.path());
         EXPECT_GT(t.site->port(), 0) << "the local web site did not start";
         t.settings.save("data", kUpdateSiteKey, "http://127.0.0.1:" + std::to_string(t.site->port()));
         t.settings.save("data", kUpdateSitePlainHttpKey, "1");
         t.window->updateCommands()->setComputerName([] { return std::string("PC-PERSO"); });
         const auto placeOf = [&t](int i) {
             QWidget* command = t.controls->Command12(i);
             return QRect(command->mapTo(t.window.get(), QPoint(0, 0)), command->size());
         };
         const QRect help = placeOf(0);
         const QRect quit = placeOf(1);
         t.menu(27);
         const QString downloading = QString::fromStdString(name) + QStringLiteral(" : téléchargement (1/1)");
         EXPECT_TRUE(QTest::qWaitFor(
             [&t, &downloading] { return t.controls->Label39()->text() == downloading; }, 180000))
             << t.controls->Label39()->text().toStdString();
         LayoutFixture::settle();
         EXPECT_EQ(placeOf(0), help);
         EXPECT_EQ(placeOf(1), quit);
         return mainWindow(t);
     }},
    // A corridor under the ETOPS criteria of the 777 fleet, run to its end.
    {"corridor-etops",
     [](LayoutFixture& t) {
         t.menu(3);
         t.menu(20);
         t.controls->Text4(0)->setText(QString::fromLatin1(t.code));
         t.controls->Text4(1)->setText(QString::fromLatin1(other(t.code)));
         QTest::mouseClick(t.controls->control(QStringLiteral("cbfms(11)")), Qt::LeftButton);
         EXPECT_TRUE(t.controls->control<QCheckBox>(QStringLiteral("Check18"))->isChecked());
         t.menu(21);
         EXPECT_GT(t.controls->element<QListWidget>(QStringLiteral("List24"), 1)->count(), 0);
         return mainWindow(t);
     }},
    // A corridor with its folder of pictures ("Dossier"): the pictures' log, when it names
    // aerodromes, is seen in its panel.
    {"corridor-folder",
     [](LayoutFixture& t) {
         t.menu(3);
         t.menu(20);
         t.controls->Text4(0)->setText(QString::fromLatin1(t.code));
         t.controls->Text4(1)->setText(QString::fromLatin1(other(t.code)));
         QTest::mouseClick(t.controls->control(QStringLiteral("Check14")), Qt::LeftButton);
         t.menu(21);
         QListWidget* log = t.controls->List22();
         EXPECT_GE(log->count(), 1);
         EXPECT_EQ(log->isVisible(), log->count() >= 2) << log->count();
         return mainWindow(t);
     }},
    // A corridor with its folder of pictures once its report is closed, on a route whose pictures
    // meet aerodromes without an adequate runway: the log names them beside the corridor's
    // results, both in view.
    {"corridor-folder-report-closed",
     [](LayoutFixture& t) {
         t.menu(3);
         t.menu(20);
         t.controls->Text4(0)->setText(QString::fromLatin1(t.code));
         t.controls->Text4(1)->setText(QStringLiteral("EDDF"));
         QTest::mouseClick(t.controls->control(QStringLiteral("Check14")), Qt::LeftButton);
         t.menu(21);
         EXPECT_TRUE(t.controls->frame(QStringLiteral("Frame17"))->isVisible()) << "the report";
         t.clickOn("Command26");
         LayoutFixture::settle();
         EXPECT_GE(t.controls->List22()->count(), 2);
         for (const char* name : {"List22", "List24(0)"}) {
             const QWidget* w = t.controls->control(QString::fromLatin1(name));
             EXPECT_TRUE(w->isVisible()) << name;
             EXPECT_EQ(test::layout_detail::visibleRect(w, t.window.get()).size(), w->size())
                 << name << " is out of view";
         }
         return mainWindow(t);
     }},
    // The thumbnail album walking the aerodromes: the window as it is while its progress panel
    // stands in front; "STOP" then ends the walk.
    {"walk-running",
     [](LayoutFixture& t) {
         bool checked = false;
         QTimer::singleShot(0, t.window.get(), [&t, &checked] {
             checked = true;
             EXPECT_TRUE(t.controls->frame(QStringLiteral("Frame9"))->isVisible());
             t.check(t.window.get(), QStringLiteral("%1-walk-during-the-album").arg(QLatin1String(t.code)));
             t.clickOn("Command15");
         });
         t.menu(16);
         EXPECT_TRUE(checked);
         return mainWindow(t);
     }},
    // A click in the radius result list shows that aerodrome; the panels move with the band.
    {"radius-click",
     [](LayoutFixture& t) {
         t.menu(0);
         LayoutFixture::clickRow(t.controls->control<QListWidget>(QStringLiteral("List20")), 1);
         return mainWindow(t);
     }},
    // Tool panels opened on another aerodrome stay open while the user shows this one.
    {"tools-then-display",
     [](LayoutFixture& t) {
         EXPECT_TRUE(t.window->showAerodrome(other(t.code)));
         t.menu(0);
         t.clickOn("Label26");
         t.menu(3);
         t.menu(20);
         EXPECT_TRUE(t.window->showAerodrome(t.code));
         return mainWindow(t);
     }},
    {"radius-then-display",
     [](LayoutFixture& t) {
         EXPECT_TRUE(t.window->showAerodrome(other(t.code)));
         t.menu(0);
         EXPECT_TRUE(t.window->showAerodrome(t.code));
         return mainWindow(t);
     }},
};

PcnForm* pavementWindow(LayoutFixture& t) {
    PcnForm* form = t.window->openPavementWindow();
    EXPECT_NE(form, nullptr);
    form->setFileOpener([](const QString&) {});
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    return form;
}

AlternateWindow* programmeWindow(LayoutFixture& t) {
    AlternateWindow* form = t.window->openProgrammeWindow();
    EXPECT_NE(form, nullptr);
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    return form;
}

// "Actualiser le programme" on the company network while the company's server greets and then
// says nothing more: the window as it is while the schedule is fetched, its waiting panel shown;
// with `programmeFileFirst`, after "Créer un fichier Programme", which brings the draw button.
AlternateWindow* fetchingProgrammeWindow(LayoutFixture& t, bool programmeFileFirst = false) {
    if (!t.ftp) {
        t.ftp = std::make_unique<test::ScriptedFtpGreeter>("220 Serveur de la compagnie");
    }
    EXPECT_GT(t.ftp->port(), 0);
    t.settings.save("data", "FtpHote", "127.0.0.1");
    t.settings.save("data", "FtpPort", std::to_string(t.ftp->port()));
    t.settings.save("data", "FtpUtilisateur", "CIE\\pilote00001");
    t.dialogs.passwordAnswer = QStringLiteral("s3cr3tPa55w");
    t.window->state().companyNetwork = -1;
    AlternateWindow* form = programmeWindow(t);
    if (programmeFileFirst) {
        for (const char* command : {"Command6", "Command10"}) { // "Fichiers", "Créer un fichier Programme"
            QTest::mouseClick(form->findChild<QPushButton*>(QString::fromLatin1(command)), Qt::LeftButton);
        }
    }
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command18")), Qt::LeftButton);
    EXPECT_TRUE(form->refreshRunning());
    EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("Frame7"))->isVisible());
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("Command24"))->isVisible(), programmeFileFirst);
    return form;
}

// The flights of the schedule's first departure station, all types.
void listFlights(AlternateWindow* form) {
    auto* types = form->findChild<QListWidget*>(QStringLiteral("List6"));
    auto* stations = form->findChild<QListWidget*>(QStringLiteral("List7"));
    ASSERT_GT(types->count(), 0);
    types->setCurrentRow(0); // "**ALL**"
    ASSERT_GT(stations->count(), 0);
    stations->setCurrentRow(0);
    ASSERT_GT(form->findChild<QListWidget*>(QStringLiteral("List10(1)"))->count(), 0);
}

// The flights of a number typed in "Numéro de vol ZQ" and Enter, more than the list shows at once.
void findFlights(AlternateWindow* form, const char* number) {
    auto* box = form->findChild<QLineEdit*>(QStringLiteral("Text11"));
    box->clear();
    QTest::keyClicks(box, QString::fromLatin1(number));
    QTest::keyClick(box, Qt::Key_Return);
    auto* flights = form->findChild<QListWidget*>(QStringLiteral("List10(1)"));
    LayoutFixture::settle();
    ASSERT_TRUE(flights->verticalScrollBar()->isVisible()) << flights->count();
}

// The runway's figures typed (PCN 40, rigid, subgrade D, tyres W, technical evaluation), then a
// click on the first row the tolerance allows (a yellow or orange margin), scrolled into view: the
// tolerance notice shows, whole in the window. The row clicked.
int clickToleratedRow(PcnForm* form) {
    for (const auto& [field, typed] : {std::pair{2, "40"}, {4, "R"}, {5, "D"}, {6, "W"}, {7, "T"}}) {
        auto* box = form->findChild<QLineEdit*>(QStringLiteral("RWYINF(%1)").arg(field));
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(typed));
    }
    const auto margin = [form](int row) {
        return form->findChild<QLabel*>(QStringLiteral("LAB(%1)").arg(4 * row + 7));
    };
    const auto tolerated = [&margin](int row) {
        const QColor back = ControlTree::backColor(margin(row));
        return back == fromWindowsColor(kCoulJaune) || back == fromWindowsColor(kCoulOrange);
    };
    const int rows = static_cast<int>(form->aircraft().size());
    int row = 0;
    while (row < rows && !tolerated(row)) {
        ++row;
    }
    EXPECT_LT(row, rows) << "no row that the tolerance allows";
    if (row == rows) {
        return row;
    }
    form->findChild<QScrollArea*>(QStringLiteral("GridRows"))->ensureWidgetVisible(margin(row));
    QTest::mouseClick(margin(row), Qt::LeftButton);
    LayoutFixture::settle();
    const QWidget* notice = form->findChild<QWidget*>(QStringLiteral("LabTol"));
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(test::layout_detail::visibleRect(notice, form).size(), notice->size())
        << "LabTol is out of view";
    return row;
}

// "Comparer": the cycle comparison opens, listing the aerodromes whose runways changed.
void openComparison(PcnForm* form) {
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command4")), Qt::LeftButton);
    LayoutFixture::settle();
    EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("FraCompare"))->isVisible());
    EXPECT_GT(form->findChild<QListWidget*>(QStringLiteral("List5"))->count(), 0);
}

// The secondary windows that show the aerodrome of the main window.
const State kWindowStates[] = {
    {"pavement", [](LayoutFixture& t) { return static_cast<QWidget*>(pavementWindow(t)); }},
    // A click on a grid row opens the aircraft's details.
    {"pavement-row",
     [](LayoutFixture& t) {
         PcnForm* form = pavementWindow(t);
         QTest::mouseClick(form->findChild<QLabel*>(QStringLiteral("LAB(8)")), Qt::LeftButton);
         EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("Frame1"))->isVisible());
         return static_cast<QWidget*>(form);
     }},
    // "Exporter" shows one export box per aircraft row, beside the tyre-pressure marks.
    {"pavement-export",
     [](LayoutFixture& t) {
         PcnForm* form = pavementWindow(t);
         form->Command3_Click();
         return static_cast<QWidget*>(form);
     }},
    // "Go": the window as it is while the export runs; "Stop" then ends it.
    {"pavement-export-running",
     [](LayoutFixture& t) {
         PcnForm* form = pavementWindow(t);
         form->Command3_Click();
         bool checked = false;
         QTimer::singleShot(0, form, [&t, form, &checked] {
             checked = true;
             t.check(form, QStringLiteral("%1-pavement-export-during-go").arg(QLatin1String(t.code)));
             form->findChild<QCheckBox*>(QStringLiteral("ChSTOP"))->setChecked(true);
         });
         form->Command3_Click();
         EXPECT_TRUE(checked);
         return static_cast<QWidget*>(form);
     }},
    // "Comparer" open: which runways changed between the two cycles, beside the grid.
    {"pavement-compare",
     [](LayoutFixture& t) {
         PcnForm* form = pavementWindow(t);
         openComparison(form);
         return static_cast<QWidget*>(form);
     }},
    // The same with the window against the screen's right edge: it comes back onto the screen.
    {"pavement-compare-at-the-right-edge",
     [](LayoutFixture& t) {
         PcnForm* form = pavementWindow(t);
         const QRect screen = form->screen()->availableGeometry();
         form->move(screen.right() + 1 - form->frameGeometry().width(), form->frameGeometry().top());
         LayoutFixture::settle();
         openComparison(form);
         EXPECT_EQ(form->frameGeometry().right(), screen.right());
         return static_cast<QWidget*>(form);
     }},
    // Then how each aircraft fares: the first changed aerodrome, its first runway of each cycle
    // (this cycle's, then the other's, which the window opens), and an aircraft's details.
    {"pavement-compare-changed-runway",
     [](LayoutFixture& t) {
         PcnForm* form = pavementWindow(t);
         openComparison(form);
         LayoutFixture::clickRow(form->findChild<QListWidget*>(QStringLiteral("List5")), 0);
         for (const char* entries : {"List6", "List7"}) {
             auto* list = form->findChild<QListWidget*>(QString::fromLatin1(entries));
             if (list->count() > 0) {
                 LayoutFixture::clickRow(list, 0);
             }
         }
         QTest::mouseClick(form->findChild<QLabel*>(QStringLiteral("LAB(8)")), Qt::LeftButton);
         for (const char* shown : {"Frame1", "Frame2", "Label6"}) {
             EXPECT_TRUE(form->findChild<QWidget*>(QString::fromLatin1(shown))->isVisible()) << shown;
         }
         return static_cast<QWidget*>(form);
     }},
    // A row the tolerance allows clicked with "Comparer" open: the notice is seen beside the frame.
    {"pavement-compare-tolerance",
     [](LayoutFixture& t) {
         PcnForm* form = pavementWindow(t);
         openComparison(form);
         clickToleratedRow(form);
         return static_cast<QWidget*>(form);
     }},
    // "Exporter" with "Comparer" open: the export boxes beside the marks.
    {"pavement-compare-export",
     [](LayoutFixture& t) {
         PcnForm* form = pavementWindow(t);
         openComparison(form);
         form->Command3_Click();
         EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("ChExport(0)"))->isVisible());
         return static_cast<QWidget*>(form);
     }},
    // "Comparer" clicked again: the window has its own width again.
    {"pavement-compare-closed",
     [](LayoutFixture& t) {
         PcnForm* form = pavementWindow(t);
         const QSize own = form->size();
         openComparison(form);
         QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command4")), Qt::LeftButton);
         LayoutFixture::settle();
         EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("FraCompare"))->isHidden());
         EXPECT_EQ(form->size(), own);
         return static_cast<QWidget*>(form);
     }},
    {"programme-window", [](LayoutFixture& t) { return static_cast<QWidget*>(programmeWindow(t)); }},
    // "Manex Vs Programme": the audits take the whole window.
    {"programme-audits",
     [](LayoutFixture& t) {
         AlternateWindow* form = programmeWindow(t);
         QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
         EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("Frame2"))->isVisible());
         return static_cast<QWidget*>(form);
     }},
    // The flights from the first station of the schedule, all types, then those of today ("Jour").
    {"programme-flights",
     [](LayoutFixture& t) {
         AlternateWindow* form = programmeWindow(t);
         listFlights(form);
         return static_cast<QWidget*>(form);
     }},
    // The flights whose number begins with 4: thousands of lines, the list scrolls up and down.
    {"programme-flight-number",
     [](LayoutFixture& t) {
         AlternateWindow* form = programmeWindow(t);
         findFlights(form, "4");
         return static_cast<QWidget*>(form);
     }},
    {"programme-day",
     [](LayoutFixture& t) {
         AlternateWindow* form = programmeWindow(t);
         findFlights(form, "4");
         QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command17")), Qt::LeftButton);
         EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("List10(3)"))->isVisible());
         return static_cast<QWidget*>(form);
     }},
    // "Delta", "Fichiers" and "Réseau" open together.
    {"programme-delta-files-network",
     [](LayoutFixture& t) {
         AlternateWindow* form = programmeWindow(t);
         for (const char* command : {"Command21", "Command6", "Command4"}) {
             QTest::mouseClick(form->findChild<QPushButton*>(QString::fromLatin1(command)), Qt::LeftButton);
         }
         for (const char* frame : {"Frame1", "Frame3", "Frame8"}) {
             EXPECT_FALSE(form->findChild<QWidget*>(QString::fromLatin1(frame))->isHidden()) << frame;
         }
         return static_cast<QWidget*>(form);
     }},
    // Moved by the user half off the screen's right edge, so that the main window shows beside it:
    // "Fichiers" leaves it there.
    {"programme-moved-then-files",
     [](LayoutFixture& t) {
         AlternateWindow* form = programmeWindow(t);
         const QRect screen = form->screen()->availableGeometry();
         form->move(screen.right() - form->frameGeometry().width() / 2, screen.top() + 50);
         LayoutFixture::settle();
         const QPoint put = form->frameGeometry().topLeft();
         EXPECT_GT(form->frameGeometry().right(), screen.right());
         t.movedByUser = true;
         QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command6")), Qt::LeftButton);
         EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("Frame1"))->isVisible());
         LayoutFixture::settle();
         EXPECT_EQ(form->frameGeometry().topLeft(), put);
         return static_cast<QWidget*>(form);
     }},
    // "Fichiers" then "Pas de programme": the schedule list goes, the frame stays with the catalogue
    // list, "Pas de programme" in its place between the cleaner's options and the catalogue's.
    {"programme-files-no-schedule",
     [](LayoutFixture& t) {
         AlternateWindow* form = programmeWindow(t);
         QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command6")), Qt::LeftButton);
         QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command9(0)")), Qt::LeftButton);
         EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("File3"))->isHidden());
         for (const char* shown : {"Frame1", "File1", "Command9(0)", "Command9(1)"}) {
             EXPECT_TRUE(form->findChild<QWidget*>(QString::fromLatin1(shown))->isVisible()) << shown;
         }
         return static_cast<QWidget*>(form);
     }},
    // "Fichiers" then "Pas de catalogue de dégagement": the schedule list alone in the frame.
    {"programme-files-no-catalogue",
     [](LayoutFixture& t) {
         AlternateWindow* form = programmeWindow(t);
         QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command6")), Qt::LeftButton);
         QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command9(1)")), Qt::LeftButton);
         EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("File1"))->isHidden());
         for (const char* shown : {"Frame1", "File3", "Command9(0)", "Command9(1)"}) {
             EXPECT_TRUE(form->findChild<QWidget*>(QString::fromLatin1(shown))->isVisible()) << shown;
         }
         return static_cast<QWidget*>(form);
     }},
    // "Réseau" and "Delta" open together beside the map.
    {"programme-network-and-delta",
     [](LayoutFixture& t) {
         AlternateWindow* form = programmeWindow(t);
         QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command4")), Qt::LeftButton);
         QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command21")), Qt::LeftButton);
         EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("Frame3"))->isVisible());
         EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("Frame8"))->isVisible());
         return static_cast<QWidget*>(form);
     }},
    // The waiting panel while the schedule is fetched (what is done, the bytes received), with
    // "Fichiers" and "Réseau" open beside it.
    {"programme-refresh-waiting",
     [](LayoutFixture& t) {
         AlternateWindow* form = fetchingProgrammeWindow(t);
         for (const char* command : {"Command6", "Command4"}) {
             QTest::mouseClick(form->findChild<QPushButton*>(QString::fromLatin1(command)), Qt::LeftButton);
         }
         for (const char* frame : {"Frame1", "Frame3", "Frame7"}) {
             EXPECT_TRUE(form->findChild<QWidget*>(QString::fromLatin1(frame))->isVisible()) << frame;
         }
         return static_cast<QWidget*>(form);
     }},
    // A fetch after a programme file, its draw button shown: five one-liners drawn, then the
    // goodbye on two lines and the proverb of the day.
    {"programme-refresh-sayings-goodbye",
     [](LayoutFixture& t) {
         AlternateWindow* form = fetchingProgrammeWindow(t, true);
         auto* draw = form->findChild<QPushButton*>(QStringLiteral("Command24"));
         for (int click = 0; click < 6; ++click) {
             QTest::mouseClick(draw, Qt::LeftButton);
         }
         EXPECT_FALSE(draw->isEnabled());
         const QString drawn = form->findChild<QPlainTextEdit*>(QStringLiteral("TexQZ"))->toPlainText();
         EXPECT_EQ(drawn.count(QLatin1Char('\n')), 5);
         return static_cast<QWidget*>(form);
     }},
    // The current cycle's FMS content loaded: one column per category.
    {"fms-content-loaded",
     [](LayoutFixture& t) {
         FmsContentWindow* form = t.window->openFmsContentWindow();
         form->show();
         EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
         form->File1_Click(QStringLiteral("ZQ2612.ini"));
         EXPECT_NE(form->findChild<QWidget*>(QStringLiteral("LAB(20)")), nullptr);
         return static_cast<QWidget*>(form);
     }},
    // The pavement file with six aircraft it does not give whole: the window says each on its line.
    // (Last: the lines stay in the data folder for the states after it.)
    {"pavement-file-problems",
     [](LayoutFixture& t) {
         std::ofstream file(t.data_ / "ResPistes.csv", std::ios::app | std::ios::binary);
         for (int i = 1; i <= 6; ++i) {
             file << "\r\nB7" << i << "7-800;79;1.47;79;41;43;46;50;46;48;50;52;41\r\n";
         }
         file.close();
         PcnForm* form = pavementWindow(t);
         EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("LabBilan"))->text().count(QLatin1Char('\n')), 5);
         return static_cast<QWidget*>(form);
     }},
    // A fleet of 44 aircraft, prepared for the export: the rows scroll in their area, and the
    // bottom row ("Exporter", its filter, "Stop", the summary) stands in the window.
    {"pavement-long-fleet",
     [](LayoutFixture& t) {
         std::filesystem::copy_file(kFixtures / "suitability" / "ResPistes-44.csv", t.data_ / "ResPistes.csv",
                                    std::filesystem::copy_options::overwrite_existing);
         PcnForm* form = pavementWindow(t);
         EXPECT_EQ(form->aircraft().size(), 44u);
         auto* exporter = form->findChild<QPushButton*>(QStringLiteral("Command3"));
         EXPECT_TRUE(exporter->isVisible());
         QTest::mouseClick(exporter, Qt::LeftButton);
         EXPECT_EQ(exporter->text(), QStringLiteral("Go"));
         for (const char* name : {"Command3", "ChSTOP", "FraEXP", "LabBilanView"}) {
             const QWidget* w = form->findChild<QWidget*>(QString::fromLatin1(name));
             if (w->isVisible()) {
                 EXPECT_EQ(test::layout_detail::visibleRect(w, form).size(), w->size()) << name << " is cut";
             }
         }
         // The last row's export box and "Tous / Aucun" under it come into view.
         auto* rows = form->findChild<QScrollArea*>(QStringLiteral("GridRows"));
         for (const char* name : {"ChExport(43)", "LabTousAucun"}) {
             QWidget* w = form->findChild<QWidget*>(QString::fromLatin1(name));
             EXPECT_TRUE(w && w->isVisible()) << name;
             if (rows && w) {
                 rows->ensureWidgetVisible(w, 0, 0);
                 EXPECT_EQ(test::layout_detail::visibleRect(w, form).size(), w->size()) << name;
             }
         }
         return static_cast<QWidget*>(form);
     }},
    // The same fleet on a runway whose figures are typed (PCN 40, rigid, subgrade D, tyres W,
    // technical evaluation): a click on the first row the tolerance allows (a yellow or orange
    // margin) shows the tolerance notice beside the rows, in view wherever they are scrolled.
    {"pavement-long-fleet-tolerance",
     [](LayoutFixture& t) {
         std::filesystem::copy_file(kFixtures / "suitability" / "ResPistes-44.csv", t.data_ / "ResPistes.csv",
                                    std::filesystem::copy_options::overwrite_existing);
         PcnForm* form = pavementWindow(t);
         EXPECT_EQ(form->aircraft().size(), 44u);
         EXPECT_LT(clickToleratedRow(form), 15) << "no row near the top that the tolerance allows";
         return static_cast<QWidget*>(form);
     }},
};

enum class Group { Panels, ToolPanels, Actions, Windows };

struct GroupStates {
    const char* name;
    const State* begin;
    const State* end;
};

GroupStates statesOf(Group group) {
    switch (group) {
    case Group::Panels:
        return {"panels", std::begin(kPanelStates), std::end(kPanelStates)};
    case Group::ToolPanels:
        return {"tools", std::begin(kToolPanelStates), std::end(kToolPanelStates)};
    case Group::Actions:
        return {"actions", std::begin(kActionStates), std::end(kActionStates)};
    case Group::Windows:
        return {"windows", std::begin(kWindowStates), std::end(kWindowStates)};
    }
    return {};
}

// A copy of the sample data, where the states write their files.
class SampleCopy : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::copy(ORBELINS_SAMPLE_DIR, data.path(), std::filesystem::copy_options::recursive);
        test::dateFilesFrom(data.path(), kDec13.now() - std::chrono::days(1)); // fetched the day before
    }
    test::TempDir data;
};

class Layout : public SampleCopy, public ::testing::WithParamInterface<std::tuple<const char*, Group>> {};

// `state` reached from a fresh window showing `code`, as a user who just started would: the
// window it names.
QWidget* reach(LayoutFixture& t, const char* code, const State& state) {
    t.start(code);
    t.code = code;
    QWidget* top = state.open(t);
    return top ? top : t.window.get();
}

void closeSecondary(LayoutFixture& t, QWidget* top) {
    if (top != t.window.get()) {
        top->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(Layout, NothingIsCoveredCutOrScrolledSideways) {
    const auto [code, group] = GetParam();
    const GroupStates states = statesOf(group);
    LayoutFixture t(data.path());
    for (const State* state = states.begin; state != states.end; ++state) {
        QWidget* top = reach(t, code, *state);
        const QString name = QStringLiteral("%1-%2").arg(QLatin1String(code), QLatin1String(state->name));
        t.check(top, name);
        if (group == Group::ToolPanels && top == t.window.get() && !t.pinnedSubMenu()) {
            // The menus that open under the mouse, beside the tool panels open.
            t.hover(38);
            ASSERT_TRUE(t.controls->Fraregrou(8)->isVisible());
            t.check(top, name + QStringLiteral("-submenu-hovered"));
            t.window->hoverPanel()->ReinitSurvolMenu(false); // the pointer went away
            t.hover(59);
            ASSERT_TRUE(t.controls->Fraregrou(11)->isVisible());
            t.check(top, name + QStringLiteral("-sections-hovered"));
            t.hover(0);
        }
        closeSecondary(t, top);
    }
    if (group == Group::Windows) {
        const QStringList never =
            t.framesNeverShown([](const QString& kind) { return kind != QLatin1String("Main"); });
        EXPECT_TRUE(never.isEmpty()) << "shown by no state:\n  " << never.join("\n  ").toStdString();
    }
}

// Every frame and panel of the main window is shown by a state of its tables (on Orly; each state
// is checked above on every aerodrome).
class LayoutStates : public SampleCopy {};

TEST_F(LayoutStates, ShowEveryFrameOfTheMainWindow) {
    LayoutFixture t(data.path());
    for (Group group : {Group::Panels, Group::ToolPanels, Group::Actions}) {
        const GroupStates states = statesOf(group);
        for (const State* state = states.begin; state != states.end; ++state) {
            QWidget* top = reach(t, "LFPO", *state);
            t.record(top);
            closeSecondary(t, top);
        }
    }
    const QStringList never =
        t.framesNeverShown([](const QString& kind) { return kind == QLatin1String("Main"); });
    EXPECT_FALSE(t.framesOf.empty());
    EXPECT_TRUE(never.isEmpty()) << "shown by no state:\n  " << never.join("\n  ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Aerodromes, Layout,
                         ::testing::Combine(::testing::ValuesIn(kAerodromes),
                                            ::testing::Values(Group::Panels, Group::ToolPanels,
                                                              Group::Actions, Group::Windows)),
                         [](const ::testing::TestParamInfo<Layout::ParamType>& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    statesOf(std::get<1>(info.param)).name;
                         });

class LayoutOnce : public ::testing::Test {
  protected:
    void SetUp() override { t.start("LFPO"); }
    LayoutFixture t{ORBELINS_SAMPLE_DIR};
};

TEST_F(LayoutOnce, TheAerodromeTableHoldsTheLongestName) {
    EXPECT_EQ(longestNamedAerodrome(t.window->aerodromes()), "KMDQ");
}

TEST_F(LayoutOnce, TheMainWindowFitsTheScreenAndKeepsItsPlacesBetweenAerodromes) {
    const QRect screen = t.window->screen()->availableGeometry();
    EXPECT_LE(t.window->frameGeometry().width(), screen.width());
    EXPECT_LE(t.window->frameGeometry().height(), screen.height());
    const QSize start = t.window->size();
    const QPoint chart = t.controls->Carte()->mapTo(t.window.get(), QPoint(0, 0));
    const QPoint lists = t.controls->List10()->mapTo(t.window.get(), QPoint(0, 0));
    for (const char* code : kAerodromes) {
        ASSERT_TRUE(t.window->showAerodrome(code));
        LayoutFixture::settle();
        EXPECT_EQ(t.window->size(), start) << code;
        EXPECT_EQ(t.controls->Carte()->mapTo(t.window.get(), QPoint(0, 0)), chart) << code;
        EXPECT_EQ(t.controls->List10()->mapTo(t.window.get(), QPoint(0, 0)), lists) << code;
    }
}

// "1666 Lignes" and "--> 24 déc. 2026" read as two texts: at least two blanks between them.
TEST_F(LayoutOnce, TheLineCountStandsApartFromTheValidityDates) {
    for (const char* code : kAerodromes) {
        ASSERT_TRUE(t.window->showAerodrome(code));
        LayoutFixture::settle();
        QLabel* count = t.controls->Label2(6);
        QLabel* validity = t.controls->Label2(39);
        ASSERT_FALSE(count->text().isEmpty());
        ASSERT_TRUE(validity->text().startsWith(QStringLiteral("-->"))) << validity->text().toStdString();
        const int countEnd = count->mapTo(t.window.get(), QPoint(0, 0)).x() +
                             count->fontMetrics().horizontalAdvance(count->text());
        const int validityStart = validity->mapTo(t.window.get(), QPoint(0, 0)).x();
        const int twoBlanks = count->fontMetrics().horizontalAdvance(QStringLiteral("  "));
        EXPECT_GE(validityStart - countEnd, twoBlanks) << code;
    }
}

// Something of the window asks for more width than the screen has for a moment: the window grows
// only as far as it must, and takes its own size again as soon as it may.
TEST_F(LayoutOnce, TheWindowTakesItsOwnSizeAgainAfterALayoutMadeItWider) {
    const QSize own = t.window->size();
    QWidget* runways = t.controls->Fraregrou(200);
    runways->setMinimumWidth(t.window->width());
    LayoutFixture::settle();
    ASSERT_GT(t.window->width(), own.width());
    runways->setMinimumWidth(0);
    LayoutFixture::settle();
    EXPECT_EQ(t.window->size(), own);
    // The same with a tool panel open: the band gives back its room as well.
    t.menu(0);
    runways->setMinimumWidth(t.window->width());
    LayoutFixture::settle();
    runways->setMinimumWidth(0);
    LayoutFixture::settle();
    EXPECT_EQ(t.window->size(), own);
}

// The radius panel moves the sections' columns when it opens: the programme panel, laid over the
// remarks list, lies exactly over it again after a click in the result list.
TEST_F(LayoutOnce, TheProgrammePanelFollowsTheRemarksListWhenTheBandMovesTheColumns) {
    t.start("LFPG"); // a destination: its programme shows over the remarks
    QWidget* programme = t.controls->Fraregrou(23);
    QWidget* remarks = t.controls->List10()->parentWidget();
    ASSERT_TRUE(programme->isVisible());
    t.menu(0);
    auto* found = t.controls->control<QListWidget>(QStringLiteral("List20"));
    const QList<QListWidgetItem*> paris = found->findItems(QStringLiteral("LFPG "), Qt::MatchStartsWith);
    ASSERT_EQ(paris.size(), 1);
    LayoutFixture::clickRow(found, found->row(paris.front()));
    LayoutFixture::settle();
    ASSERT_TRUE(programme->isVisible());
    const QRect under(remarks->mapTo(t.controls, QPoint(0, 0)), remarks->size());
    const QRect over(programme->mapTo(t.controls, QPoint(0, 0)), programme->size());
    EXPECT_EQ(over, under);
}

TEST_F(LayoutOnce, TheCorridorPanelLeavesTheRouteBoxesItReadsInView) {
    t.menu(3);
    t.menu(20);
    ASSERT_TRUE(t.controls->frame(QStringLiteral("FraCouloir"))->isVisible());
    ASSERT_TRUE(t.controls->frame(QStringLiteral("Frame2"))->isVisible());
    for (const QString& fault : test::layoutFaults(t.window.get(), kIntended)) {
        EXPECT_FALSE(fault.startsWith(QStringLiteral("FraCouloir covers Frame2"))) << fault.toStdString();
    }
    t.controls->element(QStringLiteral("List24"), 0)->show();
    LayoutFixture::settle();
    const QStringList lines = {QStringLiteral("Distance: 3148 Nm"), QStringLiteral(" ** Sortie ETOPS ** ")};
    for (const QString& line : lines) {
        EXPECT_GE(t.controls->element(QStringLiteral("List24"), 0)->width(),
                  t.controls->fontMetrics().horizontalAdvance(line))
            << line.toStdString();
    }
}

TEST_F(LayoutOnce, EachFmsCellLiesUnderItsFleetAndNamesItInItsTooltip) {
    ASSERT_TRUE(t.window->showAerodrome("LFPG"));
    LayoutFixture::settle();
    const struct {
        int fms;
        std::vector<int> fleets; // the fleet labels the cell lies under
        const char* fleetName;
    } cells[] = {{0, {0}, "772"},        {2, {2}, "77W"},  {3, {7, 9, 3, 10}, "318-321"}, {5, {5}, "330/340"},
                 {6, {13}, "787"},       {7, {14}, "350"}, {8, {8}, "220"}};
    for (const auto& cell : cells) {
        QLabel* fms = t.controls->LabFMS(cell.fms);
        if (fms->isHidden()) {
            continue; // the 772 and 77W cells give way to the whole-777 cell
        }
        const QRect under = QRect(fms->mapTo(t.window.get(), QPoint(0, 0)), fms->size());
        for (int fleet : cell.fleets) {
            QLabel* label = t.controls->labAvion(fleet);
            const QRect over = QRect(label->mapTo(t.window.get(), QPoint(0, 0)), label->size());
            EXPECT_GE(under.top(), over.bottom()) << cell.fms;
            EXPECT_TRUE(under.left() <= over.center().x() && over.center().x() <= under.right())
                << "LabFMS(" << cell.fms << ") is not under labAvion(" << fleet << ")";
        }
        EXPECT_TRUE(fms->toolTip().startsWith(QString::fromLatin1(cell.fleetName)))
            << cell.fms << ": " << fms->toolTip().toStdString();
    }
}

// The boxes the pavement window fills show their text from its start, however long: Little Rock's
// name, Papa Westray's runway 04 surface.
TEST_F(LayoutOnce, TheBoxesThePavementWindowFillsShowTheStartOfTheirText) {
    const struct {
        const char* code;
        const char* runway; // chosen in the runway list; the first one when null
        int field;          // RWYINF(field)
        const char* text;
    } cases[] = {
        {"KLIT", nullptr, 8, "LITTLE ROCK BILL HILLARY CLINTON NATIONAL AIRPORT/ADAMS FIELD"},
        {"EGEP", "RW04", 0, "GRADED HARDCORE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(t.window->showAerodrome(c.code));
        PcnForm* form = pavementWindow(t);
        if (c.runway) {
            auto* runways = form->findChild<QListWidget*>(QStringLiteral("Piste"));
            const auto found = runways->findItems(QString::fromLatin1(c.runway), Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            LayoutFixture::clickRow(runways, runways->row(found.front()));
        }
        LayoutFixture::settle();
        auto* box = form->findChild<QLineEdit*>(QStringLiteral("RWYINF(%1)").arg(c.field));
        ASSERT_EQ(box->text().toStdString(), c.text);
        ASSERT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width()) << "the text fits its box";
        EXPECT_EQ(box->cursorPosition(), 0);
        EXPECT_EQ(test::layout_detail::lineEditTextFault(box, box->size()).toStdString(), "");
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LayoutOnce, NothingIsCoveredOrCutInTheOtherSecondaryWindows) {
    // Each window opened from the main window, shown, then taken to the state of its row.
    struct Window {
        const char* name;
        std::function<QWidget*()> open;
        std::function<void(QWidget*)> then;
    };
    MainWindow* window = t.window.get();
    const auto click = [](const char* name) {
        return [name](QWidget* top) {
            QWidget* control = top->findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(control, nullptr) << name;
            QTest::mouseClick(control, Qt::LeftButton);
        };
    };
    const auto shows = [](const char* frame) {
        return [frame](QWidget* top) {
            EXPECT_TRUE(top->findChild<QWidget*>(QString::fromLatin1(frame))->isVisible()) << frame;
        };
    };
    const auto both = [](std::function<void(QWidget*)> first, std::function<void(QWidget*)> second) {
        return [first, second](QWidget* top) {
            first(top);
            second(top);
        };
    };
    const auto comparison = [window] { return static_cast<QWidget*>(window->openComparisonWindow()); };
    const auto listTool = [window] { return static_cast<QWidget*>(window->openListTool()); };
    const Window windows[] = {
        {"countries", [window] { return static_cast<QWidget*>(window->openCountryBrowser()); }, {}},
        {"list-tool", listTool, {}},
        // "Statut / Avion": the status query's types and kinds.
        {"list-tool-status", listTool, both(click("Label8"), shows("Frame4"))},
        // "Programme": the programme lists by aircraft type and role.
        {"list-tool-programme", listTool, both(click("Label3"), both(shows("Frame1"), shows("Frame2")))},
        // "Nav Database": the FMS data sets.
        {"list-tool-nav-database", listTool, both(click("Label5"), shows("Frame3"))},
        {"abbreviations", [window] { return static_cast<QWidget*>(window->openAbbreviations()); }, {}},
        {"fms-content", [window] { return static_cast<QWidget*>(window->openFmsContentWindow()); }, {}},
        {"comparison", comparison, {}},
        // "Statut PPV" takes the report area: its scroll controls go with it.
        {"comparison-status", comparison,
         [](QWidget* top) { static_cast<ComparisonWindow*>(top)->Command9_Click(); }},
        // The new and removed aerodromes, and the landing-distance comparison.
        {"comparison-new-removed", comparison,
         both([](QWidget* top) { static_cast<ComparisonWindow*>(top)->Command3_Click(); }, shows("Frame2"))},
        {"comparison-lda", comparison,
         both([](QWidget* top) { static_cast<ComparisonWindow*>(top)->Command6_Click(); }, shows("Frame4"))},
        // The next cycle chosen again: the window as it is while the records are compared.
        {"comparison-running", comparison,
         [this](QWidget* top) {
             auto* form = static_cast<ComparisonWindow*>(top);
             bool checked = false;
             QTimer::singleShot(0, form, [this, form, &checked] {
                 checked = true;
                 EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("Frame3"))->isVisible());
                 t.check(form, QStringLiteral("comparison-during-the-comparison"));
             });
             ASSERT_TRUE(form->chooseCycle(1, QStringLiteral("2613")));
             EXPECT_TRUE(checked);
         }},
    };
    for (const Window& each : windows) {
        QWidget* top = each.open();
        ASSERT_NE(top, nullptr) << each.name;
        top->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top)) << each.name;
        if (each.then) {
            each.then(top);
        }
        t.check(top, QString::fromLatin1(each.name));
        top->close();
        QCoreApplication::sendPostedEvents(nullptr,
                                           QEvent::DeferredDelete); // the next opening builds it again
    }
    const QStringList never =
        t.framesNeverShown([](const QString& kind) { return kind != QLatin1String("Main"); });
    EXPECT_TRUE(never.isEmpty()) << "shown by no state:\n  " << never.join("\n  ").toStdString();
}

} // namespace
} // namespace orb
