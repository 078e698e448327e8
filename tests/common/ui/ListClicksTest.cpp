// A list's handlers hear every change of the current row the user makes, once, by mouse, drag or
// keys, and a click on the current row where asked; the program's own selections stay silent unless
// the list is one whose handler they run; a handler that puts the list back is not undone.
#include "common/ui/ListClicks.h"
#include "support/ListClicks.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

namespace orb {
namespace {

// Six rows "Alpha" … "Foxtrot", all in view, row 1 current and highlighted; each handler run is
// noted with the row then current.
struct Bench {
    explicit Bench(ListHandlers handlers = {}) {
        list = std::make_unique<QListWidget>();
        list->addItems({"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot"});
        list->resize(200, 400);
        list->show();
        if (!handlers.click) {
            handlers.click = [this] { clicks.push_back(list->currentRow()); };
        }
        if (!handlers.doubleClick) {
            handlers.doubleClick = [this] { ++doubleClicks; };
        }
        connectListHandlers(list.get(), nullptr, std::move(handlers));
        list->setCurrentRow(1);
        clicks.clear();
    }
    QPoint centre(int row) const { return list->visualItemRect(list->item(row)).center(); }
    int highlighted() const {
        const auto selected = list->selectedItems();
        return selected.size() == 1 ? list->row(selected.front()) : -1;
    }

    std::unique_ptr<QListWidget> list;
    std::vector<int> clicks;
    int doubleClicks = 0;
};

struct UserMove {
    const char* name;
    std::function<void(Bench&)> act;
    int row; // the row the move makes current, shown once
};

class ListClicksUserMoves : public ::testing::TestWithParam<UserMove> {};

TEST_P(ListClicksUserMoves, RunTheHandlerOnceOnTheRowTheyMakeCurrent) {
    for (const SelectionByProgram byProgram : {SelectionByProgram::Silent, SelectionByProgram::RunsHandler}) {
        Bench b({.byProgram = byProgram});
        GetParam().act(b);
        EXPECT_EQ(b.clicks, std::vector<int>{GetParam().row}) << GetParam().name;
        EXPECT_EQ(b.list->currentRow(), GetParam().row);
        EXPECT_EQ(b.highlighted(), GetParam().row);
    }
}

const auto key = [](Qt::Key k) { return [k](Bench& b) { QTest::keyClick(b.list.get(), k); }; };

INSTANTIATE_TEST_SUITE_P(
    Table, ListClicksUserMoves,
    ::testing::Values(UserMove{"a click on another row", [](Bench& b) { test::clickRow(b.list.get(), 3); },
                               3},
                      UserMove{"Down", key(Qt::Key_Down), 2}, UserMove{"Up", key(Qt::Key_Up), 0},
                      UserMove{"End", key(Qt::Key_End), 5}, UserMove{"Home", key(Qt::Key_Home), 0},
                      UserMove{"PageDown", key(Qt::Key_PageDown), 5},
                      UserMove{"PageUp", key(Qt::Key_PageUp), 0},
                      UserMove{"a typed letter", [](Bench& b) { QTest::keyClicks(b.list.get(), "e"); }, 4},
                      UserMove{"a drag over two rows",
                               [](Bench& b) {
                                   QWidget* view = b.list->viewport();
                                   QTest::mousePress(view, Qt::LeftButton, {}, b.centre(2));
                                   QTest::mouseMove(view, b.centre(3));
                                   QTest::mouseMove(view, b.centre(4));
                                   EXPECT_TRUE(b.clicks.empty()); // handed over at the release
                                   QTest::mouseRelease(view, Qt::LeftButton, {}, b.centre(4));
                               },
                               4},
                      UserMove{"a space on a current row not highlighted",
                               [](Bench& b) {
                                   b.list->setCurrentRow(2, QItemSelectionModel::NoUpdate);
                                   b.list->clearSelection();
                                   b.clicks.clear();
                                   QTest::keyClick(b.list.get(), Qt::Key_Space);
                               },
                               2}),
    [](const ::testing::TestParamInfo<UserMove>& info) { return std::to_string(info.index); });

TEST(ListClicks, TheProgramsSelectionsRunOnlyTheHandlersWrittenForThem) {
    Bench silent;
    Bench runs({.byProgram = SelectionByProgram::RunsHandler});
    for (Bench* b : {&silent, &runs}) {
        b->list->setCurrentRow(4);
        b->list->setCurrentItem(b->list->item(0));
        // Emptying and filling never runs it.
        b->list->clear();
        b->list->addItems({"Golf", "Hotel"});
    }
    EXPECT_TRUE(silent.clicks.empty());
    EXPECT_EQ(runs.clicks, (std::vector<int>{4, 0}));

    // A key that moves nothing (Up on the first row) lends nothing to a selection made after it.
    silent.list->setCurrentRow(0);
    QTest::keyClick(silent.list.get(), Qt::Key_Up);
    silent.list->setCurrentRow(1);
    EXPECT_TRUE(silent.clicks.empty());
}

TEST(ListClicks, AClickOnTheCurrentRowRunsTheHandlerWhereAsked) {
    Bench runs;
    Bench ignored({.currentRow = ClickOnCurrentRow::Ignored});
    for (Bench* b : {&runs, &ignored}) {
        test::clickRow(b->list.get(), 1);
        test::clickRow(b->list.get(), 1);
        test::clickRow(b->list.get(), 2); // and another row, once either way
    }
    EXPECT_EQ(runs.clicks, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(ignored.clicks, std::vector<int>{2});

    // A click in the list's empty space below its rows is on no row, the current one neither.
    const QPoint belowTheRows(runs.centre(5).x(), runs.list->viewport()->height() - 5);
    ASSERT_EQ(runs.list->itemAt(belowTheRows), nullptr);
    QTest::mouseClick(runs.list->viewport(), Qt::LeftButton, {}, belowTheRows);
    EXPECT_EQ(runs.clicks, (std::vector<int>{1, 1, 2}));
}

// The row shown keeps its highlight whatever the user does to it. A list of one row at a time
// takes a Ctrl+click or a Ctrl+Space on its highlighted row for an unhighlight: here they are a
// click and a space. A click in the empty space below the rows, with the little move of a hand
// that clicks, is on no row and leaves the list as it was.
struct KeptHighlight {
    const char* name;
    std::function<void(Bench&)> act; // on row 1, current and highlighted
    int row;                         // then current and highlighted
    std::vector<int> runs;           // the handler's runs where a click on the current row runs it
    std::vector<int> ignored;        // and where it does not
};

void PrintTo(const KeptHighlight& c, std::ostream* out) {
    *out << c.name;
}

class ListClicksKeptHighlight : public ::testing::TestWithParam<KeptHighlight> {};

TEST_P(ListClicksKeptHighlight, TheRowShownStaysHighlighted) {
    const KeptHighlight& c = GetParam();
    for (const ClickOnCurrentRow currentRow : {ClickOnCurrentRow::Runs, ClickOnCurrentRow::Ignored}) {
        SCOPED_TRACE(currentRow == ClickOnCurrentRow::Runs ? "runs on the current row" : "ignores it");
        Bench b({.currentRow = currentRow});
        ASSERT_NO_FATAL_FAILURE(c.act(b));
        EXPECT_EQ(b.list->currentRow(), c.row);
        EXPECT_EQ(b.highlighted(), c.row);
        EXPECT_EQ(b.clicks, currentRow == ClickOnCurrentRow::Runs ? c.runs : c.ignored);
    }
}

const auto ctrlClick = [](int row) {
    return [row](Bench& b) {
        QTest::mouseClick(b.list->viewport(), Qt::LeftButton, Qt::ControlModifier, b.centre(row));
    };
};

INSTANTIATE_TEST_SUITE_P(
    Table, ListClicksKeptHighlight,
    ::testing::Values(KeptHighlight{"CtrlClickOnTheHighlightedRow", ctrlClick(1), 1, {1}, {}},
                      KeptHighlight{"CtrlClickOnAnotherRow", ctrlClick(3), 3, {3}, {3}},
                      KeptHighlight{
                          "CtrlSpaceOnTheHighlightedRow",
                          [](Bench& b) { QTest::keyClick(b.list.get(), Qt::Key_Space, Qt::ControlModifier); },
                          1,
                          {},
                          {}},
                      KeptHighlight{"AClickInTheEmptySpaceBelowTheRows",
                                    [](Bench& b) {
                                        QWidget* view = b.list->viewport();
                                        const QPoint below(b.centre(5).x(), view->height() - 20);
                                        ASSERT_EQ(b.list->itemAt(below), nullptr);
                                        QTest::mousePress(view, Qt::LeftButton, {}, below);
                                        QTest::mouseMove(view, below + QPoint(2, 1));
                                        QTest::mouseRelease(view, Qt::LeftButton, {}, below + QPoint(2, 1));
                                    },
                                    1,
                                    {},
                                    {}}),
    [](const ::testing::TestParamInfo<KeptHighlight>& info) { return std::string(info.param.name); });

// The mouse-up handler ends every gesture of the left button, on a row or not, and nothing else.
TEST(ListClicks, TheMouseUpHandlerRunsAtTheEndOfEveryLeftGesture) {
    int ups = 0;
    Bench b({.mouseUp = [&ups] { ++ups; }});
    test::clickRow(b.list.get(), 3);
    test::clickRow(b.list.get(), 3);
    QTest::mouseClick(b.list->viewport(), Qt::LeftButton, {},
                      QPoint(b.centre(5).x(), b.list->viewport()->height() - 5));
    EXPECT_EQ(ups, 3);
    QTest::mouseClick(b.list->viewport(), Qt::RightButton, {}, b.centre(2));
    QTest::keyClick(b.list.get(), Qt::Key_Down);
    EXPECT_EQ(ups, 3);
    EXPECT_EQ(b.clicks, (std::vector<int>{3, 3, 4})); // a click on the current row runs by default
}

// A left gesture ends at the left button's release, another button held or not; one whose release
// went elsewhere (a window came up meanwhile) ends at the next key or the next release, and chooses
// the row its press made current.
TEST(ListClicks, ALeftGestureIsHandedOverOnceWhateverElseTheMouseDoes) {
    Bench chord({.currentRow = ClickOnCurrentRow::Ignored});
    QTest::mousePress(chord.list->viewport(), Qt::LeftButton, {}, chord.centre(3));
    QTest::mousePress(chord.list->viewport(), Qt::RightButton, {}, chord.centre(3));
    QTest::mouseRelease(chord.list->viewport(), Qt::LeftButton, {}, chord.centre(3));
    EXPECT_EQ(chord.clicks, std::vector<int>{3});
    QTest::mouseRelease(chord.list->viewport(), Qt::RightButton, {}, chord.centre(3));
    EXPECT_EQ(chord.clicks, std::vector<int>{3});

    Bench thenKey({.currentRow = ClickOnCurrentRow::Ignored});
    QTest::mousePress(thenKey.list->viewport(), Qt::LeftButton, {}, thenKey.centre(3));
    QTest::keyClick(thenKey.list.get(), Qt::Key_Down);
    EXPECT_EQ(thenKey.clicks, (std::vector<int>{3, 4}));

    Bench thenPress({.currentRow = ClickOnCurrentRow::Ignored});
    QTest::mousePress(thenPress.list->viewport(), Qt::LeftButton, {}, thenPress.centre(3));
    test::clickRow(thenPress.list.get(), 3);
    EXPECT_EQ(thenPress.clicks, std::vector<int>{3});
}

TEST(ListClicks, ADoubleClickAndReturnRunTheDoubleClickHandler) {
    Bench b;
    test::doubleClickRow(b.list.get(), 3);
    EXPECT_EQ(b.doubleClicks, 1);
    EXPECT_EQ(b.clicks, std::vector<int>{3}); // its first click chose the row, once
    QTest::keyClick(b.list.get(), Qt::Key_Return);
    QTest::keyClick(b.list.get(), Qt::Key_Enter);
    EXPECT_EQ(b.doubleClicks, 3);
    EXPECT_EQ(b.clicks, std::vector<int>{3});
}

// A handler that refuses the choice (a run in progress, "Non" to a question) selects the row it
// keeps, out of sight of its own handler: the list then highlights that row, whether the choice
// came by mouse or by keys.
TEST(ListClicks, AHandlerThatPutsTheListBackIsNotUndone) {
    std::unique_ptr<Bench> bench;
    int refused = 0;
    bench = std::make_unique<Bench>(ListHandlers{.click = [&bench, &refused] {
        ++refused;
        QListWidget* list = bench->list.get();
        const QSignalBlocker block(list);
        list->setCurrentRow(1);
    }});
    Bench& b = *bench;
    test::clickRow(b.list.get(), 4);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(b.list->currentRow(), 1);
    EXPECT_EQ(b.highlighted(), 1);
    QTest::keyClick(b.list.get(), Qt::Key_Down);
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(b.list->currentRow(), 1);
    EXPECT_EQ(b.highlighted(), 1);

    // Unblocked, its own selection does not run it again either, even in a list whose handler the
    // program's selections run.
    int runs = 0;
    Bench self(ListHandlers{.click =
                                [&self, &runs] {
                                    ++runs;
                                    self.list->setCurrentRow(0);
                                },
                            .byProgram = SelectionByProgram::RunsHandler});
    runs = 0; // the bench's own selection of row 1
    QTest::keyClick(self.list.get(), Qt::Key_End);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(self.highlighted(), 0);
}

// The helper's contract at its edges, in a window as the user has it: a box before the list and
// one after it (for Tab and Shift+Tab), sixty rows of which about ten are in view ("Alpha 00" …
// "Alpha 29", "Bravo 30" … "Bravo 59"), row 1 current and highlighted, the window in front and
// the focus in the list. Keys go to QApplication::focusWidget().
struct Window {
    // `handlers` is made for this window; its click handler, when it has none, notes each run.
    explicit Window(const std::function<ListHandlers(Window&)>& make = {}) {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        before = new QLineEdit(window.get());
        list = new QListWidget(window.get());
        after = new QLineEdit(window.get());
        layout->addWidget(before);
        layout->addWidget(list);
        layout->addWidget(after);
        for (int i = 0; i < 60; ++i) {
            list->addItem(
                QStringLiteral("%1 %2").arg(i < 30 ? "Alpha" : "Bravo").arg(i, 2, 10, QLatin1Char('0')));
        }
        list->setFixedHeight(10 * list->sizeHintForRow(0) + 2 * list->frameWidth());
        ListHandlers handlers = make ? make(*this) : ListHandlers{};
        if (!handlers.click) {
            handlers.click = [this] { clicks.push_back(list->currentRow()); };
        }
        connectListHandlers(list, nullptr, std::move(handlers));
        window->show();
        test::activate(list);
        list->setCurrentRow(1);
        list->setFocus(Qt::OtherFocusReason);
        clicks.clear();
    }
    int highlighted() const {
        const auto selected = list->selectedItems();
        return selected.size() == 1 ? list->row(selected.front()) : -1;
    }
    int scroll() const { return list->verticalScrollBar()->value(); }
    bool inView(int row) const {
        return list->viewport()->rect().contains(list->visualItemRect(list->item(row)).center());
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    }

    std::unique_ptr<QWidget> window;
    QLineEdit* before = nullptr;
    QListWidget* list = nullptr;
    QLineEdit* after = nullptr;
    std::vector<int> clicks;
};

// Handlers whose click unselects what it is handed (as the lists that only show do), or not.
std::function<ListHandlers(Window&)> handlers(SelectionByProgram byProgram, bool unselects) {
    return [byProgram, unselects](Window& w) {
        ListHandlers h{.byProgram = byProgram};
        if (unselects) {
            h.click = [&w] {
                w.clicks.push_back(w.list->currentRow());
                w.list->clearSelection();
            };
        }
        return h;
    };
}

struct ButtonCase {
    const char* name;
    Qt::MouseButton button;
    int row;  // the row clicked (1 is the current one)
    bool ran; // the handler ran, on that row
};

class ListClicksButtons : public ::testing::TestWithParam<ButtonCase> {};

// Only the left button chooses, as in the platform's list boxes: another button neither moves nor
// highlights, nor runs anything.
TEST_P(ListClicksButtons, OnlyTheLeftButtonChooses) {
    const ButtonCase& c = GetParam();
    Window w;
    QTest::mouseClick(w.list->viewport(), c.button, {}, w.list->visualItemRect(w.list->item(c.row)).center());
    EXPECT_EQ(w.clicks, c.ran ? std::vector<int>{c.row} : std::vector<int>{});
    EXPECT_EQ(w.list->currentRow(), c.ran ? c.row : 1);
    EXPECT_EQ(w.highlighted(), c.ran ? c.row : 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ListClicksButtons,
                         ::testing::Values(ButtonCase{"LeftOnAnotherRow", Qt::LeftButton, 4, true},
                                           ButtonCase{"LeftOnTheCurrentRow", Qt::LeftButton, 1, true},
                                           ButtonCase{"RightOnAnotherRow", Qt::RightButton, 4, false},
                                           ButtonCase{"RightOnTheCurrentRow", Qt::RightButton, 1, false},
                                           ButtonCase{"MiddleOnAnotherRow", Qt::MiddleButton, 4, false},
                                           ButtonCase{"MiddleOnTheCurrentRow", Qt::MiddleButton, 1, false}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) {
                             return std::string(info.param.name);
                         });

struct KeyCase {
    const char* name;
    std::function<void(Window&)> act; // from row 1 current and highlighted, the focus in the list
    int current;                      // the row then current; -1: see `check`
    bool chooses;                     // the user chose that row: the handler ran on it
    std::function<void(Window&)> check = {};
};

// A list without current row, or with a highlighted row that is not current, and the focus in
// the box before it (or after it).
void focusBeside(Window& w, int highlighted, bool after) {
    {
        const QSignalBlocker block(w.list);
        w.list->setCurrentRow(-1);
        w.list->clearSelection();
        if (highlighted >= 0) {
            w.list->item(highlighted)->setSelected(true);
        }
    }
    (after ? w.after : w.before)->setFocus(after ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), after ? w.after : w.before);
    w.clicks.clear();
}

// Tab (or Shift+Tab) into the list from the box before (or after) it.
void tabInto(Window& w, int highlighted, bool backwards) {
    ASSERT_NO_FATAL_FAILURE(focusBeside(w, highlighted, backwards));
    w.key(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
}

void focusedNothingHighlighted(Window& w) {
    EXPECT_EQ(QApplication::focusWidget(), w.list);
    EXPECT_EQ(w.highlighted(), -1);
}

const std::vector<KeyCase>& keyCases() {
    static const std::vector<KeyCase> cases = {
        {"Down", [](Window& w) { w.key(Qt::Key_Down); }, 2, true},
        {"Up", [](Window& w) { w.key(Qt::Key_Up); }, 0, true},
        {"DownThreeTimes",
         [](Window& w) {
             for (int i = 0; i < 3; ++i) {
                 w.key(Qt::Key_Down);
             }
         },
         4, true},
        {"PageDown", [](Window& w) { w.key(Qt::Key_PageDown); }, -1, true,
         [](Window& w) {
             // A page on: past the ten rows in view, the list scrolled to show it.
             EXPECT_GE(w.list->currentRow(), 9);
             EXPECT_GT(w.scroll(), 0);
             EXPECT_TRUE(w.inView(w.list->currentRow()));
         }},
        {"PageDownThenPageUp",
         [](Window& w) {
             w.key(Qt::Key_PageDown);
             w.key(Qt::Key_PageDown);
             w.key(Qt::Key_PageUp);
         },
         -1, true,
         [](Window& w) {
             EXPECT_GE(w.list->currentRow(), 9);
             EXPECT_TRUE(w.inView(w.list->currentRow()));
         }},
        {"End", [](Window& w) { w.key(Qt::Key_End); }, 59, true,
         [](Window& w) { EXPECT_EQ(w.scroll(), w.list->verticalScrollBar()->maximum()); }},
        {"EndThenHome",
         [](Window& w) {
             w.key(Qt::Key_End);
             w.key(Qt::Key_Home);
         },
         0, true, [](Window& w) { EXPECT_EQ(w.scroll(), 0); }},
        {"ALetter", [](Window& w) { QTest::keyClicks(QApplication::focusWidget(), "b"); }, 30, true,
         [](Window& w) { EXPECT_TRUE(w.inView(30)); }},
        {"SpaceOnACurrentRowNotHighlighted",
         [](Window& w) {
             w.list->setCurrentRow(5, QItemSelectionModel::NoUpdate);
             w.list->clearSelection();
             w.clicks.clear();
             w.key(Qt::Key_Space);
         },
         5, true},
        {"TabIntoAListWithoutCurrentRow", [](Window& w) { tabInto(w, -1, false); }, -1, false,
         focusedNothingHighlighted},
        {"ShiftTabIntoAListWithoutCurrentRow", [](Window& w) { tabInto(w, -1, true); }, -1, false,
         focusedNothingHighlighted},
        // A row highlighted by the program without being made current: the keys go on from it.
        {"TabIntoAHighlightedRowThenDown",
         [](Window& w) {
             ASSERT_NO_FATAL_FAILURE(focusBeside(w, 40, false));
             w.key(Qt::Key_Tab);
             EXPECT_TRUE(w.clicks.empty());
             EXPECT_EQ(w.list->currentRow(), 40);
             w.key(Qt::Key_Down);
         },
         41, true},
        {"ShiftTabIntoAHighlightedRow", [](Window& w) { tabInto(w, 40, true); }, 40, false},
    };
    return cases;
}

class ListClicksKeys
    : public ::testing::TestWithParam<std::tuple<KeyCase, SelectionByProgram, bool /*unselects*/>> {};

// Keys where the focus is: a move chooses the row it reaches, and the list scrolls to it, whether
// the program's selections run the handler or not, and whether the handler unselects (the row
// stays current, so the next key goes on from it); taking the focus chooses nothing.
TEST_P(ListClicksKeys, AMoveChoosesWhereItLandsAndTakingTheFocusChoosesNothing) {
    const auto& [c, byProgram, unselects] = GetParam();
    Window w(handlers(byProgram, unselects));
    ASSERT_EQ(QApplication::focusWidget(), w.list);
    ASSERT_NO_FATAL_FAILURE(c.act(w));
    if (c.current >= 0) {
        EXPECT_EQ(w.list->currentRow(), c.current);
        EXPECT_TRUE(w.inView(c.current));
    }
    if (c.chooses) {
        ASSERT_FALSE(w.clicks.empty());
        EXPECT_EQ(w.clicks.back(), w.list->currentRow());
        EXPECT_EQ(w.highlighted(), unselects ? -1 : w.list->currentRow());
    } else {
        EXPECT_TRUE(w.clicks.empty()) << "the handler ran on row " << w.clicks.front();
    }
    if (c.check) {
        c.check(w);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ListClicksKeys,
    ::testing::Combine(::testing::ValuesIn(keyCases()),
                       ::testing::Values(SelectionByProgram::Silent, SelectionByProgram::RunsHandler),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<KeyCase, SelectionByProgram, bool>>& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == SelectionByProgram::Silent ? "_Silent" : "_RunsHandler") +
               (std::get<2>(info.param) ? "_Unselects" : "");
    });

TEST(ListClicks, TheProgramsSelectionRunsTheHandlersWrittenForItWhereverTheFocusIs) {
    for (const bool unselects : {false, true}) {
        Window silent(handlers(SelectionByProgram::Silent, unselects));
        silent.list->setCurrentRow(7);
        EXPECT_TRUE(silent.clicks.empty());
        Window runs(handlers(SelectionByProgram::RunsHandler, unselects));
        runs.before->setFocus();
        runs.list->setCurrentRow(7);
        EXPECT_EQ(runs.clicks, std::vector<int>{7});
        EXPECT_EQ(runs.list->currentRow(), 7);
    }
}

// While the list says so, the keys only move the highlight; a click, or Return on the row
// highlighted, hands it over.
TEST(ListClicks, KeysOnlyHighlightWhileTheListSaysSo) {
    bool onlyHighlight = true;
    Window w([&onlyHighlight](Window&) {
        return ListHandlers{.keysOnlyHighlight = [&onlyHighlight] { return onlyHighlight; }};
    });
    w.key(Qt::Key_Down);
    w.key(Qt::Key_Down);
    QTest::keyClicks(QApplication::focusWidget(), "b");
    w.key(Qt::Key_Space);
    EXPECT_TRUE(w.clicks.empty());
    EXPECT_EQ(w.list->currentRow(), 30);
    EXPECT_EQ(w.highlighted(), 30);
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.clicks, std::vector<int>{30});
    w.key(Qt::Key_Enter);
    EXPECT_EQ(w.clicks, (std::vector<int>{30, 30}));
    test::clickRow(w.list, 32);
    EXPECT_EQ(w.clicks, (std::vector<int>{30, 30, 32}));

    onlyHighlight = false; // the keys choose again; Return is nothing more then
    w.clicks.clear();
    w.key(Qt::Key_Down);
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.clicks, std::vector<int>{33});
}

// A handler that hides its list and shows it again leaves the focus in it, unless it gives the
// focus elsewhere itself (to another widget than the one the hiding moved it to).
TEST(ListClicks, AListHiddenAndShownAgainByItsHandlerKeepsTheFocus) {
    bool focusElsewhere = false;
    Window w([&focusElsewhere](Window& self) {
        return ListHandlers{.click = [&self, &focusElsewhere] {
            self.clicks.push_back(self.list->currentRow());
            self.list->hide();
            self.list->show();
            if (focusElsewhere) {
                self.before->setFocus();
            }
        }};
    });
    w.key(Qt::Key_Down);
    w.key(Qt::Key_Down);
    EXPECT_EQ(w.clicks, (std::vector<int>{2, 3}));
    EXPECT_EQ(QApplication::focusWidget(), w.list);
    test::clickRow(w.list, 6);
    EXPECT_EQ(QApplication::focusWidget(), w.list);
    focusElsewhere = true;
    w.key(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), w.before);
}

namespace fs = std::filesystem;

// The project's top folder (the sample data lives in data/sample below it).
fs::path projectFolder() {
    return fs::path(ORBELINS_SAMPLE_DIR).parent_path().parent_path();
}

// Runs `read` with the path and text of every C++ source and header below `folder`.
void forEachSourceFile(const fs::path& folder, const std::function<void(const fs::path&, const std::string&)>& read) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".cpp" && path.extension() != ".h") {
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        read(path, text.str());
    }
}

// Every list of the program hears its user through connectListHandlers: no other file connects
// to a list's clicks, activations or changes of selection.
TEST(ListClicks, NoOtherSourceFileConnectsToAListsClicksOrSelection) {
    const fs::path src = projectFolder() / "src";
    const char* const listSignals[] = {"itemClicked",
                                       "itemDoubleClicked",
                                       "itemActivated",
                                       "itemPressed",
                                       "itemSelectionChanged",
                                       "currentRowChanged",
                                       "currentItemChanged",
                                       "QListWidget::currentTextChanged",
                                       "&QAbstractItemView::",
                                       "&QListView::",
                                       "&QItemSelectionModel::",
                                       "selectionModel()"};
    std::set<std::string> connecting;
    forEachSourceFile(src, [&](const fs::path& path, const std::string& text) {
        for (const char* listSignal : listSignals) {
            if (text.find(listSignal) != std::string::npos) {
                connecting.insert(fs::relative(path, src).generic_string() + ": " + listSignal);
            }
        }
    });
    // The helper itself is found: the scan reads the files it should.
    EXPECT_EQ(connecting, (std::set<std::string>{"common/ui/ListClicks.cpp: currentRowChanged",
                                                 "common/ui/ListClicks.cpp: itemSelectionChanged"}));
}

// Tests and benchmarks choose rows as the user does (tests/support/ListClicks.h, or mouse and key
// events): a list's signal emitted by hand reaches no handler, and a driver that relied on it
// would silently skip what it means to run.
TEST(ListClicks, NoTestOrBenchmarkEmitsAListsSignalByHand) {
    const fs::path top = projectFolder();
    const std::regex emitted(R"(emit\s+[^;]*\b(itemClicked|itemDoubleClicked|itemActivated|itemPressed|)"
                             R"(itemSelectionChanged|currentRowChanged|currentItemChanged)\b)");
    std::set<std::string> emitting;
    for (const char* folder : {"tests", "bench", "fuzz"}) {
        forEachSourceFile(top / folder, [&](const fs::path& path, const std::string& text) {
            if (std::regex_search(text, emitted)) {
                emitting.insert(fs::relative(path, top).generic_string());
            }
        });
    }
    EXPECT_EQ(emitting, std::set<std::string>{});
}

} // namespace
} // namespace orb
