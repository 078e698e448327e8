// Every list of every window, on a copy of the sample: a row reached by the keys (Down, Up) or by a
// drag shows what a click on that row shows, and the list highlights the row shown. What is shown
// is read from the windows in sight: every named control's text, state, colour and picture, and
// every list's rows and highlight.
#include "common/TextFile.h"
#include "mainwindow/SampleMainWindow.h"
#include "mainwindow/ShownControls.h"
#include "preferences/ui/PreferencesPanel.h"
#include "support/ListClicks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace orb {
namespace {

namespace fs = std::filesystem;

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

// The program started on a fresh copy of the sample, LFPO shown.
struct Bench : test::SampleMainWindow {
    Bench()
        : SampleMainWindow(kDec13, "LFPO", [](SampleMainWindow& s) {
              // The decoder of the fixtures, whose folder holds a FIR list.
              s.settings.save("data", "DravikDecoder",
                              (fs::path(ORBELINS_FIXTURE_DIR) / "mainwindow" / "DravikDecoder.exe").string());
          }) {}
    void click(const char* windowName, const char* name) const {
        auto* button = in<QAbstractButton>(windowName, name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
};

QStringList shown(const Bench& b) {
    return test::shownControls(b);
}

std::string differences(const QStringList& actual, const QStringList& expected) {
    return test::shownDifferences(actual, expected, "click");
}

struct ListRow {
    const char* name;   // the test's name
    const char* window; // the window's object name, nullptr for the main window
    const char* list;
    // Brings the list in sight with the rows tried.
    std::function<void(Bench&)> open = {};
    const char* firstRow = nullptr; // the text of the first row tried (else row 0); the next row is the other
    // A click shows nothing that depends on the row.
    bool alike = false;
    // A list only read: a click leaves no row highlighted.
    bool unselects = false;
    // Brings the list in sight again before each choice (a list that hides once a row is chosen).
    std::function<void(Bench&)> again = {};
    // The main window's list that takes the focus after a choice, when it is not the list itself.
    const char* focus = nullptr;
};

void approachesOfRunway(Bench& b, const char* runway) {
    b.clickMenu(60); // the runway labels show the approaches
    for (int i : b.controls->indexes(QStringLiteral("Piste"))) {
        QLabel* label = b.controls->Piste(i);
        if (label->isVisible() && label->text().contains(QString::fromLatin1(runway))) {
            QTest::mouseClick(label, Qt::LeftButton);
            return;
        }
    }
    FAIL() << "no runway label " << runway;
}

void openAlternates(Bench& b) {
    b.clickMenu(39);
}

// The programme window, and in it what `then` opens.
std::function<void(Bench&)> inAlternates(std::function<void(Bench&)> then) {
    return [then](Bench& b) {
        openAlternates(b);
        then(b);
    };
}

// "Fichiers", and "Changer un des fichiers." that lists the files again once one is loaded.
void files(Bench& b) {
    b.click("Alternate", "Command6");
}
void changeAFile(Bench& b) {
    b.click("Alternate", "Command11");
}
// The stations of the type list's first choice.
void firstType(Bench& b) {
    test::clickRow(b.in<QListWidget>("Alternate", "List6"), 0);
}
// The flights of the first departure station of that choice.
void flightsOfFirstStation(Bench& b) {
    firstType(b);
    test::clickRow(b.in<QListWidget>("Alternate", "List7"), 0);
}
// The marker on the alternates map, at an alternate of the destination in view.
void markAnAlternate(Bench& b) {
    QListWidget* alternates = b.in<QListWidget>("Alternate", "List3(1)");
    test::clickRow(alternates, alternates->currentRow() == 0 ? 1 : 0);
    ASSERT_FALSE(b.in("Alternate", "Shape1")->isHidden());
}
// "Réseau"; "Delta".
void network(Bench& b) {
    b.click("Alternate", "Command4");
}
void delta(Bench& b) {
    b.click("Alternate", "Command21");
}

// "Jour": the calendar of the flights listed.
void calendar(Bench& b) {
    flightsOfFirstStation(b);
    b.click("Alternate", "Command17");
}

// The corridor LFPG - KJFK: its result lines, their codes and names.
void corridor(Bench& b) {
    b.clickMenu(20); // "Couloir"
    b.controls->Text4(0)->setText(QStringLiteral("LFPG"));
    b.controls->Text4(1)->setText(QStringLiteral("KJFK"));
    b.clickMenu(21); // "Calcul"
}

void chooseIn(Bench& b, const char* window, const char* list, const char* text) {
    test::clickText(b.in<QListWidget>(window, list), QString::fromLatin1(text));
}

// The cycle comparison of 2612 with 2613, and the codes one has and the other lacks.
void newAndRemoved(Bench& b) {
    b.clickMenu(8);
    chooseIn(b, "Form2", "List2(1)", "2613"); // which shows them
}

const std::vector<ListRow>& rows() {
    static const std::vector<ListRow> table = {
        // The main window.
        {"Main_List1", nullptr, "List1", {}, "LFPG"},
        {"Main_List2", nullptr, "List2", {}, "CDG"},
        {"Main_List4", nullptr, "List4"}, // LFPO's two MSA centres
        {"Main_List7", nullptr, "List7", {}, nullptr, true, true},
        {"Main_List10", nullptr, "List10", {}, nullptr, true, true},
        {"Main_List12", nullptr, "List12",
         [](Bench& b) { b.controls->List12()->addItem(QStringLiteral("VOR DME PO (113.70)")); }, nullptr,
         true, true},
        {"Main_List9_0", nullptr, "List9(0)", {}, nullptr, true, true},
        {"Main_List9_1", nullptr, "List9(1)",
         [](Bench& b) { QTest::mouseClick(b.controls->LabPROC(1), Qt::LeftButton); }, nullptr, true, true},
        {"Main_List9_2", nullptr, "List9(2)",
         [](Bench& b) { QTest::mouseClick(b.controls->LabPROC(2), Qt::LeftButton); }, nullptr, true, true},
        {"Main_List17", nullptr, "List17",
         [](Bench& b) {
             b.clickMenu(1); // "Pays", whose "Trier par poids" shows the list by weight
             b.click("Pays", "Command11");
         }},
        {"Main_List18", nullptr, "List18",
         [](Bench& b) {
             b.controls->Fraregrou(12)->show(); // the list tools, a scan's result lines
             b.controls->List18()->addItems({QStringLiteral("LFPG 2700 m"), QStringLiteral("LFPO 2400 m")});
         }},
        {"Main_List20", nullptr, "List20", [](Bench& b) { b.clickMenu(0); },
         nullptr}, // "Proximité" around LFPO
        // The cycles; the aerodrome shown again from the cycle chosen through the main list.
        {"Main_List23",
         nullptr,
         "List23",
         [](Bench& b) { b.clickMenu(9); },
         nullptr,
         false,
         false,
         {},
         "List1"},
        // The corridor's lines show their aerodrome through the main list.
        // (Their first line, the route's distance, shows nothing.)
        {"Main_List24_0", nullptr, "List24(0)", corridor, "     LFOB", false, false, {}, "List1"},
        {"Main_List24_1", nullptr, "List24(1)", corridor, "Paris Beauvais Tille", false, false, {}, "List1"},
        {"Main_List25_2", nullptr, "List25(2)", [](Bench& b) { approachesOfRunway(b, "02"); }},
        {"Main_List28", nullptr, "List28",
         [](Bench& b) {
             b.controls->frame(QStringLiteral("Frame17"))->show();
             b.controls->Command28(4)->click(); // the FIR list of the decoder's folder
         },
         "LFFF Paris"},
        // "Contenu FMS".
        {"Fms_File1", "ForFMS", "File1", [](Bench& b) { b.clickMenu(51); }},
        {"Fms_File2", "ForFMS", "File2",
         [](Bench& b) {
             b.clickMenu(51);
             chooseIn(b, "ForFMS", "File1", "ZQ2612.ini");
         }},
        {"Fms_Lis0", "ForFMS", "Lis(0)",
         [](Bench& b) {
             b.clickMenu(51);
             chooseIn(b, "ForFMS", "File1", "ZQ2612.ini");
         }},
        {"Fms_List2", "ForFMS", "List2",
         [](Bench& b) {
             b.clickMenu(51);
             chooseIn(b, "ForFMS", "File1", "ZQ2612.ini");
             b.click("ForFMS", "Command9"); // "Manex": the main list
         },
         "LFPG"},
        // The programme window.
        {"Alternate_File1", "Alternate", "File1", inAlternates(files), nullptr, false, false, changeAFile},
        {"Alternate_File3", "Alternate", "File3", inAlternates(files), "SSIM.txt", false, false, changeAFile},
        {"Alternate_List1", "Alternate", "List1", openAlternates},
        {"Alternate_List2", "Alternate", "List2", openAlternates},
        {"Alternate_List3", "Alternate", "List3(1)", openAlternates},
        {"Alternate_List4", "Alternate", "List4", openAlternates},
        {"Alternate_List5", "Alternate", "List5",
         inAlternates([](Bench& b) { chooseIn(b, "Alternate", "List4", "LFPB"); })},
        {"Alternate_List6", "Alternate", "List6", openAlternates},
        {"Alternate_List7", "Alternate", "List7", inAlternates(firstType)},
        {"Alternate_List8", "Alternate", "List8", inAlternates(firstType)},
        // A flight chosen hides the alternates map's marker, set again before each choice.
        {"Alternate_List10_1", "Alternate", "List10(1)", inAlternates(flightsOfFirstStation), nullptr, true,
         false, markAnAlternate},
        {"Alternate_List10_3", "Alternate", "List10(3)", inAlternates([](Bench& b) {
             firstType(b);
             chooseIn(b, "Alternate", "List7", "CDG");
             b.click("Alternate", "Command17"); // "Jour": the day's flights
         }),
         nullptr, true, false, markAnAlternate},
        {"Alternate_List11", "Alternate", "List11", inAlternates(network)},
        {"Alternate_List12", "Alternate", "List12", inAlternates([](Bench& b) {
             network(b);
             chooseIn(b, "Alternate", "List11", "CDG");
         })},
        {"Alternate_List13", "Alternate", "List13", inAlternates(network)},
        {"Alternate_List14", "Alternate", "List14",
         inAlternates([](Bench& b) { b.click("Alternate", "Command15"); })}, // "Ortho"
        {"Alternate_List16_0", "Alternate", "List16(0)", inAlternates(calendar)},
        {"Alternate_List16_1", "Alternate", "List16(1)", inAlternates(calendar)},
        {"Alternate_List16_2", "Alternate", "List16(2)", inAlternates(calendar)},
        {"Alternate_List17", "Alternate", "List17", inAlternates(delta)},
        // A new flight of a pair chooses that pair in List17; one whose study is at fault (" IGO34")
        // chooses nothing: the pair chosen before stays.
        {"Alternate_List19", "Alternate", "List19", inAlternates(delta), "AMS CDG en 318", false, false,
         [](Bench& b) {
             test::clickText(b.in<QListWidget>("Alternate", "List17"), QStringLiteral("ABJ CDG en 772"));
         }},
        // The pavement window.
        {"Pcn_List1", "PCNForm", "List1", [](Bench& b) { b.clickMenu(57); }, "LFPG"},
        {"Pcn_List2", "PCNForm", "List2",
         [](Bench& b) {
             b.clickMenu(57);
             b.click("PCNForm", "Command2"); // "-> IATA"
         },
         "CDG"},
        {"Pcn_Piste", "PCNForm", "Piste", [](Bench& b) { b.clickMenu(57); }},
        {"Pcn_List5", "PCNForm", "List5",
         [](Bench& b) {
             b.clickMenu(57);
             b.click("PCNForm", "Command4"); // the comparison with the other cycle
         }},
        {"Pcn_List6", "PCNForm", "List6",
         [](Bench& b) {
             b.clickMenu(57);
             b.click("PCNForm", "Command4");
             chooseIn(b, "PCNForm", "List5", "KAIK"); // four runway lines of 2612 only
         }},
        {"Pcn_List7", "PCNForm", "List7",
         [](Bench& b) {
             b.clickMenu(57);
             b.click("PCNForm", "Command4");
             chooseIn(b, "PCNForm", "List5", "ZX02"); // four runway lines of 2613 only
         }},
        // The cycle comparison.

        // Side 1 offers a third cycle, a copy of 2613 under another name (side 1 equal to side 0 is
        // not compared).
        {"Comparison_List2_1", "Form2", "List2(1)",
         [](Bench& b) {
             fs::copy_file(b.tmp.path() / "APT2613.txt", b.tmp.path() / "APT2614.txt");
             b.clickMenu(8);
         },
         "2613"},
        {"Comparison_ListAbs_0", "Form2", "ListAbs(0)", newAndRemoved},
        {"Comparison_ListAbs_1", "Form2", "ListAbs(1)", newAndRemoved},
        // The country browser.
        {"Pays_List18", "Pays", "List18", [](Bench& b) { b.clickMenu(1); }, "France"},
        {"Pays_List1_1", "Pays", "List1(1)", [](Bench& b) { b.clickMenu(1); }},
        {"Pays_List1_0", "Pays", "List1(0)",
         [](Bench& b) {
             b.clickMenu(1);
             b.click("Pays", "Option1(0)");
         }},
        // The abbreviations.
        {"Abbreviations_List1", "ForAbrev", "List1", [](Bench& b) { b.clickMenu(58); }},
    };
    static const std::vector<ListRow> all = [] {
        std::vector<ListRow> out = table;
        // The comparison's lists of the aerodromes changed, field by field: those the sample
        // changes (the others stay empty and share their handler).
        static const char* const fields[][2] = {
            {"Comparison_List3_0", "List3(0)"},   {"Comparison_List3_1", "List3(1)"},
            {"Comparison_List3_3", "List3(3)"},   {"Comparison_List3_6", "List3(6)"},
            {"Comparison_List3_7", "List3(7)"},   {"Comparison_List3_9", "List3(9)"},
            {"Comparison_List3_10", "List3(10)"}, {"Comparison_List3_11", "List3(11)"},
            {"Comparison_List3_14", "List3(14)"}};
        for (const auto& [name, list] : fields) {
            out.push_back({name, "Form2", list, [](Bench& b) {
                               b.clickMenu(8);
                               chooseIn(b, "Form2", "List2(1)", "2613");
                               b.click("Form2",
                                       "Command4"); // the codes added and removed give way to the report
                           }});
        }
        return out;
    }();
    return all;
}

class ListKeyboard : public ::testing::TestWithParam<ListRow> {};

// The user's click: the window comes to the front (a click on a window activates it), then the
// left button goes down and up over the row, with the little move of a hand that clicks (what
// the move shows, the menu's hover, is then the same as after a drag).
void userClick(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    test::activate(list);
    list->scrollToItem(found.front());
    const QPoint at = list->visualItemRect(found.front()).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseMove(list->viewport(), at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

// The widget a Tab (forwards) or a Shift+Tab (backwards) from which lands on `list`: the nearest
// one in the window's focus chain that a Tab can reach.
QWidget* tabNeighbour(QListWidget* list, bool before) {
    for (QWidget* w = before ? list->previousInFocusChain() : list->nextInFocusChain(); w && w != list;
         w = before ? w->previousInFocusChain() : w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible() && w->isEnabled() &&
            w->window() == list->window()) {
            return w;
        }
    }
    return nullptr;
}

// The focus put in the widget before `list`, and a Tab from there into the list.
void tabInto(QListWidget* list) {
    QWidget* from = tabNeighbour(list, true);
    ASSERT_NE(from, nullptr);
    test::activate(list);
    from->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list);
}

// The lines of what is shown but the list's own (whose current row is its keyboard cursor).
QStringList elsewhere(const ListRow& row, QStringList lines) {
    const QString own = QString::fromLatin1(row.window ? row.window : "Main") + QLatin1Char('/') +
                        QString::fromLatin1(row.list) + QLatin1Char(':');
    lines.removeIf([&own](const QString& line) { return line.startsWith(own); });
    return lines;
}

// The row's list, in sight on the program just started (a list that hides once a row is chosen
// is listed again).
void openList(Bench& b, const ListRow& row, QListWidget*& list) {
    ASSERT_TRUE(b.loaded);
    if (row.open) {
        ASSERT_NO_FATAL_FAILURE(row.open(b));
    }
    list = b.in<QListWidget>(row.window, row.list);
    ASSERT_NE(list, nullptr);
    if (!list->isVisible() && row.again) {
        row.again(b);
    }
    ASSERT_TRUE(list->isVisible());
}

// A Tab or Shift+Tab into the list only gives it the focus: nothing shown changes, nothing is
// highlighted anew, and the arrows then go on from the row highlighted before, if any.
TEST_P(ListKeyboard, TabbingIntoItChoosesNothing) {
    const ListRow& row = GetParam();
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
        Bench b;
        QListWidget* list = nullptr;
        ASSERT_NO_FATAL_FAILURE(openList(b, row, list));
        QWidget* from = tabNeighbour(list, !backwards);
        ASSERT_NE(from, nullptr);
        test::activate(list);
        from->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), from);
        const QStringList before = shown(b);
        const auto highlightedBefore = list->selectedItems();
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_EQ(QApplication::focusWidget(), list) << "from " << from->objectName().toStdString();
        const QStringList after = shown(b);
        EXPECT_TRUE(elsewhere(row, after) == elsewhere(row, before))
            << "taking the focus shows:" << differences(elsewhere(row, after), elsewhere(row, before));
        EXPECT_EQ(list->selectedItems(), highlightedBefore);
        if (highlightedBefore.size() == 1 && !row.unselects) {
            EXPECT_EQ(list->currentItem(), highlightedBefore.front());
        }
    }
}

// One run of a row's choices: a click on the first row, then the next row, the row below it and
// the next row again, then the first row again and the next one; each chosen by a click, or, in
// the run by the keys, by Down, Down, Up where the focus is and a drag. A list that hides once
// a row is chosen is listed again and entered by Tab before its key, and goes one row at a time.
struct ChoicesRun {
    std::vector<QStringList> shown;    // after each choice
    std::vector<QString> current;      // the row then current in the list the keys went to
    std::vector<QString> highlighted;  // and highlighted there
    std::vector<QString> focus;        // the name of the widget the keys then go to
    QStringList beforeOtherButtons, afterOtherButtons;
};

enum class Way { Clicks, Keys };

// The list the keys go to after a click in the row's list: the list itself, or the main list
// that its handler gives the focus to.
QListWidget* keysList(const Bench& b, const ListRow& row) {
    return row.focus ? b.in<QListWidget>(nullptr, row.focus) : b.in<QListWidget>(row.window, row.list);
}

void runChoices(const ListRow& row, Way way, ChoicesRun& out) {
    Bench b;
    QListWidget* list = nullptr;
    ASSERT_NO_FATAL_FAILURE(openList(b, row, list));
    int first = 0;
    if (row.firstRow) {
        const auto found = list->findItems(QString::fromLatin1(row.firstRow), Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << row.firstRow;
        first = list->row(found.front());
    }
    ASSERT_GT(list->count(), first + 1);
    const QString firstText = list->item(first)->text();
    const auto note = [&] {
        QListWidget* keys = keysList(b, row);
        out.shown.push_back(shown(b));
        out.current.push_back(keys && keys->currentItem() ? keys->currentItem()->text() : QString());
        const auto selected = keys ? keys->selectedItems() : QList<QListWidgetItem*>();
        out.highlighted.push_back(selected.size() == 1 ? selected.front()->text() : QString());
        out.focus.push_back(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                        : QString());
    };
    const auto again = [&] {
        if (row.again) {
            row.again(b);
        }
    };
    const auto clickOn = [&](QListWidget* in, const QString& text) {
        again();
        userClick(in, text);
    };
    // The row `step` rows below (or above) the current one of the list the keys go to, chosen by a
    // click or by the key.
    const auto move = [&](int step) {
        if (way == Way::Clicks) {
            QListWidget* keys = keysList(b, row);
            const int to = std::clamp(keys->currentRow() + step, 0, keys->count() - 1);
            if (to != keys->currentRow()) {
                clickOn(keys, keys->item(to)->text());
            }
            return;
        }
        // What the run by clicks does before each choice, done here too; the keys then go where
        // the user had put the focus.
        const bool hidden = !list->isVisible();
        QWidget* focus = QApplication::focusWidget();
        again();
        if (hidden) {
            ASSERT_NO_FATAL_FAILURE(tabInto(list));
        } else if (focus && QApplication::focusWidget() != focus) {
            test::activate(focus);
            focus->setFocus(Qt::OtherFocusReason);
        }
        QTest::keyClick(QApplication::focusWidget(), step > 0 ? Qt::Key_Down : Qt::Key_Up);
    };

    clickOn(list, firstText);
    note();
    const bool hides = !list->isVisible();
    ASSERT_NO_FATAL_FAILURE(move(1));
    note();
    if (!hides) {
        ASSERT_NO_FATAL_FAILURE(move(1));
        note();
        ASSERT_NO_FATAL_FAILURE(move(-1));
        note();
    }
    clickOn(list, firstText);
    note();
    if (way == Way::Clicks) {
        clickOn(list, list->item(first + 1)->text());
    } else {
        again();
        QWidget* view = list->viewport();
        test::activate(list);
        list->scrollToItem(list->item(first + 1));
        QTest::mousePress(view, Qt::LeftButton, {}, list->visualItemRect(list->item(first)).center());
        QTest::mouseMove(view, list->visualItemRect(list->item(first + 1)).center());
        QTest::mouseRelease(view, Qt::LeftButton, {}, list->visualItemRect(list->item(first + 1)).center());
    }
    note();

    // The right and the middle buttons choose nothing, on another row as on the current one.
    if (way == Way::Keys && list->isVisible()) {
        out.beforeOtherButtons = shown(b);
        for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            for (const int other : {first, first + 1}) {
                QTest::mouseClick(list->viewport(), button, {},
                                  list->visualItemRect(list->item(other)).center());
            }
        }
        out.afterOtherButtons = shown(b);
    }
}

// What the keys (Down, Down, Up, sent where the focus is) and a drag show is what clicks on the
// rows they reach show, after the same choices made before; the focus stays where a click puts it.
TEST_P(ListKeyboard, KeysWhereTheFocusIsShowWhatAClickOnTheRowReachedShows) {
    const ListRow& row = GetParam();
    ChoicesRun clicks, keys;
    ASSERT_NO_FATAL_FAILURE(runChoices(row, Way::Clicks, clicks));
    ASSERT_NO_FATAL_FAILURE(runChoices(row, Way::Keys, keys));
    ASSERT_EQ(keys.shown.size(), clicks.shown.size());
    if (!row.alike) {
        // Beyond the list's own highlight: what its handler shows.
        EXPECT_FALSE(elsewhere(row, clicks.shown[0]) == elsewhere(row, clicks.shown[1]))
            << "the two rows show the same";
    }
    // After a click the focus is on the list, or on the list its handler gives it to.
    const QString focusName = QString::fromLatin1(row.focus ? row.focus : row.list);
    const bool hides = keys.shown.size() == 4;
    if (!hides) {
        EXPECT_EQ(keys.focus[0], focusName);
    }
    const char* const steps[] = {
        "the first click", "Down", "Down again", "Up", "a click on the first row", "a drag to the next row"};
    for (std::size_t i = 0; i < keys.shown.size(); ++i) {
        const char* step = steps[hides && i >= 2 ? i + 2 : i];
        SCOPED_TRACE(step);
        EXPECT_EQ(keys.current[i], clicks.current[i]);
        EXPECT_EQ(keys.highlighted[i], row.unselects && !row.focus ? QString() : clicks.current[i]);
        EXPECT_TRUE(keys.shown[i] == clicks.shown[i])
            << step << " shows:" << differences(keys.shown[i], clicks.shown[i]);
        if (!hides && i < 4) {
            EXPECT_EQ(keys.focus[i], focusName);
        }
    }
    // The keys went where they were meant to.
    if (!hides) {
        EXPECT_NE(keys.current[2], keys.current[0]) << "Down twice moved nothing";
    }
    EXPECT_TRUE(keys.afterOtherButtons == keys.beforeOtherButtons)
        << "another button shows:" << differences(keys.afterOtherButtons, keys.beforeOtherButtons);
}

// The lists whose handler a click on the row they highlight does not run, each with its reason;
// every other list runs it.
const std::map<std::string, const char*>& listsIgnoringAClickOnTheirHighlightedRow() {
    static const std::map<std::string, const char*> lists = {
        {"Main_List4",
         "an MSA centre chosen gives its index to the MSA records, whose change of row draws the "
         "diagram: the centre chosen already changes no row there, and nothing else changes the "
         "diagram while it stays chosen"},
    };
    return lists;
}

// What the window shows after a click on the first row of the row's list, a click on the next
// row, and a click on the first row again. With `highlightedBefore`, the first row is highlighted
// again before that last click without its handler, as when another view of the window has
// replaced what the row showed: the last click is then one on the row the list highlights.
void clickTheFirstRowAgain(const ListRow& row, bool highlightedBefore, QStringList& out) {
    Bench b;
    QListWidget* list = nullptr;
    ASSERT_NO_FATAL_FAILURE(openList(b, row, list));
    int first = 0;
    if (row.firstRow) {
        const auto found = list->findItems(QString::fromLatin1(row.firstRow), Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << row.firstRow;
        first = list->row(found.front());
    }
    ASSERT_GT(list->count(), first + 1);
    const QString firstText = list->item(first)->text();
    const QString nextText = list->item(first + 1)->text();
    const auto again = [&] {
        if (row.again) {
            row.again(b);
        }
    };
    again();
    userClick(list, firstText);
    again();
    userClick(list, nextText);
    again();
    if (highlightedBefore) {
        const auto found = list->findItems(firstText, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << firstText.toStdString();
        {
            const QSignalBlocker silent(list);
            list->setCurrentItem(found.front());
        }
        ASSERT_EQ(list->selectedItems(), QList<QListWidgetItem*>{found.front()});
    }
    userClick(list, firstText);
    out = shown(b);
}

// A click on the row a list highlights shows what a click on that row shows when another row was
// highlighted: the list runs its handler for it.
TEST_P(ListKeyboard, AClickOnItsHighlightedRowShowsWhatAClickOnAnotherRowShows) {
    const ListRow& row = GetParam();
    if (const auto kept = listsIgnoringAClickOnTheirHighlightedRow().find(row.name);
        kept != listsIgnoringAClickOnTheirHighlightedRow().end()) {
        GTEST_SKIP() << kept->second;
    }
    if (row.unselects) {
        GTEST_SKIP() << "a list only read highlights no row";
    }
    QStringList fromAnother, highlighted;
    ASSERT_NO_FATAL_FAILURE(clickTheFirstRowAgain(row, false, fromAnother));
    ASSERT_NO_FATAL_FAILURE(clickTheFirstRowAgain(row, true, highlighted));
    EXPECT_TRUE(highlighted == fromAnother)
        << "the click on the highlighted row shows:" << differences(highlighted, fromAnother);
}

void PrintTo(const ListRow& row, std::ostream* out) {
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Table, ListKeyboard, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<ListRow>& info) {
                             return std::string(info.param.name);
                         });

// The lists whose handler writes a file in some mode: the keys only move the highlight there, so
// that passing over a file on the way to the one meant writes nothing; a click or Return on the
// row highlighted does what a click does.
struct WritingList {
    const char* name;
    const char* window;
    const char* list;
    std::function<void(Bench&)> open;   // the list in sight, the mode that writes set
    const char* from;                   // the row the keys leave
    std::vector<Qt::Key> keys;          // over the rows that must stay unwritten
    const char* meant;                  // the row they reach
    std::function<void(Bench&)> check;  // after Return there: what a click does
    std::vector<const char*> untouched; // the files the keys must leave byte for byte
};

const std::vector<WritingList>& writingLists() {
    static const std::vector<WritingList> table = {
        // The schedule cleaner writes the file chosen, cleaned, over SSIM.txt.
        {"ScheduleCleaner",
         "Alternate",
         "File3",
         [](Bench& b) {
             openAlternates(b);
             files(b);
             QTest::mouseClick(b.in<QCheckBox>("Alternate", "Check3"), Qt::LeftButton);
             ASSERT_TRUE(b.in<QCheckBox>("Alternate", "Check3")->isChecked());
         },
         "SSIM-export.txt",
         {Qt::Key_Down, Qt::Key_Down},
         "SSIMOLD.txt",
         [](Bench& b) {
             ASSERT_EQ(b.dialogs.questions.size(), 1);
             EXPECT_TRUE(
                 b.dialogs.questions.front().contains(QStringLiteral("SSIMOLD.txt remplacera SSIM.txt")));
             EXPECT_NE(readFileBytes(b.tmp.path() / "SSIM.txt"),
                       readFileBytes(fs::path(ORBELINS_SAMPLE_DIR) / "SSIM.txt"));
             EXPECT_FALSE(b.in<QCheckBox>("Alternate", "Check3")->isChecked());
         },
         {"SSIM.txt", "SSIM-export.txt", "SSIMOLD.txt"}},
    };
    return table;
}

class ListKeyboardWriting : public ::testing::TestWithParam<WritingList> {};

TEST_P(ListKeyboardWriting, AKeyMoveOnlyHighlightsAndReturnDoesWhatAClickDoes) {
    const WritingList& row = GetParam();
    Bench b;
    ASSERT_TRUE(b.loaded);
    b.dialogs.answer = true;
    ASSERT_NO_FATAL_FAILURE(row.open(b));
    QListWidget* list = b.in<QListWidget>(row.window, row.list);
    ASSERT_TRUE(list && list->isVisible());
    std::map<std::string, std::optional<std::string>> before;
    for (const char* file : row.untouched) {
        before[file] = readFileBytes(b.tmp.path() / file);
        ASSERT_TRUE(before[file]) << file;
    }
    // Into the list by Tab, then Up to the row the keys leave.
    ASSERT_NO_FATAL_FAILURE(tabInto(list));
    while (list->currentItem() && list->currentItem()->text() != QString::fromLatin1(row.from) &&
           list->currentRow() > 0) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    }
    ASSERT_EQ(list->currentItem()->text(), QString::fromLatin1(row.from));
    for (const Qt::Key key : row.keys) {
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    ASSERT_EQ(list->currentItem()->text(), QString::fromLatin1(row.meant));
    EXPECT_EQ(list->selectedItems().size(), 1);
    for (const char* file : row.untouched) {
        EXPECT_TRUE(readFileBytes(b.tmp.path() / file) == before[file]) << file << " was written by a key";
    }
    EXPECT_TRUE(b.dialogs.questions.isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_NO_FATAL_FAILURE(row.check(b));
}

INSTANTIATE_TEST_SUITE_P(Table, ListKeyboardWriting, ::testing::ValuesIn(writingLists()),
                         [](const ::testing::TestParamInfo<WritingList>& info) {
                             return std::string(info.param.name);
                         });

// The keys move the highlight only while the cleaner is ticked: the cleaner unticked, the
// schedule list highlights the schedule in use again, not the file the keys left it on.
TEST(ListKeyboardTable, TheScheduleInUseIsHighlightedAgainOnceTheCleanerIsUnticked) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    openAlternates(b);
    files(b);
    auto* schedules = b.in<QListWidget>("Alternate", "File3");
    auto* cleaner = b.in<QCheckBox>("Alternate", "Check3");
    ASSERT_TRUE(schedules->isVisible());
    const auto highlighted = [schedules] {
        const auto selected = schedules->selectedItems();
        return selected.size() == 1 ? selected.front()->text() : QString();
    };
    ASSERT_EQ(highlighted(), "SSIM.txt");
    const auto before = readFileBytes(b.tmp.path() / "SSIM.txt");
    // The cleaner ticked with the mouse, then by the keys: Shift+Tab back into the list, the
    // highlight moved off the schedule in use, Tab back to the box and Space.
    test::activate(cleaner);
    QTest::mouseClick(cleaner, Qt::LeftButton);
    ASSERT_TRUE(cleaner->isChecked());
    ASSERT_EQ(QApplication::focusWidget(), cleaner);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), schedules);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    ASSERT_EQ(highlighted(), "SSIM-export.txt");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), cleaner);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_FALSE(cleaner->isChecked());
    EXPECT_EQ(highlighted(), "SSIM.txt");
    ASSERT_NE(schedules->currentItem(), nullptr);
    EXPECT_EQ(schedules->currentItem()->text(), "SSIM.txt");
    EXPECT_TRUE(readFileBytes(b.tmp.path() / "SSIM.txt") == before);
    EXPECT_TRUE(b.dialogs.questions.isEmpty());
}

// A page of 44 approaches (KDFW) goes by the page keys to its last line, though a click on a line
// unselects it.
TEST(ListKeyboardTable, TheProcedurePagesScrollByTheKeys) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    b.showInMain("KDFW");
    QListWidget* approaches = b.controls->List9(0);
    ASSERT_TRUE(approaches->isVisible());
    ASSERT_EQ(approaches->count(), 44);
    // A first click shows the approach types in the runway labels: the aerodrome is shown again
    // once the click is over, and the page filled again. The second stays in the page.
    test::activate(approaches);
    test::clickRow(approaches, 2);
    QCoreApplication::processEvents();
    ASSERT_EQ(approaches->count(), 44);
    test::clickRow(approaches, 2);
    ASSERT_EQ(QApplication::focusWidget(), approaches);
    const int inView = approaches->viewport()->height() / approaches->sizeHintForRow(0);
    ASSERT_LT(inView, 44);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_GE(approaches->currentRow(), inView - 1);
    EXPECT_GT(approaches->verticalScrollBar()->value(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    EXPECT_EQ(approaches->currentRow(), 43);
    EXPECT_EQ(approaches->verticalScrollBar()->value(), approaches->verticalScrollBar()->maximum());
    EXPECT_TRUE(approaches->selectedItems().isEmpty());
}

// The row shown keeps its highlight, and nothing on screen changes: a Ctrl+click on the aerodrome
// chosen in the main list and a Ctrl+Space where the focus then is; a click in the empty space
// below the rows of a short list (LFPO's two MSA centres).
TEST(ListKeyboardTable, TheRowShownKeepsItsHighlight) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    const auto highlighted = [](const QListWidget* list) {
        const auto selected = list->selectedItems();
        return selected.size() == 1 ? selected.front()->text() : QString();
    };
    auto* centres = b.controls->control<QListWidget>(QStringLiteral("List4"));
    ASSERT_NE(centres, nullptr);
    ASSERT_EQ(centres->count(), 2);
    ASSERT_NO_FATAL_FAILURE(userClick(centres, centres->item(1)->text()));
    const QString centre = centres->item(1)->text();
    QStringList before = shown(b);
    const QPoint below(centres->viewport()->width() / 2, centres->viewport()->height() - 3);
    ASSERT_EQ(centres->itemAt(below), nullptr) << "no empty space below the rows";
    QTest::mousePress(centres->viewport(), Qt::LeftButton, {}, below);
    QTest::mouseMove(centres->viewport(), below + QPoint(2, -1));
    QTest::mouseRelease(centres->viewport(), Qt::LeftButton, {}, below + QPoint(2, -1));
    EXPECT_EQ(highlighted(centres), centre);
    EXPECT_TRUE(shown(b) == before) << "a click below the rows shows:" << differences(shown(b), before);

    QListWidget* aerodromes = b.controls->List1();
    ASSERT_NO_FATAL_FAILURE(userClick(aerodromes, QStringLiteral("LFPG")));
    ASSERT_EQ(QApplication::focusWidget(), aerodromes);
    before = shown(b);
    const QPoint at = aerodromes->visualItemRect(aerodromes->currentItem()).center();
    QTest::mousePress(aerodromes->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    QTest::mouseMove(aerodromes->viewport(), at + QPoint(1, 0));
    QTest::mouseRelease(aerodromes->viewport(), Qt::LeftButton, Qt::ControlModifier, at + QPoint(1, 0));
    EXPECT_EQ(aerodromes->currentItem()->text(), "LFPG");
    EXPECT_EQ(highlighted(aerodromes), "LFPG");
    EXPECT_TRUE(shown(b) == before) << "a Ctrl+click shows:" << differences(shown(b), before);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(aerodromes->currentItem()->text(), "LFPG");
    EXPECT_EQ(highlighted(aerodromes), "LFPG");
    EXPECT_TRUE(shown(b) == before) << "a Ctrl+Space shows:" << differences(shown(b), before);
}

// The list of the aerodromes left out closes at a double click in it, and at Return as well.
TEST(ListKeyboardTable, ReturnDoesWhatADoubleClickDoes) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    QListWidget* leftOut = b.controls->ListeExc();
    const auto showLeftOut = [&b, leftOut] {
        b.window->preferencesPanel()->Command12_Click(0);
        QTest::mouseClick(b.controls->element(QStringLiteral("Label6"), 0), Qt::LeftButton);
        ASSERT_TRUE(leftOut->isVisible());
    };
    ASSERT_NO_FATAL_FAILURE(showLeftOut());
    QTest::keyClick(leftOut, Qt::Key_Return);
    EXPECT_FALSE(leftOut->isVisible());
    ASSERT_NO_FATAL_FAILURE(showLeftOut());
    QTest::keyClick(leftOut, Qt::Key_Enter);
    EXPECT_FALSE(leftOut->isVisible());
    ASSERT_NO_FATAL_FAILURE(showLeftOut());
    QTest::mouseDClick(leftOut->viewport(), Qt::LeftButton);
    QTest::mouseRelease(leftOut->viewport(), Qt::LeftButton);
    EXPECT_FALSE(leftOut->isVisible());
}

// Every list of every window has its row in the table above, or is one of these, which follow no
// handler of their own or share one with a list of the table.
TEST(ListKeyboardTable, EveryListOfEveryWindowHasItsRow) {
    const std::vector<std::pair<QRegularExpression, const char*>> others = {
        {QRegularExpression(
             QStringLiteral("Main/(List8|List11|List21|List22|List26|List25\\([013]\\)|List27\\([01]\\))")),
         "lists that only show"},
        {QRegularExpression(QStringLiteral("Main/ListeExc")),
         "a double click or Return hides it (its own test)"},
        {QRegularExpression(QStringLiteral("ForFMS/Lis\\([1-9][0-9]*\\)")),
         "the category lists, all handled as Lis(0)"},
        {QRegularExpression(QStringLiteral("Alternate/(List9|List15|List18)")), "lists that only show"},
        {QRegularExpression(QStringLiteral("Form2/List2\\(0\\)")), "hidden while it holds the current cycle"},
        {QRegularExpression(QStringLiteral("Form2/List3\\([0-9]+\\)")),
         "the fields the sample leaves unchanged: empty, handled as those of the table"},
        {QRegularExpression(QStringLiteral("Form2/(List5\\(0\\)|File2\\([01]\\))")), "lists that only show"},
        {QRegularExpression(QStringLiteral("NomTerrain/.*")), "the list tool's lists only show"},
    };
    std::set<QString> inTable;
    for (const ListRow& row : rows()) {
        inTable.insert(QString::fromLatin1(row.window ? row.window : "Main") + QLatin1Char('/') +
                       QString::fromLatin1(row.list));
    }
    Bench b;
    ASSERT_TRUE(b.loaded);
    for (int menu : {51, 39, 57, 8, 1, 58,
                     35}) { // FMS, programme, pavement, comparison, countries, abbreviations, list tool
        b.clickMenu(menu);
    }
    chooseIn(b, "ForFMS", "File1", "ZQ2612.ini"); // the category lists
    std::set<QString> found;
    for (QListWidget* list : b.window->findChildren<QListWidget*>()) {
        found.insert(list->window()->objectName() + QLatin1Char('/') + list->objectName());
    }
    EXPECT_GT(found.size(), 60u);
    for (const QString& name : found) {
        const bool other = std::any_of(others.begin(), others.end(), [&name](const auto& rule) {
            return rule.first.match(name).hasMatch();
        });
        EXPECT_TRUE(inTable.contains(name) || other) << name.toStdString() << " has no row in the table";
    }
    for (const QString& name : inTable) {
        EXPECT_TRUE(found.contains(name)) << name.toStdString() << " is not a list of the program";
    }
    for (const auto& [name, why] : listsIgnoringAClickOnTheirHighlightedRow()) {
        EXPECT_TRUE(std::any_of(rows().begin(), rows().end(),
                                [&name](const ListRow& row) { return row.name == name; }))
            << name << " is not a row of the table";
    }
}

} // namespace
} // namespace orb
