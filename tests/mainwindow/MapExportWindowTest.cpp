// The map-export panel in the main window: opened from "Maps.Me" and its picture, a layer file
// written and opened, a stopped run, "Fermer" and a second start refused during a run, the fleet
// files of both categories, and the cycle KML of the list tools with pause and stop.
#include "kml/ui/KmlFileWriter.h"
#include "kml/ui/MapExportPanel.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "support/KmlChecks.h"
#include "support/KmlWindowData.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace orb {
namespace {

// Drives the map export of a real main window by clicking its controls, then reads back the KML
// files left in a temporary folder. The fixture writes the cycle, status and icon files, loads the
// window on them and replaces the program that would open a finished file with a recorder. A test
// then picks a flavour and a layer, starts the run and compares file names, contents, labels and
// recorded openings. The fixed clock puts the window in cycle 2612, which began on 26 November,
// hence "2612-26NOV." in the expected names.
const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));


// An earlier line names LFPG; LFPO's line has no fleet status; LFQA has no line.
const char* kStatus2612 =
    "LFPA|---|PPV2|REMVoir LFPG\r\n"
    "LFPG|CDG|ST320-3|ST772-1|ST330-R|PPV3|RECOB|OP|CI100|REMPiste & travaux ]]> \xA3suite|O2\r\n"
    "LFPO|ORY|PPV4|OP\r\n";

using test::readFile;

// Google Test builds a new fixture for each test, so files, settings and recorded openings do not
// carry over from one test to the next.
class MapExportWindow : public ::testing::Test {
  protected:
    // The data files and settings have to exist before Form_Load, which reads the cycle and
    // restores LFPG as the last aerodrome. A failed assertion here makes Google Test skip the test
    // body, so controls is not used while null.
    void SetUp() override {
        tmp.write("APT2612.txt", test::kKmlCycle2612);
        tmp.write("StatusPPV2612.txt", kStatus2612);
        test::writeKmlIcons(tmp);
        settings.save("data", "last", "LFPG");
        settings.save("data", "KmlMeteo", "https://wx.example");
        settings.save("data", "KmlDins", "javascript:alert(1)"); // not a web host: left out
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        // The content is copied at the moment of the call, not at the end of the test. A file
        // handed over half written would therefore differ from the one found on disk afterwards.
        window->kmlWriter().setOpener([this](const std::filesystem::path& file) {
            opened.push_back({file.filename().string(), readFile(file)});
            return true;
        });
    }
    // The event is delivered synchronously: a click that starts an export returns when the run is
    // over, so its results can be checked on the next line.
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    bool exists(const std::string& name) const { return std::filesystem::exists(tmp.path() / name); }
    // The panel opened, the flavour and the layer chosen.
    void chooseLayer(int layer, bool globe) {
        // The panel is opened first, then Option4 picks the flavour (0 globe, 1 Maps.Me). A layer
        // must be chosen before an export, as the picture that starts it is hidden until then.
        window->Btn_Click(17);
        (globe ? controls->Option4(0) : controls->Option4(1))->click();
        controls->Option3(layer)->click();
    }
    // Index 0 starts the export; index 1 of the same name lies in the preferences and opens the
    // panel.
    QWidget* createPicture() const { return controls->element("Image11", 0); }

    // Members are destroyed in reverse order, so the window goes before the folder, settings and
    // dialogs it was given. Keep these three declared above it.
    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
    std::vector<std::pair<std::string, std::string>> opened;
};

TEST_F(MapExportWindow, MapsMeAndItsPictureOpenThePanelAndFermerClosesIt) {
    // Both ways in run through the same checks, and the second pass also shows that the panel
    // opens again after being closed.
    QWidget* panel = controls->frame("Frame19");
    for (bool byPicture : {false, true}) {
        if (byPicture) {
            controls->frame("FraInfo")->show(); // the preferences, where the picture lies
            click(controls->element("Image11", 1));
        } else {
            window->Btn_Click(17);
        }
        EXPECT_FALSE(panel->isHidden());
        EXPECT_TRUE(controls->frame("FraInfo")->isHidden());
        // The panel and List10 take turns: the list is hidden while the panel is open and comes
        // back with "Fermer".
        EXPECT_TRUE(controls->List10()->isHidden());
        EXPECT_FALSE(controls->Option3(11)->isHidden());
        for (int i = 0; i <= 5; ++i) {
            EXPECT_TRUE(controls->Check(i)->isChecked()) << i;
        }
        EXPECT_TRUE(controls->Option4(1)->isChecked()); // Maps.Me first
        EXPECT_TRUE(createPicture()->isHidden());       // no layer yet
        controls->control<QPushButton>("Command38")->click();
        EXPECT_TRUE(panel->isHidden());
        EXPECT_FALSE(controls->List10()->isHidden());
        EXPECT_TRUE(controls->frame("FraInfo")->isHidden());
    }
}

TEST_F(MapExportWindow, RunwayLayerForTheGlobeIsWrittenWholeThenOpened) {
    chooseLayer(11, true);
    EXPECT_FALSE(controls->Label2(11)->isHidden());
    click(createPicture());
    const std::string name = "Plus_longue_piste_2612-26NOV.(GE).kml";
    ASSERT_TRUE(exists(name));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, name);
    EXPECT_EQ(opened[0].second, readFile(tmp.path() / name)); // opened only once complete
    // Being in createdFiles is what makes the window offer to delete the export when it closes.
    EXPECT_TRUE(window->state().createdFiles.count(tmp.path() / name));
    EXPECT_TRUE(controls->control<QLabel>("LabCarteResultat")->text().startsWith("3 terrains"));
    EXPECT_TRUE(controls->control("Picture4")->isHidden());
    const std::string text = readFile(tmp.path() / name);
    EXPECT_NE(text.find("<styleUrl>#placemark-green</styleUrl>"), std::string::npos); // 4215 m
    EXPECT_NE(text.find("<styleUrl>#placemark-red</styleUrl>"), std::string::npos);   // 1400 m
    if (test::haveXmllint()) {
        test::expectViewerReady(tmp.path() / name, 3);
    }
}

TEST_F(MapExportWindow, LayersWithoutTestAndTheMapApplicationFlavour) {
    // Saved after the window was built, yet expected in the file below: the export reads this
    // setting when it runs, not at start-up.
    settings.save("data", "KmlEspaceNoms", "https://maps.example");
    chooseLayer(2, false);
    click(createPicture());
    // A layer that matches no aerodrome still gives a file. The double dot is the one ending
    // "26NOV." followed by the extension; the globe flavour puts "(GE)" between them.
    EXPECT_TRUE(exists("747_Toutes_Procedures_2612-26NOV..kml"));
    EXPECT_TRUE(opened.empty()); // the map application's files are never opened
    EXPECT_TRUE(controls->control<QLabel>("LabCarteResultat")->text().startsWith("0 terrain "));
    // The status layer: full balloons with the weather link only (the NOTAM host is refused).
    controls->Option3(7)->click();
    click(createPicture());
    const std::string text = readFile(tmp.path() / "Manex 2612-26NOV..kml");
    EXPECT_NE(text.find("https://wx.example/adds/metars/?station_ids=LFPG"), std::string::npos);
    EXPECT_EQ(text.find("javascript"), std::string::npos);
    EXPECT_NE(text.find("<ExtendedData xmlns:mwm='https://maps.example'>"), std::string::npos);
    EXPECT_EQ(text.find("LFQA"), std::string::npos); // no status level, no OP: not in the layer
}

TEST_F(MapExportWindow, StopGivesAnIncompleteFileWhileFermerAndASecondStartAreRefused) {
    chooseLayer(11, true);
    QWidget* panel = controls->frame("Frame19");
    bool stillOpen = false;
    // The timer fires only once events are processed, which happens inside the run started by the
    // click below. The stop comes last in the lambda, so that closing and the second start are
    // both tried while the job is still active.
    QTimer::singleShot(0, [&] {
        controls->control<QPushButton>("Command38")->click(); // Fermer during the run
        stillOpen = !panel->isHidden();
        controls->OP(14)->click(); // a second job
        controls->control<QPushButton>("Command39")->click();
    });
    click(createPicture());
    EXPECT_TRUE(stillOpen);
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.front().contains(QString::fromUtf8("déjà en cours"))) << dialogs.messages.front().toStdString();
    // The refused second job must leave no file of its own behind.
    EXPECT_FALSE(exists("Orbelin_Data_2612.kml"));
    // A stopped run marks its name: "2612-26NOV." is followed by "-Incomplet-" and then "(GE)".
    // The partial file is still handed to the opener.
    const std::string name = "Plus_longue_piste_2612-26NOV.-Incomplet-(GE).kml";
    ASSERT_TRUE(exists(name));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, name);
    EXPECT_TRUE(controls->control("Command39")->isHidden());
    // The same button that was refused during the run works again once it has ended.
    controls->control<QPushButton>("Command38")->click();
    EXPECT_TRUE(panel->isHidden());
}

TEST_F(MapExportWindow, PrefixOtherThanLettersAndDigitsRefusesTheRun) {
    chooseLayer(11, true);
    controls->control<QLineEdit>("Text11")->setText("l&");
    click(createPicture());
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The message shows "L&" for a typed "l&": the prefix is put in capitals before it is checked.
    EXPECT_TRUE(dialogs.messages[0].contains("L&"));
    EXPECT_TRUE(opened.empty());
    // Blanks around the prefix are trimmed rather than refused, and the cleaned value "LFP" is
    // written back to the box. It goes into the file name as "-Limit-LFP" but not into the
    // document's own name, and LFQA falls outside it.
    controls->control<QLineEdit>("Text11")->setText(" lfp ");
    click(createPicture());
    EXPECT_EQ(controls->control<QLineEdit>("Text11")->text(), "LFP");
    const std::string text = readFile(tmp.path() / "Plus_longue_piste_2612-26NOV.-Limit-LFP(GE).kml");
    EXPECT_NE(text.find("<name>Plus_longue_piste_2612-26NOV.</name>"), std::string::npos);
    EXPECT_EQ(text.find("LFQA"), std::string::npos);
}

TEST_F(MapExportWindow, LayerBatchWritesOneFilePerTickedLayer) {
    window->Btn_Click(17);
    controls->Option4(0)->click();
    click(controls->Label2(22)); // "Faire tous les fichiers": the batch panel, "Hors Manex" ticked
    ASSERT_FALSE(controls->Fraregrou(27)->isHidden());
    // Layer 11 joins layer 12, "Hors Manex", which is ticked already: two files, hence "2/2"
    // below. The batch moves the layer buttons as it goes and leaves them on 12.
    controls->Check21(11)->setChecked(true);
    click(controls->Label2(14));
    EXPECT_TRUE(exists("Hors Manex 2612-26NOV.(GE).kml"));
    EXPECT_TRUE(exists("Plus_longue_piste_2612-26NOV.(GE).kml"));
    EXPECT_EQ(controls->Label2(21)->text(), "2/2");
    EXPECT_TRUE(controls->Option3(12)->isChecked()); // the last layer of the batch
    EXPECT_EQ(window->windowTitle(), "Orbelins");
}

TEST_F(MapExportWindow, FleetFilesOfBothCategories) {
    // The two files differ in each figure, so a balloon shows which category it was built from:
    // 200, R550 and Ft-592 become "ILS-200ft-RVR550-592" for C, while D gives 220, 600 and 612.
    tmp.write("MINIMA2612-C-.txt", "LFPG|08L|ILS|ILS RWY 08L CAT I|200|R550|CAT I|Ft-592\r\n");
    tmp.write("MINIMA2612-D-.txt", "LFPG|08L|ILS|ILS RWY 08L CAT I|220|R600|CAT I|Ft-612\r\n");
    window->Btn_Click(17);
    controls->Option4(0)->click();
    click(controls->Label2(31));
    const char* keys[] = {"MANEX", "A318", "A319", "A320", "A321", "A330", "B772", "A350"};
    for (const char* key : keys) {
        EXPECT_TRUE(exists(std::string(key) + "2612_-26NOV.(GE).kml")) << key;
    }
    // Unlike a single globe layer, the fleet files are not opened, even with the globe flavour
    // chosen.
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(controls->Label2(31)->text(), "Fait");
    EXPECT_EQ(controls->Label2(37)->text(), "C");
    const std::string a320 = readFile(tmp.path() / "A3202612_-26NOV.(GE).kml");
    EXPECT_NE(a320.find("<styleUrl>#placemark-blue</styleUrl>"), std::string::npos); // LFPG at status 3
    EXPECT_NE(a320.find("<TD bgcolor='#00FFFF'><div align='center'>A320</div></TD>"), std::string::npos);
    EXPECT_NE(a320.find("Cercle:100Nm"), std::string::npos);
    EXPECT_EQ(a320.find("COUL"), std::string::npos);
    EXPECT_NE(a320.find("<B>Minima Cat C</B>"), std::string::npos);
    EXPECT_NE(a320.find("ILS-200ft-RVR550-592"), std::string::npos);
    if (test::haveXmllint()) {
        test::expectViewerReady(tmp.path() / "A3202612_-26NOV.(GE).kml", 3);
    }
    click(controls->Label2(36));
    for (const char* key : {"B787", "B77F", "B773"}) {
        EXPECT_TRUE(exists(std::string(key) + "2612_-26NOV.(GE).kml")) << key;
    }
    EXPECT_EQ(controls->Label2(36)->text(), "Fait");
    // "Manex (Cat D)" writes the D minima, and the short texts are C again after it.
    const std::string b787 = readFile(tmp.path() / "B7872612_-26NOV.(GE).kml");
    EXPECT_NE(b787.find("<B>Minima Cat D</B>"), std::string::npos);
    EXPECT_NE(b787.find("ILS-220ft-RVR600-612"), std::string::npos);
    // The D run switches the category only for its own duration; left on D, later short minima
    // texts would be taken from the wrong file.
    EXPECT_EQ(window->state().shortMinimaCategory, 'C');
    EXPECT_EQ(controls->Label2(37)->text(), "C");
}

TEST_F(MapExportWindow, CycleKmlFromTheListToolsIsOpenedAndReadsTheOwnRecord) {
    controls->OP(14)->click();
    const std::string name = "Orbelin_Data_2612.kml";
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, name);
    const std::string text = opened[0].second;
    EXPECT_NE(text.find("<Placemark><name>LFPG"), std::string::npos);
    // The remark comes from LFPG's own status line, although LFPA's earlier line also contains
    // "LFPG". Its "]]>" would end the CDATA section, so it is split over two sections and reads
    // the same once parsed. The \xA3 byte becomes a blank, which makes two before "suite".
    EXPECT_NE(text.find("Piste & travaux ]]]]><![CDATA[>  suite"), std::string::npos);
    // The types follow the export's order, not that of the status line, where ST772-1 stands
    // before ST330-R.
    EXPECT_NE(text.find("A330  B772]]>"), std::string::npos);
    EXPECT_NE(text.find("&amp; Co  alt:1200"), std::string::npos); // the name escaped
    if (test::haveXmllint()) {
        test::expectViewerReady(tmp.path() / name, 3);
    }
    // Paused then stopped: it ends at once with what it had.
    QTimer::singleShot(0, [&] {
        // As in the stop test above, this runs from within the job. Stopping while paused must end
        // the job without a resume, otherwise the click below would not return.
        controls->OP(3)->click();
        controls->OP(4)->click();
    });
    controls->OP(14)->click();
    ASSERT_EQ(opened.size(), 2u);
    const std::string stopped = opened[1].second;
    EXPECT_LT(stopped.size(), text.size());
    // The 19 characters are 11 for the closing Document tag, 6 for the kml tag and 2 for the line
    // end: a stopped file is shorter but still properly closed.
    EXPECT_EQ(stopped.substr(stopped.size() - 19), "</Document></kml>\r\n");
    controls->OP(3)->click(); // back to "Pause"
}

} // namespace
} // namespace orb
