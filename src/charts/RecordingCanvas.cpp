/*
 * Implements the drawing surface by appending one DrawnItem to items_ per drawing call, so list
 * order is drawing order. Each call fills the fields its shape uses and leaves the rest at their
 * defaults. Coordinates are stored as given, without clipping, and clear adds an entry instead of
 * emptying the list. Measuring text records nothing.
 */
#include "charts/RecordingCanvas.h"

#include "charts/TextMetrics.h"

namespace orb {

void RecordingCanvas::clear(int colour) {
    DrawnItem item;
    item.kind = DrawnItem::Kind::Clear;
    item.colour = colour;
    items_.push_back(std::move(item));
}

void RecordingCanvas::line(PointTw from, PointTw to, const Pen& pen) {
    DrawnItem item;
    item.kind = DrawnItem::Kind::Line;
    item.at = from;
    item.to = to;
    item.colour = pen.colour;
    item.pen = pen;
    items_.push_back(std::move(item));
}

void RecordingCanvas::circle(PointTw centre, double radiusTw, int fillColour, const Pen& outline) {
    DrawnItem item;
    item.kind = DrawnItem::Kind::Circle;
    item.at = centre;
    item.radiusTw = radiusTw;
    item.colour = fillColour;
    // Here colour holds the fill, so the outline's own colour is found only in pen.
    item.pen = outline;
    items_.push_back(std::move(item));
}

void RecordingCanvas::arc(PointTw centre, double radiusTw, double startDeg, double endDeg, const Pen& pen) {
    DrawnItem item;
    item.kind = DrawnItem::Kind::Arc;
    item.at = centre;
    item.radiusTw = radiusTw;
    item.startDeg = startDeg;
    item.endDeg = endDeg;
    item.colour = pen.colour;
    item.pen = pen;
    items_.push_back(std::move(item));
}

void RecordingCanvas::polygon(std::span<const PointTw> corners, int fillColour) {
    DrawnItem item;
    item.kind = DrawnItem::Kind::Polygon;
    // front() on an empty span is undefined, so without corners the position stays (0, 0); the
    // item is listed all the same.
    if (!corners.empty()) {
        item.at = corners.front();
    }
    item.colour = fillColour;
    // Copied because the span only views the caller's points, which may be gone when the list is
    // read.
    item.corners.assign(corners.begin(), corners.end());
    items_.push_back(std::move(item));
}

void RecordingCanvas::filledRect(PointTw topLeft, PointTw bottomRight, int colour, DrawMode mode) {
    DrawnItem item;
    item.kind = DrawnItem::Kind::Rect;
    // The corners keep the caller's order, so at is not necessarily the top-left one.
    item.at = topLeft;
    item.to = bottomRight;
    item.colour = colour;
    item.mode = mode;
    items_.push_back(std::move(item));
}

void RecordingCanvas::text(PointTw topLeft, std::string_view utf8, const TextStyle& style) {
    DrawnItem item;
    item.kind = DrawnItem::Kind::Text;
    item.at = topLeft;
    item.colour = style.colour;
    item.text = std::string(utf8);
    item.textStyle = style;
    items_.push_back(std::move(item));
}

TextExtent RecordingCanvas::measureText(std::string_view utf8, const TextStyle& style) const {
    return liberationSansExtent(utf8, style.sizePt, style.bold);
}

// Returns copies, which later drawing leaves unchanged, unlike the reference the overload without
// argument gives; empty when no item matches.
std::vector<DrawnItem> RecordingCanvas::items(DrawnItem::Kind kind) const {
    std::vector<DrawnItem> out;
    for (const DrawnItem& item : items_) {
        if (item.kind == kind) {
            out.push_back(item);
        }
    }
    return out;
}

} // namespace orb
