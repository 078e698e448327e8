#pragma once
// The drawing surface of the charts: a picture measured in twips (1/1440 inch, 15 twips to the
// pixel at 96 dpi), origin at the top-left corner, y growing downwards. Two backends: a QPainter
// on a QImage for the window (platform/QPainterCanvas.h) and a recording one for the tests
// (charts/RecordingCanvas.h). Colours are Windows colour values (&HBBGGRR).
//
// The surface keeps no pen state: every call says its colour, width and style, so a painter
// never depends on what an earlier painter left behind.
#include "common/Twips.h" // kTwipsPerPixel

#include <span>
#include <string_view>

namespace orb {

struct PointTw {
    double x = 0; // twips from the left edge
    double y = 0; // twips from the top edge
};

enum class LineStyle { Solid, Dotted };

// How a filled rectangle meets the picture: Copy paints its colour; Mask makes each pixel the
// bitwise AND of the colour and the pixel already there, so on white the box takes its own
// colour and earlier drawing under it shows through darker.
enum class DrawMode { Copy, Mask };

struct Pen {
    int colour = 0;
    int widthPx = 1; // whole pixels, 1 or more; a backend draws 0 or less as 1
    LineStyle style = LineStyle::Solid;
};

// The charts write in Liberation Sans (the metrics of Arial) at a size in points; one point is
// 20 twips.
struct TextStyle {
    int colour = 0;
    double sizePt = 8.25;
    bool bold = false;
};

struct TextExtent {
    double widthTw = 0;
    double heightTw = 0; // the line height: ascent plus descent
};

class Canvas {
  public:
    virtual ~Canvas() = default;

    // Size of the picture in twips (W and H of the chart rules).
    virtual double widthTw() const = 0;
    virtual double heightTw() const = 0;

    // The whole picture in one colour.
    virtual void clear(int colour) = 0;
    // A straight line; parts outside the picture are cut off.
    virtual void line(PointTw from, PointTw to, const Pen& pen) = 0;
    // A disc filled with `fillColour` and outlined with `outline`.
    virtual void circle(PointTw centre, double radiusTw, int fillColour, const Pen& outline) = 0;
    // The outline of part of a circle, unfilled. Angles are in degrees as seen on the screen,
    // counter-clockwise from the 3 o'clock direction; the arc runs counter-clockwise from
    // `startDeg` to `endDeg`, and is the whole circle when the two are equal.
    virtual void arc(PointTw centre, double radiusTw, double startDeg, double endDeg, const Pen& pen) = 0;
    // A closed outline (the last corner joins the first) filled with `fillColour`, without a
    // border; where the outline crosses itself the non-zero winding rule decides. Fewer than three
    // corners draw nothing.
    virtual void polygon(std::span<const PointTw> corners, int fillColour) = 0;
    // A rectangle without border filled with `colour`, from `topLeft` to `bottomRight` (either
    // corner order), painted in `mode`.
    virtual void filledRect(PointTw topLeft, PointTw bottomRight, int colour, DrawMode mode) = 0;
    // One line of UTF-8 text whose cell (ascent included) has its top-left corner at `topLeft`.
    virtual void text(PointTw topLeft, std::string_view utf8, const TextStyle& style) = 0;
    // The size the same text takes.
    virtual TextExtent measureText(std::string_view utf8, const TextStyle& style) const = 0;
};

} // namespace orb
