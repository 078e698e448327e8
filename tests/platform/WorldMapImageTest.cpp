#include "platform/WorldMapImage.h"

#include "worldmap/WorldMapColours.h"

#include <QColor>
#include <gtest/gtest.h>

#include <vector>

namespace orb {
namespace {

QColor colour(int windowsColour) {
    return QColor(windowsColour & 0xFF, (windowsColour >> 8) & 0xFF, (windowsColour >> 16) & 0xFF);
}

// The pixel of a position on a full-picture map of `image`'s size.
QColor at(const QImage& image, double lat, double lon) {
    return image.pixelColor(static_cast<int>((lon + 180) * image.width() / 360),
                            static_cast<int>((90 - lat) * image.height() / 180));
}

TEST(WorldMapImage, TheBuiltInLandIsCarriedByTheProgram) {
    const LandOutlines& land = builtInLand();
    EXPECT_EQ(land.rings.size(), 128u);
    EXPECT_EQ(land.skippedLines, 0u);
}

// Places well inside land or sea at this scale, in day and night colours.
TEST(WorldMapImage, BaseMapShowsLandAndSeaWhereTheyAre) {
    struct Place {
        const char* name;
        double lat, lon;
        bool land;
    } places[] = {
        {"Paris region", 47.5, 2.5, true},  {"Sahara", 23, 10, true},
        {"Siberia", 62, 100, true},         {"Brazil", -10, -55, true},
        {"Antarctica", -85, 0, true},       {"Chukotka past 180°", 66, -172, true},
        {"North Atlantic", 35, -40, false}, {"Pacific", 0, -150, false},
        {"Caspian Sea", 42, 51, false},     {"Indian Ocean", -20, 75, false},
    };
    for (const MapPicture picture : {MapPicture::Day, MapPicture::Night}) {
        const mapcolour::BaseMapColours& c = picture == MapPicture::Day ? mapcolour::kDay : mapcolour::kNight;
        const QImage image = renderBaseMap(QSize(1000, 500), picture);
        ASSERT_EQ(image.size(), QSize(1000, 500));
        for (const Place& p : places) {
            EXPECT_EQ(at(image, p.lat, p.lon), colour(p.land ? c.land : c.sea)) << p.name;
        }
    }
    EXPECT_TRUE(renderBaseMap(QSize(), MapPicture::Day).isNull());
}

// Every pixel of the base map is painted, whatever the memory of its picture held before: two
// renderings after pictures of other colours are alike, and the left column and top row, half
// covered by the sea's rectangle (pixels are painted from their centres), read the sea where the
// map is sea (the top row all along, the 180th meridian in the open Pacific).
TEST(WorldMapImage, BaseMapEdgesReadTheSeaWhateverTheMemoryHeld) {
    const QSize size(1000, 500);
    for (const MapPicture picture : {MapPicture::Day, MapPicture::Night}) {
        const QString sea =
            colour((picture == MapPicture::Day ? mapcolour::kDay : mapcolour::kNight).sea).name();
        std::vector<QImage> renderings;
        for (const Qt::GlobalColor leftover : {Qt::magenta, Qt::green}) {
            {
                QImage before(size, QImage::Format_RGB32); // memory the next picture may be given
                before.fill(leftover);
            }
            renderings.push_back(renderBaseMap(size, picture));
            const QImage& image = renderings.back();
            for (int x = 0; x < size.width(); ++x) {
                ASSERT_EQ(image.pixelColor(x, 0).name(), sea) << "top row, x " << x;
            }
            for (const double lat : {40.0, 20.0, 0.0, -30.0, -50.0}) {
                EXPECT_EQ(image.pixelColor(0, static_cast<int>((90 - lat) * size.height() / 180)).name(), sea)
                    << "left column, latitude " << lat;
            }
        }
        EXPECT_EQ(renderings[0], renderings[1]);
    }
}

// The small map: the frame's colour above the picture, which starts 60 twips (4 pixels) down.
TEST(WorldMapImage, SmallMapLaysThePictureInItsFrameAndTheOverlayOnTop) {
    QImage frame = renderSmallMapBase(MapPicture::Day);
    ASSERT_EQ(frame.size(), QSize(233, 121));
    EXPECT_EQ(frame.pixelColor(100, 1), colour(mapcolour::kFrame));
    EXPECT_EQ(frame.pixelColor(116, 70), colour(mapcolour::kDay.sea)); // the Atlantic off Gabon

    WorldMapOverlay overlay;
    overlay.aerodromeMarker = positionMarkerCorner(0, 0, kMapPictureTw.width, kMapPictureTw.height);
    paintSmallMapOverlay(frame, overlay);
    // Shape6 is centred on 0°N 0°E: pixel (116.5, 61.3) of the frame.
    EXPECT_EQ(frame.pixelColor(116, 61), colour(mapcolour::kAerodromeMarker));
}

} // namespace
} // namespace orb
