// A list that replaced the main aerodrome lists (the list tool's hand-over, in yellow; a role-notes
// list, in magenta) is given back by the list tool's "Fermer" or by "Retour": the aerodrome lists of
// the cycle in use, white and whole, and nothing else changed: the cycle stays, with its switch,
// its indicator, the record cycle of the aerodrome shown and the FMS content file in use, and the
// aerodrome on screen stays. On the sample's two cycles, where a swap of the current and next
// cycles would show.
#include "aerodromes/ui/ListToolWindow.h"
#include "mainwindow/SampleMainWindow.h"
#include "platform/Colors.h"
#include "session/FmsContentInUse.h"
#include "support/ListClicks.h"
#include "support/NotesDatabase.h"
#include "updates/ui/RoleNotesPanel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace orb {
namespace {

namespace fs = std::filesystem;

// The sample's current cycle is 2612 on this day, with 2613 next.
const FixedClock kDecember13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

// The notes of two aerodromes of the sample, in the company's shared database.
const std::string kNotes = std::string(test::kNotesTable) +
                           "; INSERT INTO ARP(OACI, InfoDISPATCH) VALUES('EGLL', 'Créneaux serrés le matin')"
                           "; INSERT INTO ARP(OACI, InfoPERFO) VALUES('LFPO', 'Piste 06 fermée la nuit')";

// Where `shown` first departs from `expected`, or the empty text when they are the same.
std::string firstDifference(const QStringList& shown, const QStringList& expected) {
    for (qsizetype i = 0; i < std::min(shown.size(), expected.size()); ++i) {
        if (shown[i] != expected[i]) {
            return QStringLiteral("entry %1: %2 instead of %3")
                .arg(i)
                .arg(shown[i], expected[i])
                .toStdString();
        }
    }
    return shown.size() == expected.size() ? std::string()
                                           : QStringLiteral("%1 entries instead of %2")
                                                 .arg(shown.size())
                                                 .arg(expected.size())
                                                 .toStdString();
}

// What a change of cycle or of FMS content file would change, as the user reads it.
struct CycleInUse {
    std::string previous, current, next, recordCycle, shownIcao;
    fs::path fmsFile;
    QString switchCaption;
    bool switchVisible = false;
    QString indicator, indicatorTip;
    QStringList fmsCells; // the FMS coverage cells of the aerodrome shown

    bool operator==(const CycleInUse&) const = default;
};

void PrintTo(const CycleInUse& c, std::ostream* out) {
    *out << c.previous << "/" << c.current << "/" << c.next << " T(3) " << c.recordCycle << " " << c.shownIcao
         << " FMS " << c.fmsFile.filename().string() << " \"" << c.switchCaption.toStdString() << "\""
         << (c.switchVisible ? "" : " hidden") << " " << c.indicator.toStdString() << " ("
         << c.indicatorTip.toStdString() << ") " << c.fmsCells.join(QLatin1Char(',')).toStdString();
}

// A list put in place of an aerodrome list, and the command that gives the lists back.
class ListsGivenBack;

struct Case {
    const char* name;
    std::function<void(ListsGivenBack&)> replace;
    const char* replaced; // the list replaced
    int colour;           // its colour meanwhile
    QStringList replacedBy;
    std::function<void(ListsGivenBack&)> giveBack;
    const char* clicked; // an entry of the list that replaced, clicked
    const char* shown;   // the aerodrome it shows
};
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class ListsGivenBack : public ::testing::TestWithParam<Case>, public test::SampleMainWindow {
  public: // the cases' steps take the fixture
    ListsGivenBack()
        : SampleMainWindow(kDecember13, "LFPO", [](SampleMainWindow& s) {
              fs::create_directories(s.tmp.path() / "docs");
              test::makeNotesDatabase(s.tmp.path() / "docs", kNotes);
              s.settings.save("Data", "Kelmora", (s.tmp.path() / "docs").string());
          }) {}
    void SetUp() override {
        ASSERT_TRUE(loaded);
        RoleNotesPanel* notes = window->roleNotesPanel();
        notes->setUserName("DUPONT");
        notes->setRoleFileFetcher(
            [](QObject*, std::function<void(std::optional<std::string>)> done) { done("DUPONT;ALL|\r\n"); });
        QTest::mouseClick(controls->Check9(1), Qt::LeftButton); // "Notes Back Office"
        ASSERT_TRUE(notes->notesOpen()) << dialogs.messages.join('\n').toStdString();
    }
    CycleInUse inUse() const {
        const SessionState& state = window->state();
        CycleInUse c{state.previousCycle,
                     state.currentCycle,
                     state.nextCycle,
                     state.shownRecordCycle,
                     state.shownIcao,
                     fmsContentInUse(state),
                     controls->Btn(7)->text(),
                     controls->Btn(7)->isVisible(),
                     controls->InfoCYC()->text(),
                     controls->InfoCYC()->toolTip(),
                     {}};
        for (int i : controls->indexes(QStringLiteral("LabFMS"))) {
            c.fmsCells << controls->LabFMS(i)->text() + QLatin1Char(' ') +
                              MainControlsWidget::backColor(controls->LabFMS(i)).name();
        }
        return c;
    }
    void click(int btn) const {
        controls->Btn(btn)->show();
        QTest::mouseClick(controls->Btn(btn), Qt::LeftButton);
    }
    // The list tool hands `list` over to the main window ("Envoyer dans liste Principale ").
    void handOver(const char* list) {
        tool = window->openListTool();
        tool->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->setPlainText(QString::fromUtf8(list));
        QTest::mouseClick(tool->findChild<QLabel*>(QStringLiteral("Label1(16)")), Qt::LeftButton);
    }
    // "Fermer" of the list tool (called directly: the window deletes itself on close, under a
    // synthetic click).
    void closeTool() {
        ASSERT_FALSE(tool.isNull());
        tool->Label1_Click(14);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(tool.isNull() || tool->isHidden());
    }
    // "Tous" of the role lists: every aerodrome with a note, in List1.
    void listNotes() const {
        controls->Fraregrou(8)->show();
        click(71); // "Infos Back Office"
        ASSERT_TRUE(controls->Fraregrou(10)->isVisible());
        click(78);
    }

    QPointer<ListToolWindow> tool;
};

// Each case on a fresh window: a swap left by one would not be seen by the next.
const Case kCases[] = {
    {"ToolFermerAfterAYellowList1",
     [](ListsGivenBack& t) { t.handOver("LFPG\nEGLL"); },
     "List1",
     65535,
     {"LFPG", "EGLL"},
     [](ListsGivenBack& t) { t.closeTool(); },
     "EGLL",
     "EGLL"},
    {"ToolFermerAfterAYellowList2",
     [](ListsGivenBack& t) { t.handOver("CDG\nORY"); },
     "List2",
     65535,
     {"CDG", "ORY"},
     [](ListsGivenBack& t) { t.closeTool(); },
     "CDG",
     "LFPG"},
    {"RetourAfterAMagentaList1",
     [](ListsGivenBack& t) { t.listNotes(); },
     "List1",
     0xFF00FF,
     {"EGLL", "LFPO"},
     [](ListsGivenBack& t) { t.click(79); },
     "EGLL",
     "EGLL"},
};

TEST_P(ListsGivenBack, TheListsOfTheCycleInUseComeBackWhiteAndWholeAndTheCycleStays) {
    const Case& c = GetParam();
    const QStringList icao = entries(controls->List1());
    const QStringList iata = entries(controls->List2());
    const CycleInUse before = inUse();
    // The sample on this day: 2612 with 2613 beside it, LFPO shown from 2612, covered by ZQ2612.ini.
    ASSERT_EQ(before.current, "2612");
    ASSERT_EQ(before.next, "2613");
    ASSERT_EQ(before.switchCaption, "Voir 2613");
    ASSERT_TRUE(before.switchVisible);
    ASSERT_EQ(before.shownIcao, "LFPO");
    ASSERT_EQ(before.recordCycle, "2612");
    ASSERT_EQ(before.fmsFile, tmp.path() / "ZQ2612.ini");
    ASSERT_EQ(before.indicator, QStringLiteral("Cycle en cours (2612) "));
    ASSERT_LT(before.fmsCells.filter(QStringLiteral("Rien")).size(), before.fmsCells.size())
        << before.fmsCells.join('\n').toStdString();
    ASSERT_GT(icao.size(), 6000);
    ASSERT_GT(iata.size(), 1000);

    c.replace(*this);
    ASSERT_FALSE(HasFailure());
    const auto* replaced = controls->findChild<QListWidget*>(QString::fromLatin1(c.replaced));
    ASSERT_EQ(MainControlsWidget::backColor(replaced), fromWindowsColor(c.colour));
    ASSERT_EQ(entries(replaced), c.replacedBy);

    c.giveBack(*this);
    for (QListWidget* list : {controls->List1(), controls->List2()}) {
        EXPECT_EQ(MainControlsWidget::backColor(list), fromWindowsColor(0xFFFFFF))
            << list->objectName().toStdString();
    }
    EXPECT_EQ(firstDifference(entries(controls->List1()), icao), "");
    EXPECT_EQ(firstDifference(entries(controls->List2()), iata), "");
    EXPECT_EQ(inUse(), before);
    EXPECT_EQ(window->display().header.cycle, "2612"); // LFPO read from APT2612.txt
    EXPECT_EQ(window->state().listsCycle, "2612");
}

// An aerodrome chosen in the list that replaced an aerodrome list stays on screen once the lists
// are given back, chosen in the aerodrome list, which holds it: the last exit saved Orly.
TEST_P(ListsGivenBack, TheAerodromeOnScreenStays) {
    const Case& c = GetParam();
    ASSERT_EQ(window->state().shownIcao, "LFPO");
    c.replace(*this);
    ASSERT_FALSE(HasFailure());
    test::clickText(controls->findChild<QListWidget*>(QString::fromLatin1(c.replaced)), QString::fromLatin1(c.clicked));
    ASSERT_EQ(window->state().shownIcao, c.shown);

    c.giveBack(*this);
    EXPECT_EQ(MainControlsWidget::backColor(controls->List1()), fromWindowsColor(0xFFFFFF));
    EXPECT_EQ(window->state().shownIcao, c.shown);
    EXPECT_EQ(controls->T(0)->text().toStdString(), c.shown);
    ASSERT_NE(controls->List1()->currentItem(), nullptr);
    EXPECT_EQ(controls->List1()->currentItem()->text().toStdString(), c.shown);
    EXPECT_EQ(window->display().header.cycle, "2612");
}

INSTANTIATE_TEST_SUITE_P(Table, ListsGivenBack, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace orb
