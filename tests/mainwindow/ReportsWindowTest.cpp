// The briefing page, the e-RM company files and the eWAS table, driven through the main window.
#include "charts/ui/RunwayChartView.h"
#include "common/TextFile.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "reports/EwasTable.h"
#include "reports/ui/BriefingWalks.h"
#include "reports/ui/CompanyFilesExport.h"
#include "support/PageScript.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/Xmllint.h"
#include "webpanel/ui/WebPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <zip.h>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));
const std::filesystem::path kFixtures = std::filesystem::path(ORBELINS_FIXTURE_DIR) / "reports" / "data";

// The status file: LFPG and LFPO documented (a blank line between them), KDAL left outside.
const char* kStatus =
    "LFPG|CDG(*)|ST220-3|ST319-3|ST320-3|ST321-3|ST330-3|ST350-3|ST772-R|ST773-3|ST77F-3|ST787-3|PPV3|RECOB|OP|P5|"
    "CI200|REMPiste 09R ferm\xE9\x65 & balisage\r\n"
    "\r\n"
    "LFPO|ORY|ST220-3|ST318-3|ST319-3|ST320-3|ST321-3|ST330-0|ST350-3|ST772-3|ST773-3|ST77F-3|ST787-3|PPV4|P5|CI50\r\n";

// The names of an archive's entries.
std::vector<std::string> archiveEntries(const std::filesystem::path& archive) {
    std::vector<std::string> names;
    int error = 0;
    if (zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error)) {
        for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
            names.emplace_back(zip_get_name(zip, static_cast<zip_uint64_t>(i), 0));
        }
        zip_close(zip);
    }
    return names;
}

class ReportsWindow : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) {
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
        }
    }
    // Started in world mode, or in company mode as every start after the first (the lists of the
    // status file's aerodromes, Image7 shown).
    void start(bool withStatus = true, const char* securityList = "LFPG-OR\r\n", bool companyLists = false) {
        for (const char* name : {"APT2612.txt", "MINIMA2612-C-.txt"}) {
            tmp.write(name, test::readFile(kFixtures / name));
        }
        if (withStatus) {
            tmp.write("StatusPPV2612.txt", kStatus);
            tmp.write("Surete.txt", securityList);
        }
        settings.save("data", "last", "LFPG");
        settings.saveInt("Data", "Terrains8", companyLists ? 1 : 0);
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        window->companyFiles()->setOpener([this](const QString& path) { opened << path; });
        window->show();
        ASSERT_TRUE(window->showAerodrome("LFPG"));
    }
    void click(QWidget* w) const { QTest::mouseClick(w, Qt::LeftButton); }
    std::filesystem::path data(const std::string& name) const { return tmp.path() / name; }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
    QStringList opened;
};

TEST_F(ReportsWindow, ToutAndRienTickAndClearEverySection) {
    start();
    click(controls->element(QStringLiteral("Label10"), 9));
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(controls->Export(i)->isChecked()) << i;
        EXPECT_EQ(window->state().options.briefingSections[static_cast<std::size_t>(i)], 0);
    }
    click(controls->element(QStringLiteral("Label10"), 5));
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(controls->Export(i)->isChecked()) << i;
        EXPECT_EQ(window->state().options.briefingSections[static_cast<std::size_t>(i)], 1);
    }
}

// "Exporter" on LFPG: the page and its two pictures in EXP, the overlay on the saved chart only,
// the page shown in the web panel, where it reads as written.
TEST_F(ReportsWindow, ExporterWritesAndShowsTheBriefingPage) {
    start();
    click(controls->element(QStringLiteral("Label10"), 5));
    const QImage chartBefore = window->chartView()->picture().copy();
    ASSERT_FALSE(chartBefore.isNull());
    click(controls->Btn(2));

    const auto page = data("EXP/LFPG.html");
    ASSERT_TRUE(std::filesystem::exists(page)) << dialogs.messages.join("\n").toStdString();
    const std::string html = test::readFile(page);
    EXPECT_EQ(test::xmllintComplaints(html, true), "");
    for (const char* piece : {"<title>LFPG</title>", "LFPG ( CDG )", "Communication:", "Tower 119.25",
                              "ATIS 127.125", "Pistes:", "RW08L 4215m X 45m", ". Minima: ", "ILS RW08L",
                              "Approches:", "CarteLFPG.jpg", "MSA-LFPG.jpg", "<b>Cycle: 2612</b>"}) {
        EXPECT_NE(html.find(piece), std::string::npos) << piece;
    }
    const QImage saved(QString::fromStdString(data("EXP/CarteLFPG.jpg").string()));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), chartBefore.size());
    EXPECT_TRUE(window->chartView()->picture() == chartBefore); // the chart shown has no overlay
    EXPECT_FALSE(QImage(QString::fromStdString(data("EXP/MSA-LFPG.jpg").string())).isNull());
    for (const char* name : {"EXP/LFPG.html", "EXP/CarteLFPG.jpg", "EXP/MSA-LFPG.jpg"}) {
        EXPECT_TRUE(window->state().createdFiles.contains(data(name))) << name;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();

    EXPECT_FALSE(controls->frame(QStringLiteral("Frame17"))->isHidden());
    Browser* web = window->webPanel()->browser();
    EXPECT_TRUE(test::waitForScript(web, QStringLiteral("document.title"),
                                    [](const QString& t) { return t == "LFPG"; }));
    EXPECT_TRUE(test::waitForScript(web, QStringLiteral("document.body.innerText.indexOf('Communication:') >= 0"),
                                    [](const QString& t) { return t == "true"; }));
    EXPECT_TRUE(test::waitForScript(
        web, QStringLiteral("Array.from(document.images).every(i => i.complete && i.naturalWidth > 0) && "
                            "document.images.length == 2"),
        [](const QString& t) { return t == "true"; }));
}

// The short minima texts are category C whatever the minima panel shows: "Exporter" and the
// synthesis site print the C line of 08L after a look at its Cat D minima.
TEST_F(ReportsWindow, BriefingPagesKeepCategoryCAfterALookAtCategoryD) {
    tmp.write("MINIMA2612-D-.txt", "LFPG|08L|ILS|ILS RWY 08L CAT I|220|R600|CAT I|Ft-612\r\n");
    start();
    window->briefingWalks()->setOpener([](const QString&) {});
    window->Btn_Click(60); // approach mode: a runway label opens its minima
    click(controls->Piste(0));
    ASSERT_FALSE(controls->Fraregrou(4)->isHidden());
    controls->Option2(6)->click();
    ASSERT_EQ(controls->element<QLabel>(QStringLiteral("LabBox"), 0)->text(), "220"); // the panel shows D
    EXPECT_EQ(window->state().shortMinimaCategory, 'C');
    EXPECT_EQ(controls->Label2(37)->text(), "C");

    click(controls->element(QStringLiteral("Label10"), 5));
    click(controls->Btn(2));
    window->Btn_Click(15);
    for (const char* name : {"EXP/LFPG.html", "EXP2612/LFPG.html"}) {
        ASSERT_TRUE(std::filesystem::exists(data(name))) << name;
        const std::string html = test::readFile(data(name));
        EXPECT_NE(html.find("ILS-200ft-RVR550-592"), std::string::npos) << name;
        EXPECT_EQ(html.find("ILS-220ft-RVR600-612"), std::string::npos) << name;
    }
}

// The security level written over the saved chart: orange for a code on the orange list alone;
// both icons and red ("red wins") for a code on both lists.
TEST_F(ReportsWindow, TheChartPictureSaysRedForACodeOnBothSecurityLists) {
    struct Case {
        const char* list;
        bool red;
    };
    for (const Case c : {Case{"LFPG-OR\r\n", false}, Case{"LFPG\r\nLFPG-OR\r\n", true}}) {
        SCOPED_TRACE(c.list);
        window.reset();
        std::filesystem::remove_all(tmp.path());
        std::filesystem::create_directories(tmp.path());
        start(true, c.list);
        EXPECT_EQ(controls->Image5(4)->isVisible(), c.red);
        EXPECT_TRUE(controls->Image5(5)->isVisible());
        QApplication::processEvents();
        if (c.red) { // side by side, neither covering the other
            const QRect red(controls->Image5(4)->mapToGlobal(QPoint(0, 0)), controls->Image5(4)->size());
            const QRect orange(controls->Image5(5)->mapToGlobal(QPoint(0, 0)), controls->Image5(5)->size());
            EXPECT_FALSE(red.intersects(orange));
        }
        click(controls->element(QStringLiteral("Label10"), 5)); // "Tout"
        click(controls->Btn(2));
        const QImage saved(QString::fromStdString(data("EXP/CarteLFPG.jpg").string()));
        ASSERT_FALSE(saved.isNull());
        // "SECURITY", "LEVEL" and the word stand in the top left corner, in 255 (red) or &H80FF (orange).
        int red = 0, orange = 0;
        for (int y = 0; y < std::min(saved.height(), 80); ++y) {
            for (int x = 0; x < std::min(saved.width(), 240); ++x) {
                const QColor p = saved.pixelColor(x, y);
                red += p.red() > 180 && p.green() < 90 && p.blue() < 90 && std::abs(p.green() - p.blue()) < 40;
                orange += p.red() > 180 && p.green() > 90 && p.green() < 200 && p.blue() < p.green() - 60;
            }
        }
        EXPECT_EQ(red > 20, c.red) << red;
        EXPECT_EQ(orange > 20, !c.red) << orange;
    }
}

TEST_F(ReportsWindow, NoBoxTickedWritesTheHeaderAloneAndPicturesStayAway) {
    start();
    click(controls->element(QStringLiteral("Label10"), 9));
    click(controls->Btn(2));
    const std::string html = test::readFile(data("EXP/LFPG.html"));
    EXPECT_NE(html.find("Terrain: "), std::string::npos);
    EXPECT_EQ(html.find("<img"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(data("EXP/CarteLFPG.jpg")));
    EXPECT_FALSE(std::filesystem::exists(data("EXP/MSA-LFPG.jpg")));
}

TEST_F(ReportsWindow, EwasWritesTheTableAndOpensIt) {
    start();
    click(controls->Btn(54));
    const auto table = data("eWAS-2612.csv");
    ASSERT_TRUE(std::filesystem::exists(table));
    EXPECT_EQ(test::readFile(table),
              "OACI;Nom;IATA;AL-A318;AL-A319;AL-A320;AL-A321;AL-A332;AL-A343;AL-A359;AL-A388;AL-B772;AL-B77W;"
              "AL-B77L;"
              "AL-B789\r\n"
              "LFPG;Paris Charles De Gaulle;CDG;;319-3;320-3;321-3;330-3;;350-3;;772-2;773-3;77F-3;787-3\r\n"
              "LFPO;Paris-orly;ORY;318-3;319-3;320-3;321-3;330-0;;350-3;;772-3;773-3;77F-3;787-3\r\n");
    EXPECT_EQ(opened, QStringList{QString::fromStdString(table.string())});
    EXPECT_TRUE(window->state().createdFiles.contains(table));
}

// A comment line, a lower-case code and a second record of a code are no records: eWAS and the
// e-RM files leave them out and their closing message names them.
TEST_F(ReportsWindow, RefusedStatusLinesAreLeftOutAndNamed) {
    dialogs.answer = false; // 2612 stays current
    dialogs.threeWayAnswer = Dialogs::Answer::No;
    start();
    tmp.write("StatusPPV2612.txt", std::string("# Statuts de mars\r\n") + kStatus +
                                       "lfpo|ORY|ST320-3|PPV3\r\nLFPG|CDG|ST320-0|PPV0\r\n");
    const QString named = QStringLiteral(
        "StatusPPV2612.txt : 3 ligne(s) refusée(s) : ligne 1 (pas de code OACI en tête de ligne), ligne 5 "
        "(pas de "
        "code OACI en tête de ligne), ligne 6 (second enregistrement de LFPG (le premier est gardé)).");

    click(controls->Btn(54));
    const std::vector<std::string> rows = splitLines(test::readFile(data("eWAS-2612.csv")));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[1].starts_with("LFPG;Paris Charles De Gaulle;CDG;;319-3;320-3;")) << rows[1];
    EXPECT_TRUE(rows[2].starts_with("LFPO;Paris-orly;ORY;318-3;")) << rows[2];
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Orbelins: eWAS-2612.csv écrit. ") + named);

    click(controls->Btn(48));
    const std::string overlay = test::readFile(data("airport_overlay.xml"));
    const std::string info = test::readFile(data("company_info.xml"));
    const auto count = [](const std::string& text, const std::string& piece) {
        std::size_t n = 0;
        for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count(overlay, "<AirportInfo "), 20u); // ten fleets of LFPG and of LFPO
    EXPECT_EQ(count(overlay, "icao=\"LFPG\""), 10u);
    EXPECT_EQ(count(info, "<AirportInfo "), 2u);
    EXPECT_EQ(info.find("icao='#"), std::string::npos);
    EXPECT_EQ(info.find("icao='lfpo'"), std::string::npos);
    EXPECT_TRUE(dialogs.messages.last().contains(named)) << dialogs.messages.last().toStdString();
}

// The block of one aerodrome in the company-info file; empty when it has none.
std::string blockOf(const std::string& info, const std::string& icao) {
    const std::size_t at = info.find("<AirportInfo icao='" + icao + "'");
    return at == std::string::npos ? std::string() : info.substr(at, info.find("</AirportInfo>", at) - at);
}

// A CR LF status file with a bare line feed before EGLL's record, an unknown code ("ST320-Z") and a
// fleet key inside a remark: EGLL gets its own row and blocks, KJFK none of EGLL's statuses, the
// unknown code and the remark's key are written as no status, and both commands name the lines.
TEST_F(ReportsWindow, StatusLinesReadInPartAreMendedAndNamed) {
    dialogs.answer = false; // 2612 stays current
    dialogs.threeWayAnswer = Dialogs::Answer::No;
    start();
    tmp.write("StatusPPV2612.txt", test::readFile(kFixtures / "StatusPPV-problems.txt"));
    const QString named = QStringLiteral(
        "StatusPPV2612.txt : 1 ligne(s) lue(s) en partie : ligne 3 (code de statut inconnu ST320-Z : statut "
        "ignoré).\nStatusPPV2612.txt : 1 enregistrement(s) lu(s) à part après un saut de ligne isolé : ligne 2 "
        "(EGLL).");

    click(controls->Btn(54));
    EXPECT_EQ(test::readFile(data("eWAS-2612.csv")), std::string(kEwasHeader) +
                                                         "\r\n"
                                                         "KJFK;;JFK;;;;;;;;;772-3;773-3;;\r\n"
                                                         "EGLL;;LHR;318-3;319-3;320-3;321-3;;;;;772-3;;;\r\n"
                                                         "LFPO;Paris-orly;ORY;318-1;;;;;;;;772-1;;;\r\n"
                                                         "LFML;;MRS;318-1;;;;;;;;772-2;;;\r\n");
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Orbelins: eWAS-2612.csv écrit. ") + named);

    click(controls->Btn(48));
    const std::string overlay = test::readFile(data("airport_overlay.xml"));
    for (const auto& [icao, symbol] : {std::pair{"KJFK", "E"}, {"EGLL", "A"}, {"LFPO", "E"}, {"LFML", "E"}}) {
        EXPECT_NE(
            overlay.find(std::string("fleet=\"A320-2\" icao=\"") + icao + "\" symbolId=\"" + symbol + "\""),
            std::string::npos)
            << icao;
    }
    const std::string info = test::readFile(data("company_info.xml"));
    EXPECT_EQ(test::xmllintComplaints(info, false), "");
    EXPECT_NE(blockOf(info, "EGLL").find("<Text label='Famille 320:' text=' 3- Destination' />"),
              std::string::npos)
        << info;
    EXPECT_NE(blockOf(info, "KJFK").find("<Text label='Remarques:' text='Piste 13L fermee la nuit'/>"),
              std::string::npos)
        << info;
    for (const char* icao : {"KJFK", "LFPO", "LFML"}) {
        const std::string block = blockOf(info, icao);
        ASSERT_FALSE(block.empty()) << icao;
        EXPECT_EQ(block.find("A320"), std::string::npos) << block;
        EXPECT_EQ(block.find("Famille 320"), std::string::npos) << block;
        EXPECT_EQ(block.find("-Z"), std::string::npos) << block;
    }
    EXPECT_TRUE(dialogs.messages.last().contains(named)) << dialogs.messages.last().toStdString();
}

TEST_F(ReportsWindow, EwasWithoutStatusFileSaysSoAndWritesNothing) {
    start(false);
    click(controls->Btn(54));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Orbelins: Fichier absent.")});
    EXPECT_FALSE(std::filesystem::exists(data("eWAS-2612.csv")));
    EXPECT_TRUE(opened.isEmpty());
}

// "Fichiers e-RM Lido": the overlay and the company-info file, each alone in its archive; the
// aerodrome outside the status file gets its block on Yes, none on No, and those of the status file
// only their status block; Cancel leaves the overlay.
// Started in company mode, the command first switches the lists to every aerodrome (and the
// aerodromes outside the Manex are found); started in world mode, the lists stay.
TEST_F(ReportsWindow, ERmFilesByAnswer) {
    struct Case {
        Dialogs::Answer answer;
        bool companyStart;
        bool companyInfo;
        bool outsideBlock;
    };
    for (const Case c :
         {Case{Dialogs::Answer::Yes, true, true, true}, Case{Dialogs::Answer::Yes, false, true, true},
          Case{Dialogs::Answer::No, true, true, false}, Case{Dialogs::Answer::Cancel, true, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.answer) * 10 + c.companyStart);
        window.reset();
        std::filesystem::remove_all(tmp.path());
        std::filesystem::create_directories(tmp.path());
        dialogs = {};
        dialogs.answer = false; // no copy of the aerodrome file to the next cycle: 2612 stays current
        dialogs.threeWayAnswer = c.answer;
        start(true, "LFPG-OR\r\n", c.companyStart);
        ASSERT_EQ(window->state().lists.companyMode, c.companyStart);
        ASSERT_EQ(controls->Image7()->isHidden(), !c.companyStart);
        click(controls->Btn(48));
        EXPECT_TRUE(dialogs.questions.contains(QStringLiteral("Orbelins: Faire le hors Manex ?")));
        EXPECT_TRUE(controls->Btn(49)->isHidden());
        EXPECT_FALSE(window->state().eRMRunning);
        // The lists hold every aerodrome of the cycle afterwards, whichever the start.
        EXPECT_FALSE(window->state().lists.companyMode);
        EXPECT_TRUE(controls->Image7()->isHidden());
        EXPECT_EQ(controls->List1()->count(), 3); // KDAL, LFPG, LFPO

        EXPECT_EQ(archiveEntries(data("coinfo_2612_zq.zip")), std::vector<std::string>{"airport_overlay.xml"});
        const std::string overlay = test::readFile(data("airport_overlay.xml"));
        EXPECT_EQ(test::xmllintComplaints(overlay, false), "");
        EXPECT_NE(overlay.find("fleet=\"A330-2\" icao=\"LFPO\" symbolId=\"E\""), std::string::npos);
        EXPECT_NE(overlay.find("fleet=\"A330-2\" icao=\"LFPG\" symbolId=\"O\""), std::string::npos);

        if (!c.companyInfo) {
            EXPECT_FALSE(std::filesystem::exists(data("XML2612.Zip")));
            continue;
        }
        EXPECT_EQ(archiveEntries(data("XML2612.Zip")), std::vector<std::string>{"company_info.xml"});
        const std::string info = test::readFile(data("company_info.xml"));
        EXPECT_EQ(test::xmllintComplaints(info, false), "");
        EXPECT_NE(info.find("<Text label='Remarques:' text='Piste 09R ferm&#233;e et balisage'/>"), std::string::npos);
        EXPECT_NE(info.find("text='Level Orange'"), std::string::npos);
        EXPECT_EQ(info.find("icao='KDAL' dayColor='180,180,180'") != std::string::npos, c.outsideBlock);
        // LFPG and LFPO are in the Manex: each has its status block and no block outside it.
        for (const std::string manex : {"LFPG", "LFPO"}) {
            const std::string opening = "<AirportInfo icao='" + manex + "'";
            const std::size_t first = info.find(opening);
            ASSERT_NE(first, std::string::npos) << manex;
            EXPECT_EQ(info.find(opening, first + 1), std::string::npos) << manex;
            EXPECT_EQ(info.find("icao='" + manex + "' dayColor='180,180,180'"), std::string::npos) << manex;
        }
        EXPECT_TRUE(dialogs.messages.last().contains("XML2612.Zip")) << dialogs.messages.join("\n").toStdString();
    }
}

// Run twice in a session, the command stays on the next cycle (the second run must not switch
// back to the current one), and an archive left by an earlier run goes before the question.
TEST_F(ReportsWindow, ERmTwiceStaysOnTheNextCycleAndDropsAnOldArchive) {
    tmp.write("APT2613.txt", test::readFile(kFixtures / "APT2612.txt")); // the switch asks nothing
    tmp.write("StatusPPV2613.txt", kStatus);
    tmp.write("XML2613.Zip", "an archive of an earlier run");
    dialogs.threeWayAnswer = Dialogs::Answer::Cancel;
    start();
    click(controls->Btn(48));
    EXPECT_EQ(window->state().currentCycle, "2613");
    EXPECT_EQ(archiveEntries(data("coinfo_2613_zq.zip")), std::vector<std::string>{"airport_overlay.xml"});
    EXPECT_FALSE(std::filesystem::exists(data("XML2613.Zip")));

    dialogs.threeWayAnswer = Dialogs::Answer::No;
    click(controls->Btn(48));
    EXPECT_EQ(window->state().currentCycle, "2613");
    EXPECT_EQ(archiveEntries(data("XML2613.Zip")), std::vector<std::string>{"company_info.xml"});
    EXPECT_FALSE(std::filesystem::exists(data("coinfo_2612_zq.zip")));
    EXPECT_FALSE(std::filesystem::exists(data("XML2612.Zip")));
    for (const QString& message : dialogs.messages) {
        EXPECT_FALSE(message.contains(QStringLiteral("Problème de fichier"))) << message.toStdString();
    }
    EXPECT_TRUE(dialogs.questions.filter(QStringLiteral("copier l'actuel")).isEmpty());
}

TEST_F(ReportsWindow, ERmStopKeepsTheCompanyInfoUnwritten) {
    dialogs.threeWayAnswer = Dialogs::Answer::Yes;
    start();
    // The stop label is clicked as soon as the window gets its turn, during the walk.
    QTimer::singleShot(0, window.get(), [this] { window->Btn_Click(49); });
    window->Btn_Click(48);
    EXPECT_TRUE(std::filesystem::exists(data("coinfo_2612_zq.zip")));
    EXPECT_FALSE(std::filesystem::exists(data("XML2612.Zip")));
    EXPECT_FALSE(std::filesystem::exists(data("company_info.xml")));
    EXPECT_TRUE(dialogs.messages.last().contains(QStringLiteral("Arrêt demandé")));
}

// The window closed during the walk of the aerodromes outside the status file (the menu is locked
// then; the title bar's close stays): the walk stops, the company-info file is not written, and
// nothing is said once the window has gone.
TEST_F(ReportsWindow, ERmClosingTheWindowStopsTheWalkAndSaysNothingAfter) {
    dialogs.threeWayAnswer = Dialogs::Answer::Yes;
    start();
    qsizetype messagesAtClose = -1;
    QTimer::singleShot(0, window.get(), [this, &messagesAtClose] {
        window->close();
        messagesAtClose = dialogs.messages.size();
    });
    window->Btn_Click(48);
    ASSERT_GE(messagesAtClose, 0); // closed during the walk
    EXPECT_FALSE(window->state().eRMRunning);
    EXPECT_TRUE(std::filesystem::exists(data("coinfo_2612_zq.zip")));
    EXPECT_FALSE(std::filesystem::exists(data("XML2612.Zip")));
    EXPECT_EQ(dialogs.messages.size(), messagesAtClose) << dialogs.messages.join("\n").toStdString();
}

TEST_F(ReportsWindow, ERmWithoutStatusFileSaysTheCycleIsNotReady) {
    start(false);
    click(controls->Btn(48));
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral("Orbelins: Problème de fichier. Le cycle prochain ne semble pas prêt."));
    EXPECT_FALSE(std::filesystem::exists(data("coinfo_2612_zq.zip")));
    EXPECT_TRUE(controls->Btn(49)->isHidden());
}

} // namespace
} // namespace orb
