#include "charts/AdequateRunways.h"

#include "common/Numbers.h"
#include "common/TextReplace.h"
#include "common/VbText.h"

#include <cmath>
#include <optional>

namespace orb {
namespace {

// The number of `text` from 1-based `start` up to, not including, the first `stop` found from
// there; none when there is no `stop` (the step that reads it is skipped).
std::optional<double> numberBefore(std::string_view text, std::size_t start, std::string_view stop) {
    if (start == 0) {
        return std::nullopt;
    }
    const std::size_t end = InStr(text, stop, start);
    if (end == 0) {
        return std::nullopt;
    }
    return Val(Mid(text, static_cast<long>(start), static_cast<long>(end - start)));
}

// L, X, D and W of one runway label. A value that cannot be read keeps the previous runway's.
struct RunwayFigures {
    double lengthM = 0;    // L: the caption's number from its first blank up to its first "m"
    double displacedM = 0; // X: the SD caption's feet before "revt", in whole metres
    double widthM = 0;     // W: the caption's number after " X" up to the next "m"
    double landingM() const { return lengthM - displacedM; }
};

void readFigures(const RunwayLabel& label, RunwayFigures& f) {
    const std::string& caption = label.caption;
    if (const std::size_t blank = InStr(caption, " "); blank > 0) {
        if (const std::size_t m = InStr(caption, "m"); m >= blank) {
            f.lengthM = Val(Mid(caption, static_cast<long>(blank), static_cast<long>(m - blank)));
        }
    }
    if (const std::size_t revt = InStr(label.sdText, "revt"); revt > 0) {
        f.displacedM = std::trunc(Val(Left(label.sdText, static_cast<long>(revt - 1))) * 0.3048);
    }
    if (const std::size_t x = InStr(caption, " X"); x > 0) {
        if (const std::optional<double> w = numberBefore(caption, x + 3, "m")) {
            f.widthM = *w;
        }
    }
}

// "09L 3600|3301|x45" (with a displaced threshold) or "09L 3600||x45" from the plain caption
// "RW09L 3600m X 45m [090°]".
std::string runwayText(const std::string& caption, const RunwayFigures& f) {
    std::string text = Replace(Mid(caption, 3), "m", "");
    const std::string length = formatDoubleShort(f.lengthM);
    text = Replace(text, length,
                   f.displacedM > 0 ? length + "|" + formatDoubleShort(f.landingM()) + "|" : length + "||");
    text = Replace(text, " X ", "x");
    if (const std::size_t bracket = text.find('['); bracket != std::string::npos) {
        text.resize(bracket);
    }
    return std::string(trim(text));
}

} // namespace

std::vector<AdequateRunway> adequateRunways(const AerodromeDisplay& display, double minDistanceM,
                                            double minWidthM, const ApproachMinimaLookup& minimaOf,
                                            std::vector<std::string>* refused) {
    std::vector<AdequateRunway> runways;
    RunwayFigures figures;
    for (const RunwayLabel& label : display.runwayLabels) {
        if (!label.figureRefusal.empty()) {
            if (refused) {
                refused->push_back(
                    refusedRunwayLogLine(display.header.icao, label.caption, label.figureRefusal));
            }
            continue;
        }
        readFigures(label, figures);
        if (!(figures.landingM() > minDistanceM && figures.widthM >= minWidthM)) {
            continue;
        }
        std::string text = runwayText(label.caption, figures);
        const std::string key = "RW" + Left(text, 3);
        for (const std::string& line : display.approachTypes.lines) {
            if (Left(line, 5) == key) {
                text += "|" + (minimaOf ? minimaOf(line) : std::string("---"));
            }
        }
        if (text.empty()) {
            continue;
        }
        const std::vector<std::string> fields = Split(Replace(text, " ", "|") + "|", "|");
        runways.push_back({fieldAt(fields, 0), fieldAt(fields, 1), fieldAt(fields, 2), fieldAt(fields, 3),
                           fieldAt(fields, 4)});
    }
    return runways;
}

} // namespace orb
