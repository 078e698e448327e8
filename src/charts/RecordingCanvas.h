#pragma once
// A canvas that draws nothing and lists what it was asked to draw, in order, with every
// coordinate, colour and width, so tests check a chart's geometry and colours exactly. Text is
// measured with the fixed Liberation Sans metrics of charts/TextMetrics.h.
#include "charts/Canvas.h"

#include <string>
#include <vector>

namespace orb {

struct DrawnItem {
    enum class Kind { Clear, Line, Circle, Text, Polygon, Arc, Rect };
    Kind kind = Kind::Clear;
    PointTw at;          // line start, circle and arc centre, text top-left corner, polygon's first corner
    PointTw to;          // line end, rectangle's second corner
    double radiusTw = 0; // circle, arc
    double startDeg = 0; // arc
    double endDeg = 0;   // arc
    int colour = 0;      // clear, line and arc colour, circle, polygon and rectangle fill, text colour
    DrawMode mode = DrawMode::Copy; // rectangle
    Pen pen;             // line and arc pen, circle outline
    std::string text;    // text
    TextStyle textStyle; // text
    std::vector<PointTw> corners; // polygon
};

class RecordingCanvas final : public Canvas {
  public:
    RecordingCanvas(double widthTw, double heightTw) : widthTw_(widthTw), heightTw_(heightTw) {}

    double widthTw() const override { return widthTw_; }
    double heightTw() const override { return heightTw_; }
    void clear(int colour) override;
    void line(PointTw from, PointTw to, const Pen& pen) override;
    void circle(PointTw centre, double radiusTw, int fillColour, const Pen& outline) override;
    void arc(PointTw centre, double radiusTw, double startDeg, double endDeg, const Pen& pen) override;
    void polygon(std::span<const PointTw> corners, int fillColour) override;
    void filledRect(PointTw topLeft, PointTw bottomRight, int colour, DrawMode mode) override;
    void text(PointTw topLeft, std::string_view utf8, const TextStyle& style) override;
    TextExtent measureText(std::string_view utf8, const TextStyle& style) const override;

    const std::vector<DrawnItem>& items() const { return items_; }
    // The items of one kind, in drawing order.
    std::vector<DrawnItem> items(DrawnItem::Kind kind) const;

  private:
    double widthTw_;
    double heightTw_;
    std::vector<DrawnItem> items_;
};

} // namespace orb
