/*
 * Draws the pieces of a laid-out chart on a canvas and builds the list of navaids that goes with
 * it. Geographic points go through the projection and then the settings' shift before they reach
 * the canvas, while tests for being inside the picture use the unshifted point. Later strokes
 * cover earlier ones, so the order of calls within each painter, and between them in TraceCarte,
 * decides what stays visible. The navaid list needs only the projection, so it can be made without
 * a canvas.
 */
#include "charts/RunwayChartPainters.h"

#include "charts/ChartColours.h"
#include "common/VbText.h"

#include <algorithm>

namespace orb {
namespace {

constexpr Pen kOutline{chartcolour::kBlack, 1, LineStyle::Solid};
constexpr double kReferenceRadiusTw = 120;
// Added to the drawn point, and y grows downwards, so negative values put the text to the left and
// above.
constexpr PointTw kReferenceLabelOffset{-300, -350};
constexpr PointTw kNavaidIdentOffset{-150, -300};

struct NavaidSymbol {
    double outerRadiusTw;
    double innerRadiusTw;
    int outerFill;
    int innerFill;
};

NavaidSymbol navaidSymbol(std::string_view typeName) {
    using namespace chartcolour;
    const std::string_view name = trim(typeName);
    if (name == "VOR DME" || name == "VORTAC" || name == "VOR") {
        // Names must match exactly once trimmed. An unlisted one falls through to the large red
        // disc with a white centre at the end.
        return {120, 60, kGreen, kGreen};
    }
    if (name == "NDB") {
        return {80, 40, kYellow, kYellow};
    }
    if (name == "NDB Outer Marker") {
        return {90, 90, kBlue, kBlue};
    }
    if (name == "NDB Middle Marker") {
        return {90, 90, kOrange, kOrange};
    }
    if (name == "DME") {
        return {70, 40, kRed, kRed};
    }
    if (name == "ILS/DME") {
        return {60, 30, kRed, kRed};
    }
    return {200, 40, kRed, kWhite};
}
// Marks a DME at its own position, in addition to the symbol of the navaid it belongs to.
constexpr NavaidSymbol kDmeSymbol{70, 40, chartcolour::kWhite, chartcolour::kGreen};

void paintSymbol(const ChartPaint& paint, PointTw at, const NavaidSymbol& symbol) {
    // The larger disc goes first, or it would hide the inner one. With equal radii, as for the
    // markers, only the inner disc shows.
    paint.canvas.circle(at, symbol.outerRadiusTw, symbol.outerFill, kOutline);
    paint.canvas.circle(at, symbol.innerRadiusTw, symbol.innerFill, kOutline);
}

bool complete(const NearbyNavaid& navaid) {
    // Four separators make five fields. Painting and listing share this test, so they leave out
    // the same records.
    return std::count(navaid.record.begin(), navaid.record.end(), '|') >= 4;
}

PointTw offsetBy(PointTw p, PointTw by) {
    return {p.x + by.x, p.y + by.y};
}

} // namespace

PointTw ChartPaint::drawn(const GeoPoint& p) const {
    return offsetBy(projection.project(p), settings.shift);
}

void paintBackground(const ChartPaint& paint, bool noRunway) {
    paint.canvas.clear(chartcolour::kWhite);
    if (noRunway) {
        const ChartSettings& s = paint.settings;
        // With the default settings on a picture 5460 twips wide, y is 5460 x 0.25 = 1365.
        const PointTw at{s.noRunwayMessageX, paint.canvas.widthTw() * s.noRunwayMessageYPerWidth +
                                                 paint.canvas.heightTw() * s.noRunwayMessageYPerHeight};
        paint.canvas.text(at, "Pas de piste publiée", {chartcolour::kBlack, s.textSizePt, s.noRunwayMessageBold});
    }
}

void paintReferenceMark(const ChartPaint& paint, const GeoPoint& reference, std::string_view icao) {
    const PointTw centre = paint.drawn(reference);
    paint.canvas.circle(centre, kReferenceRadiusTw, chartcolour::kRed, kOutline);
    paint.canvas.text(offsetBy(centre, kReferenceLabelOffset), icao,
                      {chartcolour::kRed, paint.settings.textSizePt, true});
}

void paintRunway(const ChartPaint& paint, const ChartRunway& runway) {
    const PointTw a = paint.drawn(runway.threshold);
    // Without a far end the main line is left out, but a displaced stretch and the threshold are
    // still drawn.
    if (runway.farEnd) {
        paint.canvas.line(a, paint.drawn(*runway.farEnd), {runway.shades.base, runway.penWidthPx});
    }
    if (runway.displaced) {
        const DisplacedStretch& d = *runway.displaced;
        const PointTw end = paint.drawn(d.end);
        const PointTw tip = paint.drawn(d.arrowTip);
        const Pen chevron{paint.settings.chevronColour, 2};
        // The light stretch has the full runway width, so it must come before the thin centre line
        // and arrowhead it would otherwise cover. The disc comes last and sits over the line ends.
        paint.canvas.line(a, end, {runway.shades.light, runway.penWidthPx});
        paint.canvas.line(a, end, chevron);
        paint.canvas.line(tip, paint.drawn(d.barbs[0]), chevron);
        paint.canvas.line(tip, paint.drawn(d.barbs[1]), chevron);
        paint.canvas.circle(end, paint.settings.endCircleRadiusTw, runway.shades.base, kOutline);
    }
}

void paintIlsArrow(const ChartPaint& paint, const IlsArrow& arrow) {
    const PointTw tip = paint.drawn(arrow.tip);
    // Only the shaft shows whether an approach is published; the head stays solid so that it can
    // be read on a dotted arrow too.
    const Pen shaft =
        arrow.published ? Pen{arrow.colour, 2, LineStyle::Solid} : Pen{arrow.colour, 1, LineStyle::Dotted};
    const Pen head{arrow.colour, 2, LineStyle::Solid};
    paint.canvas.line(tip, paint.drawn(arrow.tail), shaft);
    paint.canvas.line(tip, paint.drawn(arrow.barbs[0]), head);
    paint.canvas.line(tip, paint.drawn(arrow.barbs[1]), head);
}

void paintThreshold(const ChartPaint& paint, const ChartRunway& runway, const DesignatorOffset& offset) {
    const PointTw a = paint.drawn(runway.threshold);
    paint.canvas.circle(a, paint.settings.thresholdCircleRadiusTw, chartcolour::kYellow, kOutline);
    // The offset is subtracted because it counts left and up: 450, 100 puts the text's corner 450
    // twips left of the threshold and 100 above it.
    paint.canvas.text({a.x - offset.dxTw, a.y - offset.dyTw}, runway.designatorText,
                      {chartcolour::kBlack, paint.settings.textSizePt, true});
}

void paintNavaids(const ChartPaint& paint, const std::vector<NearbyNavaid>& navaids) {
    const TextStyle ident{chartcolour::kNavy, paint.settings.textSizePt, false};
    for (const NearbyNavaid& navaid : navaids) {
        if (!complete(navaid)) {
            continue;
        }
        const GeoPoint position{navaid.latDeg, navaid.lonDeg};
        if (paint.projection.inside(paint.projection.project(position))) {
            const PointTw at = paint.drawn(position);
            paintSymbol(paint, at, navaidSymbol(navaid.typeName));
            if (navaid.identLabelled) {
                paint.canvas.text(offsetBy(at, kNavaidIdentOffset), navaid.ident, ident);
            }
        }
        // Drawn whether or not the navaid itself is inside the picture. The DME's position is not
        // tested here, whereas chartNavaidList lists it only when inside.
        if (navaid.hasDme) {
            paintSymbol(paint, paint.drawn({navaid.dmeLatDeg, navaid.dmeLonDeg}), kDmeSymbol);
        }
    }
}

std::vector<std::string> chartNavaidList(const ChartProjection& projection,
                                         const std::vector<NearbyNavaid>& navaids) {
    std::vector<std::string> lines;
    // Captures the list by reference, so each call sees the lines added so far, including the
    // navaid's own.
    const auto holdsDmeOf = [&](const NearbyNavaid& n) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find("DME") != std::string::npos && line.find(n.ident) != std::string::npos &&
                   line.find(n.value) != std::string::npos;
        });
    };
    for (const NearbyNavaid& navaid : navaids) {
        if (!complete(navaid)) {
            continue;
        }
        if (projection.inside(projection.project({navaid.latDeg, navaid.lonDeg}))) {
            lines.push_back(navaid.listLine);
        }
        // Runs after the navaid's own line is added: if that line already holds "DME", the ident
        // and the value, no second line follows. A navaid outside the picture can still give a DME
        // line when its DME is inside.
        if (navaid.hasDme && projection.inside(projection.project({navaid.dmeLatDeg, navaid.dmeLonDeg})) &&
            !holdsDmeOf(navaid)) {
            lines.push_back(navaid.dmeListLine);
        }
    }
    return lines;
}

} // namespace orb
