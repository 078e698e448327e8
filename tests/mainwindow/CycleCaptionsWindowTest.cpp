// After every change of the cycle in use or of the FMS content file in use, every caption names
// what is in use: each window or panel a user may have open is opened on the sample's two cycles,
// the change is made one of the ways a user makes it, and every visible text of every open window
// is read. A text naming a cycle of the folder other than the cycle in use and the FMS content
// file's cycle is a fault unless it names that cycle as what it is: the cycle "Voir" goes to, a
// file or a cycle the folder holds, the file the FMS content window edits, the source of the lists
// (which stay those of the cycle last loaded until "Re Liste" or the lists given back), the cycles
// compared.
#include "aerodromes/ui/ListToolWindow.h"
#include "mainwindow/CutSampleBench.h"
#include "support/ListClicks.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orb {
namespace {

using test::Bench;

// Every text a user can read in the window and the windows it hosts that are shown: titles,
// captions, box contents, list entries and the status line, each as "window/widget: text" by the
// object names of its window and widget (a window's title as "window/window: title").
QStringList visibleTexts(QWidget* window) {
    QStringList out;
    const auto add = [&out](const QWidget* widget, const QString& text) {
        if (!text.isEmpty()) {
            out << widget->window()->objectName() + QLatin1Char('/') + widget->objectName() + QStringLiteral(": ") +
                       text;
        }
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible()) {
            continue;
        }
        if (widget->isWindow()) {
            add(widget, widget->windowTitle());
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            add(widget, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            add(widget, button->text());
        } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            add(widget, line->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            add(widget, group->title());
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            add(widget, plain->toPlainText());
        } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
            add(widget, rich->toPlainText());
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            for (int i = 0; i < list->count(); ++i) {
                add(widget, list->item(i)->text());
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            add(widget, combo->currentText());
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(widget, tabs->tabText(i));
            }
        } else if (auto* status = qobject_cast<QStatusBar*>(widget)) {
            add(widget, status->currentMessage());
        }
    }
    return out;
}

QString widgetOf(const QString& text) { return text.section(QStringLiteral(": "), 0, 0); }

// The cycles of the sample folder's files (2611 to 2613) a text names, alone or in a file name.
QStringList cyclesNamed(const QString& text) {
    static const QRegularExpression code(QStringLiteral("(?<![0-9])261[1-3](?![0-9])"));
    QStringList out;
    for (auto it = code.globalMatch(text.section(QStringLiteral(": "), 1)); it.hasNext();) {
        out << it.next().captured();
    }
    return out;
}

// What is in use after a change: the cycle whose files every feature reads and the cycle of the
// FMS content file every coverage lookup reads.
struct InUse {
    QString cycle;
    QString fmsCycle;
    QString fmsFile = {}; // the FMS content file's name, when it is not named as its cycle's file
};

// Controls that name another cycle as what it is, not as the cycle in use.
bool namesOtherCycles(const QString& widget) {
    static const std::set<QString> widgets = {
        "Main/Btn(7)",     // "Voir <cycle>": the cycle to switch to
        "Main/Text3",      // the header of the file the lists were built from
        "Main/List23",     // the cycles of the folder
        "Alternate/File1", // the folder's catalogues ("alter2612.csv")
        "ForFMS/File1",    // the folder's FMS content files
        "ForFMS/File2",    // the same, to compare with
        "ForFMS/CYCLE",    // the cycle of the file the window edits
        "Form2/Label9",    // the comparison window's cycles compared
        "Form2/Label4(0)",
        "Form2/List2(0)",
        "Form2/List2(1)",
    };
    // The data inventory's grid: three columns, the previous, current and next cycles, headed by
    // their codes and listing their files.
    static const QRegularExpression inventory(QStringLiteral("^Main/LabTEST\\((\\d+)\\)$"));
    const QRegularExpressionMatch cell = inventory.match(widget);
    return widgets.contains(widget) || (cell.hasMatch() && cell.captured(1).toInt() % 3 != 1);
}

// Captions that name the FMS content file in use, by its cycle.
const std::set<QString>& namingTheFmsFile() {
    static const std::set<QString> widgets = {"Alternate/Label6"};
    return widgets;
}

// The visible texts of the window and the windows it hosts that name something no longer in use:
// a caption of the FMS content file that names another cycle than the file's, any other text that
// names a cycle neither in use nor the FMS content file's, outside the controls that name other
// cycles as what they are.
QStringList textsNamingWhatIsNotInUse(QWidget* window, const InUse& inUse) {
    QStringList out;
    for (const QString& text : visibleTexts(window)) {
        const QString widget = widgetOf(text);
        if (namesOtherCycles(widget)) {
            continue;
        }
        const bool fmsCaption = namingTheFmsFile().contains(widget);
        for (const QString& cycle : cyclesNamed(text)) {
            if (cycle != inUse.fmsCycle && (fmsCaption || cycle != inUse.cycle)) {
                out << text;
                break;
            }
        }
    }
    return out;
}

void openCyclePanel(Bench& b) {
    if (b.controls->Fraregrou(22)->isHidden()) {
        b.clickMenu(9); // "Cycle..."
    }
}

void chooseInCycleList(Bench& b, const char* cycle) {
    openCyclePanel(b);
    QListWidget* list = b.controls->List23();
    const auto found = list->findItems(QString::fromLatin1(cycle), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    test::clickRow(list, list->row(found.front()));
}

void openFmsContentWindow(Bench& b) {
    if (!b.in("ForFMS", "File1") || !b.in("ForFMS", "File1")->isVisible()) {
        b.clickMenu(51); // "Contenu FMS"
    }
}

void loadFmsFile(Bench& b, const char* name) {
    openFmsContentWindow(b);
    auto* files = b.in<QListWidget>("ForFMS", "File1");
    ASSERT_NE(files, nullptr);
    const auto found = files->findItems(QString::fromLatin1(name), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    test::clickRow(files, files->row(found.front()));
}

// The list tool hands a list over to the main window, which shows it in yellow in place of its
// aerodrome list; the tool's "Fermer" then gives the lists of the cycle in use back.
void handOverAndCloseListTool(Bench& b) {
    QPointer<ListToolWindow> tool = b.window->openListTool();
    tool->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->setPlainText(QStringLiteral("LFPG\nEGLL"));
    b.click(tool->findChild<QLabel*>(QStringLiteral("Label1(16)"))); // "Envoyer dans liste Principale "
    ASSERT_EQ(b.controls->List1()->count(), 2);
    tool->Label1_Click(14); // "Fermer" (called: the tool deletes itself on close)
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_GT(b.controls->List1()->count(), 2);
}

// A way to change the cycle or the FMS content file in use, with what is in use after it, worked
// out by hand: the sample starts on 2612 with "Voir 2613", "Reseau ZQ" ticked (a cycle change
// points the FMS content file at the cycle's ZQ<cycle>.ini) and LFPG shown, whose record in each
// aerodrome file carries that file's cycle.
struct Change {
    const char* name;
    std::function<void(Bench&)> prepare; // before the row's window opens
    std::function<void(Bench&)> make;
    InUse after;
    // The main window's title after the change, when the change writes it: the FMS content file
    // while the coverage comes from another cycle's file, else the cycle in use (while the title is
    // not another feature's: the update status, a search).
    const char* title = nullptr;
    const char* closedWindow = nullptr; // a window the change closes
};

const std::vector<Change>& changes() {
    static const std::vector<Change> rows = {
        {"Voir", {}, [](Bench& b) { b.clickMenu(7); }, {"2613", "2613"}},
        {"CycleList", {}, [](Bench& b) { chooseInCycleList(b, "2613"); }, {"2613", "2613"}},
        {"ReListe",
         {},
         [](Bench& b) {
             chooseInCycleList(b, "2613");
             b.clickMenu(26); // "Re Liste"
         },
         {"2613", "2613"}},
        {"ForceNext",
         {},
         [](Bench& b) {
             openCyclePanel(b);
             b.clickMenu(43); // "Force NEXT": APT2613.txt is there, nothing is asked
         },
         {"2613", "2613"}},
        // The rebuild reads the cycles from the date again: 2612, and its LFPG.
        {"VoirThenRebuild",
         {},
         [](Bench& b) {
             b.clickMenu(7);
             ASSERT_EQ(b.window->state().currentCycle, "2613");
             b.clickMenu(56); // "Tous Arp": the lists rebuilt
         },
         {"2612", "2612"}},
        // The FMS content window is opened first: the files are clicked there once the row's
        // window is open.
        {"FmsFileLoaded",
         openFmsContentWindow,
         [](Bench& b) { loadFmsFile(b, "ZQ2611.ini"); },
         {"2612", "2611"},
         "Orbelins - couverture FMS de ZQ2611.ini"},
        // Closing the FMS content window points the coverage at the current cycle's file again.
        {"FmsWindowClosed",
         openFmsContentWindow,
         [](Bench& b) {
             loadFmsFile(b, "ZQ2611.ini");
             b.click(b.in("ForFMS", "Command6")); // "Fermer"
         },
         {"2612", "2612"},
         "Orbelins V." ORBELINS_VERSION " - Cycle 2612",
         "ForFMS"},
        // With "Reseau ZQ" ticked the cycle change points the coverage at the new cycle's file.
        {"FmsFileLoadedThenVoir",
         openFmsContentWindow,
         [](Bench& b) {
             loadFmsFile(b, "ZQ2611.ini");
             b.clickMenu(7);
         },
         {"2613", "2613"},
         "Orbelins V." ORBELINS_VERSION " - Cycle 2613"},
        // The lists given back are those of the cycle in use, which stays with its FMS content
        // file, also when it is not the calendar's.
        {"ListRebuild", {}, handOverAndCloseListTool, {"2612", "2612"}, nullptr, "NomTerrain"},
        {"VoirThenListRebuild",
         {},
         [](Bench& b) {
             b.clickMenu(7);
             handOverAndCloseListTool(b);
         },
         {"2613", "2613"},
         nullptr,
         "NomTerrain"},
        {"FmsFileLoadedThenListRebuild",
         openFmsContentWindow,
         [](Bench& b) {
             loadFmsFile(b, "ZQ2611.ini");
             handOverAndCloseListTool(b);
         },
         {"2612", "2611"},
         "Orbelins - couverture FMS de ZQ2611.ini",
         "NomTerrain"},
        // A file not named as a cycle's is named itself: a copy, shown once the file filter is
        // emptied.
        {"FmsFileCopyLoaded",
         [](Bench& b) {
             std::filesystem::copy_file(b.tmp.path() / "ZQ2611.ini", b.tmp.path() / "Copie de ZQ2611.ini");
             openFmsContentWindow(b);
         },
         [](Bench& b) {
             b.in<QLineEdit>("ForFMS", "FILFIC")->clear();
             loadFmsFile(b, "Copie de ZQ2611.ini");
         },
         {"2612", "2611", "Copie de ZQ2611.ini"},
         "Orbelins - couverture FMS de Copie de ZQ2611.ini"},
    };
    return rows;
}

struct OpenWindow {
    const char* name;
    std::function<void(Bench&)> open;
    // Captions of the row's window or panel that name what is in use, "%1" standing for the cycle,
    // "%2" for the FMS content file's cycle and "%3" for the FMS content file: "du cycle : " and its
    // cycle, or ": " and its name when it is not named as its cycle's file.
    std::map<QString, QString> captions;
};

const std::vector<OpenWindow>& openWindows() {
    static const std::vector<OpenWindow> rows = {
        {"MainWindowAlone", [](Bench&) {}, {{"Main/InfoCYC", "(%1)"}}},
        {"CyclePanel", [](Bench& b) { b.clickMenu(9); }, {}},
        {"DataInventory",
         [](Bench& b) { b.clickMenu(42); },
         {{"Main/LabTEST(1)", "%1"}, {"Main/LabTEST(4)", "%1"}, {"Main/Text4(5)", "%1"}}},
        // The panel names the record's cycle from the next aerodrome shown on: LFPO, typed.
        {"MapExportPanel",
         [](Bench& b) {
             b.clickMenu(17);
             b.window->Label2_Click(22);
             b.controls->Text2(0)->setText(QStringLiteral("LFPO"));
             ASSERT_EQ(b.controls->Label21(20)->text(), "2612");
         },
         {{"Main/Label21(20)", "%1"}}},
        // Approach mode, then the minima of the first runway; the aerodrome shown again from the
        // new cycle's files closes the panel.
        {"MinimaPanel",
         [](Bench& b) {
             b.clickMenu(60);
             b.click(b.controls->Piste(0));
             ASSERT_FALSE(b.controls->Fraregrou(4)->isHidden());
             ASSERT_EQ(b.controls->Label2(35)->text(), "Cycle:2612");
         },
         {}},
        {"ProgrammeWindowFileChoice",
         [](Bench& b) {
             b.clickMenu(39);
             b.click(b.in("Alternate", "Command6")); // "Fichiers"
         },
         {{"Alternate/Label5", QString::fromUtf8("Données du cycle  %1")},
          {"Alternate/Label6", QStringLiteral("Fichier bases FMS %3")},
          {"Alternate/Command10", QString::fromUtf8("Créer un fichier Programme%1.csv")}}},
        // ZQ2612.ini loaded, then the status of the first aerodrome of its first category.
        {"FmsContentWindowWithAnAerodrome",
         [](Bench& b) {
             loadFmsFile(b, "ZQ2612.ini");
             auto* list = b.in<QListWidget>("ForFMS", "Lis(0)");
             ASSERT_NE(list, nullptr);
             ASSERT_GT(list->count(), 0);
             test::clickRow(list, 0);
         },
         {{"ForFMS/Label6", QStringLiteral("Cycle: %1")}}},
        {"ListTool", [](Bench& b) { b.clickMenu(35); }, {{"NomTerrain/Label6", QStringLiteral("Cycle %1")}}},
        {"CountryBrowser", [](Bench& b) { b.clickMenu(1); }, {}},
        {"PavementWindow", [](Bench& b) { b.clickMenu(57); }, {}},
        {"Abbreviations", [](Bench& b) { b.clickMenu(58); }, {}},
        {"ComparisonWindow", [](Bench& b) { b.clickMenu(8); }, {}},
    };
    return rows;
}

struct Case {
    std::string change;
    std::string window;
};
void PrintTo(const Case& row, std::ostream* out) { *out << row.change << " with " << row.window; }

class CycleCaptions : public ::testing::TestWithParam<Case> {
  protected:
    template <class Row> static const Row& find(const std::vector<Row>& rows, const std::string& name) {
        for (const Row& each : rows) {
            if (name == each.name) {
                return each;
            }
        }
        throw std::logic_error("no such row");
    }
    const Change& change() const { return find(changes(), GetParam().change); }
    const OpenWindow& window() const { return find(openWindows(), GetParam().window); }
};

TEST_P(CycleCaptions, NoTextNamesACycleOrAnFmsFileNoLongerInUse) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    ASSERT_EQ(b.window->state().currentCycle, "2612");
    ASSERT_EQ(b.controls->Btn(7)->text(), "Voir 2613");
    if (change().prepare) {
        change().prepare(b);
    }
    window().open(b);
    ASSERT_FALSE(HasFailure());
    change().make(b);
    ASSERT_FALSE(HasFailure());
    const InUse& inUse = change().after;
    ASSERT_EQ(b.window->state().currentCycle, inUse.cycle.toStdString());

    const QStringList texts = visibleTexts(b.window.get());
    const QString all = texts.join(QLatin1Char('\n'));
    const QStringList stale = textsNamingWhatIsNotInUse(b.window.get(), inUse);
    EXPECT_TRUE(stale.isEmpty()) << stale.join(QLatin1Char('\n')).toStdString();

    // The texts read are those of the windows after the change: the status bar's cycle line names
    // the data of the cycle in use, the title what the change wrote, the row's captions what is in
    // use.
    EXPECT_TRUE(
        texts.contains(QStringLiteral("Main/CycleLine: Orbelins V.%1 - Cycle: %2").arg(ORBELINS_VERSION, inUse.cycle)))
        << all.toStdString();
    if (change().title) {
        EXPECT_EQ(b.window->windowTitle().toStdString(), change().title);
    }
    for (const auto& [widget, caption] : window().captions) {
        if (change().closedWindow && widget.startsWith(QString::fromLatin1(change().closedWindow) + QLatin1Char('/'))) {
            continue;
        }
        const QString fmsFile = inUse.fmsFile.isEmpty() ? QStringLiteral("du cycle : ") + inUse.fmsCycle
                                                        : QStringLiteral(": ") + inUse.fmsFile;
        const QString expected = QString(caption).replace(QStringLiteral("%1"), inUse.cycle)
                                     .replace(QStringLiteral("%2"), inUse.fmsCycle)
                                     .replace(QStringLiteral("%3"), fmsFile);
        bool found = false;
        for (const QString& text : texts) {
            found = found || (widgetOf(text) == widget && text.contains(expected));
        }
        EXPECT_TRUE(found) << widget.toStdString() << " does not show \"" << expected.toStdString()
                           << "\" among:\n" << all.toStdString();
    }
}

std::vector<Case> cases() {
    std::vector<Case> out;
    for (const Change& change : changes()) {
        for (const OpenWindow& window : openWindows()) {
            out.push_back({change.name, window.name});
        }
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Table, CycleCaptions, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return info.param.change + "_" + info.param.window;
                         });

} // namespace
} // namespace orb
