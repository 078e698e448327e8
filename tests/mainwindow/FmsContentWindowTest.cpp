// The FMS content window opened from "FMS" as a user would: a file loaded into columns, a code
// looked up, added, removed and saved under another cycle, the close questions and the shared
// FMS content path.
#include "fmscontent/FmsContent.h"
#include "fmscontent/ui/FmsContentWindow.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "mainwindow/FmsWindowFixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

namespace orb {
namespace {

using namespace orb::test;

TEST_F(FmsWindow, LoadsAFileIntoColumnsUnderTypeLabels) {
    EXPECT_EQ(w<QLineEdit>("FILFIC")->text(), "ZQ261");
    EXPECT_EQ(entries(w<QListWidget>("File1")), (QStringList{"ZQ2611.ini", "ZQ2612.ini"}));
    EXPECT_TRUE(w<QWidget>("File2")->isHidden());
    load("ZQ2612.ini");
    EXPECT_EQ(w<QLabel>("CYCLE")->text(), "2612");
    EXPECT_FALSE(w<QWidget>("File2")->isHidden());
    EXPECT_EQ(window->state().fmsContentFile, tmp.path() / "ZQ2612.ini");
    EXPECT_EQ(lab(0)->text(), "320-All");
    EXPECT_EQ(entries(lis(0)), (QStringList{"LFPG", "LFPO"}));
    EXPECT_EQ(w<QLabel>("PCB(0)")->text(), "2");
    EXPECT_EQ(entries(lis(6)), (QStringList{"LFPG"})); // "LFPG=1" is coded, so it is loaded
    // Seven categories: three in the first row, four in the second.
    EXPECT_LT(lab(2)->y(), lab(3)->y());
    EXPECT_EQ(lab(3)->x(), lab(0)->x());
    QStringList types;
    for (int j = 0; form->findChild<QLabel*>(QStringLiteral("TypAv(%1)").arg(j)); ++j) {
        types << form->findChild<QLabel*>(QStringLiteral("TypAv(%1)").arg(j))->text();
    }
    EXPECT_EQ(types, (QStringList{"320", "772", "350"})); // KIVO keeps the type before it; the rows reset it
    // The second row's caption at the left edge, level with that row's first category label.
    auto* nextBase = w<QLabel>("Label2");
    EXPECT_EQ(nextBase->text(), "Base suivante :");
    EXPECT_TRUE(nextBase->isVisible());
    EXPECT_LT(nextBase->geometry().right(), lab(3)->x());
    EXPECT_GT(nextBase->geometry().center().y(), lab(3)->geometry().top());
    EXPECT_LT(nextBase->geometry().center().y(), lab(3)->geometry().bottom());
    // A second file replaces every column.
    load("ZQ2611.ini");
    EXPECT_EQ(lab(0)->text(), "380-All");
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("LAB(1)")), nullptr);
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("TypAv(1)")), nullptr);
}

TEST_F(FmsWindow, LookupAddRemoveAndSaveUnderAnotherCycle) {
    load("ZQ2612.ini");
    typeCode(" lfpg ");
    QTest::keyClick(w<QLineEdit>("Text1"), Qt::Key_Return);
    EXPECT_EQ(w<QLineEdit>("Text1")->text(), "LFPG");
    EXPECT_EQ(controls->Text2(0)->text(), "LFPG");
    EXPECT_EQ(back(lab(0)), QColor(255, 255, 0));
    EXPECT_EQ(back(lab(1)), QColor(255, 255, 255));
    EXPECT_EQ(back(lab(2)), QColor(255, 255, 0));

    // A yellow category that holds the code only selects it: no question.
    QTest::mouseClick(lab(0), Qt::LeftButton);
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(lis(0)->currentItem()->text(), "LFPG");
    EXPECT_EQ(w<QLabel>("Label6")->text(), "Cycle: 2612");

    // Add to 320-RWY after a Yes.
    dialogs.answer = true;
    QTest::mouseClick(lab(1), Qt::LeftButton);
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions.back().startsWith("Contenu FMS: Ajouter LFPG ")) << dialogs.questions.back().toStdString();
    EXPECT_EQ(entries(lis(1)), (QStringList{"LFBO", "LFPG"}));
    EXPECT_EQ(w<QLabel>("PCB(1)")->text(), "2");
    EXPECT_EQ(back(lab(1)), QColor(0, 255, 0));
    EXPECT_TRUE(form->listsModified());

    // The add cleared the lookup's yellow: KIVO, which holds LFPG, now asks to add it again.
    dialogs.answer = false;
    QTest::mouseClick(lab(2), Qt::LeftButton);
    ASSERT_EQ(dialogs.questions.size(), 2);
    EXPECT_TRUE(dialogs.questions.back().startsWith("Contenu FMS: Ajouter LFPG ")) << dialogs.questions.back().toStdString();
    dialogs.answer = true;

    // Remove LFPO from 320-All: select it, then click the category.
    lis(0)->setCurrentRow(1);
    QTest::mouseClick(lis(0)->viewport(), Qt::LeftButton, {}, lis(0)->visualItemRect(lis(0)->item(1)).center());
    EXPECT_EQ(w<QLineEdit>("Text1")->text(), "LFPO");
    QTest::mouseClick(lab(0), Qt::LeftButton);
    EXPECT_TRUE(dialogs.questions.back().startsWith("Contenu FMS: Supprimer LFPO "));
    EXPECT_EQ(entries(lis(0)), (QStringList{"LFPG"}));
    EXPECT_EQ(back(lab(0)), QColor(255, 0, 0));

    // Saving under a cycle that is not four digits writes nothing.
    dialogs.inputAnswer = QStringLiteral("26x3");
    QTest::mouseClick(w<QPushButton>("Command2"), Qt::LeftButton);
    EXPECT_EQ(dialogs.inputs.back(), "Enregistrer: Numero de cycle ? [2612]");
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "ZQ26x3.ini"));
    EXPECT_TRUE(form->listsModified());

    dialogs.inputAnswer = QStringLiteral("2613");
    QTest::mouseClick(w<QPushButton>("Command2"), Qt::LeftButton);
    EXPECT_FALSE(form->listsModified());
    EXPECT_EQ(readBytes(tmp.path() / "ZQ2613.ini"), "; office copy\r\n"
                                                    "[320-All]\r\n"
                                                    "LFPG = 1\r\n"
                                                    "LFML = 0\r\n"
                                                    "[320-RWY]\r\n"
                                                    "LFBO = 1\r\n"
                                                    "LFPG = 1\r\n"
                                                    "[KIVO]\r\n"
                                                    "LFPG = 1\r\n"
                                                    "[772-Des]\r\n"
                                                    "KJFK = 1\r\n"
                                                    "[772-De1]\r\n"
                                                    "[AMM77Lin]\r\n"
                                                    "KJFK = 1\r\n"
                                                    "[350-Desti]\r\n"
                                                    "LFPG = 1\r\n"
                                                    "\r\n");
    EXPECT_EQ(entries(w<QListWidget>("File1")), (QStringList{"ZQ2611.ini", "ZQ2612.ini", "ZQ2613.ini"}));
    // The loaded file stays the one every lookup reads.
    EXPECT_EQ(w<QLabel>("CYCLE")->text(), "2612");
    EXPECT_EQ(window->state().fmsContentFile, tmp.path() / "ZQ2612.ini");

    // Saving over another existing file asks first.
    dialogs.answer = false;
    dialogs.inputAnswer = QStringLiteral("2611");
    const int asked = dialogs.questions.size();
    QTest::mouseClick(w<QPushButton>("Command2"), Qt::LeftButton);
    EXPECT_EQ(dialogs.questions.size(), asked + 1);
    EXPECT_EQ(readBytes(tmp.path() / "ZQ2611.ini"), "[380-All]\r\nLFPG = 1\r\n");
}

// A file saved in UTF-8 whose kept lines (a comment before the first category, one among the
// codes) hold characters Windows-1252 lacks: "Enregistrer" asks first, naming each line of the
// file that would change and how; "Non" writes nothing and keeps the edit unsaved, "Oui" writes
// the lines so. A file the code page writes as it is asks nothing.
TEST_F(FmsWindow, SavingNamesTheKeptLinesTheCodePageWouldChange) {
    tmp.write("ZQ2612.ini", "; mise à jour\u202F: Łódź, İzmir\r\n"
                            "[320-All]\r\n"
                            "LFPO = 1\r\n"
                            "; délai ∞\r\n"
                            "[320-RWY]\r\n"
                            "; « vérifié »\r\n");
    load("ZQ2612.ini");
    dialogs.answer = true;
    typeCode(QStringLiteral("LFPG"));
    QTest::mouseClick(lab(1), Qt::LeftButton); // "Ajouter LFPG ..." answered Oui
    ASSERT_EQ(entries(lis(1)), (QStringList{"LFPG"}));
    ASSERT_TRUE(form->listsModified());
    const int asked = dialogs.questions.size();

    dialogs.answer = false;
    dialogs.inputAnswer = QStringLiteral("2613");
    QTest::mouseClick(w<QPushButton>("Command2"), Qt::LeftButton);
    ASSERT_EQ(dialogs.questions.size(), asked + 1);
    EXPECT_EQ(dialogs.questions.back(),
              QStringLiteral("Contenu FMS: Le fichier ZQ2613.ini est écrit en Windows-1252, qui n'a pas tous les "
                             "caractères de ces lignes :\n"
                             "ligne 1 : « ; mise à jour\u202F: Łódź, İzmir » deviendra « ; mise à jour\u00A0: Lódz, Izmir »\n"
                             "ligne 4 : « ; délai ∞ » deviendra « ; délai ? »\n"
                             "Enregistrer quand même ?"));
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "ZQ2613.ini"));
    EXPECT_TRUE(form->listsModified());

    dialogs.answer = true;
    QTest::mouseClick(w<QPushButton>("Command2"), Qt::LeftButton);
    EXPECT_EQ(dialogs.questions.size(), asked + 2);
    EXPECT_FALSE(form->listsModified());
    EXPECT_EQ(readBytes(tmp.path() / "ZQ2613.ini"), "; mise \xE0 jour\xA0: L\xF3" "dz, Izmir\r\n"
                                                    "[320-All]\r\n"
                                                    "LFPO = 1\r\n"
                                                    "; d\xE9lai ?\r\n"
                                                    "[320-RWY]\r\n"
                                                    "LFPG = 1\r\n"
                                                    "; \xAB v\xE9rifi\xE9 \xBB\r\n"
                                                    "\r\n");
    // Saved again as it now reads: nothing to ask.
    load("ZQ2613.ini");
    dialogs.inputAnswer = QStringLiteral("2614");
    QTest::mouseClick(w<QPushButton>("Command2"), Qt::LeftButton);
    EXPECT_EQ(dialogs.questions.size(), asked + 2);
    EXPECT_EQ(readBytes(tmp.path() / "ZQ2614.ini"), readBytes(tmp.path() / "ZQ2613.ini"));
}

// Only four ASCII letters or digits are added as a code; anything else is refused with its why,
// before any question, and the lists stay as they were ("[AB]" saved would read back as a new
// category). A code in lower case is added in upper case.
TEST_F(FmsWindow, OnlyAnAerodromeCodeIsAdded) {
    load("ZQ2612.ini");
    dialogs.answer = true;
    for (const QString& typed : {QStringLiteral("[AB]"), QStringLiteral("LF G"), QStringLiteral("LFP="),
                                 QString::fromUtf8("LFPÉ"), QStringLiteral("LFP"), QStringLiteral("LFPGX"),
                                 QStringLiteral(" LFP")}) {
        SCOPED_TRACE(typed.toStdString());
        dialogs.messages.clear();
        typeCode(typed);
        ASSERT_EQ(w<QLineEdit>("Text1")->text(), typed);
        QTest::mouseClick(lab(1), Qt::LeftButton);
        EXPECT_TRUE(dialogs.questions.isEmpty());
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0],
                  QString::fromUtf8("Contenu FMS: « %1 » n'est pas un code d'aérodrome : il faut quatre lettres ou "
                                    "chiffres sans accent (A à Z, 0 à 9). Rien n'est ajouté à 320-RWY.")
                      .arg(typed));
        EXPECT_EQ(entries(lis(1)), (QStringList{"LFBO"}));
        EXPECT_FALSE(form->listsModified());
    }
    dialogs.messages.clear();
    typeCode(QStringLiteral("lf12"));
    QTest::mouseClick(lab(1), Qt::LeftButton);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(entries(lis(1)), (QStringList{"LF12", "LFBO"}));
    EXPECT_TRUE(form->listsModified());
}

TEST_F(FmsWindow, UnsavedEditsAreAskedAboutAndClosingRestoresTheCurrentFile) {
    load("ZQ2611.ini");
    EXPECT_TRUE(fmsContentAt(window->state().fmsContentFile).isCoded("380-All", "LFPG"));
    EXPECT_EQ(window->windowTitle(), "Orbelins - couverture FMS de ZQ2611.ini");
    dialogs.answer = true;
    typeCode("LFPO");
    QTest::mouseClick(lab(0), Qt::LeftButton);
    ASSERT_TRUE(form->listsModified());

    // Another file after an edit, answered No: nothing changes.
    dialogs.answer = false;
    load("ZQ2612.ini");
    EXPECT_EQ(dialogs.questions.back(), "Contenu FMS: Vous n'avez pas enregistré les modifications, continuer ?");
    EXPECT_EQ(w<QLabel>("CYCLE")->text(), "2611");
    EXPECT_EQ(window->state().fmsContentFile, tmp.path() / "ZQ2611.ini");

    // The close box asks too; No keeps the window open.
    form->close();
    EXPECT_TRUE(form->isVisible());
    dialogs.answer = true;
    QTest::mouseClick(w<QPushButton>("Command6"), Qt::LeftButton);
    EXPECT_EQ(window->state().fmsContentFile, tmp.path() / "ZQ2612.ini");
    EXPECT_EQ(window->windowTitle(), "Orbelins V." ORBELINS_VERSION " - Cycle 2612"); // the cycle's again
}

TEST_F(FmsWindow, ComparesWithASecondFile) {
    load("ZQ2612.ini");
    EXPECT_TRUE(w<QWidget>("Command3")->isHidden());
    auto* second = w<QListWidget>("File2");
    const auto found = second->findItems(QStringLiteral("ZQ2611.ini"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QTest::mouseClick(second->viewport(), Qt::LeftButton, {}, second->visualItemRect(found.front()).center());
    EXPECT_EQ(window->state().fmsContentFile, tmp.path() / "ZQ2611.ini");
    ASSERT_FALSE(w<QWidget>("Command3")->isHidden());

    QTest::mouseClick(w<QPushButton>("Command3"), Qt::LeftButton);
    auto* report = w<QPlainTextEdit>("Text2");
    EXPECT_FALSE(report->isHidden());
    EXPECT_TRUE(report->toPlainText().startsWith("ZQ2611 versus ZQ2612\n\nGE side\nZQR3-All\nDelete LFPG\nDelete LFPO\n\n"))
        << report->toPlainText().toStdString();
    EXPECT_TRUE(report->toPlainText().endsWith("ZQ8-All\nAdd LFPG\n\n")) << report->toPlainText().toStdString();
    EXPECT_EQ(back(lab(0)), QColor(255, 255, 0));
    EXPECT_EQ(back(lab(4)), QColor(255, 255, 255)); // 772-De1, empty in both files
    // A second click hides the report.
    QTest::mouseClick(w<QPushButton>("Command3"), Qt::LeftButton);
    EXPECT_TRUE(report->isHidden());
}

// After a click on a file to compare (File2), "Enregistrer" onto the file the window loaded asks
// nothing, as before that click: the file compared is no file the window loaded, and saving onto
// it still asks "existe déjà".
TEST_F(FmsWindow, SavingOntoTheLoadedFileAsksNothingAfterAComparedFile) {
    load("ZQ2612.ini");
    auto* second = w<QListWidget>("File2");
    const auto found = second->findItems(QStringLiteral("ZQ2611.ini"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QTest::mouseClick(second->viewport(), Qt::LeftButton, {}, second->visualItemRect(found.front()).center());
    ASSERT_EQ(window->state().fmsContentFile, tmp.path() / "ZQ2611.ini");
    typeCode("LFPO");
    QTest::keyClick(w<QLineEdit>("Text1"), Qt::Key_Return);
    dialogs.answer = true;
    QTest::mouseClick(lab(1), Qt::LeftButton); // LFPO added to 320-RWY
    ASSERT_TRUE(form->listsModified());

    dialogs.questions.clear();
    dialogs.answer = false;
    dialogs.inputAnswer = QStringLiteral("2612");
    QTest::mouseClick(w<QPushButton>("Command2"), Qt::LeftButton);
    EXPECT_TRUE(dialogs.questions.isEmpty()) << dialogs.questions.join('\n').toStdString();
    EXPECT_FALSE(form->listsModified());
    EXPECT_NE(readBytes(tmp.path() / "ZQ2612.ini").find("[320-RWY]\r\nLFBO = 1\r\nLFPO = 1\r\n"),
              std::string::npos);

    dialogs.inputAnswer = QStringLiteral("2611");
    QTest::mouseClick(w<QPushButton>("Command2"), Qt::LeftButton);
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(dialogs.questions[0],
              QStringLiteral("Contenu FMS: Le fichier ZQ2611.ini existe déjà. Le remplacer ?"));
    EXPECT_EQ(readBytes(tmp.path() / "ZQ2611.ini"), "[380-All]\r\nLFPG = 1\r\n");
}

// A file the window refuses (of NUL bytes, without a section) leaves File1 highlighting the file
// loaded, or nothing before a first load.
TEST_F(FmsWindow, ARefusedFileLeavesTheHighlightOnTheLoadedFile) {
    tmp.write("ZQ2614.ini", std::string(64, '\0'));
    tmp.write("ZQ2615.ini", "; nothing but a comment\r\n");
    ASSERT_NO_FATAL_FAILURE(reopen());
    auto* first = w<QListWidget>("File1");
    const auto highlighted = [first] {
        QStringList names;
        for (const QListWidgetItem* item : first->selectedItems()) {
            names << item->text();
        }
        return names;
    };
    for (const char* refused : {"ZQ2614.ini", "ZQ2615.ini"}) {
        SCOPED_TRACE(refused);
        dialogs.messages.clear();
        load(QString::fromLatin1(refused));
        EXPECT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(highlighted().isEmpty()) << highlighted().join(',').toStdString();
    }
    load("ZQ2612.ini");
    ASSERT_EQ(highlighted(), QStringList{"ZQ2612.ini"});
    for (const char* refused : {"ZQ2614.ini", "ZQ2615.ini"}) {
        SCOPED_TRACE(refused);
        dialogs.messages.clear();
        load(QString::fromLatin1(refused));
        EXPECT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(highlighted(), QStringList{"ZQ2612.ini"});
        EXPECT_EQ(window->state().fmsContentFile, tmp.path() / "ZQ2612.ini");
    }
}

TEST_F(FmsWindow, SimulatorCheckReadsTheLoadedFile) {
    EXPECT_TRUE(w<QWidget>("Command12")->isHidden()); // no requirements file when the window opened
    tmp.write("EXIGENCE_SIMU.TXT", "KJFK\r\nLFPG\r\n");
    tmp.write("ZQ2613.ini", "[773-Des]\r\nKJFK = 1\r\n");
    ASSERT_NO_FATAL_FAILURE(reopen());
    ASSERT_FALSE(w<QWidget>("Command12")->isHidden());
    EXPECT_FALSE(w<QWidget>("Command11")->isHidden());
    load("ZQ2613.ini");
    QTest::mouseClick(w<QPushButton>("Command12"), Qt::LeftButton);
    EXPECT_EQ(dialogs.messages.back(), "2613.ini: Terrains insuffisants pour les simus B777:\nLFPG\n");
}

TEST_F(FmsWindow, SaveWaitsForALoad) {
    dialogs.inputAnswer = QStringLiteral("2613");
    QTest::mouseClick(w<QPushButton>("Command2"), Qt::LeftButton);
    EXPECT_TRUE(dialogs.inputs.isEmpty());
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "ZQ2613.ini"));
}

// The file lists highlight the file in use: a key loads the file it moves to, as a click does, and
// the highlight stays on the files loaded (and compared) when "Enregistrer" or a retyped name
// filter lists the files again.
TEST_F(FmsWindow, TheFileListsHighlightTheFilesInUse) {
    auto* first = w<QListWidget>("File1");
    auto* second = w<QListWidget>("File2");
    const auto highlighted = [](const QListWidget* files) {
        QStringList names;
        for (const QListWidgetItem* item : files->selectedItems()) {
            names << item->text();
        }
        if (files->currentItem() && !files->currentItem()->isSelected()) {
            names << "current, not highlighted: " + files->currentItem()->text();
        }
        return names;
    };
    load("ZQ2611.ini");
    QTest::keyClick(first, Qt::Key_Down);
    EXPECT_EQ(w<QLabel>("CYCLE")->text(), "2612");
    EXPECT_EQ(lab(0)->text(), "320-All");
    EXPECT_EQ(window->state().fmsContentFile, tmp.path() / "ZQ2612.ini");
    EXPECT_EQ(highlighted(first), QStringList{"ZQ2612.ini"});
    QTest::keyClick(second, Qt::Key_Home); // the file compared, by keys too
    EXPECT_EQ(window->state().fmsContentFile, tmp.path() / "ZQ2611.ini");
    EXPECT_FALSE(w<QWidget>("Command3")->isHidden());
    EXPECT_EQ(highlighted(second), QStringList{"ZQ2611.ini"});

    dialogs.inputAnswer = QStringLiteral("2613");
    QTest::mouseClick(w<QPushButton>("Command2"), Qt::LeftButton);
    ASSERT_EQ(entries(first), (QStringList{"ZQ2611.ini", "ZQ2612.ini", "ZQ2613.ini"}));
    EXPECT_EQ(highlighted(first), QStringList{"ZQ2612.ini"});
    EXPECT_EQ(highlighted(second), QStringList{"ZQ2611.ini"});

    auto* filter = w<QLineEdit>("FILFIC");
    filter->clear();
    QTest::keyClicks(filter, "ZQ2612");
    EXPECT_EQ(entries(first), QStringList{"ZQ2612.ini"});
    EXPECT_EQ(highlighted(first), QStringList{"ZQ2612.ini"});
    EXPECT_TRUE(highlighted(second).isEmpty()); // the file compared is not listed
    QTest::keyClick(filter, Qt::Key_Backspace);
    EXPECT_EQ(highlighted(first), QStringList{"ZQ2612.ini"});
    EXPECT_EQ(highlighted(second), QStringList{"ZQ2611.ini"});
    // Nothing was loaded again by the lists' filling.
    EXPECT_EQ(window->state().fmsContentFile, tmp.path() / "ZQ2611.ini");
    EXPECT_EQ(w<QLabel>("CYCLE")->text(), "2612");
}

} // namespace
} // namespace orb
