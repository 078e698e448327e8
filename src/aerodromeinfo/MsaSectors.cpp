/*
 * Cuts a fixed-width MSA text into its centre, sectors, distinct radii, aerodrome and the effect
 * on the magnetic-north setting. ListeMSA does it in one pass without keeping state.
 */
#include "aerodromeinfo/MsaSectors.h"

#include "common/VbText.h"

#include <algorithm>

namespace orb {
namespace {

// A 3-character altitude field: leading blanks skipped, a field that does not then start with a
// digit reads 0.
double altitudeHundredsFt(std::string_view field) {
    const std::string_view t = trim(field);
    if (t.empty() || t[0] < '0' || t[0] > '9') {
        return 0;
    }
    return Val(t);
}

} // namespace

MsaSectorList ListeMSA(std::string_view msaText) {
    const std::string_view text = msaText.substr(0, std::min<std::size_t>(msaText.size(), 120));
    MsaSectorList out;
    out.centre = std::string(trim(Mid(text, 14, 5)));
    for (int k = 0; k < 7; ++k) {
        // Seven slots of 11 characters: two bearings of 3, the altitude at +6 and the radius at
        // +9. The last starts at 109 and ends at 119, just before the indicator at 120.
        const long p = 43 + 11 * k;
        const std::string altitudeText = Mid(text, p + 6, 3);
        if (trim(altitudeText) == "999") {
            continue; // a sector that is not defined
        }
        const double altitudeFt = altitudeHundredsFt(altitudeText) * 100;
        // Unlike "999", which skips one slot, a blank or zero altitude ends the list.
        if (altitudeFt == 0) {
            break;
        }
        MsaSector s;
        s.fromText = Mid(text, p, 3);
        s.toText = Mid(text, p + 3, 3);
        s.altitudeFt = static_cast<int>(altitudeFt);
        s.radiusText = Mid(text, p + 9, 2);
        s.line = s.fromText + "° - " + s.toText + "° - " + formatNumber(altitudeFt, "0") + "' " +
                 s.radiusText + "Nm";
        // Indexed by the sectors kept so far, so skipped slots leave no gap; this must come before
        // the push_back.
        out.sectorLines[out.sectors.size()] = s.line;
        out.sectors.push_back(std::move(s));
    }
    for (const MsaSector& s : out.sectors) {
        // The last four characters are the radius and its unit, such as "25Nm".
        const std::string radius = Right(s.line, 4);
        if (std::find(out.radiusTexts.begin(), out.radiusTexts.end(), radius) == out.radiusTexts.end()) {
            out.radiusTexts.push_back(radius);
        }
    }
    const std::string indicator = Mid(text, 120, 1);
    if (indicator == "T") {
        out.northEffect = MagneticNorthEffect::UntickAndDisable;
    } else if (indicator == "M") {
        out.northEffect = MagneticNorthEffect::EnableKeepTick;
    }
    out.aerodrome = Mid(text, 7, 4);
    return out;
}

} // namespace orb
