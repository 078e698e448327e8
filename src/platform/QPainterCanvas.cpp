#include "platform/QPainterCanvas.h"

#include "platform/Colors.h"

#include <cmath>
#include <deque>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPen>
#include <QPolygonF>

namespace orb {
namespace {

constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
};
constexpr int kDotsPerMetreAt96Dpi = 3780; // 96 / 0.0254, rounded

QPointF pixels(PointTw p) {
    // The centre of pixel n lies at n + 0.5: a one-pixel line on a whole twip-to-pixel position
    // then covers one whole row of pixels instead of two half-tinted ones.
    return {p.x / kTwipsPerPixel + 0.5, p.y / kTwipsPerPixel + 0.5};
}

QPen qtPen(const Pen& pen) {
    QPen q(fromWindowsColor(pen.colour));
    q.setWidthF(std::max(pen.widthPx, 1));
    if (pen.style == LineStyle::Dotted) {
        q.setDashPattern({3.0, 3.0});
        q.setCapStyle(Qt::FlatCap);
    } else {
        q.setCapStyle(Qt::RoundCap);
    }
    q.setJoinStyle(Qt::RoundJoin);
    return q;
}

} // namespace

QString chartFontFamily() {
    static const QString family = [] {
        QString name;
        for (const char* file : kFontFiles) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (id >= 0 && !families.isEmpty()) {
                name = families.first();
            }
        }
        return name;
    }();
    return family;
}

QPainterCanvas::QPainterCanvas(QImage& image) : image_(image) {
    image_.setDotsPerMeterX(kDotsPerMetreAt96Dpi);
    image_.setDotsPerMeterY(kDotsPerMetreAt96Dpi);
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

double QPainterCanvas::widthTw() const {
    return image_.width() * kTwipsPerPixel;
}

double QPainterCanvas::heightTw() const {
    return image_.height() * kTwipsPerPixel;
}

void QPainterCanvas::clear(int colour) {
    image_.fill(fromWindowsColor(colour));
}

void QPainterCanvas::line(PointTw from, PointTw to, const Pen& pen) {
    painter_.setPen(qtPen(pen));
    painter_.drawLine(pixels(from), pixels(to));
}

void QPainterCanvas::circle(PointTw centre, double radiusTw, int fillColour, const Pen& outline) {
    painter_.setPen(qtPen(outline));
    painter_.setBrush(fromWindowsColor(fillColour));
    const double r = radiusTw / kTwipsPerPixel;
    painter_.drawEllipse(pixels(centre), r, r);
    painter_.setBrush(Qt::NoBrush);
}

void QPainterCanvas::arc(PointTw centre, double radiusTw, double startDeg, double endDeg, const Pen& pen) {
    double span = endDeg - startDeg;
    while (span <= 0) {
        span += 360; // counter-clockwise; equal ends give the whole circle
    }
    while (span > 360) {
        span -= 360;
    }
    const double r = radiusTw / kTwipsPerPixel;
    const QPointF c = pixels(centre);
    painter_.setPen(qtPen(pen));
    painter_.setBrush(Qt::NoBrush);
    // Qt counts angles in sixteenths of a degree, counter-clockwise from 3 o'clock on the screen.
    painter_.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), static_cast<int>(std::lround(startDeg * 16)),
                     static_cast<int>(std::lround(span * 16)));
}

void QPainterCanvas::polygon(std::span<const PointTw> corners, int fillColour) {
    if (corners.size() < 3) {
        return;
    }
    QPolygonF outline;
    outline.reserve(static_cast<qsizetype>(corners.size()));
    for (const PointTw& corner : corners) {
        outline.append(pixels(corner));
    }
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(fromWindowsColor(fillColour));
    painter_.drawPolygon(outline, Qt::WindingFill);
    painter_.setBrush(Qt::NoBrush);
}

void QPainterCanvas::filledRect(PointTw topLeft, PointTw bottomRight, int colour, DrawMode mode) {
    // Whole pixels, edges on pixel boundaries: a box has crisp sides in either mode.
    const QRectF box = QRectF(QPointF(topLeft.x / kTwipsPerPixel, topLeft.y / kTwipsPerPixel),
                              QPointF(bottomRight.x / kTwipsPerPixel, bottomRight.y / kTwipsPerPixel))
                           .normalized();
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    if (mode == DrawMode::Mask) {
        painter_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    }
    painter_.fillRect(box, fromWindowsColor(colour));
    painter_.restore();
}

void QPainterCanvas::text(PointTw topLeft, std::string_view utf8, const TextStyle& style) {
    const MadeFont& f = font(style);
    const QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    painter_.setFont(f.font);
    painter_.setPen(fromWindowsColor(style.colour));
    const QPointF at = pixels(topLeft) - QPointF(0.5, 0.5);
    painter_.drawText(QPointF(at.x(), at.y() + f.ascent), s);
}

TextExtent QPainterCanvas::measureText(std::string_view utf8, const TextStyle& style) const {
    const MadeFont& f = font(style);
    const QFontMetricsF metrics(f.font, &image_);
    const QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    return {metrics.horizontalAdvance(s) * kTwipsPerPixel, f.height * kTwipsPerPixel};
}

const QPainterCanvas::MadeFont& QPainterCanvas::font(const TextStyle& style) const {
    // A chart uses a handful of sizes: each thread keeps the fonts it made with their line metrics,
    // so that a font resolved once (family matched, glyphs cached) serves every later picture drawn
    // on that thread, and asking a metric (which takes Qt's font database lock) is left to the
    // width of each text. A QFont is not shared between threads here: resolving it writes into it.
    // Every canvas draws at 96 dpi, so the metrics hold for all of them.
    thread_local std::deque<MadeFont> made;
    for (const MadeFont& m : made) {
        if (m.sizePt == style.sizePt && m.bold == style.bold) {
            return m;
        }
    }
    QFont f(chartFontFamily().isEmpty() ? QStringLiteral("Liberation Sans") : chartFontFamily());
    f.setPointSizeF(style.sizePt);
    f.setBold(style.bold);
    f.setKerning(false);
    const QFontMetricsF metrics(f, &image_);
    if (made.size() >= 32) { // a bound against a caller that varies the size without end
        made.pop_front();
    }
    made.push_back({style.sizePt, style.bold, f, metrics.ascent(), metrics.height()});
    return made.back();
}

} // namespace orb
