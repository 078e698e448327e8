// Every way the pavement window is asked for an aerodrome or a runway, from every state a user
// leaves it in, on EGEO of a copy of the sample: runway 01 publishes 21/F/A/Y/T in the current
// cycle (2612) and 28/F/A/Y/T in the next one (2613), runway 19 33/F/A/Y/T in both; the runway
// list shows RW19 above RW01 in both cycles. The other aerodrome asked for is Edinburgh (EGPH,
// EDI), whose list shows RW24 (69/F/B/W/T) above RW06 (67/F/B/W/T).
#include "mainwindow/SampleMainWindow.h"
#include "suitability/ui/PcnForm.h"
#include "support/ListClicks.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

const char* const kCurrentLine = "EGEO : RW01 : 21/F/A/Y/T"; // List6, the current cycle's line
const char* const kNextLine = "EGEO : RW01 : 28/F/A/Y/T";    // List7, the next cycle's line

// The state the user left the window in, "ACN/PCN" opened on EGEO and "Comparer" on EGEO.
enum class Before {
    Fresh,         // as opened: RW19 of the current cycle
    RunwayChosen,  // RW01 clicked in the runway list
    PcnTyped,      // RW01 clicked, then a click into the PCN number and "50" typed there
    NextCycleLine, // the next cycle's line of RW01 clicked
};
constexpr std::array<Before, 4> kBefore = {Before::Fresh, Before::RunwayChosen, Before::PcnTyped,
                                           Before::NextCycleLine};
const char* nameOf(Before before) {
    const char* names[] = {"Fresh", "RunwayChosen", "PcnTyped", "NextCycleLine"};
    return names[static_cast<int>(before)];
}

// What the runway fields show: the runway highlighted in the runway list, and the PCN as its five
// fields read (number and four letters).
struct Shown {
    const char* runway;
    const char* pavement;
};
const Shown kRw19{"RW19", "33/F/A/Y/T"};
const Shown kRw01Current{"RW01", "21/F/A/Y/T"};
const Shown kRw01Next{"RW01", "28/F/A/Y/T"};
const Shown kRw01Typed{"RW01", "50/F/A/Y/T"}; // the typed figures kept
const Shown kEdinburgh{"RW24", "69/F/B/W/T"};
// What each state shows before the path.
constexpr std::array<Shown, 4> kStates = {kRw19, kRw01Current, kRw01Typed, kRw01Next};

class PavementRequests;

struct Path {
    const char* name;
    bool iata; // run with the IATA list shown, OBN chosen in it first
    void (*take)(PavementRequests&);
    // What the fields show after the path, from each state of kBefore in order.
    std::array<Shown, 4> after;
};

void PrintTo(const Path& path, std::ostream* out) {
    *out << path.name;
}
void PrintTo(Before before, std::ostream* out) {
    *out << nameOf(before);
}

class PavementRequests : public ::testing::TestWithParam<std::tuple<Path, Before>>,
                         public test::SampleMainWindow {
  public: // the paths take the fixture
    PavementRequests() : SampleMainWindow(kDec13, nullptr) {}

    template <class W = QWidget> W* pcn(const char* name) const { return in<W>("PCNForm", name); }
    QLineEdit* field(int i) const {
        return pcn<QLineEdit>(QStringLiteral("RWYINF(%1)").arg(i).toLatin1().constData());
    }
    void choose(const char* list, const char* text) const {
        test::clickText(pcn<QListWidget>(list), QString::fromLatin1(text));
    }
    void click(QWidget* widget) const {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    // A click into `box`, everything in it selected by Ctrl+A and `text` typed, keys sent where
    // the focus is.
    void typeOver(const char* box, const char* text) const {
        auto* edit = pcn<QLineEdit>(box);
        test::activate(edit);
        click(edit);
        ASSERT_EQ(QApplication::focusWidget(), edit);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
    }
    // The runway highlighted (and current) in the runway list, and the PCN of the fields.
    std::pair<std::string, std::string> shown() const {
        const auto* piste = pcn<QListWidget>("Piste");
        const auto selected = piste->selectedItems();
        const bool one =
            piste->currentItem() && selected.size() == 1 && selected.front() == piste->currentItem();
        QStringList parts;
        for (int i : {2, 4, 5, 6, 7}) {
            parts << field(i)->text();
        }
        return {one ? piste->currentItem()->text().toStdString() : std::string("(none)"),
                parts.join(QLatin1Char('/')).toStdString()};
    }
    // "Voir 2613" in the main window.
    void switchCycle() const {
        clickMenu(7);
        ASSERT_EQ(window->state().currentCycle, "2613");
        // The comparison is the one made from 2612 and 2613.
        EXPECT_EQ(pcn<QLabel>("Label7")->text(), "2612");
        EXPECT_EQ(pcn<QLabel>("Label8")->text(), "2613");
    }
};

void expectShown(const std::pair<std::string, std::string>& actual, const Shown& expected) {
    EXPECT_EQ(actual.first, expected.runway);
    EXPECT_EQ(actual.second, expected.pavement);
}

// Expected values, from the window's rules:
// - a click in the ICAO or IATA list (on any row, the highlighted one included) and a typed ICAO
//   code show that aerodrome from the current cycle with its first runway;
// - a typed IATA code that the IATA list highlights already asks for what the window shows: kept,
//   unless the window shows the aerodrome from another cycle;
// - a click in the runway list (on any row, the highlighted one included) chooses that runway of
//   the runways listed, its published figures replacing what was typed;
// - "ACN/PCN" shows the main window's aerodrome from the current cycle, and keeps the runway and
//   the figures when the window shows that aerodrome from that cycle already;
// - a comparison line shows its runway from the cycle of its side of the comparison, which stays
//   the cycle the comparison was made from when the main window switches cycles.
const Path kPaths[] = {
    {"List1Other",
     false,
     [](PavementRequests& t) { t.choose("List1", "EGPH"); },
     {kEdinburgh, kEdinburgh, kEdinburgh, kEdinburgh}},
    {"List1Highlighted",
     false,
     [](PavementRequests& t) { t.choose("List1", "EGEO"); },
     {kRw19, kRw19, kRw19, kRw19}},
    {"List2Other",
     true,
     [](PavementRequests& t) { t.choose("List2", "EDI"); },
     {kEdinburgh, kEdinburgh, kEdinburgh, kEdinburgh}},
    {"List2Highlighted",
     true,
     [](PavementRequests& t) { t.choose("List2", "OBN"); },
     {kRw19, kRw19, kRw19, kRw19}},
    // The code typed over, then its last letter erased (the cursor stays after what was typed)
    // and typed again.
    {"Text3Typed",
     false,
     [](PavementRequests& t) {
         t.typeOver("Text3", "egeo");
         ASSERT_EQ(t.pcn<QLineEdit>("Text3")->text(), "EGEO");
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
         ASSERT_EQ(t.pcn<QLineEdit>("Text3")->text(), "EGE");
         QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("o"));
         ASSERT_EQ(t.pcn<QLineEdit>("Text3")->text(), "EGEO");
     },
     {kRw19, kRw19, kRw19, kRw19}},
    {"Text4Typed",
     true,
     [](PavementRequests& t) {
         t.typeOver("Text4", "obn");
         ASSERT_EQ(t.pcn<QLineEdit>("Text4")->text(), "OBN");
     },
     {kRw19, kRw01Current, kRw01Typed, kRw19}},
    // The row not highlighted: RW01 under RW19, RW19 under RW01.
    {"PisteOther",
     false,
     [](PavementRequests& t) {
         auto* piste = t.pcn<QListWidget>("Piste");
         ASSERT_NE(piste->currentItem(), nullptr);
         t.choose("Piste", piste->currentItem()->text() == QLatin1String("RW19") ? "RW01" : "RW19");
     },
     {kRw01Current, kRw19, kRw19, kRw19}},
    {"PisteHighlighted",
     false,
     [](PavementRequests& t) {
         auto* piste = t.pcn<QListWidget>("Piste");
         ASSERT_NE(piste->currentItem(), nullptr);
         test::clickRow(piste, piste->currentRow());
     },
     {kRw19, kRw01Current, kRw01Current, kRw01Next}},
    {"CommandSameCode",
     false,
     [](PavementRequests& t) { t.clickMenu(57); },
     {kRw19, kRw01Current, kRw01Typed, kRw19}},
    {"CommandOtherCode",
     false,
     [](PavementRequests& t) {
         t.showInMain("EGPH");
         ASSERT_EQ(t.window->state().shownIcao, "EGPH");
         t.clickMenu(57);
     },
     {kEdinburgh, kEdinburgh, kEdinburgh, kEdinburgh}},
    {"List6Line",
     false,
     [](PavementRequests& t) { t.choose("List6", kCurrentLine); },
     {kRw01Current, kRw01Current, kRw01Current, kRw01Current}},
    {"List7Line",
     false,
     [](PavementRequests& t) { t.choose("List7", kNextLine); },
     {kRw01Next, kRw01Next, kRw01Next, kRw01Next}},
    {"SwitchThenList6",
     false,
     [](PavementRequests& t) {
         t.switchCycle();
         t.choose("List6", kCurrentLine);
     },
     {kRw01Current, kRw01Current, kRw01Current, kRw01Current}},
    {"SwitchThenList7",
     false,
     [](PavementRequests& t) {
         t.switchCycle();
         t.choose("List7", kNextLine);
     },
     {kRw01Next, kRw01Next, kRw01Next, kRw01Next}},
    // After the switch the next cycle is the current one: the window showing it keeps its runway.
    {"SwitchThenCommand",
     false,
     [](PavementRequests& t) {
         t.switchCycle();
         t.clickMenu(57);
     },
     {kRw19, kRw19, kRw19, kRw01Next}},
};

TEST_P(PavementRequests, TheFieldsShowWhatThePathAsksFor) {
    const auto& [path, before] = GetParam();
    ASSERT_TRUE(loaded);
    showInMain("EGEO");
    ASSERT_EQ(window->state().shownIcao, "EGEO");
    ASSERT_EQ(window->state().currentCycle, "2612");
    clickMenu(57); // "ACN/PCN"
    ASSERT_NE(in<PcnForm>(nullptr, "PCNForm"), nullptr);
    click(pcn("Command4")); // "Comparer"
    choose("List5", "EGEO");
    if (path.iata) {
        click(pcn("Command2")); // "-> IATA"
        choose("List2", "OBN");
    }
    ASSERT_FALSE(HasFatalFailure());
    switch (before) {
    case Before::Fresh:
        break;
    case Before::RunwayChosen:
        choose("Piste", "RW01");
        break;
    case Before::PcnTyped:
        choose("Piste", "RW01");
        test::activate(field(2));
        click(field(2));
        ASSERT_EQ(QApplication::focusWidget(), field(2));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("50"));
        break;
    case Before::NextCycleLine:
        choose("List7", kNextLine);
        break;
    }
    ASSERT_FALSE(HasFatalFailure());
    {
        SCOPED_TRACE("before the path");
        expectShown(shown(), kStates[static_cast<std::size_t>(before)]);
    }
    path.take(*this);
    ASSERT_FALSE(HasFatalFailure());
    const Shown expected = path.after[static_cast<std::size_t>(before)];
    expectShown(shown(), expected);
    if (std::string(expected.pavement) != kRw01Typed.pavement) {
        // The runway's published text, its surface and its aerodrome's name go with it.
        EXPECT_EQ(field(1)->text().toStdString(), expected.pavement);
        EXPECT_EQ(field(0)->text().toStdString(), "ASPHALT");
        EXPECT_EQ(field(8)->text().toStdString(),
                  std::string(expected.runway) == kEdinburgh.runway ? "EDINBURGH" : "NORTH CONNEL OBAN");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PavementRequests,
                         ::testing::Combine(::testing::ValuesIn(kPaths), ::testing::ValuesIn(kBefore)),
                         [](const ::testing::TestParamInfo<std::tuple<Path, Before>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    nameOf(std::get<1>(info.param));
                         });

// A code typed over another keeps the cursor after what is typed: the code loaded on the fourth
// ICAO letter (or third IATA letter) is not written back over the cursor.
TEST(PavementTypedCodes, TheCursorStaysWhereTheUserTypes) {
    test::SampleMainWindow t(kDec13, nullptr);
    ASSERT_TRUE(t.loaded);
    t.showInMain("EGEO");
    t.clickMenu(57); // "ACN/PCN"
    auto* form = t.in<PcnForm>(nullptr, "PCNForm");
    ASSERT_NE(form, nullptr);
    auto* name = t.in<QLineEdit>("PCNForm", "RWYINF(8)");
    struct Box {
        const char* box;
        const char* first;  // typed over the box's code
        const char* then;   // typed after erasing it
        const char* loaded; // the aerodrome's name then
    };
    for (const Box& b : {Box{"Text3", "lfpg", "egeo", "NORTH CONNEL OBAN"},
                         Box{"Text4", "cdg", "obn", "NORTH CONNEL OBAN"}}) {
        SCOPED_TRACE(b.box);
        if (std::string(b.box) == "Text4") {
            QTest::mouseClick(t.in("PCNForm", "Command2"), Qt::LeftButton); // "-> IATA"
        }
        auto* box = t.in<QLineEdit>("PCNForm", b.box);
        test::activate(box);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(b.first));
        EXPECT_EQ(box->text(), QString::fromLatin1(b.first).toUpper());
        EXPECT_EQ(name->text(), "PARIS CHARLES DE GAULLE");
        for (std::size_t i = 0; i < std::string(b.first).size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        }
        EXPECT_EQ(box->text(), "");
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(b.then));
        EXPECT_EQ(box->text(), QString::fromLatin1(b.then).toUpper());
        EXPECT_EQ(name->text(), b.loaded);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        EXPECT_EQ(box->text(), QString::fromLatin1(b.then).toUpper().chopped(1));
    }
    form->close();
}

} // namespace
} // namespace orb
