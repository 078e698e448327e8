/*
 * Drives the country window: a list of countries and, for the chosen one, its aerodromes in one of
 * two lists, by code or by name. ListPAYS fills the countries and selects that of the aerodrome in
 * view; choosing a country refills the aerodrome list, and a click on an aerodrome goes out as a
 * signal. The window reads a shared session state and gets the aerodrome index and the point list
 * through callbacks, so a test can change what it sees between two calls. In company mode the
 * countries follow the status file and the aerodromes the point list.
 */
#include "aerodromes/ui/CountryWindow.h"

#include "common/ui/ElidedRows.h"
#include "support/ListClicks.h"
#include "support/ListEntries.h"
#include "support/SampleAerodromes.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace orb {
namespace {

// The pointers belong to the window and are valid only while it lives. In both arrays index 0
// stands for the order by code and index 1 for the order by name.
struct Controls {
    QListWidget* List18;
    QListWidget* List1[2];
    QRadioButton* Option1[2];
    QLabel* Label1;
    QPushButton* Command11;
    QLabel* Image1;
};

Controls controlsOf(const CountryWindow& window) {
    Controls c{window.findChild<QListWidget*>("List18"),
               {window.findChild<QListWidget*>("List1(0)"), window.findChild<QListWidget*>("List1(1)")},
               {window.findChild<QRadioButton*>("Option1(0)"), window.findChild<QRadioButton*>("Option1(1)")},
               window.findChild<QLabel*>("Label1"),
               window.findChild<QPushButton*>("Command11"),
               window.findChild<QLabel*>("Image1")};
    // EXPECT and not ASSERT, because a failed ASSERT returns without a value and so does not
    // compile in a function that returns one.
    EXPECT_TRUE(c.List18 && c.List1[0] && c.List1[1] && c.Option1[0] && c.Option1[1] && c.Label1 && c.Command11 && c.Image1);
    return c;
}

// A click on the entry, as the user makes it.
void selectText(QListWidget* list, const QString& text) { test::clickText(list, text); }

TEST(CountryWindow, BrowsesFranceByNameAndByCode) {
    ASSERT_TRUE(test::sampleAerodromes().loadError().empty());
    SessionState state;
    state.dataFolder = ORBELINS_SAMPLE_DIR;
    state.currentCycle = "2612";
    state.shownIcao = "LFPG";
    test::ScriptedDialogs dialogs;
    // The return type is written out because the lambda would otherwise return the whole index by
    // value. There is no point list callback, as company mode is off here.
    CountryWindow window(state, []() -> const AerodromeIndex& { return test::sampleAerodromes(); }, nullptr, dialogs);
    const Controls c = controlsOf(window);
    EXPECT_EQ(window.objectName(), "Pays");
    EXPECT_EQ(window.windowTitle(), "Pays");
    EXPECT_EQ(c.Command11->text(), "Trier par poids");
    EXPECT_FALSE(c.Command11->isHidden());
    EXPECT_TRUE(c.Image1->isHidden());
    EXPECT_TRUE(c.Option1[1]->isChecked());
    window.show();

    window.ListPAYS();
    // The title is plain "Pays" until ListPAYS has countries to count.
    EXPECT_EQ(window.windowTitle(), "272 pays");
    EXPECT_EQ(c.List18->count(), 272);
    // LFPG is the aerodrome in view, so its country is selected, and its aerodromes are listed,
    // without any click.
    ASSERT_NE(c.List18->currentItem(), nullptr);
    EXPECT_EQ(c.List18->currentItem()->text(), "France");
    EXPECT_TRUE(c.List1[0]->isHidden());
    EXPECT_FALSE(c.List1[1]->isHidden());
    const QStringList byName = test::listTexts(c.List1[1]);
    EXPECT_GT(byName.size(), 100);
    EXPECT_TRUE(byName.contains(" Paris Charles De Gaulle - LFPG"));
    EXPECT_EQ(c.Label1->text(), QStringLiteral("%1 terrains").arg(byName.size()));
    for (const QString& entry : byName) {
        // right(2) puts the row's own last two letters after LF, so this holds for any code that
        // starts with LF and stands at the end of the row after a dash.
        EXPECT_TRUE(entry.endsWith(QStringLiteral(" - LF") + entry.right(2))) << entry.toStdString();
        // Codes that contain a digit are not listed.
        EXPECT_FALSE(entry.right(4).contains(QRegularExpression("[0-9]"))) << entry.toStdString();
    }
    // Only the visible list is filled; the one by code stays empty until its button is chosen.
    EXPECT_EQ(test::listTexts(c.List1[0]), QStringList());

    // By code: the other list is filled for the same country; back to by name, as it was.
    QTest::mouseClick(c.Option1[0], Qt::LeftButton);
    EXPECT_FALSE(c.List1[0]->isHidden());
    EXPECT_TRUE(c.List1[1]->isHidden());
    EXPECT_EQ(c.List1[0]->count(), byName.size());
    // Two spaces follow the dash because the name itself begins with one, as the rows by name
    // show.
    EXPECT_TRUE(test::listTexts(c.List1[0]).contains("LFPG -  Paris Charles De Gaulle"));
    QTest::mouseClick(c.Option1[1], Qt::LeftButton);
    EXPECT_FALSE(c.List1[1]->isHidden());
    EXPECT_EQ(test::listTexts(c.List1[1]), byName);

    // A click on an aerodrome shows it in the main window.
    QSignalSpy chosen(&window, &CountryWindow::aerodromeChosen);
    selectText(c.List1[1], " Paris Charles De Gaulle - LFPG");
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), "LFPG");
    QTest::mouseClick(c.Option1[0], Qt::LeftButton);
    selectText(c.List1[0], "LFPO -  Paris-orly");
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.at(1).at(0).toString(), "LFPO");
    QTest::mouseClick(c.Option1[1], Qt::LeftButton);

    // Mauritius ("Fl") matches no code; Canada lists CY codes only.
    selectText(c.List18, "Mauritius");
    EXPECT_EQ(c.List1[1]->count(), 0);
    EXPECT_EQ(c.Label1->text(), "0 terrains");
    selectText(c.List18, "Canada");
    // Kept for later: a ListPAYS that selects no country must leave exactly these rows in place.
    const QStringList canada = test::listTexts(c.List1[1]);
    ASSERT_FALSE(canada.isEmpty());
    for (const QString& entry : canada) {
        EXPECT_TRUE(entry.right(4).startsWith("CY")) << entry.toStdString();
    }

    // An aerodrome in view whose country text is no entry ("USA"): nothing is selected and the
    // aerodrome list keeps what it showed.
    state.shownIcao = "KJFK";
    // The window refers to the caller's state and holds no copy, so the new code is seen without
    // telling it. The state therefore has to outlive the window.
    window.ListPAYS();
    EXPECT_EQ(c.List18->currentRow(), -1);
    EXPECT_EQ(test::listTexts(c.List1[1]), canada);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A row too wide for its list gives way in the name, the code staying whole: at the start of a
// row of the list by code, at its end in the list by name.
TEST(CountryWindow, ALongNameGivesWayAndTheCodeStaysWhole) {
    SessionState state;
    test::ScriptedDialogs dialogs;
    CountryWindow window(state, []() -> const AerodromeIndex& { return test::sampleAerodromes(); }, nullptr, dialogs);
    const Controls c = controlsOf(window);
    // The name begins with a space, as the names in the rows do, so both rows are built just as
    // the window would show them.
    const QString name = QStringLiteral(" Evreux-fauville (ba 105) Air Base Normandie");
    const struct {
        QListWidget* list;
        QString row;
        bool codeFirst;
    } lists[] = {{c.List1[0], "LFOE - " + name, true}, {c.List1[1], name + " - LFOE", false}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list->objectName().toStdString());
        // The shortening is done by the list's delegate, which can be asked for its text directly,
        // with no painting and no window on screen.
        const auto* rows = dynamic_cast<const ElidedRowDelegate*>(l.list->itemDelegate());
        ASSERT_NE(rows, nullptr);
        const QFontMetrics metrics(l.list->font());
        // The width is measured in the list's own font, so the row is too wide whatever font is in
        // use: there is room for the code and the start of the name, not for the rest.
        const QString shown = rows->shownText(l.row, metrics, metrics.horizontalAdvance(QStringLiteral("LFOE - Evreux-fauville")));
        EXPECT_NE(shown, l.row);
        // Cutting at the end of the row, as lists usually do, would lose LFOE in the list by name.
        EXPECT_TRUE(l.codeFirst ? shown.startsWith(QStringLiteral("LFOE - ")) : shown.endsWith(QStringLiteral(" - LFOE")))
            << shown.toStdString();
    }
}

TEST(CountryWindow, CompanyDocumentationModeListsOnlyItsCountriesAndPoints) {
    const test::TempDir tmp;
    // The file name carries the current cycle, so it has to agree with currentCycle below.
    tmp.write("StatusPPV2612.txt", "LFPO|ORY|ST773-0\r\nLFPG|CDG|ST773-1\r\nEGLL|LHR|ST773-0\r\n");
    SessionState state;
    state.dataFolder = tmp.path();
    state.currentCycle = "2612";
    state.shownIcao = "LFPO";
    state.lists.companyMode = true;
    test::ScriptedDialogs dialogs;
    // The callback looks at these two variables by reference: the test can count its calls, and a
    // later change to the points is what the window gets next.
    int pointListCalls = 0;
    std::string points = "LFPO|48.72|002.38*EGLL|51.47|-000.46*";
    CountryWindow window(
        state, []() -> const AerodromeIndex& { return test::sampleAerodromes(); },
        [&] {
            ++pointListCalls;
            return points;
        },
        dialogs);
    const Controls c = controlsOf(window);
    EXPECT_TRUE(window.companyMode());
    // Three status lines give two prefixes: LF comes from both LFPO and LFPG and is kept once, and
    // the order is that of the file. They can be read before ListPAYS is called.
    EXPECT_EQ(window.prefixesStatut(), "|LF|EG|");
    EXPECT_TRUE(c.Command11->isHidden());
    EXPECT_FALSE(c.Image1->isHidden());
    window.show();

    window.ListPAYS();
    EXPECT_EQ(window.windowTitle(), "2 pays");
    EXPECT_EQ(test::listTexts(c.List18), (QStringList{"France", "United Kingdom"}));
    // LFPG has a status line but is not in the point list, so LFPO alone is left for France.
    EXPECT_EQ(test::listTexts(c.List1[1]), QStringList{" Paris-orly - LFPO"});
    EXPECT_EQ(c.Label1->text(), "1 terrains");
    // Filling both lists asks for the points once, not once for each aerodrome.
    EXPECT_EQ(pointListCalls, 1);

    // A point list that stays empty (a main list too long for it) lists nothing.
    points.clear();
    // EGLL was in the points until now. That the list comes out empty shows that the points are
    // asked for again on this choice and not kept from the last one.
    selectText(c.List18, "United Kingdom");
    EXPECT_EQ(c.List1[1]->count(), 0);
    EXPECT_EQ(c.Label1->text(), "0 terrains");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A status file that is missing, or there but refused by the reader (NUL bytes only, UTF-16 units
// forming nothing), is told with its reason, and no country is listed.
TEST(CountryWindow, MissingStatusFileIsToldAndListsNoCountry) {
    // The size goes with the bytes because they hold NULs, where a plain C string would end. FF FE
    // is the little-endian UTF-16 mark, and 00 DC is the unit DC00, a low surrogate without the
    // high one that must come before it, so no character can be formed.
    const struct {
        const char* what;
        const char* bytes; // null: no file
        std::size_t size;
        const char* said;
    } cases[] = {
        {"absent", nullptr, 0, "Pays: Fichier Status 2612 absent !"},
        {"NUL bytes only", "\0\0\0\0", 4,
         "Pays: Problème de fichier. StatusPPV2612.txt : octets nuls, fichier illisible."},
        {"UTF-16 units forming nothing", "\xFF\xFE\x00\xDC", 4,
         "Pays: Problème de fichier. StatusPPV2612.txt : unités UTF-16 invalides, fichier illisible."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempDir tmp;
        if (c.bytes) {
            tmp.write("StatusPPV2612.txt", std::string(c.bytes, c.size));
        }
        SessionState state;
        state.dataFolder = tmp.path();
        state.currentCycle = "2612";
        state.lists.companyMode = true;
        test::ScriptedDialogs dialogs;
        CountryWindow window(state, []() -> const AerodromeIndex& { return test::sampleAerodromes(); },
                             [] { return std::string(); }, dialogs);
        window.ListPAYS();
        // The comparison is with a list of one entry, so the reason has to be told exactly once.
        EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(c.said)});
        EXPECT_EQ(window.windowTitle(), "0 pays");
    }
}

TEST(CountryWindow, TrierParPoidsTogglesTheWeightList) {
    SessionState state;
    test::ScriptedDialogs dialogs;
    CountryWindow window(state, []() -> const AerodromeIndex& { return test::sampleAerodromes(); }, nullptr, dialogs);
    QSignalSpy toggled(&window, &CountryWindow::weightListToggleRequested);
    window.findChild<QPushButton*>("Command11")->click();
    // The button only raises a signal. The list itself is switched by toggleWeightList, tried
    // below on a list outside this window.
    EXPECT_EQ(toggled.count(), 1);

    QWidget main;
    auto* list17 = new QListWidget(&main);
    list17->hide();
    main.show();
    // Four digits stand before each code and are cut for display: 0042EGLL is shown as EGLL. The
    // rows keep the order in which they are given.
    const std::vector<std::string> list16 = {"0000LFPG", "0042EGLL", "1257LFPO"};
    // The result tells whether the list is shown after the call, so two calls in a row give true
    // and then false.
    EXPECT_TRUE(toggleWeightList(*list17, list16));
    EXPECT_FALSE(list17->isHidden());
    EXPECT_EQ(test::listTexts(list17), (QStringList{"LFPG", "EGLL", "LFPO"}));
    EXPECT_FALSE(toggleWeightList(*list17, list16));
    EXPECT_TRUE(list17->isHidden());
}

} // namespace
} // namespace orb
