// The world maps of the main window as the user meets them: the aerodrome's marker on the small
// map, the enlarged map that a click opens and a click closes, the ring of the radius search and
// its clearing by "Fermer", the sun mode and the click on a sun marker, and the map's own
// reference position, which never changes the aerodrome's position text.
#include "aerodromes/ui/ListToolWindow.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "worldmap/ui/WorldMapPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>

namespace orb {
namespace {

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

// LFPG at 49°00'59"N 2°33'28"E, NWWW at 22°00'30"S 166°13'E (near the date line).
const char* kCycle =
    "Fichier terrains 2612\r\n"
    "liLFPG12iaCDGcy2612noPARIS CHARLES DE GAULLE@1.0\xB0Wal392'hoCA00Ylr13829poN49005900E002332800\r\n"
    "RW08L 4215X45poN49011000E002310000[086\xB0]sd0revtASPHALTpcn85/F/B/W/T\r\n"
    "liNWWW12iaNOUcy2612noNOUMEA LA TONTOUTA@11.0\xB0"
    "Eal52'hoCL00Nlr10663poS22003000E166130000\r\n"
    "RW11 3250X45poS22004000E166120000[110\xB0]sd0revtASPHALTpcn60/F/B/W/T\r\n";

struct Place {
    const char* code;
    double latDeg;
    double lonDeg;
};
const Place kLfpg{"LFPG", 49 + 59 / 3600.0, 2 + 33 / 60.0 + 28 / 3600.0};
const Place kNwww{"NWWW", -(22 + 30 / 3600.0), 166 + 13 / 60.0};

constexpr double kW = 3495; // ImMonde, twips
constexpr double kH = 1740;

QColor rgb(int windowsColour) {
    return QColor(windowsColour & 0xFF, (windowsColour >> 8) & 0xFF, (windowsColour >> 16) & 0xFF);
}

// The overlay point of a position in pixels of the frame: X = (lon + 180) W / 360,
// Y = (90 - lat) H / 180 + 50, in twips, 15 to the pixel.
QPoint framePixel(double lat, double lon) {
    return {static_cast<int>(std::floor((lon + 180) * kW / 360 / 15)),
            static_cast<int>(std::floor(((90 - lat) * kH / 180 + 50) / 15))};
}

class WorldMapWindow : public ::testing::Test {
  public:
    void SetUp() override {
        tmp.write("APT2612.txt", kCycle);
        tmp.write("Navaids2612.txt", "");
        settings.save("Data", "Terrains8", "1");
        settings.save("data", "last", "LFPG");
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        window->resize(1366, 768);
        window->show();
        QApplication::processEvents();
    }
    void choose(const char* code) {
        const auto items = controls->List1()->findItems(QString::fromLatin1(code), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << code;
        controls->List1()->setCurrentItem(items.front());
    }
    QWidget* control(const char* name) const { return controls->control(QString::fromLatin1(name)); }
    QLabel* map() const { return controls->control<QLabel>(QStringLiteral("ImMonde")); }
    QImage mapImage() const { return map()->pixmap().toImage(); }
    // How many pixels of the small map have this colour, or nearly (lines are antialiased).
    int pixelsOf(int windowsColour) const {
        const QImage image = mapImage();
        const QColor c = rgb(windowsColour);
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor p = image.pixelColor(x, y);
                n += std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) +
                         std::abs(p.blue() - c.blue()) <
                     40;
            }
        }
        return n;
    }
    void clickMap(QPoint at) { QTest::mouseClick(map(), Qt::LeftButton, {}, at); }
    QString positionTag() const { return controls->T(0)->property("tag").toString(); }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
};

// The yellow marker Shape6 lies centred on the aerodrome: Left = W (lon + 180) / 360 - 50,
// Top = H - H (lat + 90) / 180 (twips of the frame).
TEST_F(WorldMapWindow, ShowingAnAerodromePutsItsMarkerOnItsPosition) {
    // The sun at the aerodrome shown picks the day or the night map.
    ASSERT_TRUE(window->display().sun.has_value());
    EXPECT_EQ(window->worldMap()->picture(),
              window->display().sun->daylight() ? MapPicture::Day : MapPicture::Night);
    for (const Place& place : {kNwww, kLfpg}) {
        SCOPED_TRACE(place.code);
        choose(place.code);
        ASSERT_EQ(window->state().shownIcao, place.code);
        const PointTw marker = window->worldMap()->overlay().aerodromeMarker;
        EXPECT_NEAR(marker.x, kW * (place.lonDeg + 180) / 360 - 50, 1e-3);
        EXPECT_NEAR(marker.y, kH - kH * (place.latDeg + 90) / 180, 1e-3);
        EXPECT_EQ(mapImage().pixelColor(framePixel(place.latDeg, place.lonDeg)), rgb(65535));
        EXPECT_EQ(mapImage().size(), QSize(233, 121));
    }
    // The previous aerodrome's marker has gone with the new display.
    EXPECT_NE(mapImage().pixelColor(framePixel(kNwww.latDeg, kNwww.lonDeg)), rgb(65535));
}

// A list handed over from the list tool may hold a code the file lacks: choosing it shows no
// aerodrome, and the marker of the aerodrome shown before leaves the map.
TEST_F(WorldMapWindow, ACodeTheFileLacksTakesThePreviousMarkerOffTheMap) {
    ListToolWindow* tool = window->openListTool();
    tool->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->setPlainText(QStringLiteral("NWWW\nZZZZ"));
    QTest::mouseClick(tool->findChild<QLabel*>(QStringLiteral("Label1(16)")), Qt::LeftButton);
    choose("NWWW");
    ASSERT_EQ(window->state().shownIcao, "NWWW");
    ASSERT_EQ(mapImage().pixelColor(framePixel(kNwww.latDeg, kNwww.lonDeg)), rgb(65535));

    choose("ZZZZ");
    EXPECT_EQ(window->state().shownIcao, "");
    EXPECT_NE(mapImage().pixelColor(framePixel(kNwww.latDeg, kNwww.lonDeg)), rgb(65535));
    EXPECT_EQ(pixelsOf(65535), 0); // no yellow marker anywhere on the small map
}

TEST_F(WorldMapWindow, AClickOnTheMapOpensTheEnlargedMapAndAClickOnItClosesIt) {
    QWidget* panel = controls->Fraregrou(6);
    QWidget* marker = control("Shape1");
    QLabel* enlarged = controls->element<QLabel>(QStringLiteral("Image8"), 2);
    ASSERT_TRUE(panel->isHidden());
    clickMap({100, 2}); // the frame's strip above the picture: nothing
    EXPECT_TRUE(panel->isHidden());

    clickMap({100, 60});
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(controls->Timer2()->isActive());
    EXPECT_EQ(controls->Timer2()->interval(), 500);
    const QSize size = enlarged->size();
    EXPECT_EQ(size.width(), 2 * size.height());
    EXPECT_EQ(enlarged->pixmap().size(), size);
    // Shape1 (200 twips, 13 pixels) centred on LFPG on the enlarged picture.
    const double x = (kLfpg.lonDeg + 180) * size.width() / 360;
    const double y = size.height() - (kLfpg.latDeg + 90) * size.height() / 180;
    EXPECT_NEAR(marker->x(), x - 100 / 15.0, 1);
    EXPECT_NEAR(marker->y(), y - 100 / 15.0, 1);
    EXPECT_EQ(marker->parentWidget(), enlarged);

    QTest::mouseClick(enlarged, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(panel->isHidden());
    EXPECT_FALSE(controls->Timer2()->isActive());

    // A click on the blinking marker itself closes the map as well.
    clickMap({100, 60});
    ASSERT_TRUE(panel->isVisible());
    marker->show();
    QTest::mouseClick(marker, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_TRUE(panel->isHidden());
    EXPECT_FALSE(controls->Timer2()->isActive());
}

// The radius search draws Shape4 and the ring around the reference, here a typed position, which
// leaves the aerodrome's position text alone; "Fermer" clears them and closes the radius panel,
// the aerodrome's marker stays.
TEST_F(WorldMapWindow, FermerClearsTheRingAndTheSearchMarker) {
    const QString lfpgTag = positionTag();
    controls->control<QLineEdit>(QStringLiteral("Text10"))->setText(QStringLiteral("2000"));
    control("Frame14")->show();
    window->worldMap()->setReference({30.5, -40.5}); // mid-Atlantic, far from LFPG's marker
    window->worldMap()->TraceCarteMonde();
    EXPECT_EQ(window->worldMap()->overlay().ring.size(), 72u);
    EXPECT_GT(pixelsOf(33023), 50); // the orange ring and Shape4
    EXPECT_EQ(mapImage().pixelColor(framePixel(30.5, -40.5)), rgb(33023));
    EXPECT_EQ(positionTag(), lfpgTag);

    QTest::mouseClick(controls->Btn(5), Qt::LeftButton);
    EXPECT_TRUE(window->worldMap()->overlay().ring.empty());
    EXPECT_EQ(pixelsOf(33023), 0);
    EXPECT_TRUE(control("Frame14")->isHidden());
    EXPECT_EQ(mapImage().pixelColor(framePixel(kLfpg.latDeg, kLfpg.lonDeg)), rgb(65535));
}

// The sun mode draws the sun, the terminator and the night lines around the subsolar point; the
// map takes the subsolar point as its reference (the enlarged map marks it) while the aerodrome's
// position text stays. A click on a sun marker clears the overlay; the next display brings the
// aerodrome back as the reference.
TEST_F(WorldMapWindow, SunModeKeepsTheAerodromePositionAndASunMarkerClickClearsTheMap) {
    const QString lfpgTag = positionTag();
    ASSERT_EQ(lfpgTag, QStringLiteral("N49005900E002332800"));
    control("Frame14")->show();
    window->worldMap()->showDayOrNight(MapPicture::Day);
    const int bare = pixelsOf(4210752); // the marker's black edge comes near the grey
    window->worldMap()->ModeSoleil({-23, -75});
    EXPECT_EQ(controls->control<QLineEdit>(QStringLiteral("Text10"))->text(), QStringLiteral("5400"));
    EXPECT_TRUE(control("Frame14")->isHidden());
    EXPECT_GT(pixelsOf(4210752), bare + 100); // the night lines
    EXPECT_EQ(positionTag(), lfpgTag);
    EXPECT_EQ(window->display().position.arinc, "N49005900E002332800");

    clickMap({100, 60}); // away from the sun markers: the enlarged map, on the subsolar point
    QWidget* marker = control("Shape1");
    const QSize size = controls->element<QLabel>(QStringLiteral("Image8"), 2)->size();
    EXPECT_NEAR(marker->x() + 100 / 15.0, (-75 + 180) * size.width() / 360.0, 1);
    EXPECT_NEAR(marker->y() + 100 / 15.0, (90 + 23) * size.height() / 180.0, 1);
    QTest::mouseClick(controls->element<QLabel>(QStringLiteral("Image8"), 2), Qt::LeftButton);

    // IMSOL(0), 240 twips square, its corner 100 twips up and left of the sun's overlay point.
    const PointTw sun = window->worldMap()->overlay().sunMarkers[0];
    clickMap({static_cast<int>((sun.x + 120) / 15), static_cast<int>((sun.y + 120) / 15)});
    EXPECT_TRUE(controls->Fraregrou(6)->isHidden()); // the sun marker's click opens nothing
    EXPECT_EQ(pixelsOf(4210752), bare);
    EXPECT_TRUE(window->worldMap()->overlay().ring.empty());
    EXPECT_EQ(window->worldMap()->overlay().sunMarkers[0].x, -2000);
    EXPECT_EQ(positionTag(), lfpgTag);

    choose("NWWW");
    ASSERT_TRUE(window->worldMap()->reference().has_value());
    EXPECT_NEAR(window->worldMap()->reference()->latDeg, kNwww.latDeg, 1e-4);
    EXPECT_NEAR(window->worldMap()->reference()->lonDeg, kNwww.lonDeg, 1e-4);
}

// Each aerodrome display starts from a bare map: a sun-mode drawing goes with it.
TEST_F(WorldMapWindow, EveryDisplayClearsTheOverlay) {
    window->worldMap()->showDayOrNight(MapPicture::Day);
    const QImage bare = mapImage();
    window->worldMap()->ModeSoleil({10, 100});
    ASSERT_FALSE(window->worldMap()->overlay().shading.empty());
    ASSERT_NE(mapImage(), bare);
    choose("NWWW");
    EXPECT_TRUE(window->worldMap()->overlay().ring.empty());
    EXPECT_TRUE(window->worldMap()->overlay().shading.empty());
    choose("LFPG");
    EXPECT_EQ(mapImage(), bare);
}

} // namespace
} // namespace orb
