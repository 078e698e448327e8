/*
 * Draws each icon as vector shapes whose coordinates are fractions of the pixel size asked for, so
 * no picture file is read. paintControlIcon prepares a transparent square pixmap, opens one
 * antialiased painter on it and hands it to the helper for the shape; the two security icons share
 * a helper and differ in fill alone. The helpers change pen, brush and font without restoring
 * them, which works because a painter serves a single icon.
 */
#include "mainwindow/ControlIcons.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace orb {
namespace {

void shield(QPainter& painter, int size, const QColor& fill) {
    const qreal s = size;
    QPainterPath outline;
    outline.moveTo(s * 0.5, s * 0.04);
    outline.lineTo(s * 0.92, s * 0.2);
    // The left curve mirrors the right one (x becomes 1 - x, control points in reverse order), so
    // a change to one side must be repeated on the other.
    outline.cubicTo(s * 0.92, s * 0.62, s * 0.72, s * 0.84, s * 0.5, s * 0.96);
    outline.cubicTo(s * 0.28, s * 0.84, s * 0.08, s * 0.62, s * 0.08, s * 0.2);
    outline.closeSubpath();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(fill);
    painter.drawPath(outline);
    QFont font = painter.font();
    font.setBold(true);
    // Integer arithmetic: 24 gives 14. The size must be at least 2, since QFont refuses a pixel
    // size of 0.
    font.setPixelSize(size * 3 / 5);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, s, s * 0.95), Qt::AlignCenter, QStringLiteral("!"));
}

// A five-pointed star filling the square, gold with a dark outline.
void star(QPainter& painter, int size) {
    // Lowered by 4% because the lower points reach only about 0.81 of the radius below the centre:
    // at size 15 the star spans about 0.9 to 13.9.
    const QPointF centre(size / 2.0, size / 2.0 + size * 0.04);
    const qreal outer = size * 0.48;
    const qreal inner = outer * 0.42;
    QPainterPath outline;
    for (int k = 0; k < 10; ++k) {
        const qreal radius = k % 2 == 0 ? outer : inner;
        const qreal angle = M_PI / 2 + k * M_PI / 5; // the first point straight up
        // The sine is subtracted because y grows downwards in the painter.
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() - radius * std::sin(angle));
        if (k == 0) {
            outline.moveTo(point);
        } else {
            outline.lineTo(point);
        }
    }
    outline.closeSubpath();
    painter.setPen(QPen(QColor(120, 80, 0), 1));
    painter.setBrush(QColor(255, 200, 0));
    painter.drawPath(outline);
}

void globe(QPainter& painter, int size) {
    const QRectF disc(1, 1, size - 2, size - 2);
    painter.setPen(QPen(QColor(0, 60, 140), 1));
    painter.setBrush(QColor(70, 140, 220));
    painter.drawEllipse(disc);
    painter.setBrush(Qt::NoBrush);
    // The meridian: at size 20 the disc is 18 wide and loses 6 on each side, leaving an ellipse 6
    // wide.
    painter.drawEllipse(disc.adjusted(size * 0.3, 0, -size * 0.3, 0));
    painter.drawLine(QPointF(1, size / 2.0), QPointF(size - 1, size / 2.0));
}

void pin(QPainter& painter, int size) {
    const qreal s = size;
    QPainterPath drop;
    drop.moveTo(s * 0.5, s * 0.98);
    drop.cubicTo(s * 0.2, s * 0.6, s * 0.12, s * 0.45, s * 0.12, s * 0.36);
    // Starts at the left end of the ellipse, (0.12, 0.36), exactly where the curve before it
    // stopped, and runs clockwise over the top to (0.88, 0.36). A mismatch would add a straight
    // joining line.
    drop.arcTo(QRectF(s * 0.12, s * 0.02, s * 0.76, s * 0.68), 180, -180);
    drop.cubicTo(s * 0.88, s * 0.45, s * 0.8, s * 0.6, s * 0.5, s * 0.98);
    painter.setPen(QPen(QColor(140, 0, 0), 1));
    painter.setBrush(QColor(220, 40, 40));
    painter.drawPath(drop);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(s * 0.5, s * 0.36), s * 0.14, s * 0.14);
}

void chip(QPainter& painter, int size) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(60, 60, 60));
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), 3, 3);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(size * 3 / 4);
    painter.setFont(font);
    painter.setPen(QColor(120, 255, 120));
    painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("D"));
}

} // namespace

QPixmap paintControlIcon(ControlIcon icon, int size) {
    QPixmap picture(size, size);
    // A new pixmap has undefined contents, so it is cleared before painting.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case ControlIcon::SecurityRed:
        shield(painter, size, QColor(210, 0, 0));
        break;
    case ControlIcon::SecurityOrange:
        shield(painter, size, QColor(255, 140, 0));
        break;
    case ControlIcon::PointFile:
        globe(painter, size);
        break;
    case ControlIcon::OnlineMap:
        pin(painter, size);
        break;
    case ControlIcon::Decoder:
        chip(painter, size);
        break;
    case ControlIcon::OneStar:
        star(painter, size);
        break;
    }
    return picture;
}

} // namespace orb
