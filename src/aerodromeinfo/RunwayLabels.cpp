/*
 * Decodes runway lines and turns them into panel labels, with a check of their figures.
 * describeRunway locates the markers of a line and cuts the fields between them; runwayLabel
 * composes the caption and colour from that descriptor and has runwayFiguresRefusal judge the
 * finished caption. The check reads its numbers back from the caption text, so the caption's
 * layout and the check must change together. runwayLineFiguresRefusal runs the whole chain for one
 * line.
 */
#include "aerodromeinfo/RunwayLabels.h"

#include "aerodromeinfo/DisplayColours.h"
#include "common/Arinc.h"
#include "common/FileNumbers.h"
#include "common/TextReplace.h"
#include "common/VbText.h"

#include <algorithm>
#include <cmath>

namespace orb {
RunwayDescriptor describeRunway(std::string_view line) {
    RunwayDescriptor r;
    r.line = std::string(line);
    r.designatorWithRw = std::string(trim(Left(line, 5)));
    r.designator = std::string(trim(Mid(line, 3, 3)));

    const std::size_t po = InStr(line, "po");
    const std::size_t open = InStr(line, "[");
    const std::size_t close = InStr(line, "]");
    const std::size_t sd = InStr(line, "sd");

    // The dimensions: before "po" less the five characters of the ILS class.
    long n = 0;
    if (po != 0) {
        // In "RW08L 4215X45ILSC3po..." the "po" is at 19, so n is 18, and 13 once "ILSC3" is taken
        // off: exactly "RW08L 4215X45".
        n = static_cast<long>(po) - 1;
        if (contains(line, "ILS")) {
            n -= 5;
        }
    } else {
        // Without "po" the text ends at "[", else at "sd", else at the end of the line; size + 1
        // makes n the full length.
        const std::size_t end = open != 0 ? open : sd != 0 ? sd : line.size() + 1;
        n = static_cast<long>(end) - 1;
    }
    // The lower bound of 0 covers a line whose "po" comes too early for the five characters to be
    // taken off.
    r.dimensionsText = Left(line, std::max(n, 0L));
    const std::size_t blank = InStr(r.dimensionsText, " ");
    // A figure no runway has reads as none (0), like a missing one.
    r.lengthM = blank != 0 ? fileNumber(Mid(r.dimensionsText, static_cast<long>(blank)), kLengthMRange).value_or(0) : 0;
    const std::size_t x = InStr(r.dimensionsText, "X");
    r.widthM = x != 0 ? fileNumber(Mid(r.dimensionsText, static_cast<long>(x) + 1), kLengthMRange).value_or(0) : 0;

    r.hasIls = contains(line, "ILSC");
    // No break on a match: when a line holds several classes, the highest one stays.
    for (int c = 1; c <= 3; ++c) {
        if (contains(line, "ILSC" + std::to_string(c))) {
            r.ilsClass = c;
        }
    }

    if (po != 0) {
        // The position runs to "[", or is its 19 characters when there is no "[" after it.
        const long from = static_cast<long>(po) + 2;
        r.thresholdArinc = open > po ? Mid(line, from, static_cast<long>(open) - from) : Mid(line, from, 19);
        r.thresholdLatDeg = ConvertLatARINC(r.thresholdArinc);
        r.thresholdLonDeg = ConvertLonARINC(r.thresholdArinc);
    }
    // The first "]" must come after the first "[", otherwise the length of the group would not be
    // positive.
    if (open != 0 && close > open) {
        r.bearingGroup = Mid(line, static_cast<long>(open), static_cast<long>(close - open) + 1);
        r.bearingDeg = Val(Mid(r.bearingGroup, 2));
    }
    if (sd != 0) {
        r.runwayData = Mid(line, static_cast<long>(sd) + 2);
        r.displacedThresholdFt = Val(r.runwayData);
    }
    if (const std::size_t revt = InStr(line, "revt"); revt != 0) {
        const long from = static_cast<long>(revt) + 4;
        // Searched from after "revt", so that a "pcn" standing earlier cannot give a negative
        // length.
        const std::size_t pcn = InStr(line, "pcn", static_cast<std::size_t>(from));
        r.surface = pcn != 0 ? Mid(line, from, static_cast<long>(pcn) - from) : Mid(line, from);
    }
    if (const std::size_t pcn = InStr(line, "pcn"); pcn != 0) {
        r.pcn = Mid(line, static_cast<long>(pcn) + 3);
    }
    return r;
}

RunwayLabel runwayLabel(const RunwayDescriptor& runway, int SeuilMinipiste, RunwayLegend& legend) {
    RunwayLabel label;
    // "RW08L 4215X45" becomes "RW08L 4215m X 45", and the next line adds the last "m" and the
    // bearing group. runwayFiguresRefusal counts on this " X " spacing.
    const std::string d = Replace(runway.dimensionsText, "X", "m X ");
    label.caption = runway.bearingGroup.empty() ? d + "m" : d + "m " + runway.bearingGroup;
    label.tag = runway.thresholdArinc;
    label.sdText = runway.runwayData;
    // Judged on the caption, which keeps the figure as written; lengthM and widthM already hold 0
    // for one out of range.
    label.figureRefusal = runwayFiguresRefusal(label.caption, label.sdText);

    // A length equal to the threshold counts as reaching it.
    const bool reaches = !(runway.lengthM < SeuilMinipiste);
    label.bold = reaches;
    if (reaches) {
        // Legend entries are only ever switched on here, so one legend can gather those of several
        // runways.
        legend[0] = true;
    }
    label.foreColour = colour::rgb(150, 150, 150);
    const std::string_view line = runway.line;
    if (contains(line, "ILSC1")) {
        label.foreColour = colour::kOrange;
        legend[1] = true;
    }
    if (contains(line, "ILSC2")) {
        label.foreColour = colour::kBlue;
        legend[2] = true;
    }
    if (contains(line, "ILSC3")) {
        label.foreColour = colour::kDarkGreen;
        legend[3] = true;
    }
    // Comes after the class colours so that light grey wins on a short runway; the legend entry of
    // its ILS class stays lit all the same.
    if (!reaches) {
        label.foreColour = colour::rgb(180, 180, 180);
        legend[4] = true;
    }
    return label;
}

// Length, width and threshold are checked in that order, and the first refusal is returned.
std::string runwayFiguresRefusal(std::string_view caption, std::string_view thresholdCaption) {
    if (caption.empty()) {
        return {};
    }
    const auto outOfRange = [](const char* what, std::string_view text) -> std::string {
        if (fileNumber(text, kLengthMRange)) {
            return {};
        }
        return std::string(what) + " " + formatDoubleShort(Val(text)) + " m hors limites (0 à " +
               formatDoubleShort(kLengthMRange.max) + " m)";
    };
    const std::size_t blank = caption.find(' ');
    const std::string_view lengthText =
        blank == std::string_view::npos ? std::string_view() : caption.substr(blank + 1);
    if (std::string refusal = outOfRange("longueur", lengthText); !refusal.empty()) {
        return refusal;
    }
    const std::size_t x = caption.find(" X");
    // The width starts three characters after the blank before "X": in "RW08L 4215m X 45m" that
    // blank has index 11, and Mid, counting from 1, starts at 15, the "4".
    const std::string widthText = x == std::string_view::npos ? std::string() : Mid(caption, long(x) + 4);
    if (std::string refusal = outOfRange("largeur", widthText); !refusal.empty()) {
        return refusal;
    }
    const double lengthM = Val(lengthText);
    const double thresholdFt = Val(thresholdCaption);
    // The threshold as the runway's texts show it, to the nearest metre: a threshold shown as long
    // as the runway is refused, even where the whole metres the LDA takes off leave one.
    const double thresholdM =
        std::isfinite(thresholdFt) ? Val(displacedThresholdMetres(thresholdFt)) : thresholdFt;
    // On a 300 m runway, 984 ft is 299.92 m but shows as 300, so it is refused. A threshold that
    // is not finite is refused too, and one of 1 ft rounds to 0 and counts as none.
    if (!std::isfinite(thresholdM) || (thresholdM > 0 && thresholdM >= lengthM)) {
        return "seuil décalé de " + formatDoubleShort(thresholdFt) + " ft (" + displacedThresholdMetres(thresholdFt) +
               " m) pas inférieur à la longueur de " + formatDoubleShort(lengthM) + " m";
    }
    return {};
}

std::string displacedThresholdMetres(double thresholdFt) { return formatNumber(thresholdFt * 0.3048, "##"); }

std::string runwayLineFiguresRefusal(std::string_view line) {
    // Neither the threshold of 0 nor this legend affects the refusal, which depends on the caption
    // and SD text alone.
    RunwayLegend unused{};
    return runwayLabel(describeRunway(line), 0, unused).figureRefusal;
}

std::string refusedRunwayLogLine(std::string_view icao, std::string_view caption, std::string_view refusal) {
    // The first five characters hold the designator; trimming removes the blank after a short one
    // such as "RW09".
    return std::string(icao) + " " + std::string(trim(Left(caption, 5))) + " : " + std::string(refusal) +
           " : piste non jugée";
}

std::string displacedThresholdToolTip(const RunwayLabel& label) {
    const double ft = Val(label.sdText);
    // Written as a negation so that a value that is not a number gives no text either.
    if (label.caption.empty() || !(ft > 0)) {
        return {};
    }
    return "Seuil décalé: " + displacedThresholdMetres(ft) + " m";
}

} // namespace orb
