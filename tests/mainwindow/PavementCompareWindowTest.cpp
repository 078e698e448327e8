// The pavement window's comparison of the sample's current cycle with the next one, as a user
// meets it: "Comparer", the changed aerodromes, their entries of each cycle, and a runway opened
// in the pavement window from either cycle.
#include "common/TextFile.h"
#include "common/VbText.h"
#include "common/Windows1252.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SampleMainWindow.h"
#include "suitability/ui/PcnForm.h"
#include "support/ListClicks.h"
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

#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <vector>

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

// However the cycle in use was chosen, "Comparer" sets it beside another cycle: the next one when
// its file is there, else the previous one; with no other cycle's file, it says so and shows no
// list. The switch "Voir <cycle>" names that other cycle too, and pressed, exchanges the two sides.
// On the sample: 2612 in use by the calendar, 2613 the next cycle, no file for 2611.
struct CycleWay {
    const char* name;
    std::function<void(test::SampleMainWindow&)> prepare; // before the start
    std::function<void(test::SampleMainWindow&)> choose;
    const char* a;        // Label7
    const char* b;        // Label8
    const char* sentence; // Label9
    const char* voir;     // the switch's caption
};
void PrintTo(const CycleWay& way, std::ostream* out) { *out << way.name; }

void openCyclePanel(test::SampleMainWindow& b) {
    if (b.controls->Fraregrou(22)->isHidden()) {
        b.clickMenu(9); // "Cycle..."
    }
}

void chooseInCycleList(test::SampleMainWindow& b, const char* cycle) {
    openCyclePanel(b);
    test::clickText(b.controls->List23(), QString::fromLatin1(cycle));
}

const char* const k2612And2613 = "Orbelins modifiés entre le cycle 2612 et le cycle 2613.";
const char* const k2613And2612 = "Orbelins modifiés entre le cycle 2613 et le cycle 2612.";

const CycleWay kCycleWays[] = {
    {"Unswitched", {}, {}, "2612", "2613", k2612And2613, "Voir 2613"},
    {"Voir", {}, [](test::SampleMainWindow& b) { b.clickMenu(7); }, "2613", "2612", k2613And2612, "Voir 2612"},
    {"CycleListNext", {}, [](test::SampleMainWindow& b) { chooseInCycleList(b, "2613"); }, "2613", "2612",
     k2613And2612, "Voir 2612"},
    {"CycleListCurrent", {}, [](test::SampleMainWindow& b) { chooseInCycleList(b, "2612"); }, "2612", "2613",
     k2612And2613, "Voir 2613"},
    {"ForceNextThenCycleList2612",
     {},
     [](test::SampleMainWindow& b) {
         openCyclePanel(b);
         b.clickMenu(43); // "Force NEXT": APT2613.txt is there, nothing is asked
         ASSERT_EQ(b.window->state().currentCycle, "2613");
         chooseInCycleList(b, "2612");
     },
     "2612", "2613", k2612And2613, "Voir 2613"},
    {"OneCycleFileOnly",
     [](test::SampleMainWindow& b) { std::filesystem::remove(b.dataFolder / "APT2613.txt"); },
     {}, "2612", "---", "Aucun autre cycle à comparer au cycle 2612.", ""},
};

class PavementCompareCycles : public ::testing::TestWithParam<CycleWay> {};

TEST_P(PavementCompareCycles, SideBIsAnotherCycle) {
    const CycleWay& way = GetParam();
    test::SampleMainWindow b(kDec13, nullptr, way.prepare);
    ASSERT_TRUE(b.loaded);
    if (way.choose) {
        way.choose(b);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(b.controls->Btn(7)->text().toStdString(), way.voir);
    const std::set<std::string> changed = test::codesOf(test::sampleDifferences(), "pavement");
    ASSERT_FALSE(changed.empty());
    // Twice: as the way left it, then after "Voir", which exchanges the two sides.
    std::string a = way.a;
    std::string bSide = way.b;
    std::string sentence = way.sentence;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "as chosen" : "after Voir");
        auto* form = b.window->findChild<PcnForm*>(QStringLiteral("PCNForm"));
        if (!form || !form->isVisible()) {
            b.clickMenu(57); // "ACN/PCN"
            form = b.window->findChild<PcnForm*>(QStringLiteral("PCNForm"));
        }
        ASSERT_NE(form, nullptr);
        auto* compare = b.in<QPushButton>("PCNForm", "Command4");
        if (b.in("PCNForm", "FraCompare")->isVisible()) {
            QTest::mouseClick(compare, Qt::LeftButton); // hidden, to be shown again
        }
        QTest::mouseClick(compare, Qt::LeftButton);
        ASSERT_TRUE(b.in("PCNForm", "FraCompare")->isVisible());
        EXPECT_EQ(b.in<QLabel>("PCNForm", "Label7")->text().toStdString(), a);
        EXPECT_EQ(b.in<QLabel>("PCNForm", "Label8")->text().toStdString(), bSide);
        EXPECT_EQ(b.in<QLabel>("PCNForm", "Label9")->text().toStdString(), sentence);
        auto* codes = b.in<QListWidget>("PCNForm", "List5");
        const bool compared = bSide != "---";
        for (const char* list : {"List5", "List6", "List7"}) {
            EXPECT_EQ(b.in("PCNForm", list)->isVisible(), compared) << list;
        }
        const auto listed = test::listEntries(codes);
        EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()),
                  compared ? changed : std::set<std::string>{});
        if (!compared) {
            break;
        }
        b.clickMenu(7); // "Voir <cycle>"
        ASSERT_EQ(b.window->state().currentCycle, bSide);
        std::swap(a, bSide);
        sentence = "Orbelins modifiés entre le cycle " + a + " et le cycle " + bSide + ".";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, PavementCompareCycles, ::testing::ValuesIn(kCycleWays),
                         [](const ::testing::TestParamInfo<CycleWay>& info) { return std::string(info.param.name); });

// With the aerodrome file of one cycle only there is nothing to compare: "Comparer" says so and
// shows no list. Once the next cycle's file is there, it compares; once it is gone again, nothing
// names it any more and the lists that held its differences are emptied and hidden.
TEST(PavementCompareWindow, WithOneCycleFileOnlyTheFrameSaysSo) {
    test::TempDir tmp;
    std::filesystem::copy_file(kSample / "APT2612.txt", tmp.path() / "APT2612.txt");
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    MainWindow window(tmp.path(), kDec13, settings, dialogs);
    ASSERT_TRUE(window.Form_Load());
    window.show();
    window.Btn_Click(57);
    auto* form = window.findChild<PcnForm*>(QStringLiteral("PCNForm"));
    ASSERT_NE(form, nullptr);
    auto* compare = form->findChild<QPushButton*>(QStringLiteral("Command4"));
    auto* frame = form->findChild<QWidget*>(QStringLiteral("FraCompare"));
    const auto label = [form](const char* name) {
        return form->findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    const auto entries = [form](const char* name) {
        return test::listEntries(form->findChild<QListWidget*>(QString::fromLatin1(name)));
    };
    const auto shown = [form](const char* name) {
        return form->findChild<QListWidget*>(QString::fromLatin1(name))->isVisible();
    };
    const std::string nothing = "Aucun autre cycle à comparer au cycle 2612.";

    QTest::mouseClick(compare, Qt::LeftButton);
    EXPECT_TRUE(frame->isVisible());
    for (const char* list : {"List5", "List6", "List7"}) {
        EXPECT_TRUE(entries(list).empty()) << list;
        EXPECT_FALSE(shown(list)) << list;
    }
    EXPECT_EQ(label("Label7"), "2612");
    EXPECT_EQ(label("Label8"), "---");
    EXPECT_EQ(label("Label9").toStdString(), nothing);

    // The next cycle's file added: the same clicks compare the two cycles.
    std::filesystem::copy_file(kSample / "APT2613.txt", tmp.path() / "APT2613.txt");
    QTest::mouseClick(compare, Qt::LeftButton);
    ASSERT_TRUE(frame->isHidden());
    QTest::mouseClick(compare, Qt::LeftButton);
    EXPECT_EQ(label("Label7"), "2612");
    EXPECT_EQ(label("Label8"), "2613");
    EXPECT_EQ(label("Label9").toStdString(), "Orbelins modifiés entre le cycle 2612 et le cycle 2613.");
    const auto listed = entries("List5");
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()),
              test::codesOf(test::sampleDifferences(), "pavement"));
    test::clickText(form->findChild<QListWidget*>(QStringLiteral("List5")), QStringLiteral("EGEO"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(entries("List6"), std::vector<std::string>{"EGEO : RW01 : 21/F/A/Y/T"});

    // Gone again: no caption names 2613, and no list is shown.
    std::filesystem::remove(tmp.path() / "APT2613.txt");
    QTest::mouseClick(compare, Qt::LeftButton);
    QTest::mouseClick(compare, Qt::LeftButton);
    EXPECT_TRUE(frame->isVisible());
    for (const char* list : {"List5", "List6", "List7"}) {
        EXPECT_TRUE(entries(list).empty()) << list;
        EXPECT_FALSE(shown(list)) << list;
    }
    EXPECT_EQ(label("Label8"), "---");
    EXPECT_EQ(label("Label9").toStdString(), nothing);
    form->close();
}

// What a user does in the pavement window with "Comparer" open on EGEO, whose runway 01 has
// "21/F/A/Y/T" in the sample's current cycle (2612) and "28/F/A/Y/T" in the next one (2613).
enum class Step {
    CurrentCycleLine, // the line "EGEO : RW01 : 21/F/A/Y/T" of List6
    NextCycleLine,    // the line "EGEO : RW01 : 28/F/A/Y/T" of List7
    NumberTyped,      // a click into the PCN number, and "50" typed there
    CodeRetyped,      // a click at the end of the ICAO box, its last letter erased and typed again
};

struct ClickOrder {
    const char* name;
    std::vector<Step> steps;
    const char* runway;   // the runway then chosen
    const char* pavement; // and the pavement text the runway fields show
};
void PrintTo(const ClickOrder& order, std::ostream* out) { *out << order.name; }

const ClickOrder kClickOrders[] = {
    {"CurrentCycle", {Step::CurrentCycleLine}, "RW01", "21/F/A/Y/T"},
    {"NextCycle", {Step::NextCycleLine}, "RW01", "28/F/A/Y/T"},
    {"NextThenCurrentCycle", {Step::NextCycleLine, Step::CurrentCycleLine}, "RW01", "21/F/A/Y/T"},
    {"CurrentThenNextCycle", {Step::CurrentCycleLine, Step::NextCycleLine}, "RW01", "28/F/A/Y/T"},
    {"CurrentCycleAgainAfterAnEdit",
     {Step::CurrentCycleLine, Step::NumberTyped, Step::CurrentCycleLine},
     "RW01",
     "21/F/A/Y/T"},
    // The code typed again loads the current cycle's aerodrome, its first runway chosen (runway 19,
    // "33/F/A/Y/T" in both cycles).
    {"NextCycleThenCodeRetyped", {Step::NextCycleLine, Step::CodeRetyped}, "RW19", "33/F/A/Y/T"},
};

class PavementCompareClicks : public ::testing::TestWithParam<ClickOrder>, public test::SampleMainWindow {
  protected:
    PavementCompareClicks() : SampleMainWindow(kDec13, nullptr) {}
    QLineEdit* field(int i) const {
        return window->findChild<PcnForm*>(QStringLiteral("PCNForm"))->findChild<QLineEdit*>(QStringLiteral("RWYINF(%1)").arg(i));
    }
    QListWidget* list(const char* name) const { return in<QListWidget>("PCNForm", name); }
    // The PCN of the runway fields as the file writes it: number and four letters.
    QString shownPavement() const {
        QStringList parts;
        for (int i : {2, 4, 5, 6, 7}) {
            parts << field(i)->text();
        }
        return parts.join(QLatin1Char('/'));
    }
};

// Whatever was clicked before, the runway fields show the pavement of the line clicked last, from
// the cycle of its side, or of the current cycle's aerodrome when its code was typed last.
TEST_P(PavementCompareClicks, TheRunwayFieldsShowTheLastChoice) {
    const ClickOrder& order = GetParam();
    ASSERT_TRUE(loaded);
    showInMain("EGEO");
    ASSERT_EQ(window->state().shownIcao, "EGEO");
    ASSERT_EQ(window->state().currentCycle, "2612");
    clickMenu(57); // "ACN/PCN"
    auto* form = window->findChild<PcnForm*>(QStringLiteral("PCNForm"));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->isVisible());
    QTest::mouseClick(in<QPushButton>("PCNForm", "Command4"), Qt::LeftButton); // "Comparer"
    test::clickText(list("List5"), QStringLiteral("EGEO"));
    ASSERT_FALSE(HasFatalFailure());
    for (Step step : order.steps) {
        switch (step) {
        case Step::CurrentCycleLine:
            test::clickText(list("List6"), QStringLiteral("EGEO : RW01 : 21/F/A/Y/T"));
            break;
        case Step::NextCycleLine:
            test::clickText(list("List7"), QStringLiteral("EGEO : RW01 : 28/F/A/Y/T"));
            break;
        case Step::NumberTyped:
            QTest::mouseClick(field(2), Qt::LeftButton);
            ASSERT_EQ(form->focusWidget(), field(2));
            QTest::keyClicks(form->focusWidget(), QStringLiteral("50"));
            ASSERT_EQ(field(2)->text().toStdString(), "50");
            break;
        case Step::CodeRetyped: {
            auto* code = in<QLineEdit>("PCNForm", "Text3");
            QTest::mouseClick(code, Qt::LeftButton, {}, code->rect().topRight() + QPoint(-3, code->height() / 2));
            ASSERT_EQ(form->focusWidget(), code);
            ASSERT_EQ(code->cursorPosition(), 4);
            QTest::keyClick(form->focusWidget(), Qt::Key_Backspace);
            ASSERT_EQ(code->text().toStdString(), "EGE");
            QTest::keyClicks(form->focusWidget(), QStringLiteral("O"));
            break;
        }
        }
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(in<QLineEdit>("PCNForm", "Text3")->text().toStdString(), "EGEO");
    QListWidgetItem* runway = list("Piste")->currentItem();
    ASSERT_NE(runway, nullptr);
    EXPECT_EQ(runway->text().toStdString(), order.runway);
    EXPECT_EQ(field(1)->text().toStdString(), order.pavement); // the published text
    EXPECT_EQ(shownPavement().toStdString(), order.pavement);
    EXPECT_EQ(field(0)->text().toStdString(), "ASPHALT");
    EXPECT_EQ(field(8)->text().toStdString(), "NORTH CONNEL OBAN");
    form->close();
}

// A runway whose designator has a side letter: the next cycle of the copy gives LFPG's runway
// 27R, the last of its eight, "64/F/B/W/T" where the current cycle has "63/F/B/W/T". Either line
// opens runway 27R, not the first runway of the list.
class PavementCompareSideLetter : public ::testing::Test, public test::SampleMainWindow {
  protected:
    PavementCompareSideLetter()
        : SampleMainWindow(kDec13, nullptr, [](SampleMainWindow& sample) {
              const std::filesystem::path next = sample.dataFolder / "APT2613.txt";
              std::string bytes = *readFileBytes(next);
              const std::string from = "[266\xB0]sd0revtASPHALTpcn63/F/B/W/T";
              const std::size_t at = bytes.find(from);
              ASSERT_NE(at, std::string::npos);
              bytes.replace(at, from.size(), "[266\xB0]sd0revtASPHALTpcn64/F/B/W/T");
              std::ofstream(next, std::ios::binary) << bytes;
          }) {}
};

TEST_F(PavementCompareSideLetter, EitherLineOpensItsRunway) {
    ASSERT_TRUE(loaded);
    clickMenu(57); // "ACN/PCN"
    auto* form = window->findChild<PcnForm*>(QStringLiteral("PCNForm"));
    ASSERT_NE(form, nullptr);
    QTest::mouseClick(in<QPushButton>("PCNForm", "Command4"), Qt::LeftButton); // "Comparer"
    test::clickText(in<QListWidget>("PCNForm", "List5"), QStringLiteral("LFPG"));
    ASSERT_FALSE(HasFatalFailure());
    auto* runways = in<QListWidget>("PCNForm", "Piste");
    const struct {
        const char* list;
        const char* line;
    } lines[] = {{"List6", "LFPG : RW27R : 63/F/B/W/T"}, {"List7", "LFPG : RW27R : 64/F/B/W/T"}};
    for (const auto& line : lines) {
        test::clickText(in<QListWidget>("PCNForm", line.list), QString::fromLatin1(line.line));
        ASSERT_FALSE(HasFatalFailure()) << line.line;
        ASSERT_NE(runways->currentItem(), nullptr) << line.line;
        EXPECT_EQ(runways->currentItem()->text().toStdString(), "RW27R") << line.line;
    }
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Orders, PavementCompareClicks, ::testing::ValuesIn(kClickOrders),
                         [](const ::testing::TestParamInfo<ClickOrder>& info) { return std::string(info.param.name); });

} // namespace
} // namespace orb
