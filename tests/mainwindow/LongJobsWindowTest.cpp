// Every long job of the program in one table, each started through the main window as a user
// starts it, on two cycles of the sample (2612 and the next one, 2613, which changes a hundred of
// its aerodromes). For each job:
//  (a) the switch to the other cycle while it runs changes nothing of what it writes: its files,
//      their names and bytes, are those of an undisturbed run;
//  (b) a second start on the same panel is refused with "<job> est déjà en cours." and the first
//      finishes whole;
//  (c) the close of the window that hosts it stops it: nothing is opened or said after the close,
//      and the window goes once the job has returned;
//  (d) "Quitter" (the main window's close) stops it, also out of a pause: nothing is opened or said,
//      and the program's exit then runs;
//  (e) a pause clicked while no job runs on its panel does not hold it: it runs to its end;
//  (f) the focus on a control it disables while it runs is there again after it.
// The jobs are the program's own list (common/LongJob.h): a job declared there without a row here,
// or a row naming no declared job, fails the table.
#include "mainwindow/CutSampleBench.h"
#include "mainwindow/PublishedUpdate.h"
#include "support/AsciiName.h"

#include "aerodromes/ui/ListToolWindow.h"
#include "common/LongJob.h"
#include "common/ui/JobSlot.h"
#include "comparison/ui/ComparisonWindow.h"
#include "fmscontent/ui/FmsContentWindow.h"
#include "programme/ui/AlternateWindow.h"
#include "suitability/ui/PcnForm.h"
#include "platform/ZipArchive.h"
#include "suitability/ui/RunwayExportsRunner.h"
#include "support/ListClicks.h"
#include "support/LocalHttpServer.h"
#include "updates/ui/UpdateCommands.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>

namespace orb {
namespace {

namespace fs = std::filesystem;

using test::Bench;

// One row of the table.
struct JobCase {
    const char* job = ""; // its name in the program's list
    // The row's own name, where the job has several paths (a corridor as a tube or along the
    // flight plan); the job's name by default.
    const char* path = nullptr;
    // Opens what the job needs and sets its options; may be empty.
    std::function<void(Bench&)> prepare = {};
    // The user's start; returns once the job returned.
    std::function<void(Bench&)> start = {};
    // A second start on the job's panel while it runs: another job of the panel or the same again.
    // Empty where a second click is the job's own stop (the panel serves this job alone).
    std::function<void(Bench&)> second = {};
    // The object name of the window that hosts the job; empty for the main window.
    const char* host = "";
    // The controls of its window that stop it or close the window (a stop writes less than an
    // undisturbed run): left out when every control of the window is clicked during the run.
    std::set<std::string> stops = {};
    // The object name of its panel's pause button, where its panel has one.
    const char* pause = nullptr;
    // What the job shows in the window besides its files (a result list, a report).
    std::function<std::string(Bench&)> shown = {};
    // What its window shows of the job's inputs beside its results (a list and its count), which
    // no click on its window during the run may change.
    std::function<std::string(Bench&)> kept = {};
    // The job runs on threads of its own, which the exit never waits for.
    bool background = false;
    // When the job is under way for what the table does to it, where its start is more than
    // taking its panel (default: as soon as it holds its panel).
    std::function<bool(Bench&)> underWay = {};
    // Why its undisturbed run finds nothing in the test's data, when it does not.
    const char* findsNothing = nullptr;
    // The panel of its window that alone takes a click during the run, the rest of the window
    // locked (the programme window's waiting panel); none: the window locks what its job reads.
    const char* onlyPanel = nullptr;

    std::string name() const { return path ? path : job; }
};

void typeCodes(QPlainTextEdit* box, const char* codes) {
    ASSERT_NE(box, nullptr);
    box->setPlainText(QString::fromLatin1(codes));
}

std::string listText(QListWidget* list) {
    std::string out;
    for (int i = 0; list && i < list->count(); ++i) {
        out += list->item(i)->text().toStdString() + "\n";
    }
    return out;
}

std::string plainText(QPlainTextEdit* box) { return box ? box->toPlainText().toStdString() : std::string(); }

// The programme window opened on its audit panel, every family ticked.
void openAudits(Bench& b) {
    b.clickMenu(39);
    auto* form = b.window->findChild<AlternateWindow*>(QStringLiteral("Alternate"));
    ASSERT_NE(form, nullptr);
    b.click(form->findChild<QPushButton*>(QStringLiteral("Command2")));
    b.click(b.in<QPushButton>("Alternate", "Command19(1)"));
}

// The FMS content window opened on the cycle's FMS content file.
void openFmsContent(Bench& b) {
    b.clickMenu(51);
    auto* files = b.in<QListWidget>("ForFMS", "File1");
    ASSERT_NE(files, nullptr);
    const auto found = files->findItems(QStringLiteral("ZQ2612.ini"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(found.front()).center());
}

void chooseMapLayer(Bench& b) {
    b.window->Btn_Click(17);
    b.controls->Option4(0)->setChecked(true);
    b.controls->Option3(11)->click();
}

using test::publishUpdate;

const char* kFolderCodes = "LFPG\nLFPO\nKJFK\nEGLL\nDAAG\nLFML\nLFMN\nLFBO\nEINN\nBIKF\nCYYT\nKBOS\n";
const char* kRoutes = "LFPG-KJFK\nLFPO-EGLL\nDAAG-LFML\nLFMN-LFBO\nEINN-BIKF\nCYYT-KBOS\n";

const std::vector<JobCase>& table() {
    static const std::vector<JobCase> rows = [] {
        std::vector<JobCase> t;
        const auto menu = [](int index) { return [index](Bench& b) { b.window->Btn_Click(index); }; };
        const auto op = [](int index) { return [index](Bench& b) { b.click(b.controls->OP(index)); }; };
        const auto results = [](Bench& b) { return listText(b.controls->List18()); };

        // The walks of Frame9.
        t.push_back({.job = "La synthèse des terrains", .start = menu(15), .second = menu(16), .pause = "Command16"});
        t.push_back({.job = "L'album des vignettes", .start = menu(16), .second = menu(15), .pause = "Command16",
                     .shown = [](Bench& b) { return listText(b.controls->List22()); }});
        t.push_back({.job = "Le calcul du couloir",
                     .prepare =
                         [](Bench& b) {
                             b.clickMenu(20);
                             b.controls->Text4(0)->setText(QStringLiteral("LFPG"));
                             b.controls->Text4(1)->setText(QStringLiteral("KJFK"));
                             for (const char* box : {"Check14", "Check19"}) {
                                 b.controls->control<QCheckBox>(QString::fromLatin1(box))->setChecked(true);
                             }
                         },
                     .start = [](Bench& b) { b.clickMenu(21); },
                     .second = menu(15), // the site, on the Frame9 the corridor's pictures take
                     .shown = [](Bench& b) {
                         return listText(b.controls->control<QListWidget>(QStringLiteral("List24(0)"))) +
                                listText(b.controls->control<QListWidget>(QStringLiteral("List25(0)")));
                     }});
        // The corridor as a tube around the flight plan LFPG - ENVA and along it, its map file
        // written: the tube hands its aerodromes to the influence circles (ENVA's radius changes
        // in 2613), and writes its pictures and report ("Dossier").
        const auto alongTheFlightPlan = [](const char* track, bool dossier) {
            return [track, dossier](Bench& b) {
                // The company's lists: the tube looks for their aerodromes.
                b.window->state().options.categoryFilter[8] = 1;
                ASSERT_TRUE(b.window->rebuildLists());
                b.clickMenu(20);
                b.window->state().kml.routeList = {"LFPG|N4900.8E00233.5", "ENVA|N6327.5E01055.3"};
                b.controls->control<QRadioButton>(QString::fromLatin1(track))->click();
                b.controls->Text4(0)->setText(QStringLiteral("LFPG"));
                b.controls->Text4(1)->setText(QStringLiteral("ENVA"));
                b.controls->control<QCheckBox>(QStringLiteral("Check19"))->setChecked(true);
                b.controls->control<QCheckBox>(QStringLiteral("Check14"))->setChecked(dossier);
            };
        };
        const auto corridorResults = [](Bench& b) {
            return listText(b.controls->control<QListWidget>(QStringLiteral("List24(0)"))) +
                   listText(b.controls->control<QListWidget>(QStringLiteral("List25(0)")));
        };
        t.push_back({.job = "Le calcul du couloir", .path = "Le calcul du couloir en tube",
                     .prepare = alongTheFlightPlan("Option5(4)", true),
                     .start = [](Bench& b) { b.clickMenu(21); },
                     .second = menu(21), .shown = corridorResults});
        t.push_back({.job = "Le calcul du couloir", .path = "Le calcul du couloir le long du plan de vol",
                     .prepare = alongTheFlightPlan("Option5(3)", false),
                     .start = [](Bench& b) { b.clickMenu(21); },
                     .second = menu(21), .shown = corridorResults});
        // "Dossier destinations" of the programme window on LFPG's alternates, with the window's map.
        const auto destinationFolder = [](Bench& b) {
            b.click(b.in<QPushButton>("Alternate", "Command23"));
            QCoreApplication::processEvents(); // the folder is drawn from the event loop
        };
        t.push_back({.job = "Le dossier des vignettes",
                     .prepare =
                         [](Bench& b) {
                             b.clickMenu(39);
                             b.controls->Text2(0)->clear();
                             QTest::keyClicks(b.controls->Text2(0), QStringLiteral("LFPG"));
                         },
                     .start = destinationFolder, .second = destinationFolder, .host = "Alternate",
                     .stops = {"Command1"}}); // "Fermer": the folder ends with the window that asked for it

        // The list tools' panel: OP(3) pause, OP(4) stop.
        t.push_back({.job = "Le fichier global",
                     .prepare = [](Bench& b) { b.controls->Check9(2)->setChecked(true); },
                     .start = menu(36), .second = op(7), .pause = "OP(3)"});
        t.push_back({.job = "La liste des terrains sans carte",
                     .prepare =
                         [](Bench& b) {
                             // The company's lists, with an aerodrome the cycle's file lacks: no chart.
                             std::ofstream status(b.tmp.path() / "StatusPPV2612.txt", std::ios::binary | std::ios::app);
                             status << "LFZZ|ZZZ|ST320-3|PPV3\r\n";
                             status.close();
                             b.window->state().options.categoryFilter[8] = 1;
                             ASSERT_TRUE(b.window->rebuildLists());
                             ASSERT_TRUE(b.window->state().lists.companyMode);
                         },
                     .start = op(7), .second = op(9), .pause = "OP(3)", .shown = results});
        t.push_back({.job = "La liste des terrains en NDB à piste courte", .start = op(9), .second = op(7),
                     .pause = "OP(3)", .shown = results});
        t.push_back({.job = "La liste des terrains en NDB hors Manex", .start = op(10), .second = op(7),
                     .pause = "OP(3)", .shown = results});
        t.push_back({.job = "La liste des terrains à piste courte", .start = op(8), .second = op(7),
                     .pause = "OP(3)", .shown = results});
        t.push_back({.job = "Le tableau QMT",
                     .prepare =
                         [](Bench& b) {
                             for (const char* answer : {"15", "80", "-80", "180", "-180", "5"}) {
                                 b.dialogs.inputAnswers.push_back(QString::fromLatin1(answer));
                             }
                             b.dialogs.answers = {true, false}; // a KML file, without arcs
                         },
                     .start = op(13), .second = op(7), .pause = "OP(3)"});
        t.push_back({.job = "L'export du calque", .prepare = chooseMapLayer,
                     .start = [](Bench& b) { QTest::mouseClick(b.controls->element("Image11", 0), Qt::LeftButton); },
                     .second = op(7)});
        t.push_back({.job = "L'export des calques cochés",
                     .prepare =
                         [](Bench& b) {
                             chooseMapLayer(b);
                             for (int i : {0, 3, 7, 11}) { // 7: the status layer, with the runway minima
                                 b.controls->Check21(i)->setChecked(true);
                             }
                         },
                     .start = [](Bench& b) { QTest::mouseClick(b.controls->Label2(14), Qt::LeftButton); },
                     .second = op(7)});
        t.push_back({.job = "L'export des fichiers de flotte", .prepare = chooseMapLayer,
                     .start = [](Bench& b) { QTest::mouseClick(b.controls->Label2(31), Qt::LeftButton); },
                     .second = op(7)});
        t.push_back({.job = "L'export KML du cycle", .start = op(14), .second = op(7), .pause = "OP(3)"});

        // The jobs with a panel of their own.
        t.push_back({.job = "L'export des pistes", .start = op(16), .second = op(16)});
        t.push_back({.job = "La vérification EGPWS de la liste", .start = menu(83)}); // a second click stops it
        t.push_back({.job = "L'export des fichiers e-RM",
                     .prepare = [](Bench& b) { b.dialogs.threeWayAnswer = Dialogs::Answer::Yes; },
                     .start = menu(48), .second = menu(48),
                     // Its start makes the next cycle the current one; then its walk shows its progress.
                     .underWay = [](Bench& b) { return b.window->windowTitle().endsWith(QLatin1Char('%')); }});
        t.push_back({.job = "Le rapport des classeurs",
                     .prepare =
                         [](Bench& b) {
                             b.dialogs.answer = true; // an old binder file: go on
                             b.window->Btn_Click(3);  // "Modules" finds the binder file
                         },
                     .start = menu(11)}); // a second click stops it
        t.push_back({.job = "Le tracé des orthodromies",
                     .prepare =
                         [](Bench& b) {
                             typeCodes(b.controls->Text7(), kRoutes);
                             b.controls->control<QCheckBox>(QStringLiteral("Check5"))->setChecked(true);
                         },
                     .start = menu(18), .second = menu(18)});

        // The jobs of the other windows.
        t.push_back({.job = "L'export des résistances de pistes",
                     .prepare =
                         [](Bench& b) {
                             b.window->openPavementWindow();
                             b.click(b.in<QPushButton>("PCNForm", "Command3")); // "Exporter"
                         },
                     .start = [](Bench& b) { b.click(b.in<QPushButton>("PCNForm", "Command3")); }, // "Go"
                     .second = [](Bench& b) { b.window->openPavementWindow()->Command3_Click(); },
                     .host = "PCNForm", .stops = {"ChSTOP", "Command1"}});
        // "Tous les avions" writes the type lists, or with "Tableau" one status table.
        const auto allTypes = [](const char* path, bool table) {
            return JobCase{.job = "« Tous les avions »", .path = path,
                           .prepare =
                               [table](Bench& b) {
                                   openFmsContent(b);
                                   b.in<QCheckBox>("ForFMS", "Check4")->setChecked(table);
                               },
                           .start = [](Bench& b) { b.click(b.in<QPushButton>("ForFMS", "Command5")); },
                           .second = [](Bench& b) { b.window->openFmsContentWindow()->Command5_Click(); },
                           .host = "ForFMS", .stops = {"Check1", "Command6"}};
        };
        t.push_back(allTypes("« Tous les avions »", false));
        t.push_back(allTypes("« Tous les avions » en tableau", true));
        const auto audit = [](const char* job, const char* button, const char* other) {
            return JobCase{.job = job, .prepare = openAudits,
                           .start = [button](Bench& b) { b.click(b.in<QPushButton>("Alternate", button)); },
                           .second = [other](Bench& b) { b.click(b.in<QPushButton>("Alternate", other)); },
                           .host = "Alternate", .stops = {"ChSTOP", "Command1"},
                           .shown = [](Bench& b) { return plainText(b.in<QPlainTextEdit>("Alternate", "Couille")); }};
        };
        // The programme file of the programme window, from the file choice ("Fichiers").
        t.push_back({.job = "L'écriture du fichier programme",
                     .prepare =
                         [](Bench& b) {
                             b.clickMenu(39);
                             b.click(b.in<QPushButton>("Alternate", "Command6"));
                         },
                     .start = [](Bench& b) { b.click(b.in<QPushButton>("Alternate", "Command10")); },
                     .second = [](Bench& b) { b.window->openProgrammeWindow()->Command10_Click(); },
                     .host = "Alternate",
                     .onlyPanel = "Frame7"});
        t.push_back(audit("Le bêtisier du catalogue de dégagements", "Command30", "Command25"));
        t.push_back(audit("La surnotation manexiale", "Command25", "Command30"));
        t.push_back(audit("L'audit Info Sup", "Command26(3)", "Command30"));
        t.push_back(audit("L'audit des lacunes Manex", "Command20", "Command30"));
        // The translation with every list source of its window in view: the programme lists (a
        // type and a role chosen) and the FMS data sets, or the status query.
        const auto translation = [](const char* path, bool statusQuery) {
            return JobCase{
                .job = "La traduction de la liste", .path = path,
                .prepare =
                    [statusQuery](Bench& b) {
                        ListToolWindow* tool = b.window->openListTool();
                        const auto click = [&b](const char* name) {
                            QTest::mouseClick(b.in<QWidget>("NomTerrain", name), Qt::LeftButton);
                        };
                        if (statusQuery) {
                            click("Label8");
                            b.in<QCheckBox>("NomTerrain", "ChAvion(2)")->click();
                            b.in<QCheckBox>("NomTerrain", "Chstatus(3)")->click();
                        } else {
                            click("Label3"); // "Programme"
                            b.in<QRadioButton>("NomTerrain", "TypeAV(7)")->click();
                            b.in<QRadioButton>("NomTerrain", "TypeARP(0)")->click();
                            click("Label5"); // "Nav Database"
                            ASSERT_NE(tool->findChild<QWidget*>(QStringLiteral("BTNDATA(1)")), nullptr);
                        }
                        typeCodes(tool->findChild<QPlainTextEdit*>(QStringLiteral("Text1")), kFolderCodes);
                    },
                .start = [](Bench& b) { b.window->openListTool()->Image1_Click(); },
                .second = [](Bench& b) { b.window->openListTool()->Image1_Click(); },
                .host = "NomTerrain", .stops = {"ChSTOP", "Label1(14)"},
                .shown = [](Bench& b) { return plainText(b.in<QPlainTextEdit>("NomTerrain", "Text2")); },
                .kept = [](Bench& b) {
                    std::string mode;
                    for (int i = 0; i <= 4; ++i) {
                        const QByteArray name = QStringLiteral("Option1(%1)").arg(i).toLatin1();
                        mode += b.in<QRadioButton>("NomTerrain", name.constData())->isChecked() ? "1" : "0";
                    }
                    return "Text1:\n" + plainText(b.in<QPlainTextEdit>("NomTerrain", "Text1")) + "\nLabel2: " +
                           b.in<QLabel>("NomTerrain", "Label2")->text().toStdString() + "\nOption1: " + mode;
                }};
        };
        t.push_back(translation("La traduction de la liste", false));
        t.push_back(translation("La traduction de la liste, la requête de statut en vue", true));
        t.push_back({.job = "La comparaison des cycles",
                     .prepare = [](Bench& b) { b.window->openComparisonWindow(); },
                     .start = [](Bench& b) { b.window->openComparisonWindow()->chooseCycle(1, QStringLiteral("2613")); },
                     .second = [](Bench& b) { b.window->openComparisonWindow()->chooseCycle(1, QStringLiteral("2612")); },
                     .host = "Form2", .stops = {"ChSTOP", "Check1", "Command2"},
                     .shown = [](Bench& b) {
                         std::string out;
                         for (int k = 0; k < 16; ++k) {
                             const QByteArray name = QStringLiteral("List3(%1)").arg(k).toLatin1();
                             out += listText(b.in<QListWidget>("Form2", name.constData()));
                         }
                         return out;
                     }});
        t.push_back({.job = "La comparaison des statuts",
                     .prepare =
                         [](Bench& b) {
                             b.window->openComparisonWindow()->chooseCycle(1, QStringLiteral("2613"));
                             b.window->openComparisonWindow()->Command9_Click();
                         },
                     .start = [](Bench& b) { b.click(b.in<QPushButton>("Form2", "Command10")); },
                     .second = [](Bench& b) { b.click(b.in<QPushButton>("Form2", "Command10")); },
                     .host = "Form2", .stops = {"ChSTOP", "Check1", "Command2"},
                     .shown = [](Bench& b) { return listText(b.in<QListWidget>("Form2", "List5(0)")); }});
        t.push_back({.job = "La comparaison des LDA",
                     .prepare =
                         [](Bench& b) {
                             // Two runway exports, of each cycle, to compare.
                             b.window->runwayExports()->run(RunwayExportKind::RunwayLda);
                             b.window->Btn_Click(7);
                             b.window->runwayExports()->run(RunwayExportKind::RunwayLda);
                             b.window->Btn_Click(7);
                             b.window->Btn_Click(64);
                             for (const auto& [list, file] : {std::pair{"File2(0)", "PISTES2612.csv"},
                                                              std::pair{"File2(1)", "PISTES2613.csv"}}) {
                                 auto* files = b.in<QListWidget>("Form2", list);
                                 ASSERT_NE(files, nullptr);
                                 const auto found = files->findItems(QString::fromLatin1(file), Qt::MatchExactly);
                                 ASSERT_EQ(found.size(), 1) << file;
                                 files->setCurrentItem(found.front());
                             }
                         },
                     .start = [](Bench& b) { b.click(b.in<QPushButton>("Form2", "Command7")); },
                     .second = [](Bench& b) { b.click(b.in<QPushButton>("Form2", "Command7")); },
                     .host = "Form2", .stops = {"ChSTOP", "Check1", "Command2"},
                     .shown = [](Bench& b) { return plainText(b.in<QPlainTextEdit>("Form2", "Text1")); }});
        t.push_back({.job = "Une mise à jour", .prepare = publishUpdate,
                     .start =
                         [](Bench& b) {
                             b.click(b.controls->Btn(27)); // "Mise A Jour"
                             // The transfers end by their own time limits at worst.
                             QTRY_VERIFY_WITH_TIMEOUT(!b.running("Une mise à jour"), 180000);
                         },
                     .second = [](Bench& b) { b.click(b.controls->Btn(28)); }, // "Test"
                     .shown = [](Bench& b) { return b.controls->Label39()->text().toStdString(); },
                     .background = true});
        return t;
    }();
    return rows;
}

const JobCase* caseOf(const std::string& name) {
    for (const JobCase& row : table()) {
        if (row.name() == name) {
            return &row;
        }
    }
    return nullptr;
}

// What a run leaves: the files it wrote or changed (an archive by its name alone: its entries
// carry the time of writing), what it shows, and what it said, the data folder's path taken out.
struct Outcome {
    std::map<std::string, std::string> files;
    std::string shown;
    std::string kept;
    QStringList said;
};

// Runs `row` on `b`; `during` acts once, at the first turn of the window's events that sees the
// job running. Returns what the run left, and whether `during` ran.
struct JobRun {
    Outcome outcome;
    bool acted = false;
    qsizetype saidBefore = 0; // messages said before `during` acted
    QStringList openedBefore;
    bool pageShownAfter = false; // the web panel was shown after `during` acted
};

JobRun runJob(Bench& b, const JobCase& row, const std::function<void(Bench&)>& during = {}) {
    JobRun run;
    if (row.prepare) {
        row.prepare(b);
    }
    b.desktop.opened.clear();
    b.dialogs.messages.clear();
    const std::map<std::string, std::string> before = b.files();
    // Looks at every turn of the events until the job runs, then acts once.
    std::shared_ptr<std::function<void()>> watch = std::make_shared<std::function<void()>>();
    int turns = 0;
    *watch = [&b, &row, &run, during, watch, &turns] {
        if (run.acted || !during || ++turns > 100000) {
            return;
        }
        if (!b.running(row.job) || (row.underWay && !row.underWay(b))) {
            QTimer::singleShot(0, b.window.get(), *watch);
            return;
        }
        run.acted = true;
        run.saidBefore = b.dialogs.messages.size();
        run.openedBefore = b.desktop.opened;
        b.controls->frame(QStringLiteral("Frame17"))->hide(); // the web panel
        during(b);
    };
    if (during) {
        QTimer::singleShot(0, b.window.get(), *watch);
    }
    row.start(b);
    *watch = nullptr; // the watch ends with the run
    run.pageShownAfter = run.acted && !b.controls->frame(QStringLiteral("Frame17"))->isHidden();
    const QString folder = QString::fromStdString(b.tmp.path().string());
    for (const auto& [name, bytes] : b.files()) {
        const auto old = before.find(name);
        if (old != before.end() && old->second == bytes) {
            continue;
        }
        const bool archive = QString::fromStdString(name).endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive);
        // A map file names its icons by their path in the data folder.
        std::string text = archive ? std::string() : bytes;
        const std::string path = b.tmp.path().string();
        for (std::size_t at = text.find(path); at != std::string::npos; at = text.find(path, at)) {
            text.replace(at, path.size(), "<data>");
        }
        run.outcome.files[name] = text;
    }
    if (row.shown) {
        run.outcome.shown = row.shown(b);
    }
    if (row.kept) {
        run.outcome.kept = row.kept(b);
    }
    for (QString message : b.dialogs.messages) {
        run.outcome.said << message.replace(folder, QStringLiteral("<data>"));
    }
    return run;
}

// The names of the files of an outcome.
std::set<std::string> names(const Outcome& outcome) {
    std::set<std::string> out;
    for (const auto& [name, bytes] : outcome.files) {
        out.insert(name);
    }
    return out;
}

// Where two texts first differ, with a little of each from there; empty when they are equal.
std::string firstDifference(const std::string& a, const std::string& b) {
    if (a == b) {
        return {};
    }
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) {
        ++at;
    }
    const std::size_t from = at > 40 ? at - 40 : 0;
    return "at byte " + std::to_string(at) + ": \"" + a.substr(from, 120) + "\" against \"" + b.substr(from, 120) + "\"";
}

// Every file of `expected` is in `actual` with the same bytes.
void expectSameFiles(const Outcome& actual, const Outcome& expected) {
    EXPECT_EQ(names(actual), names(expected));
    for (const auto& [name, bytes] : expected.files) {
        const auto found = actual.files.find(name);
        if (found != actual.files.end()) {
            EXPECT_EQ(firstDifference(found->second, bytes), "") << name;
        }
    }
    EXPECT_EQ(firstDifference(actual.shown, expected.shown), "") << "what the window shows";
    EXPECT_EQ(actual.said.join('\n').toStdString(), expected.said.join('\n').toStdString());
}

// The undisturbed run of each job, made once.
const Outcome& undisturbed(const JobCase& row) {
    static std::map<std::string, Outcome> runs;
    auto found = runs.find(row.name());
    if (found == runs.end()) {
        Bench b;
        EXPECT_TRUE(b.loaded);
        found = runs.emplace(row.name(), runJob(b, row).outcome).first;
    }
    return found->second;
}

// A job of the table by its name, printed in ASCII letters and digits (the test's name).
struct JobName {
    std::string text;
};

using test::asciiName;

void PrintTo(const JobName& job, std::ostream* out) { *out << asciiName(job.text); }

class LongJobsTable : public ::testing::TestWithParam<JobName> {
  protected:
    const JobCase& row() const { return *caseOf(GetParam().text); }
};

std::string testName(const ::testing::TestParamInfo<JobName>& info) { return asciiName(info.param.text); }

std::vector<JobName> jobNames() {
    std::vector<JobName> out;
    for (const JobCase& row : table()) {
        out.push_back({row.name()});
    }
    return out;
}

TEST(LongJobsList, EveryJobOfTheProgramIsInTheTable) {
    std::set<std::string> declared;
    std::set<std::string> inTheTable;
    for (const JobCase& row : table()) {
        inTheTable.insert(row.job);
    }
    for (const LongJob* job : longJobs()) {
        declared.emplace(job->name());
        EXPECT_TRUE(inTheTable.contains(std::string(job->name())))
            << "the long job \"" << job->name() << "\" has no row in the table of this test";
    }
    for (const JobCase& row : table()) {
        EXPECT_TRUE(declared.contains(row.job)) << "the table names \"" << row.job << "\", which no job declares";
    }
}

// Every source file of the program, by its path under src/, with its text.
std::map<std::string, std::string> sourceFiles() {
    const fs::path src = fs::path(ORBELINS_SAMPLE_DIR).parent_path().parent_path() / "src";
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path& path = entry.path();
        if (path.extension() == ".cpp" || path.extension() == ".h") {
            files[fs::relative(path, src).generic_string()] = readFileBytes(path).value_or("");
        }
    }
    return files;
}

bool containsAny(const std::string& text, std::initializer_list<const char*> calls) {
    return std::any_of(calls.begin(), calls.end(), [&text](const char* call) { return text.find(call) != std::string::npos; });
}

// Only the job mechanism lets the window's events run: a job yields through its hold, which also
// waits out its pause and reads its stop; a step that only repaints repaints synchronously. No
// other code re-enters the event loop, so no window is closed or deleted under code that does
// not expect it.
TEST(LongJobsList, OnlyTheJobMechanismLetsTheWindowsEventsRun) {
    const std::map<std::string, const char*> outside = {
        {"common/ui/JobSlot.cpp", "the job mechanism itself"},
        {"platform/Secrets.cpp",
         "the keyring's answer, which reaches only the window's thread (its main event sources): "
         "awaited with user input held back"},
    };
    std::set<std::string> seen;
    for (const auto& [name, text] : sourceFiles()) {
        if (!containsAny(text, {"processEvents(", "QEventLoop", "qWait("})) {
            continue;
        }
        seen.insert(name);
        EXPECT_TRUE(outside.contains(name)) << name << " lets the window's events run outside the job mechanism";
    }
    for (const auto& [name, why] : outside) {
        EXPECT_TRUE(seen.contains(name)) << name << " no longer lets events run (" << why << "): take it off the list";
    }
}

// Every file that runs a job (lets events run through a hold, reports through its progress, or
// hands work to other threads) declares the long jobs it runs, and so is in the table, or holds
// a panel's slot for them. A job written later without declaring itself is named.
TEST(LongJobsList, EveryFileThatRunsAJobDeclaresIt) {
    // The mechanism: the walk every job runs on, the hold, the progress and the work on threads.
    const std::set<std::string> mechanism = {"common/JobRunner.cpp", "common/JobRunner.h", "common/ui/JobSlot.cpp",
                                             "common/ui/JobSlot.h", "common/ui/JobProgress.h",
                                             "platform/BackgroundWork.cpp", "platform/BackgroundWork.h"};
    std::set<std::string> jobFiles;
    for (const auto& [name, text] : sourceFiles()) {
        if (mechanism.contains(name) || name.size() < 4 || name.substr(name.size() - 4) != ".cpp" ||
            !containsAny(text, {"letEventsRun", "JobProgress", "runInParallel(", "std::thread"})) {
            continue;
        }
        jobFiles.insert(name);
        const bool declaresAJob = text.find("const LongJob k") != std::string::npos;
        const bool holdsASlot = text.find("new JobSlot(") != std::string::npos;
        EXPECT_TRUE(declaresAJob || holdsASlot)
            << name << " runs a job but declares none (common/LongJob.h)";
    }
    // The scan finds the jobs: a scan of the list tools, a walk on threads, a job of another window.
    for (const char* job : {"batchscans/ui/BatchToolsPanel.cpp", "reports/ui/BriefingWalks.cpp",
                            "fmscontent/ui/FmsContentTools.cpp"}) {
        EXPECT_TRUE(jobFiles.contains(job)) << job;
    }
}

TEST_P(LongJobsTable, TheUndisturbedRunWritesOrShowsSomething) {
    if (row().findsNothing) {
        GTEST_SKIP() << row().findsNothing;
    }
    const Outcome& alone = undisturbed(row());
    EXPECT_FALSE(alone.files.empty() && alone.shown.empty()) << row().job << ": " << alone.said.join('\n').toStdString();
}

TEST_P(LongJobsTable, ACycleSwitchDuringTheRunChangesNothingOfIt) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    std::string switchedFrom;
    std::string switchedTo;
    const JobRun run = runJob(b, row(), [&switchedFrom, &switchedTo](Bench& bench) {
        switchedFrom = bench.window->state().currentCycle;
        bench.window->Btn_Click(7); // "Voir <other cycle>"
        switchedTo = bench.window->state().currentCycle;
    });
    ASSERT_TRUE(run.acted) << "the job was never seen running";
    EXPECT_NE(switchedTo, switchedFrom);
    expectSameFiles(run.outcome, undisturbed(row()));
}

TEST_P(LongJobsTable, ASecondStartOnItsPanelIsRefusedAndTheFirstFinishesWhole) {
    if (!row().second) {
        GTEST_SKIP() << "a second click on this job's control is its stop";
    }
    Bench b;
    ASSERT_TRUE(b.loaded);
    const JobRun run = runJob(b, row(), [this](Bench& bench) { row().second(bench); });
    ASSERT_TRUE(run.acted) << "the job was never seen running";
    const QString busy = QStringLiteral("Orbelins: ") + QString::fromStdString(std::string(row().job)) +
                         QStringLiteral(" est déjà en cours.");
    EXPECT_TRUE(run.outcome.said.contains(busy)) << run.outcome.said.join("\n").toStdString();
    Outcome first = run.outcome;
    first.said.removeAll(busy);
    expectSameFiles(first, undisturbed(row()));
}

// The window of that object name opened again as the main window's menu opens it.
QWidget* reopen(Bench& b, std::string_view host) {
    if (host == "PCNForm") {
        return b.window->openPavementWindow();
    }
    if (host == "ForFMS") {
        return b.window->openFmsContentWindow();
    }
    if (host == "Alternate") {
        return b.window->openProgrammeWindow();
    }
    if (host == "NomTerrain") {
        return b.window->openListTool();
    }
    if (host == "Form2") {
        return b.window->openComparisonWindow();
    }
    ADD_FAILURE() << "no opener for " << host;
    return nullptr;
}

// The window is opened again while its close waits for the job: a new window shows, which stays
// when the old one goes after its job.
TEST_P(LongJobsTable, ClosingItsWindowStopsItAndTheWindowGoesAfterIt) {
    if (*row().host == '\0') {
        GTEST_SKIP() << "its window is the main window: \"Quitter\" closes it";
    }
    Bench b;
    ASSERT_TRUE(b.loaded);
    QPointer<QWidget> host;
    QPointer<QWidget> reopened;
    bool hiddenAtOnce = false;
    const JobRun run = runJob(b, row(), [this, &host, &reopened, &hiddenAtOnce](Bench& bench) {
        host = bench.window->findChild<QWidget*>(QString::fromLatin1(row().host));
        ASSERT_FALSE(host.isNull());
        host->close();
        hiddenAtOnce = host && host->isHidden();
        reopened = reopen(bench, row().host);
    });
    ASSERT_TRUE(run.acted) << "the job was never seen running";
    EXPECT_TRUE(hiddenAtOnce);
    EXPECT_NE(reopened.data(), host.data());
    EXPECT_EQ(b.desktop.opened, run.openedBefore);
    EXPECT_FALSE(run.pageShownAfter);
    EXPECT_EQ(b.dialogs.messages.size(), run.saidBefore) << b.dialogs.messages.join("\n").toStdString();
    EXPECT_FALSE(b.running(row().job));
    for (int turn = 0; turn < 5 && host; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(host.isNull()) << "the window stayed after its job returned";
    ASSERT_FALSE(reopened.isNull()) << "the window opened again went with the old one";
    EXPECT_TRUE(reopened->isVisible());
    EXPECT_TRUE(b.window->isVisible()); // the program goes on
}

// What a user may click in a window: every visible, enabled button, box and label, and every item
// of its visible lists, by object name (an item by "<list>[row]"). The controls of the window's
// panels come before the window's own controls, which may hide a panel.
struct Click {
    QPointer<QWidget> widget;
    int row = -1;
    std::string name;
    int depth = 0; // parents up to the window
};

std::vector<Click> clickableControls(QWidget* window, const std::set<std::string>& leftOut) {
    std::vector<Click> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const std::string name = w->objectName().toStdString();
        if (name.empty() || leftOut.contains(name) || !w->isVisible() || !w->isEnabled()) {
            continue;
        }
        int depth = 0;
        for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
            ++depth;
        }
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)) {
            out.push_back({w, -1, name, depth});
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int row = 0; row < list->count(); ++row) {
                out.push_back({w, row, name + "[" + std::to_string(row) + "]", depth});
            }
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Click& a, const Click& b) { return a.depth > b.depth; });
    return out;
}

void clickControl(const Click& click) {
    if (!click.widget || !click.widget->isVisible() || !click.widget->isEnabled()) {
        return; // gone or hidden by an earlier click
    }
    if (auto* list = qobject_cast<QListWidget*>(click.widget.data())) {
        if (click.row < list->count()) {
            QListWidgetItem* item = list->item(click.row);
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(click.widget.data())) {
        button->click();
    } else {
        QTest::mouseClick(click.widget.data(), Qt::LeftButton);
    }
}

// Every file the undisturbed run wrote is there with the same bytes (files other commands wrote
// meanwhile aside).
void expectItsFilesWhole(const Outcome& actual, const Outcome& expected) {
    for (const auto& [name, bytes] : expected.files) {
        const auto found = actual.files.find(name);
        ASSERT_NE(found, actual.files.end()) << name << " was not written";
        EXPECT_EQ(firstDifference(found->second, bytes), "") << name;
    }
}

// At the first turn of the events of a job with a window, every control of that window is
// clicked in turn, then the main window's loaders (the other cycle, the lists rebuilt): each
// click is refused with "<job> est déjà en cours." or leaves the job's inputs alone, and the job's
// files, and what its window shows of its inputs, are those of an undisturbed run. Its stop and
// close controls are left out: they stop it. A window locked but one panel offers that panel only.
TEST_P(LongJobsTable, EveryControlOfItsWindowClickedDuringTheRunChangesNothingOfIt) {
    if (*row().host == '\0') {
        GTEST_SKIP() << "its window is the main window";
    }
    Bench b;
    ASSERT_TRUE(b.loaded);
    std::vector<std::string> clicked;
    std::vector<std::string> besideThePanel; // clickable outside the panel that alone answers
    const JobRun run = runJob(b, row(), [this, &clicked, &besideThePanel](Bench& bench) {
        QWidget* host = bench.window->findChild<QWidget*>(QString::fromLatin1(row().host));
        ASSERT_NE(host, nullptr);
        bench.dialogs.answer = true; // every question answered yes: the boldest user
        const QWidget* panel =
            row().onlyPanel ? host->findChild<QWidget*>(QString::fromLatin1(row().onlyPanel)) : nullptr;
        ASSERT_TRUE(!row().onlyPanel || panel) << row().onlyPanel;
        for (const Click& click : clickableControls(host, row().stops)) {
            clicked.push_back(click.name);
            if (panel && click.widget && !panel->isAncestorOf(click.widget)) {
                besideThePanel.push_back(click.name);
            }
            clickControl(click);
        }
        bench.window->Btn_Click(7); // "Voir <other cycle>"
        bench.window->rebuildLists();
    });
    ASSERT_TRUE(run.acted) << "the job was never seen running";
    // A window locked but one panel offers that panel's controls alone (its window's others wait).
    EXPECT_GT(clicked.size(), row().onlyPanel ? 2u : 3u);
    EXPECT_TRUE(besideThePanel.empty())
        << "clickable beside " << row().onlyPanel << ": "
        << std::accumulate(besideThePanel.begin(), besideThePanel.end(), std::string(),
                           [](std::string a, const std::string& b) { return a + " " + b; });
    SCOPED_TRACE("clicked: " + std::accumulate(clicked.begin(), clicked.end(), std::string(),
                                               [](std::string a, const std::string& b) { return a + " " + b; }));
    expectItsFilesWhole(run.outcome, undisturbed(row()));
    EXPECT_EQ(firstDifference(run.outcome.kept, undisturbed(row()).kept), "")
        << "what its window shows of its inputs";
}

// The job's window closed at the first turn of its events, opened again from the menu and the
// job started again there: the new start is refused with "<job> est déjà en cours." while the
// first one has not returned, and the program goes on.
TEST_P(LongJobsTable, ItsWindowClosedReopenedAndStartedAgainIsRefusedUntilItReturned) {
    if (*row().host == '\0') {
        GTEST_SKIP() << "its window is the main window";
    }
    Bench b;
    ASSERT_TRUE(b.loaded);
    qsizetype saidBefore = 0;
    QStringList saidAfter;
    const JobRun run = runJob(b, row(), [this, &saidBefore, &saidAfter](Bench& bench) {
        QWidget* host = bench.window->findChild<QWidget*>(QString::fromLatin1(row().host));
        ASSERT_NE(host, nullptr);
        host->close();
        ASSERT_NE(reopen(bench, row().host), host);
        saidBefore = bench.dialogs.messages.size();
        if (row().prepare) {
            row().prepare(bench);
        }
        row().start(bench);
        saidAfter = bench.dialogs.messages.mid(saidBefore);
    });
    ASSERT_TRUE(run.acted) << "the job was never seen running";
    const QString busy = QStringLiteral("Orbelins: ") + QString::fromStdString(std::string(row().job)) +
                         QStringLiteral(" est déjà en cours.");
    EXPECT_TRUE(saidAfter.contains(busy)) << saidAfter.join("\n").toStdString();
    EXPECT_FALSE(b.running(row().job));
    EXPECT_TRUE(b.window->isVisible());
}

// The aerodrome list replaced while the binder report runs (the list tool hands over another
// list): the report looks its binders' codes up in the list as it started.
TEST(LongJobs, TheBinderReportKeepsTheAerodromeListItStartedWith) {
    const JobCase& row = *caseOf("Le rapport des classeurs");
    Bench b;
    ASSERT_TRUE(b.loaded);
    const JobRun run = runJob(b, row, [](Bench& bench) {
        bench.controls->List1()->clear();
        bench.controls->List1()->addItem(QStringLiteral("LFPG"));
    });
    ASSERT_TRUE(run.acted) << "the job was never seen running";
    expectSameFiles(run.outcome, undisturbed(row));
}

// The FMS content window closed during "Tous les avions" with lists not saved, the question
// answered no: nothing is stopped or hidden, and the run finishes whole.
TEST(LongJobs, ARefusedCloseOfTheFmsContentWindowLeavesItsRunWhole) {
    JobCase row = *caseOf("« Tous les avions »");
    row.prepare = [](Bench& b) {
        openFmsContent(b);
        auto* form = b.window->findChild<FmsContentWindow*>(QStringLiteral("ForFMS"));
        ASSERT_NE(form, nullptr);
        b.dialogs.answer = true; // "Ajouter LFPO ?"
        auto* code = form->findChild<QLineEdit*>(QStringLiteral("Text1"));
        code->clear();
        QTest::keyClicks(code, QStringLiteral("LFPO"));
        b.click(form->findChild<QPushButton*>(QStringLiteral("LAB(1)")));
        ASSERT_TRUE(form->listsModified());
    };
    Bench b;
    ASSERT_TRUE(b.loaded);
    bool shownAfterClose = false;
    const JobRun run = runJob(b, row, [&shownAfterClose](Bench& bench) {
        auto* form = bench.window->findChild<FmsContentWindow*>(QStringLiteral("ForFMS"));
        ASSERT_NE(form, nullptr);
        bench.dialogs.answer = false; // the unsaved lists: "continuer ?" No
        form->close();
        shownAfterClose = form->isVisible();
    });
    ASSERT_TRUE(run.acted) << "the job was never seen running";
    EXPECT_EQ(b.dialogs.questions.back(),
              QString::fromUtf8("Contenu FMS: Vous n'avez pas enregistré les modifications, continuer ?"));
    EXPECT_TRUE(shownAfterClose);
    Bench alone;
    ASSERT_TRUE(alone.loaded);
    expectSameFiles(run.outcome, runJob(alone, row).outcome);
}

// A control's name with its window's, "<window>/<name>".
std::string pathOf(const QWidget* w) {
    return (w->window()->objectName() + QLatin1Char('/') + w->objectName()).toStdString();
}

// The controls that can hold the focus which the job disables while it runs and gives back after
// it, by their path, as an undisturbed run shows them (made once per job).
const std::vector<std::string>& controlsItLocks(const JobCase& row) {
    static std::map<std::string, std::vector<std::string>> found;
    auto known = found.find(row.name());
    if (known != found.end()) {
        return known->second;
    }
    Bench b;
    EXPECT_TRUE(b.loaded);
    std::vector<QPointer<QWidget>> disabled;
    const JobRun run = runJob(b, row, [&disabled](Bench& bench) {
        for (QWidget* w : bench.window->findChildren<QWidget*>()) {
            if (!w->isEnabled() && w->focusPolicy() != Qt::NoFocus && !w->objectName().isEmpty() &&
                !w->objectName().startsWith(QLatin1String("qt_"))) {
                disabled.emplace_back(w);
            }
        }
    });
    EXPECT_TRUE(run.acted) << "the job was never seen running";
    std::set<std::string> paths;
    for (const QPointer<QWidget>& w : disabled) {
        if (w && w->isEnabled() && w->isVisible()) {
            paths.insert(pathOf(w));
        }
    }
    return found.emplace(row.name(), std::vector<std::string>(paths.begin(), paths.end())).first->second;
}

// The focus on a control the job disables while it runs (the first of them, by path, that is in
// sight when the job starts), the job started as the user starts it: once it has returned, the
// focus is where it was as the job began, on that control unless the start moved it (a click on a
// label gives it to the panel around the label; a start-up run by the job gives it to the search
// box), not on the control that followed it in the focus chain when it was disabled.
TEST_P(LongJobsTable, TheFocusIsWhereItWasAfterIt) {
    const std::vector<std::string>& locked = controlsItLocks(row());
    if (locked.empty()) {
        GTEST_SKIP() << "the job disables no control that can hold the focus";
    }
    Bench b;
    ASSERT_TRUE(b.loaded);
    if (row().prepare) {
        row().prepare(b);
    }
    QWidget* focus = nullptr;
    for (QWidget* w : b.window->findChildren<QWidget*>()) {
        if (w->isVisible() && w->isEnabled() &&
            std::find(locked.begin(), locked.end(), pathOf(w)) != locked.end() &&
            (!focus || pathOf(w) < pathOf(focus))) {
            focus = w;
        }
    }
    ASSERT_NE(focus, nullptr) << "none of the controls it locks is in sight at its start: " << locked.front();
    SCOPED_TRACE("the focus on " + pathOf(focus));
    test::activate(focus);
    focus->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), focus);
    // Where the focus is as the job begins: where its start left it, or where the job found it
    // when it set it aside for its run.
    QPointer<QWidget> began = focus;
    bool underWay = false; // the job has been seen running: what follows is its own
    bool setAside = false;
    const QMetaObject::Connection watch =
        QObject::connect(qApp, &QApplication::focusChanged, b.window.get(), [&](QWidget* from, QWidget* to) {
            underWay = underWay || b.running(row().job);
            if (!underWay && to) {
                began = to;
            } else if (underWay && !to && !setAside) {
                setAside = true;
                began = from;
            }
        });
    QTimer poll; // at every turn of the events the job lets run
    QObject::connect(&poll, &QTimer::timeout, [&] { underWay = underWay || b.running(row().job); });
    poll.start(0);
    row().start(b);
    poll.stop();
    QObject::disconnect(watch);
    ASSERT_FALSE(b.running(row().job));
    ASSERT_FALSE(began.isNull());
    const QWidget* after = QApplication::focusWidget();
    EXPECT_EQ(after, began.data()) << "the focus is on " << (after ? pathOf(after) : std::string("nothing"))
                                   << ", not on " << pathOf(began);
}

TEST_P(LongJobsTable, QuitterStopsItAlsoOutOfAPauseAndTheProgramEnds) {
    Bench b;
    ASSERT_TRUE(b.loaded);
    bool stillShownAtClose = false;
    const JobRun run = runJob(b, row(), [this, &stillShownAtClose](Bench& bench) {
        if (row().pause) { // a paused job ends with the program too
            bench.click(bench.controls->control<QPushButton>(QString::fromLatin1(row().pause)));
        }
        bench.window->close();
        stillShownAtClose = bench.window->isVisible();
    });
    ASSERT_TRUE(run.acted) << "the job was never seen running";
    EXPECT_EQ(stillShownAtClose, !row().background); // the exit waits for a job on the window's thread
    EXPECT_FALSE(b.running(row().job));
    for (int turn = 0; turn < 5 && b.window->isVisible(); ++turn) {
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(b.window->isVisible()) << "the program did not end after the job";
    EXPECT_EQ(b.desktop.opened, run.openedBefore);
    EXPECT_FALSE(run.pageShownAfter);
    EXPECT_EQ(b.dialogs.messages.size(), run.saidBefore) << b.dialogs.messages.join("\n").toStdString();
}

// "Pause" clicked while no job runs on its panel (the list tools', opened by their entry; the button
// then reads "Reprendre"): the job started next is not born paused, and runs to its end without a click on
// "Reprendre", as an undisturbed run does.
TEST_P(LongJobsTable, APauseClickedWhileNoJobRanDoesNotHoldItsStart) {
    if (!row().pause) {
        GTEST_SKIP() << "its panel has no pause";
    }
    Bench b;
    ASSERT_TRUE(b.loaded);
    QTest::mouseClick(b.controls->control(QStringLiteral("Label26")), Qt::LeftButton); // "Outils listes..."
    auto* pause = b.controls->control<QPushButton>(QString::fromLatin1(row().pause));
    ASSERT_NE(pause, nullptr);
    if (!pause->isVisible()) {
        GTEST_SKIP() << "its pause button shows only while its job runs (Frame9)";
    }
    QTest::mouseClick(pause, Qt::LeftButton);
    ASSERT_EQ(pause->text(), "Reprendre");
    bool bornPaused = false;
    const JobRun run = runJob(b, row(), [pause, &bornPaused](Bench& bench) {
        bornPaused = pause->text() == "Reprendre";
        if (bornPaused) {
            bench.click(pause); // lets it go on, so that the test ends
        }
    });
    ASSERT_TRUE(run.acted) << "the job was never seen running";
    EXPECT_FALSE(bornPaused) << "the job waited for \"Reprendre\" from its start";
    EXPECT_EQ(pause->text(), "Pause");
    expectSameFiles(run.outcome, undisturbed(row()));
}

INSTANTIATE_TEST_SUITE_P(Table, LongJobsTable, ::testing::ValuesIn(jobNames()), testName);

} // namespace
} // namespace orb
