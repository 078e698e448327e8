#include "platform/WorldMapImage.h"

#include "platform/QPainterCanvas.h"
#include "worldmap/WorldMapColours.h"

#include <QFile>

namespace orb {

const LandOutlines& builtInLand() {
    static const LandOutlines land = [] {
        QFile file(QStringLiteral(":/worldmap/land-110m.txt"));
        if (!file.open(QIODevice::ReadOnly)) {
            return LandOutlines{};
        }
        const QByteArray text = file.readAll();
        return parseLandOutlines(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    }();
    return land;
}

QImage renderBaseMap(QSize size, MapPicture colours) {
    if (size.isEmpty()) {
        return {};
    }
    QImage image(size, QImage::Format_RGB32);
    {
        QPainterCanvas canvas(image);
        // The sea painted over the picture covers half of its left column and top row (a pixel is
        // painted from its centre): the other half is the sea too, not what the memory held.
        canvas.clear(baseMapColours(colours).sea);
        paintBaseMap(canvas, builtInLand(), {0, 0, canvas.widthTw(), canvas.heightTw()}, colours);
    }
    return image;
}

QImage renderSmallMapBase(MapPicture colours) {
    QImage image(kWorldMapFrameSizePx, QImage::Format_RGB32);
    {
        QPainterCanvas canvas(image);
        canvas.clear(mapcolour::kFrame);
        paintBaseMap(canvas, builtInLand(), kMapPictureTw, colours);
    }
    return image;
}

void paintSmallMapOverlay(QImage& frame, const WorldMapOverlay& overlay) {
    QPainterCanvas canvas(frame);
    paintWorldMapOverlay(canvas, overlay);
}

} // namespace orb
