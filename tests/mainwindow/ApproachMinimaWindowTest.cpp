// Approach types, minima, the EGPWS/RAAS check, the company fiche and the Text4 clicks, driven
// through the real main window.
#include "aerodromeinfo/ui/ChartFicheButton.h"
#include "aerodromeinfo/ui/EditBoxClicks.h"
#include "aerodromeinfo/ui/EgpwsPanel.h"
#include "aerodromeinfo/ui/MinimaPanel.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "platform/Colors.h"
#include "support/ListClicks.h"
#include "support/ListEntries.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace orb {
namespace {

// Drives the main window from data files written to a temporary folder, then reads the results
// back from its widgets, from captured signals and from files on disk. The fixture holds the
// folder, the settings, the scripted dialogs and the window. A test that needs extra files or
// settings puts them in place before calling start(), which builds the window on them. From there
// the tests click labels or call Btn_Click() with a button's index. The clock is fixed because the
// expected age of a fiche depends on the date.
const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

// An "li" record opens an aerodrome, its "RW" records follow, and an "ap" record lists approaches
// as a type letter plus a runway. LFPG has three runways, one of them grass, and LFPO has no "ap"
// record, so both cases are covered. A \x escape takes in any hexadecimal digits after it: the
// character following \xB0 must not be one, or the literal has to be split there.
const char* kCycle2612 =
    "Fichier terrains 2612\r\n"
    "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1.0\xB0Wal392'hoCA00Ylr13829poN49005900E002332800\r\n"
    "RW08L 4215X45ILSC3poN49011000E002310000[086\xB0]sd0revtASPHALTpcn85/F/B/W/T\r\n"
    "RW26R 4215X45poN49012000E002360000[266\xB0]sd0revtASPHALTpcn85/F/B/W/T\r\n"
    "RW09 1200X30poN49011000E002310000[090\xB0]sd0revtGRASS\r\n"
    "apH08L|I08L|R08L|I26R|\r\n"
    "liLFPOiaORYcy2612noPARIS ORLY@1.0\xB0Wal291'hoCA00Ylr11975poN48433500E002222300\r\n"
    "RW06 3650X45poN48434000E002200000[062\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
    "RW24 3650X45poN48440000E002240000[242\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n";

// Fields are separated by "|": the fourth is the title shown in the list, the fifth and sixth fill
// boxes 0 and 1. The second record says "08" without a side and is still expected under 08L, while
// the 26R record must be left out of that list.
const char* kMinimaC = "LFPG|08L|ILS|ILS RWY 08L CAT I|200|R550|X|Ft-250\r\n"
                       "LFPG|08|RNAV|RNAV RWY 08L|C400|C1600|Y|Ft-400\r\n"
                       "LFPG|08L|ILS3 CAT3|ILS3 RWY 08L|50|R200|Z|Ft-100\r\n"
                       "LFPG|26R|ILS|ILS RWY 26R|200|R550|X|Ft-250\r\n";
// Two records for 08L against three in the C file, with other titles and values, so that a switch
// of category shows in both the list and the boxes.
const char* kMinimaD = "LFPG|08L|ILS|ILS RWY 08L CAT I D|220|R600|X|Ft-270\r\n"
                       "LFPG|08L|RNAV|RNAV RWY 08L D|C420|C1800|Y|Ft-420\r\n";

class Approaches : public ::testing::Test {
  protected:
    // Builds the window on the files present at that moment. It returns void because gtest's
    // ASSERT macros need it; a failed load leaves start() before controls is set.
    void start() {
        tmp.write("APT2612.txt", kCycle2612);
        // The aerodrome to open on is seeded just when none is saved, so a test that starts
        // several windows on the same settings keeps the one already stored.
        if (settings.read("data", "last").empty()) {
            settings.save("data", "last", "LFPG");
        }
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
    }
    // Selects by exact text and insists on a single match. Qt signals no change when the item is
    // already the current one, so a test that wants the aerodrome shown afresh has to choose
    // another one first.
    void choose(const char* icao) {
        const auto items = controls->List1()->findItems(icao, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        controls->List1()->setCurrentItem(items.front());
    }
    QLabel* label(const char* name, int index) const { return controls->element<QLabel>(name, index); }
    QString box(int i) const { return label("LabBox", i)->text(); }
    QStringList titles() const { return test::listTexts(controls->element<QListWidget>("List25", 2)); }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    // Declared after the folder, the settings and the dialogs, so it is destroyed before them.
    std::unique_ptr<MainWindow> window;
    // Belongs to the window: the pointer is stale once window is reset, until the next start()
    // sets it again.
    MainControlsWidget* controls = nullptr;
};

// Closing the panel while it holds the focus (a line chosen, a category ticked) gives the focus
// back to the aerodrome list, whichever way it closes ("Fermer", a click on the panel's bare
// part): the next key typed goes there, not into the radius box of the search opened before.
TEST_F(Approaches, ClosingThePanelGivesTheFocusBackToTheAerodromeList) {
    tmp.write("MINIMA2612-C-.txt", kMinimaC);
    tmp.write("MINIMA2612-D-.txt", kMinimaD);
    start();
    window->resize(1600, 1000);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QListWidget* aerodromes = controls->List1();
    auto* radius = controls->control<QLineEdit>(QStringLiteral("Text10"));
    auto* lines = controls->element<QListWidget>("List25", 2);
    QWidget* panel = controls->Fraregrou(4);
    test::activate(aerodromes);
    QTest::mouseClick(controls->Btn(0), Qt::LeftButton); // "Proximité": the radius box in sight
    ASSERT_TRUE(radius->isVisible());
    ASSERT_EQ(radius->text(), "2000");
    test::clickText(aerodromes, QStringLiteral("LFPG"));
    ASSERT_EQ(QApplication::focusWidget(), aerodromes);
    QTest::mouseClick(controls->Btn(60), Qt::LeftButton); // the approach types in the runway labels
    // The two ways of closing, run in turn by the same loop. The second aims 3 pixels in from the
    // bottom left corner, where the panel itself and not one of its children must receive the
    // click.
    const std::function<void()> closings[] = {
        [&] { QTest::mouseClick(controls->Btn(52), Qt::LeftButton); }, // "Fermer"
        [&] { QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(3, panel->height() - 3)); },
    };
    for (const auto& close : closings) {
        QTest::mouseClick(controls->Piste(0), Qt::LeftButton);
        ASSERT_TRUE(panel->isVisible());
        test::clickRow(lines, 1);
        ASSERT_EQ(QApplication::focusWidget(), lines);
        // Moving from row 1 to row 0 by key proves that the list really holds the keyboard before
        // the panel is closed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        ASSERT_EQ(lines->currentRow(), 0);
        // Takes whichever category is not ticked, so the click is a real switch whatever state the
        // previous pass left.
        QRadioButton* other = controls->Option2(5)->isChecked() ? controls->Option2(6) : controls->Option2(5);
        QTest::mouseClick(other, Qt::LeftButton); // the other category
        ASSERT_EQ(QApplication::focusWidget(), other);
        close();
        ASSERT_FALSE(panel->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), aerodromes);
        // Had the focus gone to the radius box, this "5" would have changed its "2000".
        QTest::keyClicks(QApplication::focusWidget(), "5");
        EXPECT_EQ(radius->text(), "2000");
    }
}

TEST_F(Approaches, ARunwayLabelOpensItsMinimaAndTheCategoriesSwitch) {
    tmp.write("MINIMA2612-C-.txt", kMinimaC);
    tmp.write("MINIMA2612-D-.txt", kMinimaD);
    start();
    window->Btn_Click(60);
    EXPECT_EQ(controls->Piste(0)->text(), " RW08L: RNP(AR) ILS Rnav ");
    EXPECT_EQ(controls->Piste(1)->text(), " RW26R: ILS ");
    EXPECT_EQ(window->display().approachTypes.lines[0], "RW08L: H ILS Rnav ");

    QTest::mouseClick(controls->Piste(0), Qt::LeftButton);
    // isHidden() reads the panel's own flag; isVisible() would also depend on its parents being on
    // screen.
    EXPECT_FALSE(controls->Fraregrou(4)->isHidden());
    EXPECT_EQ(controls->Label2(9)->text(), "LFPG RWY : 08L");
    EXPECT_EQ(controls->Label2(35)->text(), "Cycle:2612");
    EXPECT_EQ(titles(), (QStringList{"ILS RWY 08L CAT I", "RNAV RWY 08L", "ILS3 RWY 08L"}));
    EXPECT_EQ(box(0), "200");
    EXPECT_EQ(box(1), "R550");
    EXPECT_EQ(box(6), "ILS");

    // The company line: "Company" instead of its field 6.
    auto* list = controls->element<QListWidget>("List25", 2);
    // Item views take mouse events through their viewport, and visualItemRect() gives its
    // rectangle in the viewport's coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(box(3), "Company");
    // The second line, then category D: the same line of the other file.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(box(3), "Y");
    EXPECT_TRUE(label("LabBox", 3)->font().underline()); // a "C" minimum
    // Row 1 stays chosen across the switch, so box 0 goes to the D file's second record, "C420".
    controls->Option2(6)->click();
    EXPECT_EQ(titles(), (QStringList{"ILS RWY 08L CAT I D", "RNAV RWY 08L D"}));
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(box(0), "C420");

    // A category whose file is missing empties the panel and names the file.
    std::filesystem::remove(tmp.path() / "MINIMA2612-D-.txt");
    // This button is already ticked: a click on it still emits clicked() but no toggled(). The
    // panel must therefore read the file again at the click and not rely on what it loaded before.
    controls->Option2(6)->click();
    EXPECT_TRUE(titles().isEmpty());
    EXPECT_EQ(box(0), "");
    EXPECT_EQ(controls->Label2(9)->text(), "Fichier absent : MINIMA2612-D-.txt");
    controls->Option2(5)->click();
    EXPECT_EQ(titles().size(), 3);

    // The next aerodrome closes the panel.
    choose("LFPO");
    EXPECT_TRUE(controls->Fraregrou(4)->isHidden());
    // The labels are still in approach mode, and LFPO has no approach record, hence the dash.
    EXPECT_EQ(controls->Piste(0)->text(), " RW06 : - ");
}

TEST_F(Approaches, InDimensionsModeARunwayLabelAsksForItsPointFile) {
    start();
    // Button 60 has not been pressed, so the labels show dimensions. The signal carries the runway
    // name and its point cut in two: "poN49011000E002310000" gives "N49011000" and "E002310000".
    QSignalSpy asked(window->minimaPanel(), &MinimaPanel::runwayPointRequested);
    QTest::mouseClick(controls->Piste(0), Qt::LeftButton);
    EXPECT_TRUE(controls->Fraregrou(4)->isHidden());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0][0].toString(), "RW08L");
    EXPECT_EQ(asked[0][1].toString(), "N49011000");
    EXPECT_EQ(asked[0][2].toString(), "E002310000");
    QTest::mouseClick(controls->Piste(5), Qt::LeftButton); // a label without runway
    EXPECT_EQ(asked.size(), 1);
}

TEST_F(Approaches, EgpwsCheckOfTheShownAerodromeAndOverTheList) {
    // LFPG is spread over two lines, which the report joins as "08L-26", and the last line has no
    // line end yet must count. LFPO's "6-24" has to match runways 06 and 24, since LFPO is absent
    // from the batch report.
    tmp.write("EGPWS.csv", "ICAO;RWY\r\nLFPG;08L\r\nLFPO;6-24\r\nLFPG;26");
    tmp.write("StatusPPV2612.txt", "LFPG|CDG|ST320-3|PPV3\r\nLFPO|ORY|ST320-3|PPV2\r\n");
    start();
    ASSERT_FALSE(controls->Label2(41)->isHidden());
    ASSERT_FALSE(controls->Btn(83)->isHidden() && controls->Btn(83)->parentWidget()->isVisible());

    // 26 is not 26R, the grass runway does not count: LFPG is reported, runway 26R drawn red.
    QTest::mouseClick(controls->Label2(41), Qt::LeftButton);
    EXPECT_FALSE(controls->Fraregrou(23)->isHidden());
    EXPECT_EQ(controls->RES(0)->toPlainText(), "Whoop whoop Pull Up !");
    EXPECT_EQ(controls->RES(1)->toPlainText(),
              "\nLFPG Infra:3\nPistes au RAAS : 08L-26\nPistes en A424 : 08L-26R\n");
    // The surface word of the runway record is replaced by the verdict: "0revtASPHALTpcn85"
    // becomes "0revtGREENpcn85" for a runway in the list and "0revtREDpcn85" for one that is not.
    EXPECT_EQ(controls->SD(0)->text(), "0revtGREENpcn85/F/B/W/T");
    EXPECT_EQ(controls->SD(1)->text(), "0revtREDpcn85/F/B/W/T");
    // The labels showing approach types give the same result: the check reads the runways.
    window->Btn_Click(60);
    // Emptied so that the text compared next can come from the second check alone.
    controls->RES(1)->clear();
    QTest::mouseClick(controls->Label2(41), Qt::LeftButton);
    EXPECT_EQ(controls->RES(1)->toPlainText(),
              "\nLFPG Infra:3\nPistes au RAAS : 08L-26\nPistes en A424 : 08L-26R\n");
    window->Btn_Click(60);

    QStringList opened;
    // Stands in for opening the report, so the test records the path and no outside program
    // starts.
    window->egpwsPanel()->setFileOpener([&](const QString& path) { opened << path; });
    window->Btn_Click(83);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(controls->Btn(83)->text(), "EGPWS");
    const auto report = tmp.path() / "ResultatDeltaEGPWS2612.txt";
    EXPECT_EQ(opened[0].toStdString(), report.string());
    // Binary mode keeps the CRLF line ends as they are on disk; the same text in the panel has
    // plain "\n".
    std::ifstream in(report, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "\r\nLFPG Infra:3\r\nPistes au RAAS : 08L-26\r\nPistes en A424 : 08L-26R\r\n\r\n");

    // A second click while it runs stops it: nothing written, the previous report stays.
    std::filesystem::remove(report);
    // Btn_Click(83) returns when the batch is over, so the second click has to be queued
    // beforehand. The zero timer fires when the running batch lets events through, and calls the
    // same method from inside it.
    QTimer::singleShot(0, window.get(), [this] { window->Btn_Click(83); });
    window->Btn_Click(83);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_FALSE(std::filesystem::exists(report));
    EXPECT_EQ(controls->Btn(83)->text(), "EGPWS");
}

// EGPWS.csv with LF line ends lists LFPG in full: nothing to report, both paved runways green.
TEST_F(Approaches, EgpwsFileWithLfLineEndsListsLfpgInFull) {
    tmp.write("EGPWS.csv", "ICAO;RWY\nLFPG;08L-26R\nLFPO;06-24\n");
    tmp.write("StatusPPV2612.txt", "LFPG|CDG|ST320-3|PPV3\r\nLFPO|ORY|ST320-3|PPV2\r\n");
    start();
    QTest::mouseClick(controls->Label2(41), Qt::LeftButton);
    // With nothing to report the result panel stays closed, though the runways are still coloured.
    // The batch below likewise still writes and opens its file.
    EXPECT_TRUE(controls->Fraregrou(23)->isHidden());
    EXPECT_EQ(controls->SD(0)->text(), "0revtGREENpcn85/F/B/W/T");
    EXPECT_EQ(controls->SD(1)->text(), "0revtGREENpcn85/F/B/W/T");

    QStringList opened;
    window->egpwsPanel()->setFileOpener([&](const QString& path) { opened << path; });
    window->Btn_Click(83);
    ASSERT_EQ(opened.size(), 1);
    std::ifstream in(tmp.path() / "ResultatDeltaEGPWS2612.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "\r\n"); // no aerodrome reported
}

TEST_F(Approaches, TheCompanyFicheIsFoundAndColouredByItsAge) {
    // 13 December 2026: the reference day is 10 December, in week 50.
    const struct {
        // Year and week: "2650" is the reference week itself, "2648" two weeks older, "2640" ten
        // weeks older.
        const char* exportName;
        // Windows colour values, with red in the low byte: 255 is red, 0xFFFF00 cyan and 0xFF00
        // green. The red background also marks the stale case further down.
        int back;
        int fore;
    } cases[] = {{"2650 Export", 0x400000, 0xFFFF00},
                 {"2648 Export", 0x400000, 0xFF00},
                 {"2640 Export", 255, 0xFFFFFF}};
    for (const auto& c : cases) {
        test::TempDir documents;
        // An older export with the same file name, outside "Terrains Complets". The tooltip and
        // the opened path must come from the other export.
        documents.write(std::string("2601 Export/LFPG.pdf"), "%PDF");
        documents.write(std::string(c.exportName) + "/Terrains Complets/LFPG.pdf", "%PDF");
        // Saved before start(), and replaced at each pass because the documents folder is a new
        // one.
        settings.save("Data", "Kelmora", documents.path().string());
        start();
        QLabel* fiche = controls->Btn(59);
        choose("LFPO");
        EXPECT_TRUE(fiche->isHidden()); // no fiche for LFPO
        choose("LFPG");
        EXPECT_FALSE(fiche->isHidden()) << c.exportName;
        EXPECT_EQ(fiche->toolTip(), c.exportName);
        EXPECT_EQ(MainControlsWidget::backColor(fiche), fromWindowsColor(c.back)) << c.exportName;
        EXPECT_EQ(MainControlsWidget::foreColor(fiche), fromWindowsColor(c.fore)) << c.exportName;

        QStringList opened;
        window->ficheButton()->setFileOpener([&](const QString& path) { opened << path; });
        // The user first says no: a stale fiche must then stay closed, while a recent one opens
        // without a question. The stale case is clicked again with yes.
        dialogs.answer = false;
        dialogs.questions.clear();
        dialogs.criticalQuestions.clear();
        window->Btn_Click(59);
        const bool stale = c.back == 255;
        EXPECT_EQ(dialogs.questions.size(), stale ? 1 : 0);
        // The stale fiche is a warning: the box carries the critical icon.
        EXPECT_EQ(dialogs.criticalQuestions.size(), stale ? 1 : 0);
        EXPECT_EQ(opened.size(), stale ? 0 : 1);
        if (stale) {
            dialogs.answer = true;
            window->Btn_Click(59);
            ASSERT_EQ(opened.size(), 1);
        }
        EXPECT_EQ(opened[0].toStdString(),
                  (documents.path() / c.exportName / "Terrains Complets" / "LFPG.pdf").string());
        EXPECT_TRUE(fiche->isHidden());
        // The window goes before the documents folder, which is removed at the end of the pass.
        window.reset();
    }
}

TEST_F(Approaches, LandingDistanceBoxesAndDoubleClicks) {
    start();
    window->show();
    controls->Fraregrou(2)->show(); // the runway-length panel that holds the landing-distance boxes
    QLineEdit* lengths = controls->Text4(3);
    lengths->setText("1800");
    auto* clicks = window->findChild<EditBoxClicks*>();
    ASSERT_NE(clicks, nullptr);
    QSignalSpy asked(clicks, &EditBoxClicks::landingDistanceCheckRequested);
    QTest::mouseClick(lengths, Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0][0].toDouble(), 1800.0);
    lengths->setText("abc");
    QTest::mouseClick(lengths, Qt::LeftButton);
    // Text that is no number still sends the request, with 0 as the distance.
    EXPECT_EQ(asked[1][0].toDouble(), 0.0);
    // This box shares the Text4 name but must send nothing, so the count stays at 2.
    QTest::mouseClick(controls->Text4(14), Qt::LeftButton);
    EXPECT_EQ(asked.size(), 2);

    controls->Text4(6)->setText("1500");
    QTest::mouseDClick(controls->Text4(6), Qt::LeftButton);
    EXPECT_EQ(controls->Text4(6)->text(), "");
    // Index 7 is a multi-line box, so it is fetched by its own type. Unlike box 6, it must keep
    // its text on a double click.
    auto* note = controls->element<QPlainTextEdit>("Text4", 7);
    note->setPlainText("note");
    note->parentWidget()->show();
    QTest::mouseDClick(note->viewport(), Qt::LeftButton);
    EXPECT_EQ(note->toPlainText(), "note");
}

} // namespace
} // namespace orb
