// The programme panel of the main window as a user meets it: the report at each aerodrome
// display, "Details" switching to the listing and back, "Fermer" and "Programme".
#include "aerodromes/ui/ListToolWindow.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "programme/ui/ProgrammePanel.h"
#include "platform/Colors.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <fstream>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));
const std::filesystem::path kFixtures = std::filesystem::path(ORBELINS_FIXTURE_DIR) / "programme";

class ProgrammePanelWindow : public ::testing::Test {
  protected:
    void start(bool withProgramme = true) {
        std::filesystem::copy_file(kFixtures / "APT2612.txt", tmp.path() / "APT2612.txt");
        if (withProgramme) {
            std::filesystem::copy_file(kFixtures / "Programme2612.csv", tmp.path() / "Programme2612.csv");
        }
        settings.save("data", "last", "LFPO");
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        window->show();
        controls->Check9(0)->setChecked(true);
    }
    QPlainTextEdit* res(int i) const { return controls->element<QPlainTextEdit>(QStringLiteral("RES"), i); }
    QGroupBox* panel() const { return controls->Fraregrou(23); }
    QString caption() const { return controls->control<QLabel>(QStringLiteral("Label38"))->text(); }
    void click(int btn) const {
        ASSERT_TRUE(controls->Btn(btn)->isVisible()) << btn;
        QTest::mouseClick(controls->Btn(btn), Qt::LeftButton);
    }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
};

TEST_F(ProgrammePanelWindow, ADestinationShowsItsTypesAndDetailsSwitchesToTheListing) {
    start();
    ASSERT_TRUE(window->showAerodrome("LFPO"));
    ASSERT_TRUE(panel()->isVisible());
    // The earliest first flight, the 77W on 15 December, is within a week: the report gives no
    // date, the listing gives each date still to come.
    EXPECT_EQ(res(0)->toPlainText(), QStringLiteral("- Destinations: 32A 77W "));
    EXPECT_EQ(MainControlsWidget::foreColor(res(0)), fromWindowsColor(32768));
    EXPECT_EQ(caption(), QStringLiteral("Programme du 01 déc. 26 au 31 mars 27"));
    EXPECT_FALSE(controls->Frame24(1)->isVisible());

    click(46);
    ASSERT_TRUE(res(2)->isVisible());
    EXPECT_FALSE(res(0)->isVisible());
    const QString listing = res(2)->toPlainText();
    EXPECT_TRUE(listing.contains(QStringLiteral("Destination 32A (4 vols) (05 janv. 27)"))) << listing.toStdString();
    EXPECT_TRUE(listing.contains(QStringLiteral("Destination 77W (1 vol) (15 déc. 26)\n"))) << listing.toStdString();
    // The title, right-aligned on 62 columns, and every row stay on one line each.
    QApplication::processEvents();
    for (QTextBlock line = res(2)->document()->firstBlock(); line.isValid(); line = line.next()) {
        ASSERT_NE(line.layout(), nullptr);
        EXPECT_EQ(line.layout()->lineCount(), 1) << line.text().toStdString();
    }
    click(46);
    EXPECT_FALSE(res(2)->isVisible());
    EXPECT_TRUE(res(0)->isVisible());
}

TEST_F(ProgrammePanelWindow, AnAlternateShowsItsRanksAndTheDestinationsItServes) {
    start();
    ASSERT_TRUE(window->showAerodrome("LFXX"));
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_EQ(res(0)->toPlainText(), QString());
    EXPECT_EQ(res(1)->toPlainText(), QStringLiteral("- Dégagements: 32A-(N°1) 77W-(N°1) \n\n- (Dégagement de  ORY)"));
    EXPECT_EQ(MainControlsWidget::foreColor(res(1)), fromWindowsColor(33023));
    click(46);
    EXPECT_TRUE(res(2)->toPlainText().contains(QStringLiteral(" 1er dégagement de ORY en 32A (4 vols)")));
}

TEST_F(ProgrammePanelWindow, CloseAndReopenWithTheAbsenceMessage) {
    start();
    ASSERT_TRUE(window->showAerodrome("LFPO"));
    click(24); // "Fermer"
    EXPECT_FALSE(panel()->isVisible());
    ASSERT_TRUE(controls->Frame24(1)->isVisible());
    click(25); // "Programme"
    EXPECT_TRUE(panel()->isVisible());

    // Once the file no longer names LFXX, its display leaves the panel hidden and "Programme"
    // says why.
    std::filesystem::remove(tmp.path() / "Programme2612.csv");
    {
        std::ofstream out(tmp.path() / "Programme2612.csv", std::ios::binary);
        out << "Destination;01/12/2026x31/03/2027;D1\r\nLFPO;ORY;LFPG;;;;;;;;;;;;4;32A;;;;;;;05JAN27;\r\n";
    }
    ASSERT_TRUE(window->showAerodrome("LFXX"));
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_TRUE(controls->Frame24(1)->isVisible());
    EXPECT_FALSE(controls->Btn(46)->isVisible());
    click(25);
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_EQ(res(1)->toPlainText(),
              QStringLiteral("\n - Cet aéroport n'est pas au programme de la période concernée !!!"));
    EXPECT_EQ(MainControlsWidget::foreColor(res(1)), fromWindowsColor(255));
    EXPECT_EQ(caption(), QString());
}

TEST_F(ProgrammePanelWindow, WithoutCompanyInformationOrProgrammeFileThePanelStaysHidden) {
    start();
    controls->Check9(0)->setChecked(false);
    ASSERT_TRUE(window->showAerodrome("LFPO"));
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_FALSE(controls->element(QStringLiteral("Image5"), 4)->isVisible());
    EXPECT_FALSE(controls->element(QStringLiteral("Image5"), 5)->isVisible());
    // The report was still filled.
    EXPECT_TRUE(res(0)->toPlainText().startsWith(QStringLiteral("- Destinations: ")));

    std::filesystem::remove(tmp.path() / "Programme2612.csv");
    controls->Check9(0)->setChecked(true);
    ASSERT_TRUE(window->showAerodrome("LFXX"));
    EXPECT_FALSE(panel()->isVisible());
}

TEST_F(ProgrammePanelWindow, TheExportWindowPutsATypeAndRoleListIntoItsWorkingList) {
    start();
    {
        std::ofstream out(tmp.path() / "Programme2612.csv", std::ios::binary | std::ios::trunc);
        out << "Destination;01/12/2026x31/03/2027;D1\r\n"
               "KJFK;JFK;KEWR;KBOS;KPHL;;;;;;;;;;4;789;;;;;;;05JAN27;\r\n"
               "LFPG;CDG;LFPO;KEWR;;;;;;;;;;;4;789;;;;;;;05JAN27;\r\n"
               "EGLL;LHR;EGKK;;;;;;;;;;;;4;772;;;;;;;05JAN27;\r\n\r\n";
    }
    ListToolWindow* tool = window->openListTool();
    const auto find = [tool](const QString& name) { return tool->findChild<QWidget*>(name); };
    auto* workingList = qobject_cast<QPlainTextEdit*>(find(QStringLiteral("Text1")));
    workingList->setPlainText(QStringLiteral("LFMN"));
    QTest::mouseClick(find(QStringLiteral("Label3")), Qt::LeftButton); // "Programme"
    EXPECT_EQ(workingList->toPlainText(), QString());
    ASSERT_TRUE(find(QStringLiteral("Frame1"))->isVisible());
    ASSERT_TRUE(find(QStringLiteral("Frame2"))->isVisible());
    // An option answers a click on its round mark, at its left.
    const auto choose = [&](const char* name) {
        QWidget* option = find(QString::fromLatin1(name));
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    };
    choose("TypeAV(3)");  // "787"
    choose("TypeARP(1)"); // "Deg 1+2"
    EXPECT_EQ(qobject_cast<QLineEdit*>(find(QStringLiteral("Text4(0)")))->text(), QStringLiteral("787"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(find(QStringLiteral("Text4(1)")))->text(), QStringLiteral("Deg 1+2"));
    EXPECT_EQ(workingList->toPlainText(), QString()); // only "GO" touches the list
    QTest::mouseClick(find(QStringLiteral("Label4")), Qt::LeftButton);     // "GO"
    EXPECT_EQ(workingList->toPlainText(), QStringLiteral("KBOS\nKEWR\nLFPO\n"));
    EXPECT_EQ(qobject_cast<QLabel*>(find(QStringLiteral("Label2")))->text(), QStringLiteral("3"));

    // "Ajouter" adds only the codes the list lacks, and the count stays the number of codes.
    workingList->setPlainText(QStringLiteral("KEWR"));
    qobject_cast<QCheckBox*>(find(QStringLiteral("Check1")))->setChecked(true);
    QTest::mouseClick(find(QStringLiteral("Label4")), Qt::LeftButton);
    EXPECT_EQ(workingList->toPlainText(), QStringLiteral("KEWR\nKBOS\nLFPO\n"));
    EXPECT_EQ(qobject_cast<QLabel*>(find(QStringLiteral("Label2")))->text(), QStringLiteral("3"));
    tool->close();
}

TEST_F(ProgrammePanelWindow, TheSummaryForTheKmlExportAndAMissingFile) {
    start();
    ASSERT_TRUE(window->showAerodrome("LFXX"));
    const auto summary = window->programmePanel()->InfoProgramme();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->joined(), "|32A-(N°1) 77W-(N°1) | ORY|");
    EXPECT_EQ(res(0)->toPlainText(), QString()); // the summary empties the report's boxes
    EXPECT_EQ(res(1)->toPlainText(), QString());

    std::filesystem::remove(tmp.path() / "Programme2612.csv");
    panel()->show();
    EXPECT_FALSE(window->programmePanel()->InfoProgramme());
    EXPECT_FALSE(panel()->isVisible());
}


// A programme line the reader leaves out is named under the report's period, in the listing's
// view too, and in the export window once its lists are read; the listing keeps the period
// alone as its title.
TEST_F(ProgrammePanelWindow, AProgrammeLineLeftOutIsNamedInTheReportAndTheExportWindow) {
    start();
    {
        std::ofstream out(tmp.path() / "Programme2612.csv", std::ios::binary | std::ios::trunc);
        out << "Destination;01/12/2026x31/03/2027;D1\r\n"
               "LFPO;ORY;LFPG;;;;;;;;;;;;4;32A;;;;;;;05JAN27;\r\n"
               "LFXX;;LFPG\r\n"; // no type field: left out
    }
    const QString note = QString::fromUtf8("1 ligne(s) du fichier programme ignorée(s) (ligne 3).");
    ASSERT_TRUE(window->showAerodrome("LFPO"));
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_EQ(caption(), QStringLiteral("Programme du 01 déc. 26 au 31 mars 27\n") + note);
    click(46);
    EXPECT_EQ(res(2)->toPlainText().section(QLatin1Char('\n'), 0, 0).trimmed(),
              QStringLiteral("Programme du 01 déc. 26 au 31 mars 27"));
    EXPECT_EQ(caption(), QStringLiteral("Programme du 01 déc. 26 au 31 mars 27\n") + note);

    // LFXX's line was left out: "Programme" says it is not in the programme, and why it may be.
    ASSERT_TRUE(window->showAerodrome("LFXX"));
    click(25);
    EXPECT_TRUE(res(1)->toPlainText().contains(QStringLiteral("Cet aéroport n'est pas au programme")));
    EXPECT_EQ(caption(), note);

    ListToolWindow* tool = window->openListTool();
    QTest::mouseClick(tool->findChild<QWidget*>(QStringLiteral("Label3")), Qt::LeftButton); // "Programme"
    EXPECT_EQ(tool->findChild<QLabel*>(QStringLiteral("Label2"))->text(), note);
    tool->close();
}

} // namespace
} // namespace orb
