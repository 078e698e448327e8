// The job rule where features meet, on two cycles of the sample: a window refuses what would change
// the inputs of its running job; a job hands over only what it started with; one hold per job in
// the whole program, whichever window asks; a refused start does nothing; a stop ends the pause;
// the window lock gives the focus back.
#include "mainwindow/CutSampleBench.h"

#include "aerodromes/ui/ListToolWindow.h"
#include "comparison/ui/ComparisonWindow.h"
#include "comparison/ui/LdaComparePanel.h"
#include "fmscontent/ui/FmsContentWindow.h"
#include "programme/ui/AlternateWindow.h"
#include "suitability/ui/PcnForm.h"
#include "suitability/ui/RunwayExportsRunner.h"
#include "support/ListClicks.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace orb {
namespace {

using test::Bench;
using test::fileIn;
using test::startWith;
namespace fs = std::filesystem;

QString busy(const char* job) { return QStringLiteral("Orbelins: %1 est déjà en cours.").arg(QString::fromUtf8(job)); }

// A click on the file of that name in a file list of the FMS content window.
void clickFile(QListWidget* files, const char* name) {
    ASSERT_NE(files, nullptr);
    const auto found = files->findItems(QString::fromLatin1(name), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name;
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(found.front()).center());
}

FmsContentWindow* openFmsContent(Bench& b) {
    b.clickMenu(51);
    auto* form = b.window->findChild<FmsContentWindow*>(QStringLiteral("ForFMS"));
    if (form) {
        form->setFileOpener([&b](const QString& path) { b.desktop.opened << path; });
        clickFile(form->findChild<QListWidget*>(QStringLiteral("File1")), "ZQ2612.ini");
    }
    return form;
}

// "Tous les avions" with "Tableau": a click on ZQ2611.ini, "Enregistrer", a category label and
// the file to compare, all at the run's first turn of events, are refused with the run's name;
// the run writes the table of the file it started with, ZQ2612.htm, and the lists loaded stay.
TEST(JobRule, TheFmsContentWindowRefusesWhatWouldChangeItsRun) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    FmsContentWindow* form = openFmsContent(b);
    ASSERT_NE(form, nullptr);
    const std::size_t categories = form->lists().categories.size();
    ASSERT_GT(categories, 2u);
    form->findChild<QCheckBox*>(QStringLiteral("Check4"))->setChecked(true); // "Tableau"
    b.dialogs.answer = true;
    b.dialogs.inputAnswer = QStringLiteral("2699");
    startWith(b, [&] { b.click(form->findChild<QPushButton*>(QStringLiteral("Command5"))); }, [&] {
        clickFile(form->findChild<QListWidget*>(QStringLiteral("File1")), "ZQ2611.ini");
        b.click(form->findChild<QPushButton*>(QStringLiteral("Command2"))); // "Enregistrer"
        form->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("LFPO"));
        b.click(form->findChild<QPushButton*>(QStringLiteral("LAB(1)")));
        form->File2_Click(QStringLiteral("ZQ2611.ini"));
    });
    EXPECT_EQ(b.dialogs.messages.count(busy("« Tous les avions »")), 4) << b.dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(form->lists().categories.size(), categories); // ZQ2612.ini stays loaded
    EXPECT_FALSE(form->listsModified());
    EXPECT_FALSE(fs::exists(b.tmp.path() / "ZQ2699.ini"));
    EXPECT_FALSE(fs::exists(b.tmp.path() / "ZQ2611.htm"));
    const std::string table = fileIn(b, "ZQ2612.htm");
    EXPECT_NE(table.find("<table border"), std::string::npos) << table.substr(0, 200);
    EXPECT_EQ(b.desktop.opened.size(), 1);
}

// The route tube LFPG - ENVA hands its aerodromes to the influence circles: with "Voir 2613"
// at the run's first turn of events, ENVA's circle still has the radius of 2612 (200 NM; 2000 NM
// in 2613), as in an undisturbed run.
TEST(JobRule, TheRouteTubesCirclesKeepTheCycleItStartedIn) {
    const auto tube = [](Bench& b, bool switchCycle) {
        // The company's lists: the tube looks for their aerodromes.
        b.window->state().options.categoryFilter[8] = 1;
        b.window->rebuildLists();
        b.clickMenu(20);
        b.window->state().kml.routeList = {"LFPG|N4900.8E00233.5", "ENVA|N6327.5E01055.3"};
        b.controls->control<QRadioButton>(QStringLiteral("Option5(4)"))->click();
        b.controls->Text4(0)->setText(QStringLiteral("LFPG"));
        b.controls->Text4(1)->setText(QStringLiteral("ENVA"));
        b.controls->control<QCheckBox>(QStringLiteral("Check19"))->setChecked(true);
        startWith(b, [&b] { b.clickMenu(21); }, [&b, switchCycle] {
            if (switchCycle) {
                b.window->Btn_Click(7);
            }
        });
        std::string circles;
        for (const auto& [name, bytes] : b.files()) {
            if (name.rfind("CerclesInfluence", 0) == 0) {
                circles += name + "\n" + bytes;
            }
        }
        // The icons are named by their path in the data folder, which each bench has its own.
        const std::string folder = b.tmp.path().string();
        for (std::size_t at = circles.find(folder); at != std::string::npos; at = circles.find(folder, at)) {
            circles.replace(at, folder.size(), "<data>");
        }
        return circles;
    };
    std::string alone;
    {
        Bench b;
        ASSERT_TRUE(b.loaded);
        alone = tube(b, false);
    }
    EXPECT_NE(alone.find("R=200Nm"), std::string::npos) << alone.substr(0, 400);
    Bench b;
    ASSERT_TRUE(b.loaded);
    const std::string switched = tube(b, true);
    EXPECT_EQ(b.window->state().currentCycle, "2613");
    EXPECT_EQ(switched.find("R=2000Nm"), std::string::npos);
    EXPECT_EQ(switched, alone);
}

// The pavement export runs once in the program: during another long job of the main window, its
// window closed and opened again, a new export there is refused while the first has not returned;
// the first then writes what a stop writes, without a word, and nothing is opened.
TEST(JobRule, ThePavementExportRunsOnceWhicheverWindowAsks) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    PcnForm* first = b.window->openPavementWindow();
    b.click(first->findChild<QPushButton*>(QStringLiteral("Command3"))); // "Exporter"
    bool refusedInTheNewWindow = false;
    startWith(b, [&] { b.click(first->findChild<QPushButton*>(QStringLiteral("Command3"))); }, [&] {
        // The EGPWS batch of the main window, during which the pavement window is closed and
        // opened again, and its export asked for.
        startWith(b, [&b] { b.window->Btn_Click(83); }, [&] {
            first->close();
            PcnForm* second = b.window->openPavementWindow();
            ASSERT_NE(second, first);
            second->setFileOpener([&b](const QString& path) { b.desktop.opened << path; });
            b.click(second->findChild<QPushButton*>(QStringLiteral("Command3"))); // "Exporter"
            b.click(second->findChild<QPushButton*>(QStringLiteral("Command3"))); // "Go"
            refusedInTheNewWindow = b.dialogs.messages.contains(busy("L'export des résistances de pistes"));
        });
    });
    EXPECT_TRUE(refusedInTheNewWindow) << b.dialogs.messages.join('\n').toStdString();
    QStringList opened = b.desktop.opened;
    opened.removeIf([](const QString& path) { return path.contains(QLatin1String("EGPWS")); });
    EXPECT_TRUE(opened.isEmpty()) << opened.join('\n').toStdString();
    EXPECT_TRUE(fs::exists(b.tmp.path() / "Export_PCN.csv"));
}

// The list tool's programme lists ("Programme", Label3) let no events run: a close of the tool
// waiting in the event queue comes after the click, whose frames are all shown.
TEST(JobRule, TheProgrammeListsOfTheListToolLetNoEventsRun) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    QPointer<ListToolWindow> tool = b.window->openListTool();
    ASSERT_FALSE(tool.isNull());
    tool->setAttribute(Qt::WA_DeleteOnClose);
    QTimer::singleShot(0, tool, [tool] { tool->close(); });
    QTest::mouseClick(tool->findChild<QWidget*>(QStringLiteral("Label3")), Qt::LeftButton);
    ASSERT_FALSE(tool.isNull());
    EXPECT_FALSE(tool->findChild<QWidget*>(QStringLiteral("Frame1"))->isHidden());
    EXPECT_FALSE(tool->findChild<QWidget*>(QStringLiteral("Frame2"))->isHidden());
    for (int turn = 0; turn < 3 && tool; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(tool.isNull());
}

// After "Quitter" while a paused walk keeps the program open, the programme window's "Info Sup"
// and the comparison window's "Compare" are refused without a word: no page is written, no
// comparison is shown.
TEST(JobRule, ARefusedStartDoesNothing) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    b.dialogs.answer = false; // the exit's questions: keep the files
    b.clickMenu(39);
    auto* programme = b.window->findChild<AlternateWindow*>(QStringLiteral("Alternate"));
    ASSERT_NE(programme, nullptr);
    b.click(programme->findChild<QPushButton*>(QStringLiteral("Command2"))); // "Manex Vs Programme"
    b.click(b.in<QPushButton>("Alternate", "Command19(1)"));                  // "Tous"
    // Two runway exports, of each cycle, for the landing-distance comparison.
    b.window->runwayExports()->run(RunwayExportKind::RunwayLda);
    b.window->Btn_Click(7);
    b.window->runwayExports()->run(RunwayExportKind::RunwayLda);
    b.window->Btn_Click(7);
    ComparisonWindow* comparison = b.window->openComparisonWindow();
    comparison->Command6_Click(); // the landing-distance panel
    for (const auto& [list, file] : {std::pair{"File2(0)", "PISTES2612.csv"}, std::pair{"File2(1)", "PISTES2613.csv"}}) {
        auto* files = comparison->findChild<QListWidget*>(QString::fromLatin1(list));
        ASSERT_NE(files, nullptr);
        const auto found = files->findItems(QString::fromLatin1(file), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << file;
        files->setCurrentItem(found.front());
    }
    QStringList saidAfterQuitter;
    startWith(b, [&b] { b.window->Btn_Click(15); }, [&] {
        b.click(b.controls->control<QPushButton>(QStringLiteral("Command16"))); // "Pause"
        b.dialogs.messages.clear();
        b.window->close();
        ASSERT_TRUE(b.window->isVisible()); // the exit waits for the walk
        b.click(b.in<QPushButton>("Alternate", "Command26(3)")); // "Info Sup"
        b.click(comparison->findChild<QPushButton*>(QStringLiteral("Command7"))); // "Compare"
        saidAfterQuitter = b.dialogs.messages;
    });
    for (const auto& [name, bytes] : b.files()) {
        EXPECT_EQ(name.rfind("Comm", 0), std::string::npos) << name;
    }
    EXPECT_TRUE(comparison->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText().isEmpty());
    EXPECT_TRUE(saidAfterQuitter.isEmpty()) << saidAfterQuitter.join('\n').toStdString();
}

// A stop ends the pause too: a list scan paused while it runs ("Pause"), then "Stop": the pause
// button reads "Pause" again and the next scan runs to its end; the same for the walks' pause
// under Frame9.
TEST(JobRule, AStopEndsThePause) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    QPushButton* listPause = b.controls->OP(3);
    QString pausedReads;
    startWith(
        b, [&b] { b.click(b.controls->OP(9)); },
        [&] {
            b.click(listPause);
            pausedReads = listPause->text();
            QTimer::singleShot(0, b.window.get(),
                               [&b] { b.click(b.controls->OP(4)); }); // Stop, out of the pause
        });
    EXPECT_EQ(pausedReads, "Reprendre");
    EXPECT_EQ(listPause->text(), "Pause");
    const std::size_t found = static_cast<std::size_t>(b.controls->List18()->count());
    b.click(b.controls->OP(9)); // runs to its end
    EXPECT_EQ(b.controls->Label29()->text(), "100%");
    EXPECT_GE(static_cast<std::size_t>(b.controls->List18()->count()), found);
    EXPECT_TRUE(b.dialogs.messages.isEmpty()) << b.dialogs.messages.join('\n').toStdString();

    QPushButton* walkPause = b.controls->control<QPushButton>(QStringLiteral("Command16"));
    startWith(b, [&b] { b.window->Btn_Click(15); }, [&] {
        b.click(walkPause);
        QTimer::singleShot(0, b.window.get(), [&b] {
            b.click(b.controls->control<QPushButton>(QStringLiteral("Command15"))); // STOP
        });
    });
    EXPECT_EQ(walkPause->text(), "Pause");
}

// The e-RM export, started from its menu label (which takes no focus) with the focus in the search
// box: its move to the next cycle runs the start-up, which gives the focus to the free search box
// Text2(3), and its walk then locks the window, Text2(3) with it. After the job the focus is in
// Text2(3) again, not on whichever control followed it in the focus chain as the lock took the
// controls. (The map exports, the lock's other users, start from a click that takes the focus out
// of the locked controls: to the scroll area around their labels, or to OP(14).)
TEST(JobRule, ALockedJobGivesTheFocusBackToTheControlThatHadIt) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    b.dialogs.threeWayAnswer = Dialogs::Answer::Yes; // "Faire le hors Manex ?"
    QLineEdit* search = b.controls->Text2(0);
    test::activate(search);
    QTest::mouseClick(search, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), search);
    QLineEdit* freeSearch = b.controls->Text2(3);
    bool locked = false;
    QTimer watch; // at every turn of the events the job lets run
    QObject::connect(&watch, &QTimer::timeout,
                     [&locked, freeSearch] { locked = locked || !freeSearch->isEnabled(); });
    watch.start(0);
    b.clickMenu(48);
    watch.stop();
    ASSERT_EQ(b.window->state().currentCycle, "2613"); // the start-up ran again, on the next cycle
    EXPECT_TRUE(locked) << "the job ran without the lock";
    const QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(focus, freeSearch) << "the focus is on "
                                 << (focus ? focus->objectName().toStdString() : "nothing");
}

} // namespace
} // namespace orb
