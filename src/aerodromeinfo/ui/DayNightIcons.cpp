/*
 * Draws the two icons with QPainter on transparent squares. Every length is a share of the
 * requested size except the moon's outline, so the shapes scale together.
 */
#include "aerodromeinfo/ui/DayNightIcons.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace orb {
namespace {

QPixmap blank(int sizePx) {
    QPixmap picture(sizePx, sizePx);
    // A new QPixmap has undefined content; the fill gives the drawing a clear background.
    picture.fill(Qt::transparent);
    return picture;
}

} // namespace

QPixmap sunIcon(int sizePx) {
    QPixmap picture = blank(sizePx);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(sizePx / 2.0, sizePx / 2.0);
    const double disc = sizePx * 0.24;
    p.setPen(QPen(QColor(230, 140, 0), std::max(1.0, sizePx / 14.0)));
    // Eight rays, 45 degrees apart. At 16 px the disc radius is 3.84 and rays run from 5.12 to
    // 7.68, inside the half width of 8.
    for (int ray = 0; ray < 8; ++ray) {
        const double a = ray * M_PI / 4;
        const QPointF direction(std::cos(a), std::sin(a));
        p.drawLine(centre + direction * (disc + sizePx * 0.08), centre + direction * (sizePx * 0.48));
    }
    p.setBrush(QColor(255, 200, 0));
    p.drawEllipse(centre, disc, disc);
    return picture;
}

QPixmap moonIcon(int sizePx) {
    QPixmap picture = blank(sizePx);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double r = sizePx * 0.42;
    const QPointF centre(sizePx / 2.0, sizePx / 2.0);
    QPainterPath full;
    full.addEllipse(centre, r, r);
    QPainterPath bite;
    // The y axis points down, so the bite sits up and to the right, leaving a crescent at the
    // lower left.
    bite.addEllipse(centre + QPointF(r * 0.55, -r * 0.35), r * 0.85, r * 0.85);
    p.setPen(QPen(QColor(60, 60, 110), 1));
    p.setBrush(QColor(240, 230, 150));
    p.drawPath(full.subtracted(bite));
    return picture;
}

} // namespace orb
