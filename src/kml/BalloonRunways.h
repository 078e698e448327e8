#pragma once
// The descriptive part of an aerodrome placemark's balloon, as HTML with "<br/>" line breaks: who
// the aerodrome is, its position, security level, MSA and time zone, one line per runway (length,
// width, landing length, a red mark for an unpaved surface, minima) and its reconnaissance type.
// A pure function of the aerodrome's display values, its fleet-status panel and the minima lookup.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "aerodromeinfo/StatusPanelView.h"

#include <functional>
#include <string>
#include <string_view>

namespace orb::kml {

// The short minima text of a runway's approach-types line ("RW09L: ILS VOR ").
using MinimaLookup = std::function<std::string(const std::string& approachLine)>;

// The red surface mark of an unpaved surface ("<font color='#FF0000'><I><B> (Turf)</B></I></font>"),
// or a single blank. `surface` is compared whole, trimmed and upper-cased, with the table of
// unpaved surfaces.
std::string surfaceMark(std::string_view surface);

// The runway line of one runway label (with CR LF), or empty for a label without caption.
// `minimaTexts` are the minima of the approach lines of the runway, in order.
std::string balloonRunwayLine(const RunwayLabel& label, const std::vector<std::string>& minimaTexts);

struct RunwayBalloonInputs {
    const AerodromeDisplay& display;
    const StatusPanelView& status;   // infrastructure ("Inconnu"), reconnaissance, security level
    std::string minimaCategory = "C"; // the approach category of the minima, "C" or "D"
    MinimaLookup minimaOf;            // none: no minima texts
};

// The whole piece; values from the data are escaped for HTML.
std::string balloonRunways(const RunwayBalloonInputs& inputs);

} // namespace orb::kml
