// After "Voir 2613" every caption that names the cycle in use names 2613: each window or panel a
// user may have open is opened on the sample's two cycles, the cycle is switched, and every visible
// text of every open window is read. A text naming 2612 is a fault unless it names 2612 as what it
// is: the cycle "Voir" goes back to, a cycle the folder holds, or the source of the lists, which
// stay those of the cycle last loaded until "Re Liste".
#include "mainwindow/CutSampleBench.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace orb {
namespace {

using test::Bench;

// Every text a user can read in the window and the windows it hosts that are shown: titles,
// captions, box contents, list entries and the status line, each with the object names of its
// window and widget.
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

struct OpenWindow {
    const char* name;
    std::function<void(Bench&)> open;
    // Controls whose text names 2612 as what it is, not as the cycle in use.
    std::set<QString> namingTheOtherCycle;
    // Controls of the row's window or panel that name the cycle in use, 2613 after the switch.
    std::set<QString> namingTheCycleInUse;
};

const std::vector<OpenWindow>& openWindows() {
    static const std::vector<OpenWindow> rows = {
        {"MainWindowAlone", [](Bench&) {}, {}, {"InfoCYC"}},
        // The panel lists the cycles of the folder.
        {"CyclePanel", [](Bench& b) { b.clickMenu(9); }, {"List23"}, {}},
        {"DataInventory", [](Bench& b) { b.clickMenu(42); }, {}, {"LabTEST(1)", "LabTEST(4)", "Text4(5)"}},
        {"MapExportPanel",
         [](Bench& b) {
             b.clickMenu(17);
             b.window->Label2_Click(22);
         },
         {},
         {"Label21(20)"}},
        // Approach mode, then the minima of the first runway; the aerodrome shown again from the
        // new cycle's files closes the panel.
        {"MinimaPanel",
         [](Bench& b) {
             b.clickMenu(60);
             b.click(b.controls->Piste(0));
             ASSERT_FALSE(b.controls->Fraregrou(4)->isHidden());
             ASSERT_EQ(b.controls->Label2(35)->text(), "Cycle:2612");
         },
         {},
         {}},
        // The file choice lists the folder's catalogues, "alter2612.csv" among them.
        {"ProgrammeWindowFileChoice",
         [](Bench& b) {
             b.clickMenu(39);
             b.click(b.in("Alternate", "Command6")); // "Fichiers"
         },
         {"File1"},
         {"Label5", "Label6", "Command10"}},
        // The content files of the folder are listed by name; CYCLE is the loaded file's cycle.
        {"FmsContentWindowWithAnAerodrome",
         [](Bench& b) {
             b.clickMenu(51);
             auto* files = b.in<QListWidget>("ForFMS", "File1");
             ASSERT_NE(files, nullptr);
             const auto zq2612 = files->findItems(QStringLiteral("ZQ2612.ini"), Qt::MatchExactly);
             ASSERT_FALSE(zq2612.isEmpty());
             emit files->itemClicked(zq2612.front());
             auto* list = b.in<QListWidget>("ForFMS", "Lis(0)");
             ASSERT_NE(list, nullptr);
             ASSERT_GT(list->count(), 0);
             list->setCurrentRow(0);
             emit list->itemClicked(list->item(0));
         },
         {"File1", "File2", "CYCLE"},
         {"Label6"}},
        {"ListTool", [](Bench& b) { b.clickMenu(35); }, {}, {"Label6"}},
        {"CountryBrowser", [](Bench& b) { b.clickMenu(1); }, {}, {}},
        {"PavementWindow", [](Bench& b) { b.clickMenu(57); }, {}, {}},
        {"Abbreviations", [](Bench& b) { b.clickMenu(58); }, {}, {}},
        // The comparison window names the two cycles it compares.
        {"ComparisonWindow",
         [](Bench& b) { b.clickMenu(8); },
         {"Label9", "Label4(0)", "List2(0)", "List2(1)"},
         {}},
    };
    return rows;
}

struct WindowName {
    std::string text;
};
void PrintTo(const WindowName& row, std::ostream* out) { *out << row.text; }

class CycleCaptions : public ::testing::TestWithParam<WindowName> {
  protected:
    const OpenWindow& row() const {
        for (const OpenWindow& each : openWindows()) {
            if (GetParam().text == each.name) {
                return each;
            }
        }
        throw std::logic_error("no such row");
    }
};

TEST_P(CycleCaptions, AfterVoir2613NoTextNames2612AsTheCycleInUse) {
    Bench b;
    ASSERT_TRUE(b.ok);
    ASSERT_EQ(b.window->state().currentCycle, "2612");
    ASSERT_EQ(b.controls->Btn(7)->text(), "Voir 2613");
    row().open(b);
    ASSERT_FALSE(HasFailure());
    b.clickMenu(7); // "Voir 2613"
    ASSERT_EQ(b.window->state().currentCycle, "2613");

    std::set<QString> mayName = row().namingTheOtherCycle;
    mayName.insert(QStringLiteral("Btn(7)")); // "Voir 2612": the cycle to go back to
    mayName.insert(QStringLiteral("Text3"));  // the header of the file the lists were built from
    QStringList offending;
    QStringList naming2613;
    std::set<QString> mustName = row().namingTheCycleInUse;
    for (const QString& text : visibleTexts(b.window.get())) {
        const QString widget = text.section(QLatin1Char('/'), 1).section(QStringLiteral(": "), 0, 0);
        if (text.contains(QStringLiteral("2612")) && !mayName.contains(widget)) {
            offending << text;
        }
        if (text.contains(QStringLiteral("2613"))) {
            naming2613 << text;
            mustName.erase(widget);
        }
    }
    EXPECT_TRUE(offending.isEmpty()) << offending.join(QLatin1Char('\n')).toStdString();
    // The texts read are those of the switched windows: the status line and the row's captions
    // name the new cycle.
    EXPECT_TRUE(naming2613.contains(QStringLiteral("Main/: Orbelins V.%1 - Cycle: 2613").arg(ORBELINS_VERSION)))
        << naming2613.join(QLatin1Char('\n')).toStdString();
    for (const QString& widget : mustName) {
        ADD_FAILURE() << widget.toStdString() << " names no 2613 among: " << naming2613.join(QLatin1Char('\n')).toStdString();
    }
}

// "Force NEXT" reloads the lists for the next cycle: the captions of the windows open follow it
// as they follow "Voir".
TEST(CycleCaptionsAfterForceNext, TheOpenWindowsNameTheNewCycle) {
    Bench b;
    ASSERT_TRUE(b.ok);
    for (const OpenWindow& row : openWindows()) {
        if (std::string(row.name) == "ProgrammeWindowFileChoice" || std::string(row.name) == "ListTool" ||
            std::string(row.name) == "FmsContentWindowWithAnAerodrome") {
            row.open(b);
        }
    }
    b.clickMenu(9);  // "Cycle..."
    b.clickMenu(43); // "Force NEXT"
    ASSERT_EQ(b.window->state().currentCycle, "2613");
    const QStringList texts = visibleTexts(b.window.get());
    for (const QString& expected :
         {QStringLiteral("Main/: Orbelins V.%1 - Cycle: 2613").arg(ORBELINS_VERSION),
          QString::fromUtf8("Alternate/Label5: Données du cycle  2613"),
          QString::fromUtf8("Alternate/Command10: Créer un fichier Programme2613.csv"),
          QStringLiteral("NomTerrain/Label6: Cycle 2613"), QStringLiteral("ForFMS/Label6: Cycle: 2613")}) {
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();
    }
}

std::vector<WindowName> windowNames() {
    std::vector<WindowName> out;
    for (const OpenWindow& row : openWindows()) {
        out.push_back({row.name});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Table, CycleCaptions, ::testing::ValuesIn(windowNames()),
                         [](const ::testing::TestParamInfo<WindowName>& info) { return info.param.text; });

} // namespace
} // namespace orb
