// The landing-distance panel "LDA Mini", the table switch, the minimum runway length, the runway
// exports and the notice page, driven through the real main window.
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "platform/Colors.h"
#include "suitability/ui/LandingDistancePanel.h"
#include "suitability/ui/RunwayExportsRunner.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

// LFPG: one paved runway and a grass strip (1 piste); LFPO: two runways (2 pistes); LFQA: no
// IATA code, one runway too short for the threshold; LFQB: 29 m wide only; LFQC: one more.
const char* kCycle2612 =
    "Fichier terrains 2612\r\n"
    "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1.0\xB0Wal392'hoCA00Ylr13829poN49005900E002332800\r\n"
    "RW08L 4215X45ILSC3poN49011000E002310000[086\xB0]sd0revtASPHALTpcn85/F/B/W/T\r\n"
    "RW26R 4215X45poN49012000E002360000[266\xB0]sd0revtASPHALTpcn85/F/B/W/T\r\n"
    "RW09 1200X30poN49011000E002310000[090\xB0]sd0revtGRASS\r\n"
    "apI08L|R08L|I26R|\r\n"
    "liLFPOiaORYcy2612noPARIS ORLY@1.0\xB0Wal291'hoCA00Ylr11975poN48433500E002222300\r\n"
    "RW06 3650X45poN48434000E002200000[062\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
    "RW24 3650X45poN48440000E002240000[242\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
    "RW07 3320X45poN48434000E002200000[072\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
    "RW25 3320X45poN48440000E002240000[252\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
    "liLFQAcy2612noALPHA@1.0\xB0Wal1200'hoCA00Ylr4593poN48000000E002000000\r\n"
    "RW10 1400X45poN48000000E002000000[100\xB0]sd0revtASPHALTpcn30/F/A/W/T\r\n"
    "RW28 1400X45poN48000000E002010000[280\xB0]sd0revtASPHALTpcn30/F/A/W/T\r\n"
    "liLFQBiaQBBcy2612noBRAVO@1.0\xB0Wal100'hoCA00Ylr8000poN48000000E003000000\r\n"
    "RW04 2500X29poN48000000E003000000[040\xB0]sd0revtASPHALTpcn30/F/A/W/T\r\n"
    "liLFQCiaQCCcy2612noCHARLIE@1.0\xB0Wal100'hoCA00Ylr8000poN48000000E004000000\r\n"
    "RW18 2500X45poN48000000E004000000[180\xB0]sd0revtASPHALTpcn30/F/A/W/T\r\n";

const char* kMinimaC = "LFPG|08L|ILS|ILS RWY 08L CAT I|200|R550|X|Ft-250\r\n";

using test::readFile;

class LandingDistance : public ::testing::Test {
  protected:
    void SetUp() override {
        tmp.write("APT2612.txt", kCycle2612);
        tmp.write("MINIMA2612-C-.txt", kMinimaC);
        settings.save("data", "last", "LFPG");
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        const auto opener = [this](const QString& path) { opened << path; };
        window->landingPanel()->setFileOpener(opener);
        window->runwayExports()->setFileOpener(opener);
    }
    void choose(const char* icao) {
        const auto items = controls->List1()->findItems(icao, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        controls->List1()->setCurrentItem(items.front());
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    QColor back(QWidget* w) const { return MainControlsWidget::backColor(w); }
    QLineEdit* text4(int i) const { return controls->Text4(i); }
    QGroupBox* panel() const { return controls->Fraregrou(2); }
    void type(QLineEdit* box, const QString& text) {
        box->selectAll();
        box->del();
        QTest::keyClicks(box, text);
    }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
    QStringList opened;
};

const QColor kGreen = fromWindowsColor(49152);
const QColor kRed = fromWindowsColor(255);
const QColor kYellow = fromWindowsColor(65535);

TEST_F(LandingDistance, LdaMiniFillsThePanelColoursTheTypesAndClosingRestoresTheStatus) {
    choose("LFPO");
    EXPECT_EQ(controls->Label21(19)->text(), "Algo 2016"); // ticked at start-up
    click(controls->Btn(37));
    ASSERT_FALSE(panel()->isHidden());
    EXPECT_EQ(text4(14)->text(), "291");
    EXPECT_EQ(text4(15)->text(), "3320");
    EXPECT_EQ(text4(3)->text(), "3650");
    EXPECT_EQ(text4(2)->text(), "LFPO");
    EXPECT_EQ(controls->Label2(30)->text(), "2 pistes");
    EXPECT_EQ(MainControlsWidget::foreColor(controls->Label2(30)), fromWindowsColor(0));
    // Every type with a figure is green at 3320 m; the labels mirror the status view.
    for (int label : {0, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14}) {
        EXPECT_EQ(back(controls->labAvion(label)), kGreen) << label;
    }
    EXPECT_EQ(controls->labAvion(7)->toolTip(), "mini 1510m");
    EXPECT_EQ(window->statusView().fleets[7].backColour, 49152);
    EXPECT_EQ(controls->Label2(25)->text(), "3320m:");
    EXPECT_EQ(controls->Label2(13)->text(), "LDA =");
    EXPECT_EQ(controls->Label2(19)->text(), "Nouvel Algo");
    EXPECT_EQ(controls->LabFMS(3)->text(), "LDA");
    EXPECT_EQ(back(controls->LabFMS(3)), kGreen);
    EXPECT_EQ(back(controls->LabFMS(1)), kYellow);

    // Another aerodrome while the panel is open: it follows.
    choose("LFPG");
    EXPECT_FALSE(panel()->isHidden());
    EXPECT_EQ(text4(2)->text(), "LFPG");
    EXPECT_EQ(controls->Label2(30)->text(), "1 piste");
    EXPECT_EQ(MainControlsWidget::foreColor(controls->Label2(30)), kRed);
    EXPECT_EQ(text4(15)->text(), "4215");

    // "LDA Mini" again closes the panel and shows the status panel's own labels.
    click(controls->Btn(37));
    EXPECT_TRUE(panel()->isHidden());
    EXPECT_EQ(back(controls->labAvion(7)), kRed);
    EXPECT_EQ(controls->labAvion(7)->toolTip(), "");
    EXPECT_EQ(controls->Label2(25)->text(), "Statut:");
    EXPECT_EQ(controls->Label2(13)->text(), "FMS:");
    EXPECT_EQ(controls->Label30(3)->text(), "Inconnu");
}

// "LDA: ... m" frames the retained LDA (the best runway judged by its shorter direction: at
// LFPO 3650 m), the figure a click on "LDA:" judges; the shortest usable LDA (3320 m) is elsewhere.
TEST_F(LandingDistance, TheBoxBesideLdaIsTheRetainedLdaThatTheCaptionJudges) {
    choose("LFPO");
    click(controls->Btn(37));
    auto* grid = qobject_cast<QGridLayout*>(panel()->layout());
    ASSERT_NE(grid, nullptr);
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(controls->Label2(27)), &row, &column, &rowSpan, &columnSpan);
    ASSERT_GE(row, 0);
    ASSERT_NE(grid->itemAtPosition(row, column + 1), nullptr);
    ASSERT_NE(grid->itemAtPosition(row, column + 2), nullptr);
    EXPECT_EQ(grid->itemAtPosition(row, column + 1)->widget(), text4(3));
    EXPECT_EQ(grid->itemAtPosition(row, column + 2)->widget(), controls->Label2(28));
    EXPECT_EQ(text4(3)->toolTip(), "Plus petite d'un ensemble de QFUs");
    EXPECT_EQ(text4(3)->text(), "3650");
    EXPECT_EQ(text4(15)->text(), "3320");
    EXPECT_NE(grid->indexOf(text4(15)), -1);
    int shortestRow = -1;
    grid->getItemPosition(grid->indexOf(text4(15)), &shortestRow, &column, &rowSpan, &columnSpan);
    EXPECT_NE(shortestRow, row);

    click(controls->Label2(27));
    EXPECT_EQ(controls->Label2(25)->text(), "3650m:");
}

TEST_F(LandingDistance, NoUsableRunwayShowsOneMetreAndEverythingRed) {
    choose("LFQA");
    click(controls->Btn(37));
    EXPECT_EQ(controls->Label2(30)->text(), "0 piste");
    EXPECT_EQ(text4(15)->text(), "1");
    EXPECT_EQ(text4(3)->text(), "1400");
    for (int label : {0, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14}) {
        EXPECT_EQ(back(controls->labAvion(label)), kRed) << label;
    }
    EXPECT_EQ(controls->labAvion(10)->toolTip(), "mini 2015m"); // 1200 + 500 ft: row 4
    EXPECT_EQ(back(controls->LabFMS(3)), kRed);
}

// LFQD's runway figures are none a runway has (99999999 m less 99999999 ft would make an LDA of
// 69520000 m): its runways are not judged, the panel counts none, the exports write no row, and
// the log names the lines.
TEST_F(LandingDistance, RunwayFiguresNoRunwayHasAreLoggedAndNeitherJudgedNorExported) {
    window.reset();
    tmp.write("APT2612.txt",
              std::string(kCycle2612) +
                  "liLFQDiaQDDcy2612noDELTA@1.0\xB0Wal100'hoCA00Ylr8000poN48000000E005000000\r\n"
                  "RW09 99999999X99999poN48000000E005000000[090\xB0]sd99999999revtASPHALTpcn30/F/A/W/T\r\n"
                  "RW27 99999999X99999poN48000000E005010000[270\xB0]sd0revtASPHALTpcn30/F/A/W/T\r\n");
    window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
    ASSERT_TRUE(window->Form_Load());
    controls = window->controls();
    window->runwayExports()->setFileOpener([this](const QString& path) { opened << path; });
    window->show();
    QListWidget* log = controls->List22();
    log->clear();
    choose("LFQD");
    // Said on the runway's label, where the user sees it left out.
    for (int i : {0, 1}) {
        EXPECT_TRUE(controls->Piste(i)->toolTip().contains(
            QString::fromUtf8("Piste non jugée : longueur 99999999 m hors limites (0 à 20000 m)")))
            << controls->Piste(i)->toolTip().toStdString();
    }
    click(controls->Btn(37));
    EXPECT_EQ(controls->Label2(30)->text(), "0 piste");
    EXPECT_EQ(text4(3)->text(), "0");
    EXPECT_EQ(text4(15)->text(), "1");
    const QString refused =
        QString::fromUtf8("LFQD RW09 : longueur 99999999 m hors limites (0 à 20000 m) : piste non jugée");
    ASSERT_GE(log->count(), 2);
    EXPECT_EQ(log->item(0)->text(), refused);
    EXPECT_FALSE(log->isHidden());

    log->clear();
    click(controls->Btn(40));
    EXPECT_TRUE(log->isVisible()); // the export's log opens with its panel
    const std::string text = readFile(tmp.path() / "PISTES2612.csv");
    EXPECT_NE(text.find("\r\nLFQC;"), std::string::npos);
    EXPECT_EQ(text.find("LFQD"), std::string::npos);
    QStringList lines;
    for (int i = 0; i < log->count(); ++i) {
        lines << log->item(i)->text();
    }
    EXPECT_EQ(lines,
              (QStringList{QStringLiteral("APT2612.txt ligne 20 : ") + refused,
                           QStringLiteral("APT2612.txt ligne 21 : ") +
                               QString::fromUtf8("LFQD RW27 : longueur 99999999 m hors limites (0 à 20000 m) "
                                                 ": piste non jugée")}));
}

TEST_F(LandingDistance, TheTableSwitchAndTheLdaCaption) {
    choose("LFPO");
    click(controls->Btn(37));
    // A typed LDA is displayed at once: 2650 m is enough for the B787 with 2016 (2190 m)...
    type(text4(3), "2650");
    EXPECT_EQ(back(controls->labAvion(13)), kGreen);
    EXPECT_EQ(controls->Label2(25)->text(), "2650m:");
    // ...not with 2019 (2664 m), which a click on "LDA:" forces while "Algo 2016" is shown.
    click(controls->Label2(27));
    EXPECT_EQ(back(controls->labAvion(13)), kRed);
    EXPECT_EQ(controls->labAvion(13)->toolTip(), "mini 2664m");
    EXPECT_EQ(controls->Label2(19)->text(), "Ancien Algo");
    EXPECT_EQ(controls->Label21(19)->text(), "Algo 2016");

    // A double click on the table name switches to 2019 and shows the shortest LDA again.
    QTest::mouseDClick(controls->Label21(19), Qt::LeftButton);
    EXPECT_EQ(controls->Label21(19)->text(), "Algo 2019");
    EXPECT_FALSE(controls->Check(14)->isChecked());
    EXPECT_EQ(controls->LabFMS(3)->text(), "2019");
    EXPECT_EQ(controls->Label2(25)->text(), "3320m:");
    // The box itself names the table without showing again.
    controls->Check(14)->click();
    EXPECT_EQ(controls->Label21(19)->text(), "Algo 2016");
    EXPECT_EQ(controls->LabFMS(3)->text(), "2019");

    // A click in the shortest-LDA box shows it again with the table of the box.
    type(text4(3), "1000");
    click(text4(15));
    EXPECT_EQ(controls->Label2(25)->text(), "3320m:");
    EXPECT_EQ(controls->LabFMS(3)->text(), "LDA");
}

TEST_F(LandingDistance, TheThresholdRefillsThePanelAndRefusesWhatIsOutOfRange) {
    choose("LFPO");
    click(controls->Btn(37));
    EXPECT_EQ(text4(6)->text(), "1500");
    type(text4(6), "3500");
    EXPECT_EQ(controls->Label2(30)->text(), "1 piste");
    EXPECT_EQ(text4(15)->text(), "3650");
    for (const char* bad : {"-5", "99999"}) {
        dialogs.messages.clear();
        text4(6)->setText(bad);
        EXPECT_EQ(text4(6)->text(), "3500") << bad;
        EXPECT_EQ(dialogs.messages.size(), 1) << bad;
    }
    // Emptied by a double click: no threshold, every paved end counts.
    QTest::mouseDClick(text4(6), Qt::LeftButton);
    EXPECT_EQ(text4(6)->text(), "");
    EXPECT_EQ(controls->Label2(30)->text(), "2 pistes");
}

TEST_F(LandingDistance, TheMinimumRunwayLengthNamesItselfAndRefusesWhatIsOutOfRange) {
    type(controls->Minipiste(), "2500");
    EXPECT_EQ(controls->element<QLabel>("Ex", 0)->text(), "Piste > 2500 m");
    EXPECT_EQ(controls->element<QLabel>("Ex", 4)->text(), "Piste < 2500 m");
    EXPECT_EQ(controls->element<QLabel>("Label10", 0)->text(), QString::fromUtf8("> à 2500 m. < à 2500 m."));
    EXPECT_EQ(controls->OP(9)->text(), QString::fromUtf8("En NDB mais piste < à 2500 (m)"));
    type(controls->Minipiste(), "2000.5");
    EXPECT_EQ(window->state().options.shortRunwayThresholdM, "2000");
    EXPECT_EQ(controls->element<QLabel>("Ex", 0)->text(), "Piste > 2000 m");
    EXPECT_EQ(controls->element<QLabel>("Label10", 0)->text(), QString::fromUtf8("> à 2000.5 m. < à 2000.5 m."));
    dialogs.messages.clear();
    controls->Minipiste()->setText("-3");
    EXPECT_EQ(controls->Minipiste()->text(), "2000.5");
    controls->Minipiste()->setText("12000");
    EXPECT_EQ(controls->Minipiste()->text(), "2000.5");
    EXPECT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(window->state().options.shortRunwayThresholdM, "2000");
}

TEST_F(LandingDistance, DoubleClickOnLdaWritesTheTableInUseAndOpensIt) {
    click(controls->Btn(37));
    QTest::mouseDClick(controls->Label2(27), Qt::LeftButton);
    const std::filesystem::path file = tmp.path() / "TableLDA.CSV";
    ASSERT_EQ(opened, QStringList{QString::fromStdString(file.string())});
    EXPECT_EQ(readFile(file),
              readFile(std::filesystem::path(ORBELINS_FIXTURE_DIR) / "suitability" / "TableLDA-2016.CSV"));
    EXPECT_TRUE(window->state().createdFiles.count(file));
    QTest::mouseDClick(controls->Label21(19), Qt::LeftButton);
    QTest::mouseDClick(controls->Label2(27), Qt::LeftButton);
    EXPECT_EQ(readFile(file).substr(0, 11), "Algo 2019\r\n");
}

TEST_F(LandingDistance, ExcelWritesTheRunwayLdaFileOfTheWholeList) {
    auto* navaids = controls->control<QCheckBox>("Check2");
    navaids->click(); // the user's choice stays as it is
    const bool navaidsShown = navaids->isChecked();
    click(controls->Btn(40));
    EXPECT_EQ(navaids->isChecked(), navaidsShown);
    const std::filesystem::path file = tmp.path() / "PISTES2612.csv";
    ASSERT_EQ(opened, QStringList{QString::fromStdString(file.string())});
    EXPECT_TRUE(window->state().createdFiles.count(file));
    EXPECT_TRUE(controls->Btn(61)->isHidden());
    const std::string no14 = "NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;-;";
    EXPECT_EQ(readFile(file),
              "Algorithme 2016\r\n"
              "OACI;PPV;Alti;LDA;QFU;A318;A319;A320;A321;A330;A340;B74Y;B74Y;B772;B773;B77F;A380;B787;A350;AllOK;"
              "MeilleureApp"
              "\r\nLFPG;u;392;4215;08L;-;-;-;-;-;-;-;-;-;-;-;-;-;-;X;ILS-200ft-RVR550-250"
              "\r\nLFPG;u;392;4215;26R;-;-;-;-;-;-;-;-;-;-;-;-;-;-;X;ILS"
              "\r\nLFPG;u;392;1200;09;" + no14 + "LDA Inferieure a 1500m"
              "\r\nLFPO;u;291;3650;06;-;-;-;-;-;-;-;-;-;-;-;-;-;-;X;---"
              "\r\nLFPO;u;291;3650;24;-;-;-;-;-;-;-;-;-;-;-;-;-;-;X;---"
              "\r\nLFPO;u;291;3320;07;-;-;-;-;-;-;-;-;-;-;-;-;-;-;X;---"
              "\r\nLFPO;u;291;3320;25;-;-;-;-;-;-;-;-;-;-;-;-;-;-;X;---"
              "\r\nLFQA;u;1200;1400;10;" + no14 + "LDA Inferieure a 1500m"
              "\r\nLFQA;u;1200;1400;28;" + no14 + "LDA Inferieure a 1500m"
              "\r\nLFQC;u;100;2500;18;-;-;-;-;-;-;NO;NO;-;-;-;-;-;-;-;---"
              "\r\n");
}

TEST_F(LandingDistance, GlobPavoWritesTheRunwayExportFileAndAStopKeepsTheRowsSoFar) {
    window->runwayExports()->setAerodromeDone([this](const std::string& icao) {
        if (icao == "LFQA") { // the third aerodrome of the list
            click(controls->Btn(61));
        }
    });
    controls->OP(16)->click();
    const std::filesystem::path file = tmp.path() / "ExportRunways2612.csv";
    ASSERT_EQ(opened, QStringList{QString::fromStdString(file.string())});
    const std::string text = readFile(file);
    EXPECT_EQ(text.substr(0, text.find("\r\n")),
              "OACI;IATA;PPV;Alti;LDA;Phys;QFU;A318;A319;A320;A321;A330;A340;B74Y;B74Y;B772;B773;B77F;A380;B787;"
              "A350;AllOK;MeilleureApp");
    EXPECT_NE(text.find("\r\nLFPG;CDG;u;392;4215;4215;08L;"), std::string::npos);
    EXPECT_NE(text.find("\r\nLFQA;---;u;1200;1400;1400;28;NO;"), std::string::npos);
    EXPECT_EQ(text.find("LFQC"), std::string::npos); // after the stop
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_TRUE(controls->Btn(61)->isHidden());
}

TEST_F(LandingDistance, ClosingTheWindowStopsARunningExport) {
    window->runwayExports()->setAerodromeDone([this](const std::string& icao) {
        if (icao == "LFPG") {
            window->close();
        }
    });
    click(controls->Btn(40));
    const std::string text = readFile(tmp.path() / "PISTES2612.csv");
    EXPECT_NE(text.find("\r\nLFPG;"), std::string::npos);
    EXPECT_EQ(text.find("LFPO"), std::string::npos);
    EXPECT_TRUE(opened.isEmpty()) << opened.join('\n').toStdString(); // written, not opened after "Quitter"
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// The same aerodromes in the next cycle 2613, LFQC's runway 2900 m long there.
class LandingDistanceTwoCycles : public LandingDistance {
  protected:
    void SetUp() override {
        std::string next = kCycle2612;
        for (std::size_t at = next.find("2612"); at != std::string::npos; at = next.find("2612", at)) {
            next.replace(at, 4, "2613");
        }
        next.replace(next.find("RW18 2500X45"), 12, "RW18 2900X45");
        tmp.write("APT2613.txt", next);
        LandingDistance::SetUp();
    }
};

// "Excel" reads the cycle it started with to its end: the switch to the next cycle while the
// export walks, and the next cycle's minima read for the thumbnail then, change none of its rows
// (LFQC, after the switch, keeps 2612's length and minima) nor the name of its file.
TEST_F(LandingDistanceTwoCycles, ACycleSwitchDuringTheExportChangesNothingOfIt) {
    tmp.write("MINIMA2612-C-.txt", std::string(kMinimaC) + "LFQC|18|ILS|ILS RWY 18|250|R600|X|Ft-300\r\n");
    tmp.write("MINIMA2613-C-.txt", "LFQC|18|VOR|VOR RWY 18|600|R1500|X|Ft-650\r\n");
    ASSERT_EQ(controls->Btn(7)->text(), "Voir 2613");
    std::string cycleDuringTheWalk;
    // The first turn of the window's events, after the first aerodrome.
    QTimer::singleShot(0, window.get(), [this, &cycleDuringTheWalk] {
        window->Btn_Click(7);    // "Voir 2613": 2613's aerodrome file replaces 2612's
        window->TraceVignette(); // and its minima those of 2612
        cycleDuringTheWalk = window->state().currentCycle;
    });
    click(controls->Btn(40));
    EXPECT_EQ(cycleDuringTheWalk, "2613");
    const std::filesystem::path file = tmp.path() / "PISTES2612.csv";
    ASSERT_EQ(opened, QStringList{QString::fromStdString(file.string())});
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "PISTES2613.csv"));
    const std::string text = readFile(file);
    EXPECT_NE(text.find("\r\nLFPG;u;392;4215;08L;-;-;-;-;-;-;-;-;-;-;-;-;-;-;X;ILS-200ft-RVR550-250\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\nLFQC;u;100;2500;18;-;-;-;-;-;-;NO;NO;-;-;-;-;-;-;-;ILS-250ft-RVR600-300\r\n"),
              std::string::npos)
        << text;
}

TEST_F(LandingDistance, AnExportThatCannotBeWrittenIsReportedAndNothingIsOpened) {
    // A folder where the file should go: the write fails whatever the user's rights.
    std::filesystem::create_directory(tmp.path() / "PISTES2612.csv");
    click(controls->Btn(40));
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().contains("PISTES2612.csv n'a pas pu être écrit"));
    EXPECT_TRUE(std::filesystem::is_directory(tmp.path() / "PISTES2612.csv"));
}

TEST_F(LandingDistance, NotamJudgesTheLastDisplayedLdaNotTheLabelColours) {
    click(controls->Btn(44));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "TableLDA.HTM"));

    choose("LFPO");
    click(controls->Btn(37));
    type(text4(3), "2400");
    click(controls->Btn(37)); // closed: the status view (all red here) is back on the labels
    EXPECT_EQ(back(controls->labAvion(3)), kRed);
    click(controls->Btn(44));
    const std::filesystem::path file = tmp.path() / "TableLDA.HTM";
    ASSERT_EQ(opened, QStringList{QString::fromStdString(file.string())});
    const std::string page = readFile(file);
    // 291 + 500 ft, 2016 table: the A380 (2485) and A350 (2434) need more than 2400 m.
    EXPECT_NE(page.find("QFU XXX : LDA 2400m trop courte pour : A380 / A350 </font>"), std::string::npos);
    EXPECT_NE(page.find("350 LDA trop courte"), std::string::npos);
    EXPECT_NE(page.find("380 LDA trop courte"), std::string::npos);
    EXPECT_EQ(page.find("320 LDA trop courte"), std::string::npos);
    EXPECT_TRUE(window->state().createdFiles.count(file));
}

} // namespace
} // namespace orb
