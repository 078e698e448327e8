// "Fichier Global" from the menu label Btn(36) and the list tool OP(6), driven through the real
// main window: the table and the single-runway list written and opened, both layouts, a stop that
// leaves a partial table, and the whole world sample.
#include "batchscans/ui/BatchToolsPanel.h"
#include "common/VbText.h"
#include "fleetstatus/ui/GlobalSynthesisRunner.h"
#include "fmscontent/ui/FmsContentWindow.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

const char* kCycle2612 =
    "Fichier terrains 2612\r\n"
    "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1.0\xB0Wal392'hoCA00Ylr13829poN49005900E002332800\r\n"
    "RW08L 4215X45poN49011000E002310000[086\xB0]sd0revtASPHALTpcn85/F/B/W/T\r\n"
    "RW26R 4215X45poN49012000E002360000[266\xB0]sd0revtASPHALTpcn85/F/B/W/T\r\n"
    "liLFPOiaORYcy2612noPARIS ORLY@1.0\xB0Wal291'hoCA00Ylr11975poN48433500E002222300\r\n"
    "RW06 3650X45poN48434000E002200000[062\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
    "RW24 3650X45poN48440000E002240000[242\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
    "RW07 3320X45poN48434000E002200000[072\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
    "RW25 3320X45poN48440000E002240000[252\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
    "liLFQAcy2612noALPHA@1.0\xB0Wal1200'hoCA00Ylr4593poN48000000E002000000\r\n";

const char* kStatus2612 = "LFPG|ST772-R|ST330-1|PPV3|O2|CI150|REMPiste; fermée\r\n"
                          "LFPO|ST320-1|PPV2\r\n";

class GlobalSynthesisWindow : public ::testing::Test {
  protected:
    void start(const std::filesystem::path& folder) {
        window = std::make_unique<MainWindow>(folder, kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        window->globalSynthesis()->setFileOpener([this](const QString& path) { opened << path; });
    }
    void startOnFixture() {
        tmp.write("APT2612.txt", kCycle2612);
        tmp.write("StatusPPV2612.txt", kStatus2612);
        tmp.write("ZQ2612.ini", "[772-Des]\r\nLFPG=1\r\n");
        tmp.write("Surete.txt", "LFPO-OR\r\n");
        start(tmp.path());
    }
    void click(QWidget* w) const {
        w->show();
        QTest::mouseClick(w, Qt::LeftButton);
    }
    std::vector<std::string> lines(const std::filesystem::path& file) const {
        return Split(test::readFile(file), "\r\n");
    }
    std::filesystem::path file(const char* name) const { return window->state().dataFolder / name; }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
    QStringList opened;
};

TEST_F(GlobalSynthesisWindow, MenuLabelWritesAndOpensTheTable) {
    startOnFixture();
    const QString shownBefore = QString::fromStdString(window->state().shownIcao);
    QString stopCaption;
    window->globalSynthesis()->setAerodromeDone([&](const std::string&) { stopCaption = controls->Btn(13)->text(); });
    click(controls->Btn(36));

    EXPECT_EQ(stopCaption, "STOP");
    EXPECT_EQ(controls->Btn(13)->text(), "Fermer");
    ASSERT_EQ(opened, QStringList{QString::fromStdString(file("Global2612.csv").string())});
    const auto rows = lines(file("Global2612.csv"));
    ASSERT_EQ(rows.size(), 6u); // header, three aerodromes, the empty line and what follows it
    EXPECT_EQ(rows[0].rfind("OACI;Nom;IATA;LAT;LON;787;", 0), 0u);
    EXPECT_EQ(rows[1].rfind("LFPG; Paris Charles De Gaulle;CDG;49.01639;2.557778;;;;;;772Des;;01;4215;4215;4215;;3;", 0), 0u)
        << rows[1];
    // The status line was saved as UTF-8; the table is Windows-1252.
    EXPECT_NE(rows[1].find(";0;8;O2;;\"Piste; ferm\xE9" "e\";"), std::string::npos) << rows[1];
    EXPECT_NE(rows[1].find(";150;99;"), std::string::npos) << rows[1];
    EXPECT_NE(rows[2].find(";1;0;;;;"), std::string::npos) << rows[2];
    EXPECT_NE(rows[2].find(";o;;99;"), std::string::npos) << rows[2]; // orange security mark
    EXPECT_EQ(rows[3].rfind("LFQA; Alpha;---;48;2;", 0), 0u) << rows[3];
    EXPECT_EQ(rows[4], "");
    EXPECT_EQ(controls->Label29()->text(), "100%");
    EXPECT_TRUE(window->state().createdFiles.contains(file("Global2612.csv")));
    EXPECT_EQ(QString::fromStdString(window->state().shownIcao), shownBefore); // the walk shows nothing
    EXPECT_TRUE(dialogs.messages.empty());
}

// The runway count and the shortest LDA count only the runway ends whose LDA is longer than the
// minimum length typed beside "Limite:" (Text4(6)); LFPG's ends are 4215 m: one runway under 4214,
// none at 4215 (the shortest LDA then 9999), the retained LDA 4215 either way.
TEST_F(GlobalSynthesisWindow, TheMinimumLengthTypedDecidesWhichRunwaysCount) {
    startOnFixture();
    const struct {
        const char* typed;
        const char* fields;
    } cases[] = {{"4214", ";01;4215;4215;"}, {"4215", ";00;9999;4215;"}};
    for (const auto& c : cases) {
        QLineEdit* minimum = controls->Text4(6);
        ASSERT_NE(minimum, nullptr);
        minimum->show();
        QTest::mouseClick(minimum, Qt::LeftButton);
        QTest::keyClick(minimum, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(minimum, QString::fromLatin1(c.typed));
        ASSERT_EQ(minimum->text(), c.typed);
        click(controls->Btn(36));
        const auto rows = lines(file("Global2612.csv"));
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows[1].rfind("LFPG;", 0), 0u) << rows[1];
        EXPECT_NE(rows[1].find(c.fields), std::string::npos) << c.typed << ": " << rows[1];
    }
}

// Another FMS content file loaded in "Contenu FMS" during the run, and the status panel shown
// again with it: the run reads the content it started with for every aerodrome, to its end.
TEST_F(GlobalSynthesisWindow, AnFmsFileLoadedDuringTheRunChangesNothingOfIt) {
    tmp.write("ZQ2613.ini", "[772-Des]\r\nLFPO=1\r\nLFQA=1\r\n[320-All]\r\nLFPG=1\r\nLFPO=1\r\nLFQA=1\r\n");
    startOnFixture();
    window->globalSynthesis()->setAerodromeDone([this](const std::string& entry) {
        if (entry == "LFPG") {
            window->openFmsContentWindow()->File1_Click(QStringLiteral("ZQ2613.ini"));
            window->refreshStatusPanel(); // reads the file now in force
        }
    });
    click(controls->Btn(36));

    const auto rows = lines(file("Global2612.csv"));
    ASSERT_EQ(rows.size(), 6u);
    // Columns 7 and 11: the FMS codes of the 320 and 772 fleets.
    const std::pair<const char*, const char*> expected[] = {{"", "772Des"}, {"", ""}, {"", ""}};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::vector<std::string> fields = Split(rows[i + 1], ";");
        ASSERT_GT(fields.size(), 12u) << rows[i + 1];
        EXPECT_EQ(fields[6], expected[i].first) << rows[i + 1];
        EXPECT_EQ(fields[10], expected[i].second) << rows[i + 1];
    }
    EXPECT_EQ(window->state().fmsContentFile.filename(), "ZQ2613.ini"); // what the window reads now
}

TEST_F(GlobalSynthesisWindow, MapLayoutAndSingleRunwayListFromTheListTool) {
    startOnFixture();
    controls->Check(11)->setChecked(true);
    controls->Check9(2)->setChecked(true);
    click(controls->OP(6));

    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0].endsWith("Monopistes2612.txt")); // the list opens before the table
    EXPECT_TRUE(opened[1].endsWith("Global2612.csv"));
    EXPECT_EQ(test::readFile(file("Monopistes2612.txt")), "CDG (LFPG)\r\n\r\n");
    const auto rows = lines(file("Global2612.csv"));
    EXPECT_EQ(rows[0].rfind("OACI;Nom;Carto_name;IATA;LAT;LON;B787;", 0), 0u);
    EXPECT_EQ(rows[1].rfind("LFPG; Paris Charles De Gaulle;CartoName;CDG;", 0), 0u);
    EXPECT_TRUE(rows[1].ends_with(";Small_lambert;Small_stereo"));
    EXPECT_EQ(controls->Label31()->text(), "Fichier global");
}

TEST_F(GlobalSynthesisWindow, StopAfterTheFirstAerodromeLeavesAPartialTable) {
    startOnFixture();
    window->globalSynthesis()->setAerodromeDone([this](const std::string& entry) {
        if (entry == "LFPG") {
            QTest::mouseClick(controls->OP(4), Qt::LeftButton);
        }
    });
    click(controls->OP(6));

    const auto rows = lines(file("Global2612.csv"));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].rfind("LFPG;", 0), 0u);
    EXPECT_EQ(controls->Label29()->text(), "33%");
    EXPECT_EQ(opened.size(), 1);

    // The next run clears the stop request and walks the whole list.
    window->globalSynthesis()->setAerodromeDone({});
    click(controls->OP(6));
    EXPECT_EQ(lines(file("Global2612.csv")).size(), 6u);
}

TEST_F(GlobalSynthesisWindow, AFileThatCannotBeWrittenIsSaidAndNotOpened) {
    startOnFixture();
    std::filesystem::create_directory(tmp.path() / "Global2612.csv"); // a folder stands in the way
    click(controls->OP(6));
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().contains("Global2612.csv"));
}

TEST_F(GlobalSynthesisWindow, WholeSampleGivesOneAlignedRowPerAerodrome) {
    std::filesystem::copy(ORBELINS_SAMPLE_DIR, tmp.path(), std::filesystem::copy_options::recursive);
    start(tmp.path());
    click(controls->Btn(36));

    ASSERT_EQ(opened.size(), 1);
    const auto rows = lines(file("Global2612.csv"));
    ASSERT_EQ(rows.size(), window->state().lists.icaoCodes.size() + 3);
    std::size_t destinations = 0;
    for (std::size_t i = 1; i + 2 < rows.size(); ++i) {
        std::size_t fields = 1;
        bool quoted = false;
        for (char c : rows[i]) {
            quoted = c == '"' ? !quoted : quoted;
            fields += c == ';' && !quoted ? 1 : 0;
        }
        ASSERT_EQ(fields, 63u) << rows[i];
        destinations += rows[i].find(";DES-") != std::string::npos ? 1 : 0;
    }
    EXPECT_GT(destinations, 0u); // the sample's programme reaches the PROG columns
}


// A programme line the reader leaves out is said once the table is written, and the table keeps
// its layout: a header, one row per aerodrome, the empty line.
TEST_F(GlobalSynthesisWindow, AProgrammeLineLeftOutIsSaidBesideTheTable) {
    tmp.write("Programme2612.csv", "Destination;01/12/2026x31/03/2027;D1\r\n"
                                   "LFPO;ORY;LFPG;;;;;;;;;;;;4;32A;;;;;;;05JAN27;\r\n"
                                   "LFQA;;LFPG\r\n"); // no type field: left out
    startOnFixture();
    click(controls->Btn(36));

    const auto rows = lines(file("Global2612.csv"));
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[4], "");
    EXPECT_NE(rows[2].find(";DES-32A"), std::string::npos) << rows[2]; // LFPO's row still read
    EXPECT_EQ(dialogs.messages,
              QStringList{QString::fromUtf8("Fichier global: 1 ligne(s) du fichier programme ignorée(s) (ligne 3).")});
}

} // namespace
} // namespace orb
