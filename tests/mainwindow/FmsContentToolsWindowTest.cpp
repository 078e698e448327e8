// The tools of the FMS content window as a user reaches them: the fleet status of a listed
// aerodrome, the status tables and type lists of the type labels, "Tous les avions", the decoder's
// filter files, the "Manex" lists; and the "Nav Database" data sets of the export window.
#include "aerodromes/ui/ListToolWindow.h"
#include "common/ui/JobSlot.h"
#include "mainwindow/FmsWindowFixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <set>

namespace orb {
namespace {

using namespace orb::test;

class FmsTools : public FmsWindow {
  protected:
    void SetUp() override {
        tmp.write("StatusPPV2612.txt", "LFPG|ST320-1|ST318-2|ST319-3|ST321-0|ST772-2|ST77F-0\r\n"
                                       "LFPO|ST320-R\r\n");
        FmsWindow::SetUp();
        form->setFileOpener([this](const QString& path) { opened << path; });
    }
    QLabel* type(const QString& caption) const {
        for (int j = 0; auto* label = form->findChild<QLabel*>(QStringLiteral("TypAv(%1)").arg(j)); ++j) {
            if (label->text() == caption) {
                return label;
            }
        }
        ADD_FAILURE() << caption.toStdString();
        return nullptr;
    }
    QStringList opened;
};

TEST_F(FmsTools, ListedAerodromeShowsItsFleetGroup) {
    load("ZQ2612.ini");
    QTest::mouseClick(lis(0)->viewport(), Qt::LeftButton, {}, lis(0)->visualItemRect(lis(0)->item(0)).center());
    EXPECT_EQ(w<QLineEdit>("Text1")->text(), "LFPG");
    const char* captions[] = {"318", "319", "320", "321"};
    const QColor colours[] = {QColor(255, 255, 0), QColor(0, 192, 192), QColor(255, 0, 255), QColor(255, 0, 0)};
    for (int i = 0; i < 4; ++i) {
        auto* label = w<QLabel>(QStringLiteral("Label5(%1)").arg(i));
        EXPECT_EQ(label->text(), captions[i]);
        EXPECT_EQ(back(label), colours[i]) << i;
    }
    // An aerodrome without status line clears the labels.
    QTest::mouseClick(lis(3)->viewport(), Qt::LeftButton, {}, lis(3)->visualItemRect(lis(3)->item(0)).center());
    EXPECT_EQ(w<QLabel>("Label5(0)")->text(), ""); // KJFK has no status line
    EXPECT_EQ(back(w<QLabel>("Label5(0)")), QColor(255, 255, 255));
}

TEST_F(FmsTools, TypeLabelWritesTablesAndTypeLists) {
    load("ZQ2612.ini");
    // "CSV" ticks "Tableau": the level table of the 320 categories.
    QTest::mouseClick(w<QCheckBox>("Check5"), Qt::LeftButton);
    EXPECT_TRUE(w<QCheckBox>("Check4")->isChecked());
    QTest::mouseClick(type("320"), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.back(), QString::fromStdString((tmp.path() / "ZQ2612.csv").string()));
    EXPECT_EQ(readBytes(tmp.path() / "ZQ2612.csv"), "320-All;Statut;320-RWY;Statut;\r\n"
                                                    "LFPG-->A319;3;LFBO;?;\r\n"
                                                    "LFPO-RCF;3 RCF;;;\r\n"
                                                    ";;;;\r\n"
                                                    "\r\n");
    // HTML: the whole page.
    QTest::mouseClick(w<QCheckBox>("Check5"), Qt::LeftButton);
    QTest::mouseClick(type("320"), Qt::LeftButton);
    const std::string html = readBytes(tmp.path() / "ZQ2612.htm");
    EXPECT_NE(html.find("<html>"), std::string::npos);
    EXPECT_NE(html.find(">320<br>All</td>"), std::string::npos);
    // Without "Tableau": the type list, after the repeats report.
    QTest::mouseClick(w<QCheckBox>("Check4"), Qt::LeftButton);
    QTest::mouseClick(type("772"), Qt::LeftButton);
    EXPECT_EQ(readBytes(tmp.path() / "777.csv"), "\r\n**** ZQ1-Destination ****\r\nKJFK\r\n"
                                                 "\r\n**** ZQ1-First Deg ****\r\n");
    EXPECT_EQ(back(lab(3)), QColor(0, 255, 0));
    EXPECT_EQ(opened.back(), QString::fromStdString((tmp.path() / "777.csv").string()));
}

TEST_F(FmsTools, AllTypesBuildOneTable) {
    load("ZQ2612.ini");
    QTest::mouseClick(w<QCheckBox>("Check4"), Qt::LeftButton);
    QTest::mouseClick(w<QPushButton>("Command5"), Qt::LeftButton);
    EXPECT_EQ(w<QLabel>("Label1")->text(), "3 / 3");
    ASSERT_EQ(opened.size(), 1);
    const std::string html = readBytes(tmp.path() / "ZQ2612.htm");
    for (const char* heading : {">320<br>All<", ">772<br>Des<", ">350<br>Desti<"}) {
        EXPECT_NE(html.find(heading), std::string::npos) << heading;
    }
    EXPECT_EQ(form->statusTables().size(), 5u); // the 320, 772 and 350 categories
}

// "Tous les avions" without "Tableau": the 772 list and the whole-777 list share 777.csv, one
// after the other; every category has a caption.
TEST_F(FmsTools, AllTypesShareTheFileOf777) {
    tmp.write("ZQ2612.ini", "[320-All]\r\nLFPG = 1\r\n[772-Des]\r\nKJFK = 1\r\n[773-Des]\r\nLFPO = 1\r\n"
                            "[777-Des]\r\nKJFK = 1\r\n[777-Eme]\r\nLFBO = 1\r\n");
    load("ZQ2612.ini");
    ASSERT_FALSE(w<QCheckBox>("Check4")->isChecked());
    QTest::mouseClick(w<QPushButton>("Command5"), Qt::LeftButton);
    EXPECT_EQ(readBytes(tmp.path() / "777.csv"), "\r\n**** ZQ1-Destination ****\r\nKJFK\r\n"
                                                 "\r\n**** 777-Des ****\r\nKJFK\r\n"
                                                 "\r\n**** 777-Eme ****\r\nLFBO\r\n");
    EXPECT_EQ(readBytes(tmp.path() / "320.csv"), "\r\n**** ZQR3-All ****\r\nLFPG\r\n");
    EXPECT_EQ(opened.count(QString::fromStdString((tmp.path() / "777.csv").string())), 1);
}

// During "Tous les avions" the window refuses, with the run's name, what would change what the run
// reads, and shows again what it uses: a file clicked in File1 or File2 leaves the file loaded (or
// none) selected, and a category label that would add or remove a code changes nothing. A label
// click that only looks (the code the lookup found under it selected in its list) is allowed.
// Without a run, a "Non" to the unsaved-changes question leaves File1 on the file loaded too. A
// key in a file list is refused and put back as a click is.
TEST_F(FmsTools, ARefusedClickLeavesTheWindowOnWhatItUses) {
    load("ZQ2612.ini");
    const QString busy = QString::fromUtf8("Orbelins: « Tous les avions » est déjà en cours.");
    const auto clickFile = [this](const char* list, const char* name) {
        auto* files = w<QListWidget>(QString::fromLatin1(list));
        const auto found = files->findItems(QString::fromLatin1(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualItemRect(found.front()).center());
    };
    const auto selected = [this](const char* list) {
        QStringList names;
        for (const QListWidgetItem* item : w<QListWidget>(QString::fromLatin1(list))->selectedItems()) {
            names << item->text();
        }
        return names;
    };
    const QStringList first = entries(lis(0));
    ASSERT_EQ(first, (QStringList{"LFPG", "LFPO"}));
    struct Case {
        const char* what;
        std::function<void()> during;
        bool refused;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"a file of File1", [&] { clickFile("File1", "ZQ2611.ini"); }, true,
         [&] { EXPECT_EQ(selected("File1"), QStringList{"ZQ2612.ini"}); }},
        {"a file of File2", [&] { clickFile("File2", "ZQ2611.ini"); }, true,
         [&] { EXPECT_TRUE(selected("File2").isEmpty()) << selected("File2").join(' ').toStdString(); }},
        // The same by keys: the highlight goes back to the file in use.
        {"a key in File1", [&] { QTest::keyClick(w<QListWidget>("File1"), Qt::Key_Up); }, true,
         [&] { EXPECT_EQ(selected("File1"), QStringList{"ZQ2612.ini"}); }},
        {"a key in File2", [&] { QTest::keyClick(w<QListWidget>("File2"), Qt::Key_Down); }, true,
         [&] { EXPECT_TRUE(selected("File2").isEmpty()) << selected("File2").join(' ').toStdString(); }},
        {"a label that adds",
         [&] {
             typeCode("EGLL");
             QTest::mouseClick(lab(0), Qt::LeftButton);
         },
         true, [] {}},
        {"a label that removes",
         [&] {
             typeCode("LFPG");
             lis(0)->setCurrentRow(0);
             QTest::mouseClick(lab(0), Qt::LeftButton);
         },
         true, [] {}},
        {"a label that looks",
         [&] {
             typeCode("LFPO");
             QTest::mouseClick(w<QPushButton>("Command10"), Qt::LeftButton); // "?": found under 320-All
             QTest::mouseClick(lab(0), Qt::LeftButton);
         },
         false, [&] { EXPECT_EQ(selected("Lis(0)"), QStringList{"LFPO"}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.messages.clear();
        bool duringTheRun = false;
        QTimer::singleShot(0, form, [&] {
            duringTheRun = form->findChild<JobSlot*>()->held();
            c.during();
        });
        QTest::mouseClick(w<QPushButton>("Command5"), Qt::LeftButton);
        ASSERT_TRUE(duringTheRun);
        EXPECT_EQ(dialogs.messages.count(busy), c.refused ? 1 : 0)
            << dialogs.messages.join('\n').toStdString();
        c.check();
        EXPECT_EQ(entries(lis(0)), first);
        EXPECT_FALSE(form->listsModified());
        EXPECT_EQ(w<QLabel>("CYCLE")->text(), "2612");
    }

    // An edit, then another file and "Non": the lists and File1 stay on the file loaded.
    dialogs.answer = true;
    typeCode("EGLL");
    QTest::mouseClick(lab(1), Qt::LeftButton);
    ASSERT_TRUE(form->listsModified());
    dialogs.answer = false;
    clickFile("File1", "ZQ2611.ini");
    EXPECT_EQ(selected("File1"), QStringList{"ZQ2612.ini"});
    EXPECT_TRUE(form->listsModified());
    EXPECT_EQ(w<QLabel>("CYCLE")->text(), "2612");
    const auto asked = dialogs.questions.size();
    QTest::keyClick(w<QListWidget>("File1"), Qt::Key_Up); // by keys: asked, and put back
    EXPECT_EQ(dialogs.questions.size(), asked + 1);
    EXPECT_EQ(selected("File1"), QStringList{"ZQ2612.ini"});
    EXPECT_TRUE(form->listsModified());
    EXPECT_EQ(w<QLabel>("CYCLE")->text(), "2612");
}

// A close during "Tous les avions", from the window or from the main window ("Quitter"), stops the
// run after the type in hand (320, the first of 320, 772 and 350), as "Stop" does: what the run
// made so far is written (the 320 type list, or the 320 table), and nothing is opened or said.
class FmsToolsClosing : public FmsTools {
  protected:
    // Runs "Tous les avions" (with or without "Tableau") and closes `closed` as the run starts.
    void closeDuringAllTypes(QWidget* closed, bool table) {
        w<QCheckBox>("Check4")->setChecked(table);
        w<QCheckBox>("Check1")->setChecked(false);
        for (const char* file : {"320.csv", "777.csv", "ZQ2612.htm"}) {
            std::filesystem::remove(tmp.path() / file);
        }
        bool closedDuringTheRun = false;
        QTimer::singleShot(0, form, [&] {
            closedDuringTheRun = form->findChild<JobSlot*>()->held();
            closed->close();
        });
        w<QLabel>("Label1")->clear();
        dialogs.messages.clear();
        QTest::mouseClick(w<QPushButton>("Command5"), Qt::LeftButton);
        ASSERT_TRUE(closedDuringTheRun) << table;
        EXPECT_EQ(w<QLabel>("Label1")->text(), "1 / 3") << table;
        EXPECT_TRUE(opened.isEmpty()) << table << ": " << opened.join(' ').toStdString();
        EXPECT_TRUE(dialogs.messages.isEmpty()) << table << ": " << dialogs.messages.join(' ').toStdString();
        EXPECT_FALSE(std::filesystem::exists(tmp.path() / "777.csv")) << table;
        if (table) {
            const std::string html = readBytes(tmp.path() / "ZQ2612.htm");
            EXPECT_NE(html.find(">320<br>All<"), std::string::npos);
            EXPECT_EQ(html.find(">772<br>Des<"), std::string::npos);
            EXPECT_FALSE(std::filesystem::exists(tmp.path() / "320.csv"));
        } else {
            EXPECT_NE(readBytes(tmp.path() / "320.csv").find("LFPG"), std::string::npos);
            EXPECT_FALSE(std::filesystem::exists(tmp.path() / "ZQ2612.htm"));
        }
    }
};

TEST_F(FmsToolsClosing, WindowClosedDuringAllTypes) {
    for (const bool table : {false, true}) {
        if (table) { // the window of the first run has gone: "FMS" opens another
            QTest::mouseClick(controls->Btn(51), Qt::LeftButton);
            form = window->findChild<FmsContentWindow*>(QStringLiteral("ForFMS"));
            ASSERT_NE(form, nullptr);
            form->setFileOpener([this](const QString& path) { opened << path; });
        }
        load("ZQ2612.ini");
        QPointer<FmsContentWindow> closing(form);
        closeDuringAllTypes(form, table);
        // The close waited for the run: the window went once it had returned.
        EXPECT_TRUE(closing->isHidden()) << table;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(closing.isNull()) << table;
    }
}

TEST_F(FmsToolsClosing, QuitterDuringAllTypes) {
    load("ZQ2612.ini");
    closeDuringAllTypes(window.get(), false);
    QCoreApplication::processEvents(); // the exit runs once the run has returned
    EXPECT_FALSE(window->isVisible());
}

TEST_F(FmsTools, FilterFilesGoToTheDecoderFolder) {
    EXPECT_TRUE(w<QWidget>("Command4")->isHidden()); // no filter file yet
    const std::filesystem::path folder = tmp.path() / "decoder";
    std::filesystem::create_directories(folder);
    tmp.write("decoder/OLD_2611.FIL", "\r\n");
    settings.save("data", "DossierFiltres", folder.string());
    ASSERT_NO_FATAL_FAILURE(reopen());
    form->setFileOpener([this](const QString& path) { opened << path; });
    ASSERT_FALSE(w<QWidget>("Command4")->isHidden());
    QTest::mouseClick(w<QPushButton>("Command4"), Qt::LeftButton);
    EXPECT_FALSE(w<QWidget>("Frame2")->isHidden());
    QTest::mouseClick(w<QPushButton>("Command7(1)"), Qt::LeftButton);
    EXPECT_EQ(dialogs.messages.back(), "Orbelins: Selectionnez un cycle");
    load("ZQ2612.ini");
    QTest::mouseClick(w<QPushButton>("Command7(1)"), Qt::LeftButton);
    EXPECT_EQ(readBytes(folder / "DATABASE_320_2612.Fil"), "LFPG\r\nLFPO\r\n\r\n");
    QTest::mouseClick(w<QPushButton>("Command8"), Qt::LeftButton);
    EXPECT_TRUE(w<QWidget>("Frame2")->isHidden());
}

// Every data set's button: before a file is loaded it says "Selectionnez un cycle" and writes
// nothing (the decoder's folder keeps its one old filter, the button its tooltip); once ZQ2612.ini
// is loaded it writes its filter, the codes of the categories its text names, and says nothing.
TEST_F(FmsTools, EachFilterButtonWritesNothingBeforeAFileIsLoaded) {
    const std::filesystem::path folder = tmp.path() / "decoder";
    std::filesystem::create_directories(folder);
    tmp.write("decoder/OLD_2611.FIL", "\r\n");
    settings.save("data", "DossierFiltres", folder.string());
    ASSERT_NO_FATAL_FAILURE(reopen());
    QTest::mouseClick(w<QPushButton>("Command4"), Qt::LeftButton);
    ASSERT_TRUE(w<QWidget>("Frame2")->isVisible());
    const auto files = [&folder] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    };
    struct Case {
        const char* caption;
        const char* written;
    };
    const Case cases[] = {
        {"DATABASE_777", "KJFK\r\n\r\n"}, // 772-Des, and 772-De1 empty
        {"DATABASE_320", "LFPG\r\nLFPO\r\n\r\n"},
        {"DATABASE_380", "\r\n"},
        {"DATABASE_340", "\r\n"},
        {"Verif_QWFs", "KJFK\r\n\r\n"},
        {"DATABASE_787", "\r\n"},
        {"DATABASE_KIV", "LFPG\r\n\r\n"},
        {"DATABASE_350", "LFPG\r\n\r\n"},
    };
    for (int i = 0; i < 8; ++i) {
        auto* button = w<QPushButton>(QStringLiteral("Command7(%1)").arg(i));
        ASSERT_EQ(button->text(), cases[i].caption);
        dialogs.messages.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(dialogs.messages.join('\n').toStdString(), "Orbelins: Selectionnez un cycle") << i;
        EXPECT_EQ(files(), std::set<std::string>{"OLD_2611.FIL"}) << i;
        EXPECT_EQ(button->toolTip(), "") << i;
    }
    load("ZQ2612.ini");
    for (int i = 0; i < 8; ++i) {
        auto* button = w<QPushButton>(QStringLiteral("Command7(%1)").arg(i));
        dialogs.messages.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << i << dialogs.messages.join('\n').toStdString();
        EXPECT_EQ(readBytes(folder / (std::string(cases[i].caption) + "_2612.Fil")), cases[i].written) << i;
        EXPECT_TRUE(button->toolTip().startsWith("Terrains qui sont :")) << i;
    }
    EXPECT_EQ(files().size(), 9u);
}

TEST_F(FmsTools, ManexListsComeFromTheMainList) {
    load("ZQ2612.ini");
    QTest::mouseClick(w<QPushButton>("Command9"), Qt::LeftButton);
    auto* list = w<QListWidget>("List2");
    EXPECT_EQ(list->count(), controls->List1()->count());
    ASSERT_GT(list->count(), 0);
    QTest::mouseClick(w<QPushButton>("Command1"), Qt::LeftButton);
    QStringList outside = entries(list);
    for (const QString& code : outside) {
        EXPECT_TRUE(controls->List1()->findItems(code, Qt::MatchExactly).isEmpty()) << code.toStdString();
    }
    EXPECT_TRUE(outside.contains("KJFK") || !controls->List1()->findItems("KJFK", Qt::MatchExactly).isEmpty());
    // A code of the list shows the categories that hold it.
    list->clear();
    list->addItem(QStringLiteral("LFPG"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(back(lab(0)), QColor(0, 255, 0));
    EXPECT_EQ(back(lab(1)), QColor(255, 255, 255));
}

TEST_F(FmsTools, NavDatabaseFillsTheWorkingList) {
    tmp.write("ACMS2612.txt", "A320|LFPG|LFBO\r\n");
    ListToolWindow* tool = window->openListTool();
    ASSERT_NE(tool, nullptr);
    QTest::mouseClick(tool->findChild<QLabel*>("Label5"), Qt::LeftButton);
    EXPECT_FALSE(tool->findChild<QWidget*>("Frame3")->isHidden());
    auto* first = tool->findChild<QLabel*>("BTNDATA(1)");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), "320-All");
    auto* zirpel = tool->findChild<QLabel*>("BTNDATA(8)");
    ASSERT_NE(zirpel, nullptr);
    EXPECT_EQ(zirpel->text(), "ZIRPEL A320");
    QTest::mouseClick(first, Qt::LeftButton);
    auto* text = tool->findChild<QPlainTextEdit*>("Text1");
    EXPECT_EQ(text->toPlainText(), "LFPG\nLFPO");
    EXPECT_EQ(tool->findChild<QLabel*>("Label2")->text(), "2");
    EXPECT_EQ(tool->findChild<QLineEdit*>("Text4(0)")->text(), "320-All");
    QTest::mouseClick(tool->findChild<QCheckBox*>("Check2"), Qt::LeftButton);
    QTest::mouseClick(zirpel, Qt::LeftButton);
    EXPECT_EQ(text->toPlainText(), "LFPG\nLFPO\nLFBO");
    text->clear(); // added to an empty list, the codes begin on its first line
    QTest::mouseClick(zirpel, Qt::LeftButton);
    EXPECT_EQ(text->toPlainText(), "LFPG\nLFBO");
}

} // namespace
} // namespace orb
