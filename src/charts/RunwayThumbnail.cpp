/*
 * Draws the runway thumbnail as layers on one canvas and gathers in a ThumbnailResult what the
 * caller has to show elsewhere. TraceVignette fixes the order: the chart comes first because its
 * drawing clears the picture, and the title, runway lines, header texts, status band and security
 * mark are written over it. The minimum landing distance, chosen by the ICAO prefix, is read once
 * and serves both as the chart's short-runway threshold and as the filter for the runway lines.
 * Coordinates are twips from the top left; the header texts and the band are placed from the
 * canvas size, the other texts at fixed points.
 */
#include "charts/RunwayThumbnail.h"

#include "charts/AdequateRunways.h"
#include "charts/ChartColours.h"
#include "common/TextReplace.h"
#include "common/Utf8.h"
#include "common/VbText.h"

#include <array>
#include <cmath>
#include <optional>

namespace orb {
namespace {

// A bar follows each code, so a two-letter prefix can match only a whole entry: a pair straddling
// two entries would contain a bar. A new code needs its bar too.
constexpr std::string_view kEuropePrefixes =
    "ET|GE|LX|EB|EL|LE|GC|LK|LZ|DA|HL|LM|GM|DT|LQ|LD|BK|LW|LY|LJ|EE|EY|EV|UK|UM|LU|UU|UB|UD|UG|LA|LO|LB|LC|EK|HE|"
    "EF|LF|ED|LG|LH|EI|LL|LI|OJ|OL|EH|EN|EP|LP|LR|ES|LS|OS|LT|EG|";

// These are Windows colour values with red in the lowest byte: 0xC00000 is a dark blue, 0x80FF is
// red 255 with green 128.
constexpr int kTitleColour = 0xC00000;
constexpr int kCycleColour = 0xC8C8C8;
constexpr int kWhiteText = 0xFFFFFF;
constexpr int kSecurityOrange = 0x80FF;
constexpr int kSecurityRed = 0xFF;

// Character widths the right-aligned header texts rest on, twips.
constexpr double kCharWidthSize10 = 130;
constexpr double kCharWidthSize8 = 80;

// Counts characters rather than bytes, so "°", two bytes in UTF-8, counts once and does not push a
// right-aligned text too far left. The loop relies on utf8CharLength returning at least 1.
std::size_t charCount(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i += utf8CharLength(static_cast<unsigned char>(text[i]))) {
        ++n;
    }
    return n;
}

TextStyle font(double sizePt, bool bold = false, int colour = chartcolour::kBlack) {
    return {colour, sizePt, bold};
}


// The runway lines under the title: one per runway whose landing distance exceeds the minimum
// distance and whose width reaches the minimum width.
void paintRunwayLines(Canvas& canvas, const AerodromeDisplay& display, const ThumbnailOptions& options,
                      double minDistanceM, const MinimaIndex* minima, ThumbnailResult& result) {
    // adequateRunways gets the minima through this callback. It captures by reference, so it must
    // not be kept beyond this call; a null index is handed on as it is.
    const ApproachMinimaLookup minimaOf = [&](const std::string& line) {
        return shortMinimaText(minima, display.header.icao, line, options.minimaDocumentationOrder);
    };
    int printed = 0;
    for (const AdequateRunway& runway :
         adequateRunways(display, minDistanceM, Val(options.minWidth), minimaOf, &result.logLines)) {
        // The row follows the count of lines already drawn, so rejected runways leave no gap: the
        // third line stands at 800.
        const double y = 200 + 300.0 * printed;
        const TextStyle small = font(7);
        canvas.text({0, y}, runway.designator, small);
        canvas.text({300, y}, runway.lengthM + runway.width, small);
        std::string minimaText = ": " + runway.minima;
        if (!runway.landingM.empty()) {
            minimaText += " (LDA " + runway.landingM + "m)";
        }
        // A width text of more than three characters moves the minima 90 twips to the right, to
        // make room for the longer size text before it.
        canvas.text({runway.width.size() > 3 ? 960.0 : 870.0, y}, minimaText, small);
        ++printed;
    }
    // This line can follow the "pas de piste" line that TraceVignette has already logged for the
    // same aerodrome.
    if (printed == 0) {
        result.logLines.push_back(display.header.icao + " Pas de piste adéquate");
    }
}

// "1,5°W" reads 2°W (halves away from zero); a variation without a comma is printed as written.
std::optional<std::string> variationCaption(const std::string& T4) {
    if (T4.find(',') == std::string::npos) {
        return T4;
    }
    const std::size_t degree = T4.find("°");
    if (degree == std::string::npos) {
        // With a comma but no degree sign the number cannot be cut out, and the caller then draws
        // no variation at all.
        return std::nullopt;
    }
    // The degree sign splits the text: "2,4°E" is parsed as 2.4, rounded to 2 and joined to "°E"
    // again.
    const double value = parseDecimal(Replace(T4.substr(0, degree), ",", "."));
    return formatDoubleShort(std::round(value)) + T4.substr(degree);
}

// Right alignment is estimated, not measured: the left edge is the picture width less the
// character count plus two, times a fixed width. "392'" counts 4, so on a 5730 wide picture it
// starts at 5730 - 6 * 130 = 4950. The two spare characters also cover the change of "'" into "
// Ft", made after counting.
void paintHeaderTexts(Canvas& canvas, const AerodromeDisplay& display, const ThumbnailOptions& options) {
    const double W = canvas.widthTw();
    const std::string& elevation = display.header.elevationText;
    canvas.text({W - (charCount(elevation) + 2.0) * kCharWidthSize10, 0}, Replace(elevation, "'", " Ft"),
                font(10, true));
    if (const std::optional<std::string> variation = variationCaption(display.header.variationText)) {
        canvas.text({W - (charCount(*variation) + 2.0) * kCharWidthSize10, 250}, *variation, font(10, true));
    }
    // A highest MSA of zero or less draws nothing.
    if (display.highestMsaFt > 0) {
        const std::string msa =
            "MSA: " + formatDoubleShort(display.highestMsaFt) + "' (" + display.highestMsaCentre + ")";
        canvas.text({W - (charCount(msa) + 2.0) * kCharWidthSize8, 550}, msa, font(8));
    }
    if (options.batchSketch) {
        canvas.text({W - 1000, 780}, "Cycle:" + options.cycle, font(8, false, kCycleColour));
    }
}

// The label is an index into the FMS labels for one table and into the fleet labels for the other,
// so the numbers cannot be swapped between them: B787 is 6 in the first and 13 in the second.
// Widths are in units of 500 twips.
struct BandRow {
    std::size_t label;
    const char* text;
    double width;
};

// The aircraft types of the band, in drawing order: from the FMS labels, or from the fleet labels.
constexpr std::array<BandRow, 6> kFmsRows = {{
    {0, "B772", 0.8}, {2, "B773", 0.9}, {6, "B787", 0.9}, {3, "A320", 0.9}, {5, "A340", 0.9}, {7, "A350", 0.9},
}};
constexpr std::array<BandRow, 10> kStatusRows = {{
    {7, "A318", 0.8},
    {9, "A319", 0.8},
    {3, "A320", 0.8},
    {10, "A321", 0.8},
    {5, "A330", 0.8},
    {14, "A350", 0.8},
    {13, "B787", 0.9},
    {0, "B772", 0.9},
    {2, "B773", 0.9},
    {12, "B77F", 0.9},
}};
constexpr std::size_t kFms787 = 6;

// The band along the bottom: one box per type that is not red, the ETOPS, oxygen and
// reconnaissance marks, and the infrastructure level above its left end. Boxes are masked onto
// the picture; their texts are drawn plainly.
class StatusBand {
  public:
    StatusBand(Canvas& canvas) : canvas_(canvas), H_(canvas.heightTw()) {}

    // Draws at the current position and then moves it on, so the order of calls is the order from
    // left to right. A first box of width 0.8 covers 0 to 400 twips and the next starts at 400.
    void box(double width, int colour, std::string_view text, double textInset = 50) {
        canvas_.filledRect({500 * k_, H_ - kY0 - 10}, {500 * (k_ + width), H_ - 60}, colour, DrawMode::Mask);
        canvas_.text({500 * k_ + textInset, H_ - kY0}, text, font(8, false, textColour_));
        k_ += width;
    }
    // Stays in force for later calls of box until set again; upperBox ignores it and writes in
    // black.
    void setTextColour(int colour) { textColour_ = colour; }
    double position() const { return k_; }
    void skip(double width) { k_ += width; }

    // A box in the row above the band, from x0 to x1, with its text at (textX, top).
    void upperBox(double x0, double x1, int colour, std::string_view text, double textX) {
        canvas_.filledRect({x0, H_ - kY0 - 210}, {x1, H_ - kY0}, colour, DrawMode::Mask);
        canvas_.text({textX, H_ - kY0 - 210}, text, font(8));
    }

  private:
    static constexpr double kY0 = 250; // the band's offset from the bottom edge
    Canvas& canvas_;
    double H_;
    double k_ = 0; // next box, in units of 500 twips
    int textColour_ = chartcolour::kBlack;
};

void paintStatusBand(Canvas& canvas, const ThumbnailOptions& options, const StatusPanelView& status,
                     ThumbnailResult& result) {
    StatusBand band(canvas);
    if (options.fmsRows) {
        for (const BandRow& row : kFmsRows) {
            int colour = status.fms[row.label].backColour;
            // A red type is passed over without moving the position, so the following boxes close
            // up to the left.
            if (colour == statuscolour::kRed) {
                continue;
            }
            // The panel is read-only here: the change is made on a local copy and reported in the
            // result, so that the caller can recolour its own label.
            if (row.label == kFms787 && colour == statuscolour::kTeal) {
                colour = statuscolour::kGreen;
                result.fms787Recoloured = true;
            }
            band.box(row.width, colour, row.text);
        }
    } else {
        for (const BandRow& row : kStatusRows) {
            const int colour = status.fleets[row.label].backColour;
            if (colour != statuscolour::kRed) {
                band.box(row.width, colour, row.text, 10);
            }
        }
    }
    if (status.etops.shown) {
        band.box(1, status.etops.colour, "Etops");
    }
    if (status.oxygen.shown) {
        // Only the oxygen text is white; without the reset below, a reconnaissance box in the band
        // would be written in white too.
        band.setTextColour(kWhiteText);
        band.box(0.7, status.oxygen.colour, "O2");
        band.setTextColour(chartcolour::kBlack);
    }
    // An unknown level is red whatever ppvColour holds, and its box is 150 twips wider.
    if (status.infrastructure == "Inconnu") {
        band.upperBox(0, 650, statuscolour::kRed, status.infrastructure, 15);
    } else {
        band.upperBox(0, 500, status.ppvColour, status.infrastructure, 15);
    }
    if (status.reco.shown) {
        const std::string text = "Reco:" + Right(status.reconnaissance, 1);
        // A box of width 1.2 starting at 10 ends at 5600 twips, just inside the 5730 of the
        // picture. The position passes 10 only when all ten fleet boxes (8.4), Etops (1) and O2
        // (0.7) are drawn, which makes 10.1; the mark then goes to the row above.
        if (band.position() > 10) {
            band.upperBox(500, 1200, status.reco.colour, text, 550);
            band.skip(1.2);
        } else {
            band.box(1.2, status.reco.colour, text);
        }
    }
}

// Red wins for a code on both lists (both icons shown).
void paintSecurityMark(Canvas& canvas, const StatusPanelView& status) {
    const SecurityIcons icons = securityIconsOf(status);
    if (!icons.red && !icons.orange) {
        return;
    }
    const TextStyle style = font(18, false, icons.red ? kSecurityRed : kSecurityOrange);
    // These fixed points suit a picture of 5730 x 6390 twips and do not follow another canvas
    // size.
    canvas.text({3300, 5000}, "SECURITY", style);
    canvas.text({3600, 5300}, "LEVEL", style);
    canvas.text({3400, 5600}, icons.red ? "   RED" : "ORANGE", style);
}

} // namespace

bool ZoneEurope(std::string_view prefix) {
    return kEuropePrefixes.find(prefix) != std::string_view::npos;
}

// Starts from the defaults of ChartSettings, so a field not set here keeps its default, and a
// field added there reaches the thumbnail unless it is overridden here.
ChartSettings thumbnailChartSettings() {
    ChartSettings s;
    s.shift = {200, 300};
    s.marginDivisor = 0.85;
    s.noRunwayMessageX = 1000;
    s.noRunwayMessageYPerWidth = 0;
    s.noRunwayMessageYPerHeight = 0.5;
    s.noRunwayMessageBold = false;
    // 2000 feet in metres, 609.6.
    s.ilsExtentFixedM = 0.3048 * 2000;
    s.runwayPenDivisor = 6;
    s.endCircleRadiusTw = 70;
    s.thresholdCircleRadiusTw = 80;
    s.chevronColour = chartcolour::kThumbnailChevron;
    s.firstIlsMarkM = 150;
    s.referenceMarkAndLegend = false;
    s.writeToolTips = false;
    // Words without a thumbnail colour, such as ICE, take the unlisted colour with this table.
    s.surfaceTable = SurfaceTable::Thumbnail;
    s.textSizePt = 8;
    return s;
}

ThumbnailResult TraceVignette(Canvas& canvas, const AerodromeDisplay& display, const ThumbnailOptions& options,
                              const StatusPanelView& status, const MinimaIndex* minima) {
    ThumbnailResult result;
    for (const std::string& line : display.approachTypes.lines) {
        result.approachesText += line + "\r\n";
    }
    const std::string& minDistanceBox =
        ZoneEurope(Left(display.header.icao, 2)) ? options.minDistanceEurope : options.minDistanceOutsideEurope;
    // Val reads the leading number, so "1200 m" gives 1200 and a box without one gives 0.
    const double minDistanceM = Val(minDistanceBox);

    ChartOptions chart;
    chart.zoom = options.zoom;
    chart.showNavaids = options.showNavaids;
    chart.shortRunwayThresholdM = minDistanceM;
    result.chart = TraceCarte(canvas, display, chart, thumbnailChartSettings());
    // The emptiness test must come first, as front() on an empty vector is undefined. A first
    // label with an empty tag counts as no runway.
    if (display.runwayLabels.empty() || display.runwayLabels.front().tag.empty()) {
        result.logLines.push_back(display.header.icao + " pas de piste");
    }

    // Title: the ICAO code in bold, the name beside it, dark blue.
    canvas.text({10, 0}, display.header.icao, font(12, true, kTitleColour));
    canvas.text({900, 0}, display.header.name, font(12, false, kTitleColour));

    paintRunwayLines(canvas, display, options, minDistanceM, minima, result);
    paintHeaderTexts(canvas, display, options);
    if (options.companyInfo) {
        paintStatusBand(canvas, options, status, result);
    }
    // Drawn whether or not the company band is wanted.
    paintSecurityMark(canvas, status);
    return result;
}

} // namespace orb
