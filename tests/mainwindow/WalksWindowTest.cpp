// The walks over every listed aerodrome: the synthesis site and the thumbnail album, with the
// batch panel's stop and pause, driven through the main window.
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "aerodromes/ui/ListToolWindow.h"
#include "reports/ui/BatchProgress.h"
#include "reports/ui/BinderReportPanel.h"
#include "reports/ui/DestinationFolderExport.h"
#include "reports/ui/BriefingWalks.h"
#include "support/FileTimes.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/Xmllint.h"

#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <regex>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));
const std::filesystem::path kFixtures = std::filesystem::path(ORBELINS_FIXTURE_DIR) / "reports" / "data";

class WalksWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"APT2612.txt", "MINIMA2612-C-.txt"}) {
            tmp.write(name, test::readFile(kFixtures / name));
        }
        tmp.write("StatusPPV2612.txt", "LFPG|CDG|ST320-3|ST773-2|PPV3\r\nLFPO|ORY|ST320-3|PPV4\r\n");
        tmp.write("Orbelin.gif", "GIF89a");
        test::dateFilesFrom(tmp.path(), kDec13.now() - std::chrono::days(1));
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        window->briefingWalks()->setOpener([this](const QString& path) { opened << path; });
        window->show();
        ASSERT_EQ(window->state().lists.icaoCodes.size(), 3u);
    }
    std::filesystem::path data(const std::string& name) const { return tmp.path() / name; }
    QPushButton* button(const char* name) const { return controls->control<QPushButton>(QString::fromLatin1(name)); }
    std::size_t rowsOf(const std::string& html) const {
        std::size_t rows = 0;
        for (std::size_t at = html.find("<tr>"); at != std::string::npos; at = html.find("<tr>", at + 1)) {
            ++rows;
        }
        return rows;
    }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
    QStringList opened;
};

TEST_F(WalksWindow, TheSiteHoldsAPagePerAerodromeAndOpens) {
    const std::string shownBefore = window->state().shownIcao;
    QStringList titles;
    QObject::connect(window.get(), &QWidget::windowTitleChanged, window.get(),
                     [&titles](const QString& title) { titles << title; });
    window->Btn_Click(15);
    const auto folder = data("EXP2612");
    for (const char* name : {"LFPG.html", "LFPO.html", "KDAL.html", "CarteLFPG.jpg", "MSA-LFPG.jpg", "Orbelin.gif",
                             "vide.html", "ouv.html"}) {
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    }
    const std::string index = test::readFile(folder / "Synt.html");
    EXPECT_EQ(rowsOf(index), 3u);
    EXPECT_NE(index.find("<a href=\"KDAL.html\" target=\"Main\">KDAL</a>"), std::string::npos);
    EXPECT_EQ(test::xmllintComplaints(index, true), "");
    EXPECT_EQ(opened, QStringList{QString::fromStdString((folder / "Synthese.html").string())});
    // The page opened joins the banner above the index on the left and the aerodrome's page on
    // the right: each frame loads a page the walk wrote.
    const std::string site = test::readFile(folder / "Synthese.html");
    std::vector<std::pair<std::string, std::string>> frames;
    const std::regex frame(R"re(<frame name="([^"]*)"[^>]* src="([^"]*)")re");
    for (auto it = std::sregex_iterator(site.begin(), site.end(), frame); it != std::sregex_iterator(); ++it) {
        frames.emplace_back((*it)[1], (*it)[2]);
        EXPECT_TRUE(std::filesystem::exists(folder / (*it)[2].str())) << (*it)[2];
    }
    EXPECT_EQ(frames, (std::vector<std::pair<std::string, std::string>>{
                          {"topFrame", "ouv.html"}, {"leftFrame", "Synt.html"}, {"Main", "vide.html"}}));
    EXPECT_NE(site.find(R"(<frameset cols="30%,70%")"), std::string::npos);
    EXPECT_NE(site.find(R"(<frameset rows="60,*")"), std::string::npos);
    EXPECT_EQ(window->windowTitle(), "Terminé");
    // The progress of three aerodromes: the second is half way, the last at 100 %.
    EXPECT_TRUE(titles.contains(QStringLiteral("50.0 %")) && titles.contains(QStringLiteral("100.0 %")))
        << titles.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(controls->frame(QStringLiteral("Frame9"))->isHidden());
    EXPECT_EQ(window->state().shownIcao, shownBefore); // nothing was selected in the list
    EXPECT_FALSE(QImage(QString::fromStdString((folder / "CarteLFPG.jpg").string())).isNull());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
}

// The same data with the navaids around LFPG: CGN on the aerodrome, PGS 9 NM away.
class WalksWithNavaids : public WalksWindow {
  protected:
    void SetUp() override {
        tmp.write("Navaids2612.txt", "CGN|N49011500|E002333000|115.35|VD|CHARLES DE GAULLE|1.0W\r\n"
                                     "PGS|N49092400|E002302000|117.25|VD|PONTOISE|1.0W\r\n");
        WalksWindow::SetUp();
    }
    // The navaid row of a briefing page.
    static std::string navaidSection(const std::string& html) {
        const std::size_t start = html.find("<center><b>Navaids:</b></center>");
        if (start == std::string::npos) {
            return {};
        }
        return html.substr(start, html.find("</td></tr>", start) - start);
    }
};

// A site page reads the aerodrome as the window shows it: its navaid section and its chart are
// those of the page "Exporter" writes for the same aerodrome.
TEST_F(WalksWithNavaids, TheSitePageListsTheNavaidsAsExporterDoes) {
    QTest::mouseClick(controls->element(QStringLiteral("Label10"), 5), Qt::LeftButton); // "Tout"
    ASSERT_TRUE(window->state().options.showNavaids == 1);
    window->Btn_Click(15);
    ASSERT_TRUE(window->showAerodrome("LFPG"));
    window->Btn_Click(2); // "Exporter"

    const std::string site = test::readFile(data("EXP2612/LFPG.html"));
    const std::string exported = test::readFile(data("EXP/LFPG.html"));
    const std::string navaids = navaidSection(site);
    EXPECT_NE(navaids.find("VOR DME CGN (115.35)<br>"), std::string::npos) << navaids;
    EXPECT_EQ(navaids.find("Pas de navaids sur la carte."), std::string::npos);
    EXPECT_EQ(navaids, navaidSection(exported));

    const QImage siteChart(QString::fromStdString(data("EXP2612/CarteLFPG.jpg").string()));
    const QImage exportedChart(QString::fromStdString(data("EXP/CarteLFPG.jpg").string()));
    ASSERT_FALSE(siteChart.isNull());
    EXPECT_TRUE(siteChart == exportedChart);
}

// On the window's thread alone, a stop ends the walk after the aerodrome under way.
TEST_F(WalksWindow, AStopStillWritesTheSiteOfTheAerodromesDone) {
    window->briefingWalks()->setThreads(1);
    QTimer::singleShot(0, window.get(), [this] {
        EXPECT_FALSE(controls->frame(QStringLiteral("Frame9"))->isHidden());
        QTest::mouseClick(button("Command15"), Qt::LeftButton);
    });
    window->Btn_Click(15);
    const std::string index = test::readFile(data("EXP2612/Synt.html"));
    EXPECT_EQ(rowsOf(index), 1u);
    EXPECT_TRUE(std::filesystem::exists(data("EXP2612/Synthese.html")));
    EXPECT_TRUE(controls->frame(QStringLiteral("Frame9"))->isHidden());
}

TEST_F(WalksWindow, PauseWaitsAndEachStartReadsPause) {
    window->briefingWalks()->setThreads(1);
    button("Command16")->setText(QStringLiteral("Reprendre")); // left so by an earlier walk
    int turns = 0;
    // Paused at the first aerodrome, the walk waits; a second click lets it go on.
    QTimer::singleShot(0, window.get(), [this, &turns] {
        QTest::mouseClick(button("Command16"), Qt::LeftButton);
        EXPECT_EQ(button("Command16")->text(), "Reprendre");
        QTimer::singleShot(100, window.get(), [this, &turns] {
            turns = static_cast<int>(std::filesystem::exists(data("EXP2612/LFPO.html"))) + 1;
            QTest::mouseClick(button("Command16"), Qt::LeftButton);
        });
    });
    window->Btn_Click(15);
    EXPECT_EQ(turns, 1); // the second page was not written while paused
    EXPECT_EQ(button("Command16")->text(), "Pause");
    EXPECT_EQ(rowsOf(test::readFile(data("EXP2612/Synt.html"))), 3u);
}

TEST_F(WalksWindow, TheAlbumHoldsTheLegendAndEveryThumbnail) {
    window->Btn_Click(16);
    const auto folder = data("Direct");
    for (const char* name : {"legende.jpg", "LFPG.jpg", "LFPO.jpg", "KDAL.jpg", "Images.html", "CYC.txt"}) {
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    }
    EXPECT_EQ(test::readFile(folder / "CYC.txt"), "2612\r\n");
    const std::string album = test::readFile(folder / "Images.html");
    EXPECT_NE(album.find("<img src=\"KDAL.jpg\""), std::string::npos);
    EXPECT_EQ(rowsOf(album), 2u); // the legend and two thumbnails, then the third
    EXPECT_EQ(opened, QStringList{QString::fromStdString((folder / "Images.html").string())});
    ASSERT_GE(controls->List22()->count(), 1);
    EXPECT_EQ(controls->List22()->item(0)->text(), QString::fromUtf8("13 déc."));
    EXPECT_FLOAT_EQ(window->state().chartZoom, 0.8f);
    EXPECT_TRUE(controls->frame(QStringLiteral("Frame9"))->isHidden());
}

// "Modules" finds the binder file; "Classeurs Carto" writes the page and a map per binder.
TEST_F(WalksWindow, BinderReportFromTheListingFile) {
    window->Btn_Click(3);
    EXPECT_FALSE(controls->frame(QStringLiteral("Frame2"))->isHidden());
    EXPECT_TRUE(controls->Btn(11)->isHidden()); // no binder file yet
    window->Btn_Click(3);                        // closed
    tmp.write("listing2611.csv", "Vieux;LFPG\r\n");
    tmp.write("listing2612.csv", "France;LFPG; LFPO ;;ZZZZ\r\nClasseur vide\r\n");
    test::setFileTime(data("listing2612.csv"), kDec13.now() - std::chrono::days(1));
    window->Btn_Click(3);
    ASSERT_FALSE(controls->Btn(11)->isHidden());
    EXPECT_FALSE(controls->Btn(12)->isHidden());
    EXPECT_EQ(window->binderReport()->binderFile()->filename(), "listing2612.csv");

    window->Btn_Click(11);
    const std::string page = test::readFile(data("Classeurs.html"));
    EXPECT_NE(page.find("<b>Cycle : 2612</b>"), std::string::npos);
    EXPECT_NE(page.find("<b>LFPG</b></font>(CDG)"), std::string::npos);
    EXPECT_NE(page.find("<b>LFPO</b></font>(ORY)"), std::string::npos);
    EXPECT_NE(page.find("<a href=\"#Classeur vide\">"), std::string::npos);
    EXPECT_EQ(page.find("Vieux"), std::string::npos);
    EXPECT_EQ(test::xmllintComplaints(page, true), "");
    EXPECT_TRUE(std::filesystem::exists(data("France.kml")));
    EXPECT_TRUE(dialogs.messages.join(" ").contains("ZZZZ")); // the code the list lacks is said
    EXPECT_EQ(controls->Btn(11)->text(), "Classeurs Carto");  // ready for another report
    EXPECT_FALSE(controls->frame(QStringLiteral("Frame17"))->isHidden());

    // A binder file older than a month by the window's clock: asked first, "Non" writes nothing.
    std::filesystem::remove(data("Classeurs.html"));
    test::setFileTime(data("listing2612.csv"), kDec13.now() - std::chrono::days(32));
    dialogs.questions.clear();
    dialogs.answers = {false};
    window->Btn_Click(11);
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].contains(QStringLiteral("très vieux")));
    EXPECT_FALSE(std::filesystem::exists(data("Classeurs.html")));
}

// The destination folder: thumbnails drawn once, a code the cycle lacks named in its cell.
TEST_F(WalksWindow, DestinationFolderOfTheListTool) {
    ListToolWindow* tool = window->openListTool();
    tool->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->setPlainText(QStringLiteral("LFPG\nZZZZ\nKDAL"));
    tool->findChild<QLineEdit*>(QStringLiteral("Text4(0)"))->setText(QStringLiteral("Dossier"));
    tool->findChild<QLineEdit*>(QStringLiteral("Text4(1)"))->setText(QStringLiteral("test"));
    tool->Label1_Click(18);
    QCoreApplication::processEvents(); // the folder is drawn from the event loop
    const auto folder = data("Couloir");
    const std::string page = test::readFile(folder / "Dossier.html");
    // The title is Text4(1), a blank, then Text4(0): the reverse of the KML list's name.
    EXPECT_NE(page.find("<title>test Dossier</title>"), std::string::npos);
    EXPECT_NE(page.find("ZZZZ : absent du cycle"), std::string::npos);
    EXPECT_NE(page.find("src=\"KDAL.jpg\""), std::string::npos);
    EXPECT_EQ(test::xmllintComplaints(page, true), "");
    ASSERT_TRUE(std::filesystem::exists(folder / "LFPG.jpg"));
    EXPECT_FALSE(std::filesystem::exists(folder / "ZZZZ.jpg"));
    EXPECT_FALSE(controls->frame(QStringLiteral("Frame17"))->isHidden());

    // Called again: the thumbnails, newer than the aerodrome file, are reused as they are.
    const auto drawn = std::filesystem::last_write_time(folder / "LFPG.jpg");
    window->destinationFolder()->DossierVignettes(QStringLiteral("LFPG|"), QStringLiteral("Encore"));
    EXPECT_EQ(std::filesystem::last_write_time(folder / "LFPG.jpg"), drawn);
    // An aerodrome file newer than the picture: the picture is drawn again.
    std::filesystem::last_write_time(data("APT2612.txt"), drawn + std::chrono::seconds(10));
    window->destinationFolder()->DossierVignettes(QStringLiteral("LFPG|"), QStringLiteral("Encore"));
    EXPECT_NE(std::filesystem::last_write_time(folder / "LFPG.jpg"), drawn);
}

} // namespace
} // namespace orb
