/*
 * Works out the geometry of the runway chart from the texts of the aerodrome display, without
 * projecting or drawing. Small parsers take positions, designators, lengths, widths and courses
 * out of captions and ILS lines, and layOutChart combines them in three steps. It first reads
 * every label of the pass, then builds the drawable runways with their displaced stretches and ILS
 * arrows, and last finds each runway's far end, which needs the readings of the other labels. The
 * extent grows along the way, so it is complete only when layOutChart returns. Courses in the
 * texts are magnetic and get the variation added before any point is computed.
 */
#include "charts/RunwayChartLayout.h"

#include "charts/ChartColours.h"
#include "common/Arinc.h"
#include "common/Numbers.h"
#include "common/TextReplace.h"
#include "common/VbText.h"

#include <algorithm>

namespace orb {
namespace {

constexpr double kMetresPerFoot = 0.3048;
// Measured from the runway end, not from the arrow's tip: with the tip at 152.4 m the shaft covers
// 847.6 m.
constexpr double kIlsArrowLengthM = 1000;
constexpr double kChevronArmM = 100;

bool digits(std::string_view text) {
    // The emptiness test is needed because all_of is true for an empty range.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A runway threshold's position text whose hemisphere letters, degrees and minutes read; a text
// that does not would put the point at 0°N 0°E.
std::optional<GeoPoint> thresholdPosition(std::string_view text) {
    // A shorter text would make size() - 10 wrap round, and substr would then throw.
    if (text.size() < 10) {
        return std::nullopt;
    }
    // Latitude is read from the front and longitude from the back: N48510000E002210000 gives N4851
    // and E00221. The digits after the minutes are not checked.
    const std::string_view lat = text.substr(0, 5);
    const std::string_view lon = text.substr(text.size() - 10, 6);
    if ((lat[0] != 'N' && lat[0] != 'S') || !digits(lat.substr(1)) || (lon[0] != 'E' && lon[0] != 'W') ||
        !digits(lon.substr(1))) {
        return std::nullopt;
    }
    return GeoPoint{ConvertLatARINC(text), ConvertLonARINC(text)};
}

// The aerodrome's reference point when its position reads (single precision, as the chart has
// always taken it).
std::optional<GeoPoint> referencePosition(std::string_view text) {
    const auto position = readArincPosition(text);
    if (!position) {
        return std::nullopt;
    }
    return GeoPoint{position->latSingle, position->lonSingle};
}

std::string designatorOf(std::string_view caption) {
    // InStr counts from 1 and gives 0 when nothing is found, so a blank at 6 in "RW09L 3000"
    // leaves the five characters "RW09L".
    const std::size_t blank = InStr(caption, " ");
    return blank != 0 ? Left(caption, static_cast<long>(blank) - 1) : std::string(caption);
}

std::optional<int> designatorNumber(std::string_view designator) {
    const std::string number = Mid(designator, 3, 2);
    // Requiring two digits refuses "RW9" and keeps stoi from throwing on the text it gets.
    if (number.size() != 2 || !digits(number)) {
        return std::nullopt;
    }
    return std::stoi(number);
}

// Length figure of a caption: the number that follows its first blank.
double lengthFigure(std::string_view caption) {
    // Without a blank the length is 0, so a runway with no reciprocal label then gets no computed
    // far end.
    const std::size_t blank = InStr(caption, " ");
    return blank != 0 ? Val(Mid(caption, static_cast<long>(blank))) : 0;
}

// Width figure of a caption: the number that follows its first "X".
double widthFigure(std::string_view caption) {
    // Without an "X" the width is 0, which runwayPenWidth turns into a line of one pixel.
    const std::size_t x = InStr(caption, "X");
    return x != 0 ? Val(Mid(caption, static_cast<long>(x) + 1)) : 0;
}

int categoryColour(int ilsClass) {
    switch (ilsClass) {
    case 1:
        return chartcolour::kOrange;
    case 2:
        return chartcolour::kBlue;
    case 3:
        return chartcolour::kDarkGreen;
    default:
        // Not a colour: it tells layOutChart to keep the colour of the ILS runway before.
        return -1;
    }
}

// The first ILS line of List10 holding the designator: the one the extent reads.
const IlsLine* firstIlsLine(const std::vector<IlsLine>& lines, std::string_view designatorWithRw) {
    for (const IlsLine& line : lines) {
        if (contains(line.text, designatorWithRw)) {
            return &line;
        }
    }
    return nullptr;
}

// The last ILS line of List10 holding "ILS" and the designator: the one the arrow follows.
const IlsLine* lastIlsLine(const std::vector<IlsLine>& lines, std::string_view designatorWithRw) {
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (contains(it->text, "ILS") && contains(it->text, designatorWithRw)) {
            return &*it;
        }
    }
    return nullptr;
}

bool ilsApproachPublished(const ProcedurePages& procedures, std::string_view designator) {
    // The blank after "ILS" is part of the search, and only the first procedure page is looked at,
    // so there must be at least one page.
    const std::string wanted = "ILS " + std::string(designator);
    const std::vector<std::string>& approaches = procedures.pages[0].entries;
    return std::any_of(approaches.begin(), approaches.end(),
                       [&](const std::string& name) { return contains(name, wanted); });
}

// Everything one runway label gives, before the reciprocals are known.
struct LabelReading {
    // Kept even for a label that is not drawn, because it may be the far end of another runway.
    std::optional<GeoPoint> threshold;
    std::optional<double> bearingDeg;
    double lengthM = 0;
    // In feet, while lengthM is in metres; it is converted before the two are combined.
    double displacedFt = 0;
};

} // namespace

double magneticVariationDeg(std::string_view T4) {
    const std::size_t degree = InStr(T4, "°");
    // The string from Left is a temporary that lives until the end of this statement, so the view
    // of it is valid during the call. "1.0°W" gives 1.0 here and -1.0 after the sign test.
    double variation =
        ValLocale(degree != 0 ? std::string_view(Left(T4, static_cast<long>(degree) - 1)) : T4);
    if (!T4.empty() && T4.back() == 'W') {
        variation = -variation;
    }
    return variation;
}

std::optional<double> runwayBearingDeg(std::string_view caption) {
    const std::size_t open = InStr(caption, "[");
    // No bearing is kept apart from a bearing of 0, so a caption without one is not taken as
    // pointing north.
    if (open == 0) {
        return std::nullopt;
    }
    return Val(Mid(caption, static_cast<long>(open) + 1));
}

std::string reciprocalDesignator(std::string_view designator) {
    const std::optional<int> number = designatorNumber(designator);
    if (!number) {
        return {};
    }
    int opposite = *number + 18;
    // Only numbers above 36 wrap: 18 gives 36 and stays, 20 gives 38 and becomes 2, written "02"
    // to match two-digit captions.
    if (opposite > 36) {
        opposite -= 36;
    }
    const char side = designator.empty() ? ' ' : designator.back();
    const std::string suffix = side == 'L' ? "R" : side == 'R' ? "L" : side == 'C' ? "C" : "";
    return "RW" + formatNumber(opposite, "00") + suffix;
}

std::optional<double> ilsLineCourseDeg(std::string_view ilsText) {
    const std::size_t close = InStr(ilsText, ")");
    if (close == 0) {
        return std::nullopt;
    }
    // Skips the bracket and the " - " after it, so in ") - 086°" the reading starts at the 0 and
    // not at the dash.
    return Val(Mid(ilsText, static_cast<long>(close) + 4));
}

std::optional<DesignatorOffset> designatorOffset(int number, char side) {
    struct Row {
        int from, to;
        char side;
        DesignatorOffset withSide, otherwise;
        std::optional<DesignatorOffset> centre;
    };
    // The rows cover 1 to 36 without gap or overlap. A 'C' in a row without a centre offset, and a
    // runway with no side letter, take the row's "otherwise" offset: 5 with 'C' gives 0, -100.
    static constexpr Row kRows[] = {
        {1, 3, 'L', {450, 100}, {-100, 100}, DesignatorOffset{150, 300}},
        {4, 7, 'L', {400, 250}, {0, -100}, std::nullopt},
        {8, 11, 'R', {150, -150}, {150, 300}, std::nullopt},
        {12, 15, 'L', {-100, 200}, {350, 0}, std::nullopt},
        {16, 18, 'R', {450, 100}, {-100, 100}, DesignatorOffset{150, 300}},
        {19, 21, 'R', {450, 100}, {-100, 100}, std::nullopt},
        {22, 25, 'R', {400, 250}, {0, -100}, std::nullopt},
        {26, 29, 'L', {150, -150}, {150, 300}, std::nullopt},
        {30, 33, 'R', {-100, 200}, {350, 0}, DesignatorOffset{150, 300}},
        {34, 36, 'L', {450, 100}, {-100, 100}, DesignatorOffset{150, 300}},
    };
    for (const Row& row : kRows) {
        if (number >= row.from && number <= row.to) {
            if (side == 'C' && row.centre) {
                return row.centre;
            }
            return side == row.side ? row.withSide : row.otherwise;
        }
    }
    return std::nullopt;
}

int runwayPenWidth(double widthM, double divisor) {
    // A width of 30 over 4 is 7.5 and gives 8, while 50 over 4 is 12.5 and gives 12. A divisor of
    // 0 or less gives 1, and the cap of 1000 keeps the conversion to int in range.
    const double width = divisor > 0 ? roundHalfEven(widthM / divisor) : 1;
    return width >= 1 ? static_cast<int>(std::min(width, 1000.0)) : 1;
}

ChartLayout layOutChart(const AerodromeDisplay& display, const ChartOptions& options,
                        const ChartSettings& settings) {
    ChartLayout layout;
    const std::vector<RunwayLabel>& labels = display.runwayLabels;
    while (layout.labelsInPass < labels.size() && !labels[layout.labelsInPass].tag.empty()) {
        ++layout.labelsInPass;
    }
    layout.noRunway = layout.labelsInPass == 0;
    // Labels beyond the runway descriptors are still drawn, but without an ILS.
    const std::size_t count = std::min(layout.labelsInPass, display.runways.size());
    const double variation = magneticVariationDeg(display.header.variationText);

    // Extent pass: thresholds, the ends before displaced thresholds and the approach points.
    std::vector<LabelReading> readings(layout.labelsInPass);
    // All labels are read before any runway is built, since a reciprocal may come later in the
    // list.
    for (std::size_t i = 0; i < layout.labelsInPass; ++i) {
        const RunwayLabel& label = labels[i];
        LabelReading& r = readings[i];
        r.threshold = thresholdPosition(label.tag);
        r.bearingDeg = runwayBearingDeg(label.caption);
        r.lengthM = lengthFigure(label.caption);
        r.displacedFt = Val(label.sdText);
    }

    int ilsColour = chartcolour::kBlack;
    for (std::size_t i = 0; i < layout.labelsInPass; ++i) {
        const RunwayLabel& label = labels[i];
        const LabelReading& r = readings[i];

        // Surface, strength and the tooltip, for every label of the pass.
        const SurfaceClass surface =
            ClasseRevetement(label.sdText, settings.surfaceTable, display.header.icao);
        if (!surface.logLine.empty()) {
            layout.surfaceLog.push_back(surface.logLine);
        }
        // Written before a runway can be skipped below, so there is one tooltip per label of the
        // pass and keepChartResult can match them by index.
        if (settings.writeToolTips) {
            const std::string strength = pavementStrength(label.sdText);
            const std::string strengthPart = strength.empty() ? std::string() : "   PCN: " + strength;
            layout.toolTips.push_back(label.toolTip.empty()
                                          ? surface.displayText + strengthPart
                                          : surface.displayText + " - " + label.toolTip + strengthPart);
        }

        const RunwayDescriptor* runway = i < count ? &display.runways[i] : nullptr;
        const bool hasIls = runway && runway->hasIls;
        // Also done before the skip: an ILS runway that is not drawn still sets the colour that a
        // later one without a category takes.
        if (hasIls) {
            // A record line without a category takes the previous ILS runway's colour.
            if (const int colour = categoryColour(runway->ilsClass); colour >= 0) {
                ilsColour = colour;
            }
        }
        // A runway whose figures are refused is not drawn (the log names it); its threshold
        // may still end its reciprocal.
        if (!r.threshold || !label.figureRefusal.empty()) {
            continue;
        }

        ChartRunway c;
        // Skipped labels make the runway's place in layout.runways differ from its label index, so
        // the index is kept for the far-end step.
        c.label = i;
        const std::string designator = designatorOf(label.caption);
        const std::size_t blank = InStr(label.caption, " ");
        c.designatorText =
            Replace(blank != 0 ? Left(label.caption, static_cast<long>(blank)) : label.caption, "RW", "");
        c.designatorNumber = designatorNumber(designator);
        // Without a side letter this is a digit, '9' for "RW09", which matches no side in the
        // offset table or the reciprocal.
        c.side = designator.empty() ? ' ' : designator.back();
        c.threshold = *r.threshold;
        c.penWidthPx = runwayPenWidth(widthFigure(label.caption), settings.runwayPenDivisor);
        c.shades = TeintesPiste(surface.colour, r.lengthM, options.shortRunwayThresholdM);
        layout.extent.widen(c.threshold);

        if (r.displacedFt > 0 && r.bearingDeg) {
            // The stretch lies behind the threshold, so the course is reversed and made true:
            // bearing 86 with variation -1 gives 265. A displacement of 1000 ft puts the end 304.8
            // m away and the arrow tip at 152.4 m.
            const double course = *r.bearingDeg + 180 + variation;
            const double distanceM = r.displacedFt * kMetresPerFoot;
            DisplacedStretch d;
            d.end = DestVincenty(c.threshold.latDeg, c.threshold.lonDeg, course, distanceM);
            d.arrowTip = DestVincenty(c.threshold.latDeg, c.threshold.lonDeg, course, distanceM / 2);
            d.barbs = {DestVincenty(d.arrowTip.latDeg, d.arrowTip.lonDeg, course + 30, kChevronArmM),
                       DestVincenty(d.arrowTip.latDeg, d.arrowTip.lonDeg, course - 30, kChevronArmM)};
            c.displaced = d;
            layout.extent.widen(d.end);
        }

        if (hasIls && !runway->designatorWithRw.empty()) {
            // ILS distances start at the physical end of the runway, which is before the threshold
            // when that is displaced.
            const GeoPoint start = c.displaced ? c.displaced->end : c.threshold;
            if (const IlsLine* line = firstIlsLine(display.ilsLines, runway->designatorWithRw)) {
                if (const std::optional<double> course = ilsLineCourseDeg(line->text)) {
                    // With no fixed distance, a length figure of 3000 puts this point 914.4 m out.
                    // It alone widens the extent for the ILS; the arrow's own points below do not.
                    const double distanceM = settings.ilsExtentFixedM.value_or(kMetresPerFoot * r.lengthM);
                    layout.extent.widen(
                        DestVincenty(start.latDeg, start.lonDeg, *course + 180 + variation, distanceM));
                }
            }
            if (const IlsLine* line = lastIlsLine(display.ilsLines, runway->designatorWithRw)) {
                if (const std::optional<double> course = ilsLineCourseDeg(line->text)) {
                    const double cI = *course + 180 + variation;
                    IlsArrow a;
                    a.tip = DestVincenty(start.latDeg, start.lonDeg, cI, settings.firstIlsMarkM);
                    a.tail = DestVincenty(start.latDeg, start.lonDeg, cI, kIlsArrowLengthM);
                    // The barbs run outwards from the tip, so the head points at the runway; a
                    // 3000 m runway gives barbs of 150 m.
                    a.barbs = {DestVincenty(a.tip.latDeg, a.tip.lonDeg, cI + 30, r.lengthM / 20),
                               DestVincenty(a.tip.latDeg, a.tip.lonDeg, cI - 30, r.lengthM / 20)};
                    a.colour = ilsColour;
                    a.published = ilsApproachPublished(display.procedures, runway->designator);
                    c.ils = a;
                }
            }
        }
        layout.runways.push_back(std::move(c));
    }

    // The other end of each runway: the threshold of the first label (of all of them) whose caption
    // holds the reciprocal designator, when that label is in the pass and its position reads;
    // otherwise the end reached along the runway's true bearing after its length less the
    // displaced threshold.
    for (ChartRunway& c : layout.runways) {
        const std::string reciprocal = reciprocalDesignator(designatorOf(labels[c.label].caption));
        std::optional<std::size_t> other;
        if (!reciprocal.empty()) {
            for (std::size_t j = 0; j < labels.size(); ++j) {
                if (contains(labels[j].caption, reciprocal)) {
                    other = j;
                    break;
                }
            }
        }
        // The readings stop at the end of the pass, so the index test must come before the lookup.
        // A first match that fails here is not replaced by a later label.
        if (other && *other < layout.labelsInPass && readings[*other].threshold) {
            c.farEnd = readings[*other].threshold;
            continue;
        }
        const LabelReading& r = readings[c.label];
        // The threshold already lies inside the runway by the displacement: 3000 m with 1000 ft
        // displaced leaves 2695.2 m. If nothing is left, or there is no bearing, farEnd stays
        // empty and paintRunway draws no main line.
        const double alongM = r.lengthM - std::max(r.displacedFt, 0.0) * kMetresPerFoot;
        if (r.bearingDeg && alongM > 0) {
            c.farEnd =
                DestVincenty(c.threshold.latDeg, c.threshold.lonDeg, *r.bearingDeg + variation, alongM);
            layout.extent.widen(*c.farEnd);
        }
    }

    layout.reference = referencePosition(display.position.arinc);
    if (layout.reference) {
        // Widens the extent even when the settings leave the reference mark undrawn, so the frame
        // does not depend on that choice.
        layout.extent.widen(*layout.reference);
    }
    return layout;
}

} // namespace orb
