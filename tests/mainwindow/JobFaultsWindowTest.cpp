// Long jobs against what the user does while they run, on two cycles of the sample: the pavement
// export, the EGPWS batch and "Fichier Global" through a switch to the next cycle and "Quitter";
// the programme window closed during one of its audits and during its destination folder; and the
// window's one batch panel Frame9 held by one walk at a time.
#include "mainwindow/CutSampleBench.h"

#include "corridor/ui/CorridorPanel.h"
#include "programme/ui/AlternateWindow.h"
#include "reports/ui/DestinationFolderExport.h"
#include "suitability/ui/PcnForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace orb {
namespace {

using test::Bench;
using test::fileIn;
using test::startWith;
namespace fs = std::filesystem;

// The pavement window's export over its aerodrome list: "Exporter", then "Go".
void preparePavementExport(Bench& b) {
    PcnForm* form = b.window->openPavementWindow();
    b.click(form->findChild<QPushButton*>(QStringLiteral("Command3")));
}
void goPavementExport(Bench& b) {
    b.click(b.window->findChild<PcnForm*>(QStringLiteral("PCNForm"))->findChild<QPushButton*>(QStringLiteral("Command3")));
}

// The next cycle shown while the pavement export walks changes none of its lines: every
// aerodrome of the list is judged on the cycle the export started in.
TEST(JobFaults, ThePavementExportKeepsItsCycleThroughASwitch) {
    std::string alone;
    {
        Bench b;
        ASSERT_TRUE(b.loaded);
        preparePavementExport(b);
        goPavementExport(b);
        alone = fileIn(b, "Export_PCN.csv");
        ASSERT_GT(std::count(alone.begin(), alone.end(), '\n'), 100) << alone.substr(0, 300);
    }
    Bench b;
    ASSERT_TRUE(b.loaded);
    preparePavementExport(b);
    std::string cycleDuring;
    startWith(b, [&b] { goPavementExport(b); }, [&b, &cycleDuring] {
        b.window->Btn_Click(7); // "Voir 2613"
        cycleDuring = b.window->state().currentCycle;
    });
    EXPECT_EQ(cycleDuring, "2613");
    EXPECT_EQ(fileIn(b, "Export_PCN.csv"), alone);
    EXPECT_EQ(b.desktop.opened.size(), 1);
}

// "Quitter" during the pavement export: the lines so far are written, as a stop writes them, but
// nothing is opened; the exit runs after the export, so its question about the files this run
// wrote names the export's file.
TEST(JobFaults, QuitterDuringThePavementExportOpensNothing) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    preparePavementExport(b);
    b.dialogs.answer = false; // the exit's questions: keep the files
    startWith(b, [&b] { goPavementExport(b); }, [&b] { b.window->close(); });
    for (int turn = 0; turn < 5 && b.window->isVisible(); ++turn) {
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(b.window->isVisible());
    EXPECT_TRUE(b.desktop.opened.isEmpty()) << b.desktop.opened.join('\n').toStdString();
    EXPECT_TRUE(b.dialogs.messages.isEmpty()) << b.dialogs.messages.join('\n').toStdString();
    const std::string stopped = fileIn(b, "Export_PCN.csv");
    EXPECT_EQ(stopped.rfind("AIRCRAFT;OACI;IATA;RWY;Max W;Praticable;Destination;Anomalie\r\n", 0), 0u);
    EXPECT_TRUE(b.window->state().createdFiles.contains(b.tmp.path() / "Export_PCN.csv"));
}

// The EGPWS batch reads each aerodrome's level from the cycle it started in and names its
// report for it: a switch to the next cycle changes neither.
TEST(JobFaults, TheEgpwsBatchKeepsItsCycleThroughASwitch) {
    std::string alone;
    {
        Bench b;
        ASSERT_TRUE(b.loaded);
        b.window->Btn_Click(83);
        alone = fileIn(b, "ResultatDeltaEGPWS2612.txt");
        ASSERT_GT(alone.size(), 100u);
    }
    Bench b;
    ASSERT_TRUE(b.loaded);
    startWith(b, [&b] { b.window->Btn_Click(83); }, [&b] { b.window->Btn_Click(7); });
    EXPECT_EQ(b.window->state().currentCycle, "2613");
    EXPECT_EQ(fileIn(b, "ResultatDeltaEGPWS2612.txt"), alone);
    EXPECT_FALSE(fs::exists(b.tmp.path() / "ResultatDeltaEGPWS2613.txt"));
}

// "Fichier Global" reads every row from the cycle it started in and names its files for it.
TEST(JobFaults, TheGlobalFileKeepsItsCycleThroughASwitch) {
    std::string alone;
    std::string singleRunways;
    {
        Bench b;
        ASSERT_TRUE(b.loaded);
        b.controls->Check9(2)->setChecked(true);
        b.window->Btn_Click(36);
        alone = fileIn(b, "Global2612.csv");
        singleRunways = fileIn(b, "Monopistes2612.txt");
        ASSERT_GT(std::count(alone.begin(), alone.end(), '\n'), 100);
    }
    Bench b;
    ASSERT_TRUE(b.loaded);
    b.controls->Check9(2)->setChecked(true);
    startWith(b, [&b] { b.window->Btn_Click(36); }, [&b] { b.window->Btn_Click(7); });
    EXPECT_EQ(b.window->state().currentCycle, "2613");
    EXPECT_EQ(fileIn(b, "Global2612.csv"), alone);
    EXPECT_EQ(fileIn(b, "Monopistes2612.txt"), singleRunways);
    EXPECT_FALSE(fs::exists(b.tmp.path() / "Global2613.csv"));
    EXPECT_FALSE(fs::exists(b.tmp.path() / "Monopistes2613.txt"));
}

AlternateWindow* openProgrammeWindow(Bench& b) {
    b.clickMenu(39);
    return b.window->findChild<AlternateWindow*>(QStringLiteral("Alternate"));
}

// The programme window closed by its title bar while "Lacunes Manex" runs: the audit stops and
// the window goes once it has returned; nothing is opened or said.
TEST(JobFaults, ClosingTheProgrammeWindowDuringAnAuditStopsItFirst) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    QPointer<AlternateWindow> form = openProgrammeWindow(b);
    ASSERT_FALSE(form.isNull());
    b.click(form->findChild<QPushButton*>(QStringLiteral("Command2"))); // "Manex Vs Programme"
    QGroupBox* panel = form->findChild<QGroupBox*>(QStringLiteral("Frame2"));
    ASSERT_NE(panel, nullptr);
    b.click(panel->findChild<QPushButton*>(QStringLiteral("Command19(1)"))); // "Tous"
    bool closed = false;
    startWith(b, [&] { b.click(panel->findChild<QPushButton*>(QStringLiteral("Command20"))); }, [&] {
        form->close();
        closed = true;
    });
    ASSERT_TRUE(closed);
    for (int turn = 0; turn < 5 && form; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(b.desktop.opened.isEmpty());
    EXPECT_TRUE(b.dialogs.messages.isEmpty()) << b.dialogs.messages.join('\n').toStdString();
}

// "Dossier destinations" of the programme window, the window closed while the thumbnails are
// drawn: the folder ends with it, after the thumbnails under way, and reads nothing of the window
// that went; no page is written or shown, nothing is said.
TEST(JobFaults, ClosingTheProgrammeWindowEndsItsDestinationFolder) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    QPointer<AlternateWindow> form = openProgrammeWindow(b);
    ASSERT_FALSE(form.isNull());
    b.controls->Text2(0)->clear();
    QTest::keyClicks(b.controls->Text2(0), QStringLiteral("LFPG"));
    ASSERT_FALSE(form->mapImage().isNull());
    bool closed = false;
    bool shownAfterClose = false;
    // The close, at the first turn of the events that sees the folder drawn.
    std::function<void()> closeWhenDrawn = [&] {
        if (!form) {
            return;
        }
        if (!b.window->destinationFolder()->running()) {
            QTimer::singleShot(0, b.window.get(), closeWhenDrawn);
            return;
        }
        b.controls->frame(QStringLiteral("Frame17"))->hide(); // the web panel
        form->close();
        closed = true;
    };
    startWith(
        b,
        [&] {
            b.click(form->findChild<QPushButton*>(QStringLiteral("Command23"))); // "Dossier destinations"
            QCoreApplication::processEvents();
            shownAfterClose = closed && !b.controls->frame(QStringLiteral("Frame17"))->isHidden();
        },
        closeWhenDrawn);
    for (int turn = 0; turn < 5; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ASSERT_TRUE(closed) << "the folder was never seen running";
    EXPECT_TRUE(form.isNull());
    EXPECT_FALSE(b.window->destinationFolder()->running());
    EXPECT_FALSE(shownAfterClose);
    EXPECT_FALSE(fs::exists(b.tmp.path() / "Couloir" / "Dossier.html"));
    EXPECT_TRUE(b.desktop.opened.isEmpty());
    EXPECT_TRUE(b.dialogs.messages.isEmpty()) << b.dialogs.messages.join('\n').toStdString();
}

// The corridor panel on LFPG - KJFK with "Dossier": the pictures under Frame9.
void prepareCorridorWithPictures(const Bench& b) {
    b.clickMenu(20); // "Couloir"
    b.controls->Text4(0)->setText(QStringLiteral("LFPG"));
    b.controls->Text4(1)->setText(QStringLiteral("KJFK"));
    b.controls->control<QCheckBox>(QStringLiteral("Check14"))->setChecked(true); // "Dossier"
}

QPushButton* batchButton(const Bench& b, const char* name) {
    return b.controls->control<QPushButton>(QString::fromLatin1(name));
}

// "Vignettes" during the synthesis site is refused and said; the site goes on whole.
TEST(JobFaults, ASecondWalkOnFrame9IsRefusedAndTheFirstFinishesWhole) {
    std::string alone;
    {
        Bench b;
        ASSERT_TRUE(b.loaded);
        b.window->Btn_Click(15);
        alone = fileIn(b, "EXP2612/Synt.html");
    }
    Bench b;
    ASSERT_TRUE(b.loaded);
    startWith(b, [&b] { b.window->Btn_Click(15); }, [&b] { b.window->Btn_Click(16); });
    EXPECT_EQ(b.dialogs.messages, QStringList{QString::fromUtf8("Orbelins: La synthèse des terrains est déjà en cours.")});
    EXPECT_EQ(fileIn(b, "EXP2612/Synt.html"), alone);
    EXPECT_FALSE(fs::exists(b.tmp.path() / "Direct" / "Images.html"));
}

// "Quitter" during a paused walk, then jobs started while the exit waits for it: the EGPWS batch
// of the main window and the export of a pavement window opened after the close. None runs,
// nothing is opened or said, and the program ends once the walk has returned.
TEST(JobFaults, NoJobStartsAfterQuitter) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    b.dialogs.answer = false; // the exit's questions: keep the files
    bool shownWhileWaiting = false;
    startWith(b, [&b] { b.window->Btn_Click(15); }, [&] {
        b.click(batchButton(b, "Command16")); // "Pause"
        b.window->close();
        shownWhileWaiting = b.window->isVisible();
        b.window->Btn_Click(83); // the EGPWS batch
        preparePavementExport(b);
        goPavementExport(b);
    });
    EXPECT_TRUE(shownWhileWaiting);
    for (int turn = 0; turn < 5 && b.window->isVisible(); ++turn) {
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(b.window->isVisible());
    EXPECT_FALSE(fs::exists(b.tmp.path() / "ResultatDeltaEGPWS2612.txt"));
    EXPECT_FALSE(fs::exists(b.tmp.path() / "Export_PCN.csv"));
    EXPECT_TRUE(b.desktop.opened.isEmpty()) << b.desktop.opened.join('\n').toStdString();
    EXPECT_TRUE(b.dialogs.messages.isEmpty()) << b.dialogs.messages.join('\n').toStdString();
}

// A corridor with "Dossier" asked while the site walk is paused: it is refused, and the site keeps
// its pause, its panel and its STOP, which then ends it.
TEST(JobFaults, ACorridorWithItsPicturesDuringAPausedSiteIsRefused) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    prepareCorridorWithPictures(b);
    QGroupBox* frame9 = b.controls->frame(QStringLiteral("Frame9"));
    QString pauseAfterCorridor;
    bool shownAfterCorridor = false;
    startWith(b, [&b] { b.window->Btn_Click(15); }, [&] {
        b.click(batchButton(b, "Command16")); // "Pause"
        b.clickMenu(21);                      // "Calcul"
        pauseAfterCorridor = batchButton(b, "Command16")->text();
        shownAfterCorridor = !frame9->isHidden();
        b.click(batchButton(b, "Command15")); // STOP, out of the pause
    });
    EXPECT_EQ(pauseAfterCorridor, "Reprendre");
    EXPECT_TRUE(shownAfterCorridor);
    EXPECT_TRUE(b.dialogs.messages.contains(QString::fromUtf8("Orbelins: La synthèse des terrains est déjà en cours.")))
        << b.dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(b.controls->control<QListWidget>(QStringLiteral("List24(0)"))->count(), 0); // the corridor did not run
    // The site stopped at once: its index holds fewer rows than the list has aerodromes.
    const std::string index = fileIn(b, "EXP2612/Synt.html");
    std::size_t rows = 0;
    for (std::size_t at = index.find("<tr>"); at != std::string::npos; at = index.find("<tr>", at + 1)) {
        ++rows;
    }
    EXPECT_LT(rows, b.window->state().lists.icaoCodes.size());
}

// Frame9's STOP clicked while the corridor walks, before its pictures: showing the panel for the
// pictures keeps that stop, and no picture is drawn.
TEST(JobFaults, ShowingFrame9KeepsAStopAlreadyAsked) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    prepareCorridorWithPictures(b);
    startWith(b, [&b] { b.clickMenu(21); }, [&b] { b.click(batchButton(b, "Command15")); });
    ASSERT_GT(b.controls->control<QListWidget>(QStringLiteral("List24(0)"))->count(), 1); // the walk ran
    ASSERT_FALSE(b.window->corridorPanel()->lastReport().empty()); // the report is written all the same
    std::size_t pictures = 0;
    for (const auto& entry : fs::directory_iterator(b.tmp.path() / "Couloir")) {
        pictures += entry.path().extension() == ".jpg" && entry.path().filename() != "legende.jpg" ? 1 : 0;
    }
    EXPECT_EQ(pictures, 0u);
}

} // namespace
} // namespace orb
