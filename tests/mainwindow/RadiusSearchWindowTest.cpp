// The radius panel driven through the main window: "Proximité" around the aerodrome shown, a
// typed position with "Chercher", the quadrants and the radius rule, "Adéquats", a result
// clicked, and typed positions that are refused.
#include "aerodromes/ui/RadiusSearchPanel.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "worldmap/ui/WorldMapPanel.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

// Distances from LFPG on the program's sphere: LFPB 5.7 NM at 239°, LFPO 18.9 at 203°, LFOA 118.0
// at 179°, EGLL 187.6 at 323°, EDDF 241.8 at 73°, KJFK 3148 at 292°.
const char* kCycle2612 = "Fichier terrains 2612\r\n"
                         "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1°Eal392'hoCA60Ylr13829poN49005900E002332800\r\n"
                         "liLFPOiaORYcy2612noPARIS ORLY@1°Eal291'hoCA60Ylr11975poN48433500E002222300\r\n"
                         "liLFPBcy2612noPARIS LE BOURGET@1°Eal218'hoCA60Ylr9711poN48580000E002260000\r\n"
                         "liLFOAcy2612noAVORD@1°Eal580'hoMA60Ylr11000poN47030000E002380000\r\n"
                         "liEGLLiaLHRcy2612noLONDON HEATHROW@1°Wal83'hoCA00Ylr12799poN51283900W000274100\r\n"
                         "liEDDFiaFRAcy2612noFRANKFURT MAIN@3°Eal364'hoCA60Ylr13123poN50020000E008340000\r\n"
                         "liKJFKiaJFKcy2612noNEW YORK KENNEDY@13°Wal13'hoCA50Ylr14511poN40382300W073464400\r\n";

using Results = std::vector<std::string>;

class RadiusWindow : public ::testing::Test {
protected:
    void start(const std::filesystem::path& folder) {
        window = std::make_unique<MainWindow>(folder, kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        window->resize(1600, 1000);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void start() {
        tmp.write("APT2612.txt", kCycle2612);
        start(tmp.path());
    }
    QListWidget* List20() const { return controls->control<QListWidget>(QStringLiteral("List20")); }
    QLineEdit* Text9(int i) const { return controls->control<QLineEdit>(QStringLiteral("Text9(%1)").arg(i)); }
    QLineEdit* Text10() const { return controls->control<QLineEdit>(QStringLiteral("Text10")); }
    QLabel* Label28() const { return controls->control<QLabel>(QStringLiteral("Label28")); }
    std::vector<std::string> results() const {
        std::vector<std::string> out;
        for (int i = 0; i < List20()->count(); ++i) {
            out.push_back(List20()->item(i)->text().toStdString());
        }
        return out;
    }
    // A click on a menu label, as the user makes it.
    void clickMenu(int index) {
        QLabel* entry = controls->Btn(index);
        entry->show();
        QTest::mouseClick(entry, Qt::LeftButton);
    }
    void typePosition(bool north, const char* latDeg, const char* latMin, bool east, const char* lonDeg,
                      const char* lonMin) {
        controls->Option1(north ? 0 : 1)->click();
        controls->Option1(east ? 3 : 2)->click();
        const char* boxes[] = {latDeg, latMin, lonDeg, lonMin};
        for (int i = 0; i < 4; ++i) {
            Text9(i)->clear();
            QTest::keyClicks(Text9(i), boxes[i]);
        }
    }
    void clickResult(int row) {
        QListWidgetItem* item = List20()->item(row);
        ASSERT_NE(item, nullptr);
        List20()->scrollToItem(item);
        QTest::mouseClick(List20()->viewport(), Qt::LeftButton, {}, List20()->visualItemRect(item).center());
        QCoreApplication::processEvents();
    }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
};

TEST_F(RadiusWindow, ProximiteListsNearestFirstAndAResultClickedIsShown) {
    start();
    ASSERT_TRUE(window->showAerodrome("LFPG"));
    Text10()->setText("150");
    clickMenu(0);
    EXPECT_FALSE(controls->control(QStringLiteral("Frame14"))->isHidden());
    EXPECT_EQ(Text10()->text(), "2000");
    EXPECT_EQ(results(), Results({"LFPG 0 Nm", "LFPB 6 Nm", "LFPO 19 Nm", "LFOA 118 Nm", "EGLL 188 Nm",
                                      "EDDF 242 Nm"}));
    // The panel shows the reference position.
    EXPECT_TRUE(controls->Option1(0)->isChecked());
    EXPECT_TRUE(controls->Option1(3)->isChecked());
    EXPECT_EQ(Text9(0)->text(), "49");
    EXPECT_EQ(Text9(1)->text(), "00");
    EXPECT_EQ(Text9(2)->text(), "002");
    EXPECT_EQ(Text9(3)->text(), "33");

    clickResult(2);
    EXPECT_EQ(window->state().shownIcao, "LFPO");
    ASSERT_NE(controls->List1()->currentItem(), nullptr);
    EXPECT_EQ(controls->List1()->currentItem()->text(), "LFPO");
    ASSERT_NE(Label28(), nullptr);
    EXPECT_EQ(Label28()->text(), QString::fromUtf8(" Cap Vrai: 203°"));
    EXPECT_TRUE(List20()->hasFocus());
    // The list keeps the result of the search made around LFPG.
    EXPECT_EQ(List20()->count(), 6);
}

TEST_F(RadiusWindow, QuadrantsKeepStrictCoursesAndAHugeRadiusTakesTheWholeEarth) {
    start();
    ASSERT_TRUE(window->showAerodrome("LFPG"));
    struct Case {
        int option;
        Results expected;
    };
    const Case cases[] = {
        {1, {"EGLL 188 Nm"}},                // Nord: the reference itself has no course
        {2, {"EDDF 242 Nm"}},                // Est
        {3, {"LFPO 19 Nm", "LFOA 118 Nm"}},  // Sud
        {4, {"LFPB 6 Nm"}},                  // Ouest
    };
    for (const Case& c : cases) {
        controls->Option2(c.option)->click();
        clickMenu(0);
        EXPECT_EQ(results(), c.expected) << c.option;
    }

    controls->Option2(0)->click();
    clickMenu(0);
    Text10()->setText("20000");
    clickMenu(4); // around the typed reference, the middle of LFPG's minute
    EXPECT_EQ(Text10()->text(), "11800");
    EXPECT_EQ(List20()->count(), 7);
    EXPECT_EQ(List20()->item(6)->text(), "KJFK 3148 Nm");
}

TEST_F(RadiusWindow, ChercherSearchesAroundTheTypedPositionAndKeepsTheAerodromePosition) {
    start();
    ASSERT_TRUE(window->showAerodrome("LFPG"));
    const QVariant aerodromePosition = controls->T(0)->property("tag");
    ASSERT_EQ(aerodromePosition.toString(), "N49005900E002332800");
    clickMenu(0);
    typePosition(true, "48", "5", true, "2", "20"); // 48°05'30" N 2°20'30" E
    Text10()->setText("60");
    clickMenu(4);
    EXPECT_EQ(results(), Results({"LFPO 38 Nm", "LFPB 53 Nm", "LFPG 56 Nm"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(controls->T(0)->property("tag"), aerodromePosition);
    // The world map takes the typed point as its reference and draws the ring around it.
    ASSERT_TRUE(window->worldMap()->reference().has_value());
    EXPECT_NEAR(window->worldMap()->reference()->latDeg, 48 + 5.5 / 60, 1e-5);
    EXPECT_NEAR(window->worldMap()->reference()->lonDeg, 2 + 20.5 / 60, 1e-5);
    EXPECT_FALSE(window->worldMap()->overlay().ring.empty());

    clickResult(1);
    EXPECT_EQ(window->state().shownIcao, "LFPB");
    EXPECT_EQ(Label28()->text(), QString::fromUtf8(" Cap Vrai: 004°"));
}

TEST_F(RadiusWindow, AnInvalidTypedPositionIsRefusedAndNothingIsSearched) {
    start();
    ASSERT_TRUE(window->showAerodrome("LFPG"));
    clickMenu(0);
    const Results before = results();
    ASSERT_EQ(before.size(), 6);
    struct Case {
        const char* what;
        const char* latDeg;
        const char* latMin;
        const char* lonDeg;
        const char* lonMin;
    };
    const Case cases[] = {
        {"latitude over 90", "95", "00", "002", "20"},
        {"latitude 90 and minutes", "90", "10", "002", "20"},
        {"longitude over 180", "48", "05", "181", "00"},
        {"latitude minutes over 59", "48", "60", "002", "20"},
        {"longitude minutes over 59", "48", "05", "002", "75"},
        {"text", "4a", "05", "002", "20"},
        {"design dashes", "---", "05", "002", "20"},
        {"empty box", "48", "", "002", "20"},
        {"negative", "-4", "05", "002", "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.messages.clear();
        typePosition(true, c.latDeg, c.latMin, true, c.lonDeg, c.lonMin);
        Text10()->setText("60");
        clickMenu(4);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0].toStdString(), "Orbelins: Position invalide");
        EXPECT_EQ(results(), before);
        EXPECT_EQ(controls->T(0)->property("tag").toString(), "N49005900E002332800");
    }
}

TEST_F(RadiusWindow, AdequatsKeepsTheReferenceAndTheAdequateAerodromesWithTheirCourses) {
    tmp.write("StatusPPV2612.txt", "LFPO|ORY|ST773-1|PPV2\r\n"
                                   "LFPB|---|PPV0\r\n"
                                   "LFOA|---|PPV4\r\n"
                                   "EGLL|LHR|ST773-3|PPV3\r\n"
                                   "EDDF|FRA|PPV1"); // the last line counts without its line end
    start();
    ASSERT_TRUE(window->showAerodrome("LFPG"));
    clickMenu(0);
    clickMenu(84);
    // LFOA's level 4 (destination with night stop) is adequate as well.
    EXPECT_EQ(results(), Results({"LFPG 0 Nm", "LFPO 19 Nm", "LFOA 118 Nm", "EGLL 188 Nm", "EDDF 242 Nm"}));
    clickResult(3);
    EXPECT_EQ(window->state().shownIcao, "EGLL");
    EXPECT_EQ(Label28()->text(), QString::fromUtf8(" Cap Vrai: 323°"));
}

// The first entry stays only when it is the centre of the search: with a quadrant, or around a
// typed point, the nearest aerodrome is tested like the others.
TEST_F(RadiusWindow, AdequatsTestsTheFirstEntryWhenItIsNotTheCentre) {
    tmp.write("StatusPPV2612.txt", "LFPB|---|PPV0\r\n"
                                   "LFOA|---|PPV4\r\n"
                                   "EGLL|LHR|ST773-3|PPV3\r\n"); // LFPO, LFPG, EDDF: no line
    start();
    ASSERT_TRUE(window->showAerodrome("LFPG"));
    controls->Option2(3)->click(); // "Sud"
    clickMenu(0);
    ASSERT_EQ(results(), Results({"LFPO 19 Nm", "LFOA 118 Nm"}));
    clickMenu(84);
    EXPECT_EQ(results(), Results({"LFOA 118 Nm"}));

    controls->Option2(0)->click();
    typePosition(true, "48", "5", true, "2", "20"); // 48°05'30" N 2°20'30" E
    Text10()->setText("60");
    clickMenu(4);
    ASSERT_EQ(results(), Results({"LFPO 38 Nm", "LFPB 53 Nm", "LFPG 56 Nm"}));
    clickMenu(84);
    EXPECT_EQ(results(), Results({}));

    // Around the aerodrome shown, in every direction, LFPG heads the list and stays.
    clickMenu(0);
    clickMenu(84);
    EXPECT_EQ(results(), Results({"LFPG 0 Nm", "LFOA 118 Nm", "EGLL 188 Nm"}));
}

TEST_F(RadiusWindow, AdequatsWithoutAStatusFileSaysSoAndKeepsTheList) {
    start();
    ASSERT_TRUE(window->showAerodrome("LFPG"));
    clickMenu(0);
    const Results before = results();
    clickMenu(84);
    EXPECT_EQ(results(), before);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("StatusPPV2612.txt"));
}

TEST_F(RadiusWindow, CompanyAerodromesOnlyKeepsThePointList) {
    // With the company documentation's lists, List1 and the point list hold the status file's
    // aerodromes: LFPG and EDDF are not among them.
    tmp.write("StatusPPV2612.txt", "LFPO|ORY|PPV2\r\nLFPB|---|PPV0\r\nLFOA|---|PPV4\r\nEGLL|LHR|PPV3\r\n");
    settings.save("Data", "Terrains8", "1");
    start();
    ASSERT_TRUE(window->showAerodrome("LFPG"));
    clickMenu(0);
    EXPECT_EQ(results(), Results({"LFPB 6 Nm", "LFPO 19 Nm", "LFOA 118 Nm", "EGLL 188 Nm"}));
}

TEST_F(RadiusWindow, ProximiteOverTheWorldSample) {
    start(ORBELINS_SAMPLE_DIR);
    ASSERT_TRUE(window->showAerodrome("LFPG"));
    clickMenu(0);
    const Results all = results();
    ASSERT_GT(all.size(), 1000u);
    EXPECT_EQ(all.front(), "LFPG 0 Nm");
    long previous = 0;
    for (const std::string& entry : all) {
        const long nm = std::stol(entry.substr(5));
        EXPECT_GE(nm, previous) << entry;
        EXPECT_LE(nm, 2000) << entry;
        previous = nm;
    }
    clickMenu(84);
    EXPECT_EQ(results().front(), "LFPG 0 Nm");
    EXPECT_LT(results().size(), all.size());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RadiusWindow, TheWorldMapHearsTheMarkerTheRingAndTheClose) {
    start();
    ASSERT_TRUE(window->showAerodrome("LFPG"));
    QSignalSpy marker(window->radiusPanel(), &RadiusSearchPanel::markerMoved);
    QSignalSpy ring(window->radiusPanel(), &RadiusSearchPanel::searched);
    QSignalSpy closed(window->radiusPanel(), &RadiusSearchPanel::closed);

    clickMenu(0);
    ASSERT_EQ(ring.size(), 1);
    EXPECT_NEAR(ring[0][0].toDouble(), 49 + 59 / 3600.0, 1e-5); // the aerodrome's own position
    EXPECT_NEAR(ring[0][1].toDouble(), 2 + 33 / 60.0 + 28 / 3600.0, 1e-5);
    EXPECT_EQ(ring[0][2].toDouble(), 2000);
    EXPECT_TRUE(marker.isEmpty()); // the boxes showing the reference move nothing more

    // Each keystroke that leaves a valid position moves the marker; a change of hemisphere too.
    typePosition(true, "48", "5", true, "2", "20");
    ASSERT_FALSE(marker.isEmpty());
    EXPECT_NEAR(marker.last()[0].toDouble(), 48 + 5.5 / 60, 1e-5);
    EXPECT_NEAR(marker.last()[1].toDouble(), 2 + 20.5 / 60, 1e-5);
    controls->Option1(1)->click();
    EXPECT_NEAR(marker.last()[0].toDouble(), -(48 + 5.5 / 60), 1e-5);
    // A latitude of 95 makes a text of the right length, but no position: the marker stays.
    marker.clear();
    Text9(0)->setText("95");
    EXPECT_TRUE(marker.isEmpty());

    // A box entered selects its content, so that typing replaces it.
    Text9(1)->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(Text9(1)->selectedText(), "5");

    clickMenu(5);
    EXPECT_EQ(closed.size(), 1);
    EXPECT_TRUE(controls->control(QStringLiteral("Frame14"))->isHidden());
    EXPECT_TRUE(window->worldMap()->overlay().ring.empty()); // the map is cleared with the panel
}

} // namespace
} // namespace orb
