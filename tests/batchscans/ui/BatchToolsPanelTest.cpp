#include "batchscans/ui/BatchToolsPanel.h"

#include "common/TextFile.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "support/ListEntries.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));
const std::filesystem::path kFixtures = std::filesystem::path(ORBELINS_FIXTURE_DIR) / "mainwindow";

class Batch : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy_file(kFixtures / "APT2612-50.txt", tmp.path() / "APT2612.txt");
        std::filesystem::copy_file(kFixtures / "StatusPPV2612-50.txt", tmp.path() / "StatusPPV2612.txt");
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        batch = window->batchTools();
        batch->setFileOpener([this](const QString& path) { opened << path; });
    }
    // Runs `action` once the scan started by the test runs (the lists are rebuilt first).
    void whenScanning(std::function<void()> action) {
        QTimer::singleShot(0, [this, action] { batch->jobRunning() ? action() : whenScanning(action); });
    }
    std::vector<std::string> results() const { return test::listEntries(controls->List18()); }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
    BatchToolsPanel* batch = nullptr;
    QStringList opened;
};

TEST_F(Batch, ShortRunwayScanOverTheCompanyListWritesListeTxt) {
    EXPECT_EQ(window->state().options.categoryFilter[8], 0);
    EXPECT_EQ(batch->ListePisteCourte(), JobResult::Finished);
    EXPECT_TRUE(window->state().lists.companyMode); // the lists were rebuilt restricted
    const auto found = results();
    ASSERT_EQ(found.size(), 10u); // one aerodrome in five has a 1219 m runway
    EXPECT_EQ(found.front(), "LFAA");
    EXPECT_EQ(controls->Label29()->text(), "100%");
    EXPECT_EQ(controls->Label31()->text(), controls->OP(8)->text());
    EXPECT_EQ(window->state().options.categoryFilter[8], 0); // restored
    EXPECT_EQ(settings.read("Data", "Terrains8"), "0");
    EXPECT_TRUE(controls->List1()->isEnabled());     // the lock is gone

    ASSERT_TRUE(batch->EnrListeTxt());
    const auto text = readFileBytes(tmp.path() / "Liste.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->substr(0, 12), "LFAA\r\nLFAF\r\n");
    EXPECT_EQ(text->substr(text->size() - 8), "LFBT\r\n\r\n");
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(Batch, PauseWaitsAndStopEndsTheScan) {
    // Pause as the scan starts, stop a little later while it waits. Both steps are timed from
    // the running scan, so a slow start cannot run them before it.
    whenScanning([this] {
        controls->OP(3)->click();
        QTimer::singleShot(100, [this] {
            EXPECT_EQ(controls->OP(3)->text(), "Reprendre");
            EXPECT_TRUE(batch->jobRunning());
            EXPECT_EQ(batch->ListeSansCarte(), JobResult::Refused); // no second scan meanwhile
            controls->OP(4)->click();
        });
    });
    EXPECT_EQ(batch->ListePisteCourte(), JobResult::Stopped);
    EXPECT_LE(results().size(), 1u);
    EXPECT_FALSE(batch->jobRunning());
    EXPECT_EQ(window->state().options.categoryFilter[8], 0); // the stop tool restored it
    EXPECT_TRUE(controls->List1()->isEnabled());
    EXPECT_EQ(dialogs.messages.size(), 1); // the refused second scan said so
}

TEST_F(Batch, ClosingTheWindowWhilePausedEndsTheScan) {
    bool leftWaiting = false;
    whenScanning([this, &leftWaiting] {
        controls->OP(3)->click(); // pause after the first aerodrome
        QTimer::singleShot(0, [this, &leftWaiting] {
            window->close();
            if (!window->state().stopRequested) {
                leftWaiting = true;       // the close left the scan waiting:
                controls->OP(4)->click(); // end it so that the test ends
            }
        });
    });
    EXPECT_EQ(batch->ListePisteCourte(), JobResult::Stopped);
    EXPECT_FALSE(leftWaiting);
    EXPECT_FALSE(batch->jobRunning());
    QCoreApplication::processEvents();              // the exit runs once the scan has returned
    EXPECT_EQ(settings.read("data", "LR"), "1800"); // the exit ran
}

TEST_F(Batch, APausedScanLeavesTheWindowUsable) {
    settings.save("data", "last", "LFAB"); // shown when the scan rebuilds the lists
    window->show();
    controls->Fraregrou(12)->show();
    bool stoppedByFermer = false;
    whenScanning([this, &stoppedByFermer] {
        controls->OP(3)->click(); // paused after the first aerodrome, a short-runway hit
        QTimer::singleShot(0, [this, &stoppedByFermer] {
            EXPECT_EQ(window->state().shownIcao, "LFAB");
            QListWidget* results = controls->List18();
            EXPECT_EQ(results->count(), 1);
            if (results->count() > 0) {
                QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                                  results->visualItemRect(results->item(0)).center());
            }
            EXPECT_EQ(window->state().shownIcao, "LFAA"); // a click on a result shows it
            EXPECT_TRUE(controls->List1()->isEnabled());
            QTest::mouseClick(controls->Btn(13), Qt::LeftButton); // "Fermer" of the route tools stops the scan
            stoppedByFermer = window->state().stopRequested;
            controls->OP(4)->click(); // ends the scan in any case
        });
    });
    EXPECT_EQ(batch->ListePisteCourte(), JobResult::Stopped);
    EXPECT_TRUE(stoppedByFermer);
    EXPECT_EQ(window->state().options.categoryFilter[8], 0); // the stop restored it
}

TEST_F(Batch, ShortRunwayScanNeedsTheCompanyList) {
    std::filesystem::remove(tmp.path() / "StatusPPV2612.txt");
    EXPECT_EQ(batch->ListePisteCourte(), JobResult::Refused);
    EXPECT_EQ(controls->List18()->count(), 0);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].endsWith("Fichier Status 2612 absent !"));
    EXPECT_EQ(window->state().options.categoryFilter[8], 0);
    EXPECT_EQ(settings.read("Data", "Terrains8"), "0");
}

TEST_F(Batch, EmptyResultListSavesOneLineEnd) {
    ASSERT_TRUE(batch->EnrListeTxt());
    EXPECT_EQ(*readFileBytes(tmp.path() / "Liste.txt"), "\r\n");
}

// Five aerodromes: LFPG and LFMN with long runways, LFPO, LFOB and LFOH with 4000 ft (1219 m),
// below the 2000 m threshold. The company's list holds LFPG (level 3), LFPO (level 0) and LFZZ,
// which the aerodrome file lacks. The FMS databases hold LFPG, LFPO and LFOB for the A320, LFOB and
// LFMN for the B772, LFMN for the B773, and LFOH for the whole 777 family only.
const char* kFourAerodromes = "Fichier terrains 2612\r\n"
                              "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1\xB0" "Eal392'hoCA60Ylr13829poN49005900E002332800\r\n"
                              "liLFPOiaORYcy2612noPARIS ORLY@1\xB0" "Eal291'hoCA60Ylr4000poN48433500E002222300\r\n"
                              "liLFOBiaBVAcy2612noBEAUVAIS@1\xB0" "Eal359'hoCA60Ylr4000poN49273100E002062700\r\n"
                              "liLFMNiaNCEcy2612noNICE@1\xB0" "Eal12'hoCA60Ylr9711poN43395100E007123900\r\n"
                              "liLFOHiaLEHcy2612noLE HAVRE@1\xB0" "Eal313'hoCA60Ylr4000poN49320000E000053000\r\n";

class ListScans : public ::testing::Test {
  protected:
    void SetUp() override {
        tmp.write("APT2612.txt", kFourAerodromes);
        tmp.write("StatusPPV2612.txt", "LFPG|CDG|ST320-3|PPV3\r\nLFPO|ORY|ST320-0|PPV0\r\nLFZZ|---|ST320-1|PPV1\r\n");
        tmp.write("ZQ2612.ini", "[320-All]\r\nLFPG=1\r\nLFPO=1\r\nLFOB=1\r\n[772-Des]\r\nLFOB=1\r\nLFMN=1\r\n"
                                 "[773-Des]\r\nLFMN=1\r\n[777-Des]\r\nLFOH=1\r\n");
        settings.save("Data", "Terrains8", "1"); // the company's list
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        window->show();
        controls->Fraregrou(12)->show();
        ASSERT_FALSE(controls->Image7()->isHidden());
    }
    std::vector<std::string> results() const { return test::listEntries(controls->List18()); }
    std::vector<std::string> list1() const { return test::listEntries(controls->List1()); }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
};

TEST_F(ListScans, EachScanListsWhatItsCaptionSays) {
    ASSERT_EQ(list1(), (std::vector<std::string>{"LFPG", "LFPO", "LFZZ"}));

    // "Erreurs Aéroport" turns the log over, and back.
    const QListWidget* log = controls->List22();
    const bool logHidden = log->isHidden();
    controls->OP(0)->click();
    EXPECT_EQ(log->isHidden(), !logHidden);
    controls->OP(0)->click();
    EXPECT_EQ(log->isHidden(), logHidden);
    // "Pause" reads "Reprendre" once pressed, and "Pause" again.
    controls->OP(3)->click();
    EXPECT_EQ(controls->OP(3)->text(), "Reprendre");
    controls->OP(3)->click();
    ASSERT_EQ(controls->OP(3)->text(), "Pause"); // else the scans below would wait for ever

    // "Au Manex, Inconnu LIDO": the company's code the aerodrome file lacks.
    controls->OP(7)->click();
    EXPECT_EQ(results(), std::vector<std::string>{"LFZZ"});
    EXPECT_EQ(controls->Label31()->text(), QStringLiteral("Au Manex, Inconnu LIDO"));

    // "En NDB mais piste < à 2000 (m)" (the threshold by default): LFPO, short, held for the A320.
    controls->OP(9)->click();
    EXPECT_EQ(results(), std::vector<std::string>{"LFPO"});
    EXPECT_EQ(controls->Label31()->text(), QStringLiteral("En NDB mais piste < à 2000 (m)"));

    // "En NDB mais pas au Manex": over every aerodrome, those without level or at level 0 that a
    // database holds, each with its fleets (the whole-777 database is not one of those named).
    controls->OP(10)->click();
    EXPECT_TRUE(controls->Image7()->isHidden());
    EXPECT_EQ(list1(), (std::vector<std::string>{"LFMN", "LFOB", "LFOH", "LFPG", "LFPO"}));
    EXPECT_EQ(results(), (std::vector<std::string>{"LFMN B772 B773 ", "LFOB B772 A320 ", "LFPO A320 "}));
    QListWidget* found = controls->List18();
    QTest::mouseClick(found->viewport(), Qt::LeftButton, {}, found->visualItemRect(found->item(0)).center());
    EXPECT_EQ(window->state().shownIcao, "LFMN"); // a result line shows the aerodrome of its code
    EXPECT_EQ(controls->Label31()->text(), QStringLiteral("En NDB mais pas au Manex"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();

    // On every aerodrome, the short-runway database scan finds LFOB too, and LFOH through the
    // whole-777 database.
    controls->OP(9)->click();
    EXPECT_EQ(results(), (std::vector<std::string>{"LFOB", "LFOH", "LFPO"}));

    // "Stop" hides the stop button of the landing-distance tools; "Fermer" hides the panel.
    controls->Btn(61)->show();
    controls->OP(4)->click();
    EXPECT_TRUE(controls->Btn(61)->isHidden());
    controls->OP(1)->click();
    EXPECT_TRUE(controls->Fraregrou(12)->isHidden());
}

// The three scans that show their progress in the hidden label under the lists show it while they
// run and hide it again once they have walked the whole list.
TEST_F(ListScans, TheProgressUnderTheListsIsShownWhileAScanRunsAndHiddenAtItsEnd) {
    QLabel* progress = controls->control<QLabel>(QStringLiteral("Label20"));
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(progress->isHidden());
    for (const int button : {8, 9, 10}) {
        SCOPED_TRACE(controls->OP(button)->text().toStdString());
        bool shownWhileRunning = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            shownWhileRunning = shownWhileRunning || (window->batchTools()->jobRunning() && !progress->isHidden());
        });
        watch.start(0);
        controls->OP(button)->click();
        watch.stop();
        EXPECT_TRUE(shownWhileRunning);
        EXPECT_TRUE(progress->isHidden());
    }
}

} // namespace
} // namespace orb
