// The search, cycle, inventory and preferences panels of the main window, driven as a user would.
#include "cycles/ui/CyclePanel.h"
#include "cycles/ui/InventoryPanel.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "preferences/ui/PreferencesPanel.h"
#include "aerodromes/ui/SearchPanel.h"
#include "platform/Colors.h"
#include "support/FileTimes.h"
#include "support/ListEntries.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

const char* kCycle2612 = "Fichier terrains 2612\r\n"
                         "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1°Eal392'hoCA60Ylr13829poN49005900E002332800\r\n"
                         "liLFPOiaORYcy2612noPARIS ORLY@1°Eal291'hoCA60Ylr11975poN48433500E002222300\r\n"
                         "liLFPBcy2612noPARIS LE BOURGET@1°Eal218'hoCA60Ylr9711poN48580000E002260000\r\n"
                         "liLFOAcy2612noAVORD@1°Eal580'hoMA60Ylr11000poN47030000E002380000\r\n";
const char* kCycle2613 = "Fichier terrains 2613\r\n"
                         "liLFPGiaCDGcy2613noPARIS CHARLES DE GAULLE@1°Eal392'hoCA60Ylr13829poN49005900E002332800\r\n"
                         "liLFPOiaORYcy2613noPARIS ORLY@1°Eal291'hoCA60Ylr11975poN48433500E002222300\r\n";

class Panels : public ::testing::Test {
protected:
    // The window on the files written so far, fetched the day before the window's clock.
    void start() {
        test::dateFilesFrom(tmp.path(), kDec13.now() - std::chrono::days(1));
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
    }
    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
};

TEST_F(Panels, TypingCodesAndNamesSelectsTheAerodrome) {
    tmp.write("APT2612.txt", kCycle2612);
    settings.save("Data", "Terrains1", "0"); // LFOA (military) is left out of the lists
    start();
    QTest::mouseClick(controls->Text2(0), Qt::LeftButton); // empties the box that holds the code restored
    QTest::keyClicks(controls->Text2(0), "lfp");
    EXPECT_EQ(window->state().shownIcao, "LFPO"); // three letters select nothing yet
    QTest::keyClicks(controls->Text2(0), "g");
    EXPECT_EQ(controls->Text2(0)->text(), "LFPG");
    EXPECT_EQ(window->state().shownIcao, "LFPG");
    EXPECT_EQ(controls->T(0)->text(), "LFPG");

    controls->Text2(0)->clear();
    QTest::keyClicks(controls->Text2(1), "ory");
    EXPECT_EQ(window->state().shownIcao, "LFPO");
    EXPECT_EQ(window->state().shownFromList, "L2");

    controls->Text2(2)->setText("paris");
    window->searchPanel()->Command3_Click();
    EXPECT_EQ(window->state().shownIcao, "LFPG");
    window->searchPanel()->Command3_Click();
    EXPECT_EQ(window->state().shownIcao, "LFPO");
    window->searchPanel()->Command3_Click();
    EXPECT_EQ(window->state().shownIcao, "LFPB");
    window->searchPanel()->Command3_Click(); // round again
    EXPECT_EQ(window->state().shownIcao, "LFPG");
}

// A click on the code shown above the search boxes (T(0) the ICAO code, T(1) the IATA code) puts
// the focus in its search box with what it holds selected from its first character: the next code
// typed replaces it.
TEST_F(Panels, AClickOnTheShownCodeLetsTheNextCodeBeTypedOverTheLast) {
    tmp.write("APT2612.txt", kCycle2612);
    start();
    window->show(); // the focus moves between shown widgets
    QTest::mouseClick(controls->Text2(0), Qt::LeftButton);
    QTest::keyClicks(window->focusWidget(), "lfpg");
    ASSERT_EQ(window->state().shownIcao, "LFPG");

    QTest::mouseClick(controls->T(0), Qt::LeftButton);
    ASSERT_EQ(window->focusWidget(), controls->Text2(0));
    EXPECT_EQ(controls->Text2(0)->selectionStart(), 0);
    QTest::keyClicks(window->focusWidget(), "lfpo");
    EXPECT_EQ(controls->Text2(0)->text(), "LFPO");
    EXPECT_EQ(window->state().shownIcao, "LFPO");

    QTest::mouseClick(controls->Text2(1), Qt::LeftButton);
    QTest::keyClicks(window->focusWidget(), "cdg");
    ASSERT_EQ(window->state().shownIcao, "LFPG");
    QTest::mouseClick(controls->T(1), Qt::LeftButton);
    ASSERT_EQ(window->focusWidget(), controls->Text2(1));
    EXPECT_EQ(controls->Text2(1)->selectionStart(), 0);
    QTest::keyClicks(window->focusWidget(), "ory");
    EXPECT_EQ(controls->Text2(1)->text().toUpper(), "ORY");
    EXPECT_EQ(window->state().shownIcao, "LFPO");
}

// Enter goes through the name matches one by one: after a match outside the list the focus is on
// "Chercher", where the next Enter clicks it, as it does after a match the list shows.
TEST_F(Panels, EnterGoesThroughEveryNameMatch) {
    tmp.write("APT2612.txt",
              "Fichier terrains 2612\r\n"
              "liKE38iaALEcy2612noALPINE CASPARIS MUNICIPAL@8°"
              "Eal4515'hoMR00Ylr6000poN30000000W103000000\r\n"
              "liKPRXiaPRXcy2612noPARIS COX FIELD@3°"
              "Eal547'hoCR00Ylr6002poN33380000W095270000\r\n"
              "liLFOBiaBVAcy2612noPARIS BEAUVAIS TILLE@1°Wal359'hoCA00Ylr7972poN49270000E002060000\r\n"
              "liLFPBiaLBGcy2612noPARIS-LE BOURGET@1°Wal218'hoCA00Ylr9843poN48580000E002260000\r\n"
              "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1°Wal392'hoCA00Ylr13829poN49005900E002332800\r\n"
              "liLFPOiaORYcy2612noPARIS-ORLY@1°Wal291'hoCA00Ylr11975poN48433500E002222300\r\n");
    settings.save("Data", "Terrains1", "0"); // KE38 (military) is left out of the lists
    start();
    window->show(); // the focus moves between shown widgets
    QTest::mouseClick(controls->Text2(2), Qt::LeftButton);
    QTest::keyClicks(controls->Text2(2), "paris");
    QWidget* search = controls->control(QStringLiteral("Command3"));
    auto* results = controls->control(QStringLiteral("Frame11"));

    QTest::keyClick(controls->Text2(2), Qt::Key_Return);
    EXPECT_FALSE(results->isHidden());
    EXPECT_EQ(controls->Label25(1)->text(), "KE38 (ALE)");
    EXPECT_EQ(window->focusWidget(), search);
    for (const char* code : {"KPRX", "LFOB", "LFPB", "LFPG", "LFPO"}) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        EXPECT_EQ(window->state().shownIcao, code);
        EXPECT_TRUE(results->isHidden()) << code;
    }
    // The seventh comes round to the first again.
    QTest::keyClick(window->focusWidget(), Qt::Key_Enter);
    EXPECT_FALSE(results->isHidden());
    EXPECT_EQ(controls->Label25(1)->text(), "KE38 (ALE)");
}

// In company mode the IATA list takes the codes of the status lines, or of the aerodrome file for
// a line without one; an aerodrome without IATA code (LFPB in the file, "---" in the status line of
// LFOA) has no entry. Typing "---" in the IATA box then selects nothing: the aerodrome shown stays.
TEST_F(Panels, CompanyListsHoldNoDashesInTheIataList) {
    tmp.write("APT2612.txt", kCycle2612);
    tmp.write("StatusPPV2612.txt",
              "LFPG|ST320-3|PPV1\r\nLFPO|ORY|ST320-1\r\nLFPB|ST320-1\r\nLFOA|---|ST320-1\r\n");
    settings.save("Data", "Terrains8", "1");
    settings.save("data", "last", "LFPG");
    start();
    ASSERT_TRUE(window->state().lists.companyMode);
    EXPECT_EQ(test::listEntries(controls->List1()), (std::vector<std::string>{"LFOA", "LFPB", "LFPG", "LFPO"}));
    EXPECT_EQ(test::listEntries(controls->List2()), (std::vector<std::string>{"CDG", "ORY"}));
    ASSERT_EQ(window->state().shownIcao, "LFPG");

    QTest::mouseClick(controls->Text2(1), Qt::LeftButton);
    QTest::keyClicks(controls->Text2(1), "---");
    EXPECT_EQ(window->state().shownIcao, "LFPG");
    EXPECT_EQ(controls->T(0)->text(), "LFPG");
    EXPECT_EQ(controls->T(1)->text(), "CDG");
}

TEST_F(Panels, ACodeLeftOutOfTheListsShowsTheResultFrame) {
    tmp.write("APT2612.txt", kCycle2612);
    settings.save("Data", "Terrains1", "0");
    start();
    QTest::mouseClick(controls->Text2(0), Qt::LeftButton);
    QTest::keyClicks(controls->Text2(0), "LFOA");
    auto* frame = controls->control(QStringLiteral("Frame11"));
    EXPECT_FALSE(frame->isHidden());
    EXPECT_EQ(controls->Label25(1)->text(), "LFOA (---)");
    EXPECT_EQ(controls->Label25(2)->text(), "AVORD");
    EXPECT_NE(window->state().shownIcao, "LFOA");
    window->searchPanel()->Command2_Click();
    EXPECT_TRUE(frame->isHidden());

    // Free box: four letters go to the ICAO box, two go nowhere.
    controls->Text2(3)->setText("lfpg");
    window->searchPanel()->Text2_KeyPress(3);
    EXPECT_EQ(window->state().shownIcao, "LFPG");
    controls->Text2(3)->setText("lf");
    window->searchPanel()->Text2_KeyPress(3);
    EXPECT_EQ(window->state().shownIcao, "LFPG");
}

// The result frame invites to open the aerodrome outside the Manex exactly while the lists hold
// the company's aerodromes only (Image7 shown): on the company's lists, then the world's (the
// military category left out, so LFOA is still outside), then the company's again. On the world's
// lists a click on a result line opens nothing.
TEST_F(Panels, TheInvitationOutsideTheManexShowsExactlyWithTheWorldButton) {
    tmp.write("APT2612.txt", kCycle2612);
    tmp.write("StatusPPV2612.txt", "LFPG|CDG|ST320-1\r\nLFPO|ORY|ST320-1\r\n");
    settings.save("Data", "Terrains1", "0"); // LFOA (military) is left out of the world's lists
    settings.save("Data", "Terrains8", "1"); // the company's lists
    start();
    window->resize(1600, 1000);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QWidget* frame = controls->control(QStringLiteral("Frame11"));
    QLabel* invitation = controls->Label25(3);
    ASSERT_EQ(invitation->text(), "Cliquez pour ouvrir ce terrain en dehors du Manex ...");
    const auto typeLfoa = [&] {
        QTest::mouseClick(controls->Text2(0), Qt::LeftButton); // empties the search boxes
        QTest::keyClicks(controls->Text2(0), "lfoa");
        ASSERT_TRUE(frame->isVisible());
        ASSERT_EQ(controls->Label25(1)->text(), "LFOA (---)");
    };

    ASSERT_TRUE(controls->Image7()->isVisible());
    typeLfoa();
    EXPECT_TRUE(invitation->isVisible());

    QTest::mouseClick(controls->Command2(), Qt::LeftButton); // "Fermer"
    QTest::mouseClick(controls->Image7(), Qt::LeftButton);   // "Cliquez pour passer en monde entier."
    ASSERT_TRUE(controls->Image7()->isHidden());
    ASSERT_EQ(window->state().lists.count, 3);
    typeLfoa();
    EXPECT_FALSE(invitation->isVisible());
    const std::string shown = window->state().shownIcao;
    for (int line : {1, 2}) {
        QTest::mouseClick(controls->Label25(line), Qt::LeftButton);
        EXPECT_EQ(window->state().lists.count, 3) << line;
        EXPECT_EQ(window->state().shownIcao, shown) << line;
        EXPECT_TRUE(frame->isVisible()) << line;
    }

    QTest::mouseClick(controls->Command2(), Qt::LeftButton);
    QTest::mouseClick(controls->Label1(), Qt::LeftButton); // back to the company's lists
    ASSERT_TRUE(controls->Image7()->isVisible());
    typeLfoa();
    EXPECT_TRUE(invitation->isVisible());
}

// The search hands the focus to "Fermer" of its result frame: Enter there clicks it, as Enter
// clicks any focused button of the window ("Retour" of the preferences here).
TEST_F(Panels, EnterClicksTheFocusedButton) {
    tmp.write("APT2612.txt", kCycle2612);
    settings.save("Data", "Terrains1", "0");
    start();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(controls->Text2(0), Qt::LeftButton);
    QTest::keyClicks(controls->Text2(0), "LFOA");
    auto* frame = controls->control(QStringLiteral("Frame11"));
    ASSERT_FALSE(frame->isHidden());
    ASSERT_EQ(window->focusWidget(), controls->Command2());
    QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(frame->isHidden());
    EXPECT_EQ(window->focusWidget(), controls->control(QStringLiteral("Command3")));

    QTest::mouseClick(controls->control(QStringLiteral("Command12(0)")), Qt::LeftButton);
    QWidget* preferences = controls->frame(QStringLiteral("FraInfo"));
    ASSERT_FALSE(preferences->isHidden());
    QWidget* back = controls->control(QStringLiteral("Command12(2)"));
    back->setFocus();
    QTest::keyClick(back, Qt::Key_Enter);
    EXPECT_TRUE(preferences->isHidden());
}

TEST_F(Panels, SwitchingToTheNextCycleAndBack) {
    tmp.write("APT2612.txt", kCycle2612);
    tmp.write("APT2613.txt", kCycle2613);
    start();
    EXPECT_EQ(controls->Btn(7)->text(), "Voir 2613");
    EXPECT_FALSE(controls->Btn(7)->isHidden());
    EXPECT_EQ(window->state().lists.count, 4);
    EXPECT_TRUE(controls->InfoCYC()->text().startsWith(QString::fromUtf8("Cycle en cours (2612)")));

    // The quick toggle shows the same aerodrome from the other cycle's file.
    window->Btn_Click(7);
    EXPECT_EQ(window->state().currentCycle, "2613");
    EXPECT_EQ(window->state().shownRecordCycle, "2613");
    EXPECT_TRUE(controls->InfoCYC()->text().startsWith("Cycle prochain (2613)"));
    EXPECT_EQ(controls->Btn(7)->text(), "Voir 2612");
    window->Btn_Click(7);
    EXPECT_EQ(window->state().currentCycle, "2612");

    // Forcing the next cycle reloads the lists from it; the reload of the other one comes back.
    window->Btn_Click(43);
    EXPECT_EQ(window->state().currentCycle, "2613");
    EXPECT_EQ(window->state().lists.count, 2);
    // Forcing again keeps the next cycle: it does not toggle back to 2612.
    window->Btn_Click(43);
    EXPECT_EQ(window->state().currentCycle, "2613");
    EXPECT_EQ(window->state().nextCycle, "2612");
    EXPECT_EQ(window->state().lists.count, 2);
    window->Btn_Click(9);
    ASSERT_EQ(controls->List23()->count(), 2);
    controls->List23()->setCurrentRow(0);
    window->cyclePanel()->List23_Click();
    window->Btn_Click(26);
    EXPECT_EQ(window->state().currentCycle, "2612");
    EXPECT_EQ(window->state().nextCycle, "2613");
    EXPECT_EQ(window->state().lists.count, 4);
    EXPECT_EQ(controls->Btn(7)->text(), "Voir 2613");
}

// "Re Liste" after a pick in the cycle list: the chosen cycle's lists, and the switch leads back
// to the cycle the lists were built from, not to the chosen one again.
TEST_F(Panels, ReListeMakesTheChosenCycleCurrentAndTheFormerOneNext) {
    tmp.write("APT2612.txt", kCycle2612);
    tmp.write("APT2613.txt", kCycle2613);
    start();
    window->Btn_Click(9);
    ASSERT_EQ(controls->List23()->count(), 2);
    ASSERT_EQ(controls->List23()->item(1)->text(), "2613");
    controls->List23()->setCurrentRow(1);
    window->cyclePanel()->List23_Click();
    EXPECT_FALSE(controls->Btn(26)->isHidden());
    window->Btn_Click(26);
    EXPECT_EQ(window->state().currentCycle, "2613");
    EXPECT_EQ(window->state().nextCycle, "2612");
    EXPECT_EQ(window->state().lists.count, 2);
    EXPECT_EQ(controls->Btn(7)->text(), "Voir 2612");
    // "Force NEXT" does not reload the chosen cycle as if it were the next one.
    window->Btn_Click(43);
    EXPECT_EQ(window->state().currentCycle, "2613");
    // The switch shows the former cycle, and back.
    window->Btn_Click(7);
    EXPECT_EQ(window->state().currentCycle, "2612");
    EXPECT_EQ(window->state().shownRecordCycle, "2612");
    window->Btn_Click(7);
    EXPECT_EQ(window->state().currentCycle, "2613");

    // The cycle of the lists chosen again: reloaded, the next cycle kept.
    controls->List23()->setCurrentRow(1);
    window->cyclePanel()->List23_Click();
    window->Btn_Click(26);
    EXPECT_EQ(window->state().currentCycle, "2613");
    EXPECT_EQ(window->state().nextCycle, "2612");
}

TEST_F(Panels, ForcingAMissingNextCycleAsksAndCopies) {
    tmp.write("APT2612.txt", kCycle2612);
    start();
    dialogs.answer = false;
    EXPECT_FALSE(window->cyclePanel()->ForceCYCFUTUR());
    EXPECT_EQ(window->state().currentCycle, "2612");
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "APT2613.txt"));
    dialogs.answer = true;
    EXPECT_TRUE(window->cyclePanel()->ForceCYCFUTUR());
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "APT2613.txt"));
    EXPECT_EQ(window->state().currentCycle, "2613");
    EXPECT_EQ(dialogs.questions.size(), 2);
}

// The copy fails on either side, and its message names the file that failed: the current cycle's
// file, gone since the start, or the next cycle's, which a folder of its name keeps from being
// written.
TEST_F(Panels, AFailedCopyKeepsTheCurrentCycleAndNamesTheFile) {
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> spoil;
        const char* named;
        const char* failure;
    } cases[] = {
        {"nothing left to copy", [](const std::filesystem::path& d) { std::filesystem::remove(d / "APT2612.txt"); },
         "APT2612.txt", " n'a pas pu être lu."},
        {"no file can be written", [](const std::filesystem::path& d) { std::filesystem::create_directory(d / "APT2613.txt"); },
         "APT2613.txt", " n'a pas pu être écrit : "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tmp.write("APT2612.txt", kCycle2612);
        std::filesystem::remove(tmp.path() / "APT2613.txt");
        dialogs.messages.clear();
        start();
        c.spoil(tmp.path());
        dialogs.answer = true;
        EXPECT_FALSE(window->cyclePanel()->ForceCYCFUTUR());
        EXPECT_EQ(window->state().currentCycle, "2612");
        EXPECT_EQ(window->state().lists.count, 4);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].startsWith(
            QString::fromUtf8("Orbelins: La copie du fichier du cycle 2612 a échoué, le cycle 2612 reste en vigueur.\n")));
        EXPECT_TRUE(dialogs.messages[0].contains(
            QString::fromStdString((tmp.path() / c.named).string()) + QString::fromUtf8(c.failure)))
            << dialogs.messages[0].toStdString();
        EXPECT_FALSE(std::filesystem::is_regular_file(tmp.path() / "APT2613.txt"));
    }
}

TEST_F(Panels, InventoryColoursOnAFixedDay) {
    tmp.write("APT2612.txt", kCycle2612);
    tmp.write("Navaids2612.txt", "CGN|N49000000|E002000000|115.35|VD|x|y\r\n");
    tmp.write("StatusPPV2612.txt", "");
    start();
    window->Btn_Click(42);
    EXPECT_FALSE(controls->Fraregrou(5)->isHidden());
    const auto cell = [&](int i) { return controls->element<QLabel>(QStringLiteral("LabTEST"), i); };
    EXPECT_EQ(cell(1)->text(), "2612");
    EXPECT_EQ(cell(4)->text(), "APT2612.txt");
    EXPECT_EQ(MainControlsWidget::backColor(cell(4)), fromWindowsColor(65280)); // present
    EXPECT_EQ(MainControlsWidget::backColor(cell(3)), fromWindowsColor(255));   // APT2611.txt missing
    EXPECT_EQ(MainControlsWidget::backColor(cell(7)), fromWindowsColor(65280)); // Navaids2612.txt
    EXPECT_EQ(MainControlsWidget::backColor(cell(13)), fromWindowsColor(65280)); // StatusPPV2612.txt
    const QString ages = controls->element<QPlainTextEdit>(QStringLiteral("Text4"), 5)->toPlainText();
    EXPECT_TRUE(ages.contains("Apt2612.txt : 1 jours")) << ages.toStdString();
    EXPECT_TRUE(ages.contains("Programme2612.csv : Fichier manquant"));
    window->Btn_Click(53);
    EXPECT_TRUE(controls->Fraregrou(5)->isHidden());
}

TEST_F(Panels, APreferenceChangeRebuildsTheLists) {
    tmp.write("APT2612.txt", kCycle2612);
    start();
    EXPECT_EQ(window->state().lists.count, 4);
    window->preferencesPanel()->Command12_Click(0); // open: nothing saved
    EXPECT_TRUE(settings.values().empty());
    controls->Check8(1)->click(); // no military aerodromes
    window->preferencesPanel()->Command12_Click(2);
    EXPECT_EQ(settings.read("Data", "Terrains1"), "0");
    EXPECT_EQ(window->state().lists.count, 3);
    EXPECT_EQ(controls->List1()->count(), 3);

    // Leaving without a change saves but does not rebuild.
    window->preferencesPanel()->Command12_Click(0);
    window->preferencesPanel()->Command12_Click(2);
    EXPECT_FALSE(window->preferencesPanel()->filterChanged());

    // The corridor width 840 that the ETOPS criteria force is never stored.
    EXPECT_EQ(settings.read("data", "Couloir"), "420");
    window->preferencesPanel()->Command12_Click(0);
    controls->TCouloir()->clear();
    QTest::keyClicks(controls->TCouloir(), "840");
    window->preferencesPanel()->Command12_Click(2);
    EXPECT_EQ(settings.read("data", "Couloir"), "420");

    // Ticking the company documentation box ticks the categories and unticks the runway filter.
    window->preferencesPanel()->Command12_Click(0);
    controls->Check8(8)->click();
    EXPECT_TRUE(controls->Check8(1)->isChecked());
    EXPECT_FALSE(controls->Check8(6)->isChecked());

    // "Quitter" saves the preferences before the exit.
    window->preferencesPanel()->Command12_Click(1);
    EXPECT_EQ(settings.read("Data", "Terrains1"), "1");
}

TEST_F(Panels, TheRunwayThresholdTypedIsHeldInWholeMetresHalvesToEven) {
    tmp.write("APT2612.txt", kCycle2612);
    start();
    const struct {
        const char* typed;
        const char* held;
    } cases[] = {{"2001.5", "2002"}, {"2002.5", "2002"}, {"1999,5", "2000"}, {"1800.4", "1800"}, {"abc", "0"}};
    for (const auto& c : cases) {
        controls->Minipiste()->clear();
        QTest::keyClicks(controls->Minipiste(), c.typed);
        EXPECT_EQ(window->state().options.shortRunwayThresholdM, c.held) << c.typed;
    }
}

} // namespace
} // namespace orb
