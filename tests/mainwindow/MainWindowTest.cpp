#include "mainwindow/MainWindow.h"

#include "aerodromeinfo/ui/AerodromePanel.h"
#include "aerodromes/ui/AbbreviationsWindow.h"
#include "charts/ui/RunwayChartView.h"
#include "common/TextNotices.h"
#include "mainwindow/MainControlsWidget.h"
#include "platform/Colors.h"
#include "platform/DataFolder.h"
#include "platform/TimeZone.h"
#include "welcome/ui/InfoCreditsWidget.h"
#include "support/LinkedFolders.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

const char* kSmallCycle = "Fichier terrains 2612\r\n"
                          "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1°Eal392'hoCA60Ylr13829poN49005900E002332800\r\n"
                          "liLFPOiaORYcy2612noPARIS ORLY@1°Eal291'hoCA60Ylr11975poN48433500E002222300\r\n"
                          "liLFOAcy2612noAVORD@1°Eal580'hoMA60Ylr11000poN47030000E002380000\r\n";

struct Fixture {
    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
};

TEST(MainWindow, StartsOnTheSampleAndListsEveryAerodrome) {
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    MainWindow window(ORBELINS_SAMPLE_DIR, kDec13, settings, dialogs);
    ASSERT_TRUE(window.Form_Load());
    EXPECT_EQ(window.objectName(), "Main");
    EXPECT_TRUE(window.windowTitle().startsWith("Orbelins"));
    EXPECT_EQ(window.state().currentCycle, "2612");
    EXPECT_EQ(window.state().nextCycle, "2613");
    EXPECT_EQ(window.state().previousCycle, "2611");
    EXPECT_GT(window.state().lists.count, 5000);
    auto* list1 = window.findChild<QListWidget*>("List1");
    ASSERT_NE(list1, nullptr);
    EXPECT_EQ(list1->count(), window.state().lists.count);
    EXPECT_EQ(window.state().shownIcao, "LFPO"); // the default last aerodrome
    EXPECT_EQ(list1->currentItem()->text(), "LFPO");
    EXPECT_EQ(window.findChild<QLabel*>("InfoCYC")->toolTip(), QString::fromUtf8("Du 26 nov. 2026 au 24 déc. 2026"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // The browser is made when a page is first shown, not with the window.
    EXPECT_TRUE(window.findChildren<QWidget*>(QStringLiteral("WBView")).isEmpty());
}

// The two pictures the credits reveal in turn are hidden again with the help's hover picture when
// Timer1 ends its run (46 ticks), whichever of them was revealed last.
TEST(MainWindow, TheEndOfTimer1sRunHidesBothRevealedPicturesAndTheHelpsPicture) {
    Fixture f;
    f.tmp.write("APT2612.txt", kSmallCycle);
    MainWindow window(f.tmp.path(), kDec13, f.settings, f.dialogs);
    ASSERT_TRUE(window.Form_Load());
    auto* credits = window.findChild<InfoCreditsWidget*>();
    ASSERT_NE(credits, nullptr);
    MainControlsWidget* controls = window.controls();
    credits->Label16_MouseMove(0, 2000, 0); // ImLumo(1), then ImLumo(0) on the next reveal
    credits->Label16_MouseMove(0, 2000, 0);
    controls->Image5(3)->show();
    for (QWidget* picture : {static_cast<QWidget*>(credits->ImLumo(0)), static_cast<QWidget*>(credits->ImLumo(1)),
                             static_cast<QWidget*>(controls->Image5(3))}) {
        ASSERT_FALSE(picture->isHidden()) << picture->objectName().toStdString();
    }
    ASSERT_TRUE(controls->Timer1()->isActive());
    for (int tick = 0; tick < 46 && controls->Timer1()->isActive(); ++tick) {
        QMetaObject::invokeMethod(controls->Timer1(), "timeout");
    }
    EXPECT_FALSE(controls->Timer1()->isActive());
    for (QWidget* picture : {static_cast<QWidget*>(credits->ImLumo(0)), static_cast<QWidget*>(credits->ImLumo(1)),
                             static_cast<QWidget*>(controls->Image5(3))}) {
        EXPECT_TRUE(picture->isHidden()) << picture->objectName().toStdString();
    }
}

// A file whose lines mix UTF-8 and Windows-1252 (edited with two tools) is named once in the status
// bar; a file saved as UTF-8 throughout, with or without the mark, reads as written and is not.
TEST(MainWindow, SaysOnceWhichFileMixesUtf8AndWindows1252Lines) {
    Fixture f;
    f.tmp.write("APT2612.txt", kSmallCycle); // its degree signs in UTF-8, without the mark
    // A UTF-8 line, then a line added in Windows-1252; the studies file too, which the window reads
    // ahead on a thread of its own while it is built.
    f.tmp.write("Surete.txt",
                "LFPG\r\nLFPO-OR\r\n# S\xC3\xBBret\xC3\xA9 du 12/12\r\n# modifi\xE9 le 13/12\r\n");
    f.tmp.write("IGO34.csv", "Code;Type;Etat;Remarques\r\nCDG;320;P\xC3\xA9rim\xC3\xA9;\r\nORY;320;D\xE9"
                             "favorable;\r\n");
    MainWindow window(f.tmp.path(), kDec13, f.settings, f.dialogs);
    ASSERT_TRUE(window.Form_Load());
    ASSERT_TRUE(window.rebuildLists()); // both files read again
    QCoreApplication::processEvents();
    const auto* notices = window.findChild<QLabel*>("TextNotices");
    ASSERT_NE(notices, nullptr);
    EXPECT_FALSE(notices->isHidden());
    const QStringList said = notices->toolTip().split(QLatin1Char('\n'));
    EXPECT_EQ(
        QSet<QString>(said.begin(), said.end()),
        QSet<QString>(
            {QString::fromUtf8("Surete.txt : lignes en UTF-8 (dès la ligne 3) et en Windows-1252 (dès la "
                               "ligne 4) mêlées : chaque ligne est lue dans son codage."),
             QString::fromUtf8("IGO34.csv : lignes en UTF-8 (dès la ligne 2) et en Windows-1252 (dès la "
                               "ligne 3) mêlées : chaque ligne est lue dans son codage.")}));
    EXPECT_EQ(said.size(), 2);
    EXPECT_TRUE(f.dialogs.messages.isEmpty());

    // However many files are noted, the label says it in a few words beside the bar's own
    // messages; the tool tip names every file.
    LineEncodings mixed;
    mixed.utf8Lines = mixed.windows1252Lines = true;
    mixed.firstUtf8Line = 1;
    mixed.firstWindows1252Line = 2;
    for (int i = 0; i < 6; ++i) {
        noteMixedLines(f.tmp.path() / ("Fichier_de_la_compagnie_" + std::to_string(i) + ".txt"), mixed);
    }
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(notices->toolTip().count(QString::fromUtf8("mêlées")), 8);
    EXPECT_EQ(notices->text(), QString::fromUtf8("8 fichiers : lignes en UTF-8 et en Windows-1252 mêlées"));
    EXPECT_LT(window.statusBar()->minimumSizeHint().width(), window.width() / 2);
}

TEST(MainWindow, RestoresTheLastAerodromeAndSavesItAtExit) {
    Fixture f;
    f.tmp.write("APT2612.txt", kSmallCycle);
    f.settings.save("data", "last", "LFPG");
    {
        MainWindow window(f.tmp.path(), kDec13, f.settings, f.dialogs);
        ASSERT_TRUE(window.Form_Load());
        EXPECT_EQ(window.state().shownIcao, "LFPG");
        EXPECT_EQ(window.state().recordText.substr(0, 6), "liLFPG");
        EXPECT_EQ(window.state().fmsContentFile, f.tmp.path() / "ZQ2612.ini");
        EXPECT_EQ(window.findChild<QLabel*>("Label1")->text(), "3 terrains.");
        window.showAerodrome("LFOA");
        window.close();
    }
    EXPECT_EQ(f.settings.read("data", "last"), "LFOA");
    EXPECT_EQ(f.settings.read("Data", "Terrains8"), "1");
    EXPECT_EQ(f.settings.read("data", "LR"), "1800");
    EXPECT_TRUE(f.dialogs.questions.isEmpty()); // nothing exported, nothing to offer
}

TEST(MainWindow, FallsBackToTheNewestCycleOfTheFolder) {
    Fixture f;
    f.tmp.write("APT2511.txt", "liLFPGiaCDGcy2511noPARIS@1°Eal1'hoCA00Ylr1po\r\n");
    f.tmp.write("apt2512.TXT", kSmallCycle);
    f.tmp.write("APTold.txt", "x");
    MainWindow window(f.tmp.path(), kDec13, f.settings, f.dialogs);
    ASSERT_TRUE(window.Form_Load());
    EXPECT_EQ(window.state().currentCycle, "2512");
    EXPECT_EQ(window.state().lists.count, 3);
    EXPECT_FALSE(window.findChild<QWidget*>("Btn(7)")->isVisibleTo(&window));
}

TEST(MainWindow, WithoutAnyAerodromeFileTheProgramEndsAndSavesNothing) {
    Fixture f;
    f.tmp.write("MAJAPT.TXT", "01/12/2026 10:00:00\r\n");
    MainWindow window(f.tmp.path(), kDec13, f.settings, f.dialogs);
    EXPECT_FALSE(window.Form_Load());
    ASSERT_EQ(f.dialogs.messages.size(), 1);
    EXPECT_TRUE(f.dialogs.messages[0].startsWith(QString::fromUtf8("Orbelins: Mise a jour mal effectuée, veuillez relancer le programme !")));
    // The user learns where the files were looked for and which setting chooses the folder.
    EXPECT_TRUE(f.dialogs.messages[0].contains(QString::fromStdString(std::filesystem::absolute(f.tmp.path()).string())));
    EXPECT_TRUE(f.dialogs.messages[0].contains(QStringLiteral("ORBELINS_DATA")));
    window.close();
    EXPECT_TRUE(f.settings.values().empty());
}

// The program started as main() starts it, with ORBELINS_DATA naming the data folder through a
// link followed by "..", a link alone, a relative path with ".." or with a separator at its end:
// it reads the folder the shell lists under that name, not the namesake where the text of
// "<root>/lnk/../<name>" reads (another data set here), and takes its placemark icons from it.
TEST(MainWindow, StartsOnTheFolderTheEnvironmentNames) {
    Fixture f;
    f.tmp.write("APT2612.txt", kSmallCycle);
    std::filesystem::copy_file(std::filesystem::path(ORBELINS_SAMPLE_DIR) / "PTA.BMP",
                               f.tmp.path() / "PTA.BMP");
    const test::LinkedFolders links(f.tmp.path());
    links.writeInNamesake("APT2612.txt", "Fichier terrains 2612\r\n"
                                         "liLFOAcy2612noAVORD@1\xB0"
                                         "Eal580'hoMA60Ylr11000poN47030000E002380000\r\n");
    for (const auto& name : links.names()) {
        SCOPED_TRACE(name.form);
        std::filesystem::path folder;
        {
            const test::CurrentFolder here(links.root());
            qputenv("ORBELINS_DATA", name.path.c_str());
            folder = baseDataFolder();
            qunsetenv("ORBELINS_DATA");
        }
        MainWindow window(folder, kDec13, f.settings, f.dialogs);
        ASSERT_TRUE(window.Form_Load()) << f.dialogs.messages.join('\n').toStdString();
        EXPECT_EQ(window.state().lists.count, 3);
        EXPECT_EQ(window.findChild<QListWidget*>("List1")->count(), 3);
        auto* icon = window.findChild<QLabel*>("PT(0)");
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(icon->pixmap().isNull());
        window.close();
    }
}

TEST(MainWindow, SettingsAndCompanyCommandsReachTheControls) {
    Fixture f;
    f.tmp.write("APT2612.txt", kSmallCycle);
    f.settings.save("Data", "Terrains1", "0");
    f.settings.save("data", "LR", "2100");
    f.settings.save("data", "C15", "1");
    MainWindow window(f.tmp.path(), kDec13, f.settings, f.dialogs);
    ASSERT_TRUE(window.Form_Load());
    auto* controls = window.controls();
    EXPECT_FALSE(controls->Check8(1)->isChecked());
    EXPECT_TRUE(controls->Check8(0)->isChecked());
    EXPECT_EQ(controls->TextLR()->text(), "2100");
    EXPECT_TRUE(controls->Check(15)->isChecked());
    EXPECT_FALSE(controls->Btn(42)->isHidden()); // company commands (in a panel shown on demand)
    EXPECT_TRUE(controls->Btn(59)->isHidden()); // no company fiche for the aerodrome shown
    EXPECT_TRUE(controls->Btn(47)->isHidden()); // no decoder configured
    EXPECT_TRUE(controls->Btn(83)->isHidden()); // no EGPWS.csv
    EXPECT_EQ(MainControlsWidget::foreColor(controls->Label1()), fromWindowsColor(33023)); // a category left out
}

TEST(MainWindow, FilterChangeRebuildsTheLists) {
    Fixture f;
    f.tmp.write("APT2612.txt", kSmallCycle);
    MainWindow window(f.tmp.path(), kDec13, f.settings, f.dialogs);
    ASSERT_TRUE(window.Form_Load());
    EXPECT_EQ(window.state().lists.count, 3);
    f.settings.save("Data", "Terrains1", "0"); // no military aerodromes
    ASSERT_TRUE(window.rebuildLists());
    EXPECT_EQ(window.state().lists.icaoCodes, (std::vector<std::string>{"LFPG", "LFPO"}));
    EXPECT_EQ(window.findChild<QListWidget*>("List1")->count(), 2);
}

// A status file that is missing, or there but refused by the reader (NUL bytes only, UTF-16 units
// forming nothing), is no company documentation: said with its reason, and every aerodrome listed.
TEST(MainWindow, CompanyModeWithoutStatusFileSaysSoAndListsEveryAerodrome) {
    const struct {
        const char* what;
        const char* bytes; // null: no file
        std::size_t size;
        const char* said;
    } cases[] = {
        {"absent", nullptr, 0, "Fichier Status 2612 absent !"},
        {"NUL bytes only", "\0\0\0\0", 4, "Problème de fichier. StatusPPV2612.txt : octets nuls, fichier illisible."},
        {"UTF-16 units forming nothing", "\xFF\xFE\x00\xDC", 4,
         "Problème de fichier. StatusPPV2612.txt : unités UTF-16 invalides, fichier illisible."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.tmp.write("APT2612.txt", kSmallCycle);
        if (c.bytes) {
            f.tmp.write("StatusPPV2612.txt", std::string(c.bytes, c.size));
        }
        f.settings.save("Data", "Terrains8", "1");
        MainWindow window(f.tmp.path(), kDec13, f.settings, f.dialogs);
        ASSERT_TRUE(window.Form_Load());
        ASSERT_EQ(f.dialogs.messages.size(), 1);
        EXPECT_TRUE(f.dialogs.messages[0].endsWith(QString::fromUtf8(c.said))) << f.dialogs.messages[0].toStdString();
        auto* controls = window.controls();
        EXPECT_EQ(window.state().lists.count, 3);
        EXPECT_FALSE(window.state().lists.companyMode);
        EXPECT_EQ(controls->List1()->count(), 3);
        EXPECT_EQ(controls->Label1()->text(), "3 terrains.");
        EXPECT_FALSE(controls->Check8(8)->isChecked());
        EXPECT_TRUE(controls->Image7()->isHidden());
        EXPECT_EQ(controls->Btn(56)->text(), "Tous Arp");
        EXPECT_EQ(window.state().shownIcao, "LFPO");
    }
}

TEST(MainWindow, ExitOffersToDeleteTheExportsOfThisRun) {
    Fixture f;
    f.tmp.write("APT2612.txt", kSmallCycle);
    const auto kml = f.tmp.write("Route.kml", "x");
    f.dialogs.answer = true;
    MainWindow window(f.tmp.path(), kDec13, f.settings, f.dialogs);
    ASSERT_TRUE(window.Form_Load());
    window.state().createdFiles.insert(kml);
    window.close();
    ASSERT_EQ(f.dialogs.questions.size(), 1);
    EXPECT_TRUE(f.dialogs.questions[0].contains("Google Earth"));
    EXPECT_FALSE(std::filesystem::exists(kml));
}

TEST(MainWindow, GlossaryOpensAndFindsATC) {
    Fixture f;
    MainWindow window(ORBELINS_SAMPLE_DIR, kDec13, f.settings, f.dialogs);
    AbbreviationsWindow* glossary = window.openAbbreviations();
    ASSERT_NE(glossary, nullptr);
    EXPECT_EQ(window.openAbbreviations(), glossary); // one at a time
    auto* search = glossary->findChild<QLineEdit*>("Text1");
    ASSERT_NE(search, nullptr);
    QTest::keyClicks(search, "atc");
    auto* meaning = glossary->findChild<QLabel*>("Label1");
    ASSERT_NE(meaning, nullptr);
    EXPECT_FALSE(meaning->text().isEmpty());
}

} // namespace
} // namespace orb

namespace orb {
namespace {

TEST(MainWindow, ClickingAnAerodromeShowsItsPanel) {
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    MainWindow window(ORBELINS_SAMPLE_DIR, kDec13, settings, dialogs);
    ASSERT_TRUE(window.Form_Load());
    auto* controls = window.controls();
    const auto items = controls->List1()->findItems("LFPG", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    controls->List1()->setCurrentItem(items.front());
    EXPECT_EQ(controls->T(0)->text(), "LFPG");
    EXPECT_EQ(controls->T(1)->text(), "CDG");
    EXPECT_TRUE(controls->T(2)->text().contains("Paris Charles De Gaulle"));
    EXPECT_TRUE(controls->Piste(0)->text().startsWith("RW08L 4215m X 45m"));
    EXPECT_GT(controls->List7()->count(), 3);   // frequencies
    EXPECT_GT(controls->List10()->count(), 3);  // ILS
    EXPECT_GT(controls->List11()->count(), 0);  // navaids around
    EXPECT_GT(controls->List9(0)->count(), 10); // approaches
    EXPECT_FALSE(controls->control<QLabel>("HLoc")->text().isEmpty());
    EXPECT_EQ(window.display().header.icao, "LFPG");
    EXPECT_EQ(window.display().runways.size(), 8u);
    EXPECT_FALSE(window.chartView()->picture().isNull()); // the runway chart was drawn
    EXPECT_GT(controls->List12()->count(), 0);             // with the navaids inside it

    // The next cycle of the sample has its navaids too: its chart is not left without them.
    ASSERT_EQ(controls->Btn(7)->text(), "Voir 2613");
    window.Btn_Click(7);
    EXPECT_EQ(window.state().shownRecordCycle, "2613");
    EXPECT_EQ(controls->T(0)->text(), "LFPG");
    EXPECT_GT(controls->List11()->count(), 0);
    EXPECT_GT(controls->List12()->count(), 0);
    EXPECT_TRUE(controls->control<QLabel>("Label14(5)")->isHidden());
    window.Btn_Click(7);
    EXPECT_EQ(window.state().shownRecordCycle, "2612");

    // The procedure tabs switch pages.
    window.aerodromePanel()->LabPROC_Click(2);
    EXPECT_TRUE(controls->List9(0)->isHidden());
    EXPECT_FALSE(controls->List9(2)->isHidden());
    EXPECT_TRUE(controls->LabPROC(2)->font().underline());
}

// The local time box follows the aerodrome's own summer-time dates, not fixed ones: New York on
// 20 March is already on summer time, Santiago on 5 October too, Paris on 29 March at noon too.
TEST(MainWindow, LocalTimeFollowsTheSummerTimeOfTheAerodromesZone) {
    const struct {
        const char* record;
        const char* icao;
        LocalDateTime now;
        int zoneHours;
    } cases[] = {
        {"liKJFKiaJFKcy2612noNEW YORK KENNEDY@13°Wal13'hoCR00Ylr14511poN40382300W073462900\r\n", "KJFK",
         makeLocalDateTime(2026, 3, 20, 12, 0), -5},
        {"liSCELiaSCLcy2612noSANTIAGO@1°Eal1555'hoCQ00Ylr12303poS33235000W070474100\r\n", "SCEL",
         makeLocalDateTime(2026, 10, 5, 12, 0), -4},
        {"liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1°Eal392'hoCA00Ylr13829poN49005900E002332800\r\n", "LFPG",
         makeLocalDateTime(2026, 3, 29, 12, 0), 1},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.tmp.write("APT2612.txt", std::string("Fichier terrains 2612\r\n") + c.record);
        f.settings.save("data", "last", c.icao);
        const FixedClock clock(c.now);
        MainWindow window(f.tmp.path(), clock, f.settings, f.dialogs);
        ASSERT_TRUE(window.Form_Load());
        ASSERT_EQ(window.state().shownIcao, c.icao);
        const auto utcNow = c.now.time_since_epoch() - TimeZone::computer().utcOffsetAtLocal(c.now);
        const auto aerodromeNow = std::chrono::hh_mm_ss(utcNow % std::chrono::days(1) + std::chrono::hours(c.zoneHours + 1) + std::chrono::days(1));
        const QString expected = QString::asprintf("%02d:%02d", int(aerodromeNow.hours().count() % 24), int(aerodromeNow.minutes().count()));
        auto* hloc = window.controls()->control<QLabel>("HLoc");
        EXPECT_EQ(hloc->text(), expected) << c.icao;
        EXPECT_EQ(MainControlsWidget::backColor(hloc), fromWindowsColor(0xC0FFFF)) << c.icao;
    }
}

} // namespace
} // namespace orb
