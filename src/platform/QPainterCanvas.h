#pragma once
// The chart canvas over a QPainter on a QImage: one pixel is 15 twips, lines and discs are drawn
// antialiased with round ends, text in Liberation Sans (the metrics of Arial), loaded once from
// the system's fonts-liberation files so that text lands at the same place on every machine.
// Needs a QGuiApplication.
#include "charts/Canvas.h"

#include <QFont>
#include <QImage>
#include <QPainter>

namespace orb {

class QPainterCanvas final : public Canvas {
  public:
    // Draws on `image` until destroyed; the image's resolution is set to 96 dpi so that a point
    // size gives the same pixels everywhere.
    explicit QPainterCanvas(QImage& image);

    double widthTw() const override;
    double heightTw() const override;
    void clear(int colour) override;
    void line(PointTw from, PointTw to, const Pen& pen) override;
    void circle(PointTw centre, double radiusTw, int fillColour, const Pen& outline) override;
    void arc(PointTw centre, double radiusTw, double startDeg, double endDeg, const Pen& pen) override;
    void polygon(std::span<const PointTw> corners, int fillColour) override;
    void filledRect(PointTw topLeft, PointTw bottomRight, int colour, DrawMode mode) override;
    void text(PointTw topLeft, std::string_view utf8, const TextStyle& style) override;
    TextExtent measureText(std::string_view utf8, const TextStyle& style) const override;

  private:
    struct MadeFont {
        double sizePt;
        bool bold;
        QFont font;
        qreal ascent; // pixels at 96 dpi
        qreal height;
    };
    // The font of a text style, made once per thread; valid until this thread makes 32 others.
    const MadeFont& font(const TextStyle& style) const;

    QImage& image_;
    QPainter painter_;
};

// The family name of the charts' font once loaded ("Liberation Sans"); empty when the font files
// could not be loaded (Qt then falls back on another sans-serif font).
QString chartFontFamily();

} // namespace orb
