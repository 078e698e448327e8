// A list's handlers hear every change of the current row the user makes, once, by mouse, drag or
// keys, and a click on the current row where asked; the program's own selections stay silent unless
// the list is one whose handler they run; a handler that puts the list back is not undone.
#include "common/ui/ListClicks.h"
#include "support/ListClicks.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QTest>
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
