/*
 * Turns a radius query into a sorted list of aerodromes, and each result into its display texts.
 * searchRadius takes rough candidates from the position index, then applies the code set, the
 * measured distance and the quadrant in turn, and sorts what is left. It does not call
 * searchRadiusNm, so a typed radius has to be converted before it goes into the query.
 */
#include "aerodromes/RadiusSearch.h"

#include "common/Geodesy.h"
#include "common/VbText.h"

#include <algorithm>
#include <cmath>

namespace orb {
bool inQuadrant(Quadrant quadrant, double course) {
    switch (quadrant) {
    case Quadrant::All: return true;
    case Quadrant::North: return course > 315 || course < 45;
    case Quadrant::East: return course > 45 && course < 135;
    case Quadrant::South: return course > 135 && course < 225;
    case Quadrant::West: return course > 225 && course < 315;
    }
    return false;
}

double searchRadiusNm(double typedNm) { return typedNm > kRadiusBoxLimitNm ? kWholeEarthRadiusNm : typedNm; }

std::string RadiusResult::sortKey() const {
    // The zero padding makes text order agree with number order: 9 and 10 become 00000009 and
    // 00000010.
    return formatNumber(static_cast<double>(distanceNm), "00000000") + " |" + formatNumber(courseDeg, "000") + "| " + icao;
}

std::string RadiusResult::listEntry() const {
    return icao + " " + formatNumber(static_cast<double>(distanceNm), "##0") + " Nm";
}

std::string RadiusResult::courseCaption() const { return " Cap Vrai: " + formatNumber(courseDeg, "000") + "\u00B0"; }

std::vector<RadiusResult> searchRadius(const PositionIndex& index, const RadiusQuery& query) {
    std::vector<RadiusResult> found;
    // Written as a negation so that a NaN radius also lists nothing.
    if (!(query.radiusNm > 0)) {
        return found;
    }
    const double limitM = query.radiusNm * kMetresPerNm;
    index.forEachCandidate(query.latDeg, query.lonDeg, query.radiusNm, [&](const IndexedPosition& p) {
        if (query.onlyCodes && !query.onlyCodes->count(p.icao)) {
            return;
        }
        const auto dc = DistVincenty(query.latDeg, query.lonDeg, p.latDeg, p.lonDeg);
        // An aerodrome whose distance could not be computed is dropped like one out of range.
        if (!dc || !(dc->distanceM < limitM)) {
            return;
        }
        const bool atReference = dc->distanceM == 0.0;
        // The unrounded course is tested: 45.3 counts as East although the result stores 45.
        if (atReference ? query.quadrant != Quadrant::All : !inQuadrant(query.quadrant, dc->courseDeg)) {
            return;
        }
        RadiusResult r;
        r.icao = p.icao;
        r.distanceNm = std::lround(dc->distanceM / kMetresPerNm);
        r.courseDeg = static_cast<int>(std::lround(dc->courseDeg));
        found.push_back(std::move(r));
    });
    // The order of the sort keys as a sorted list box reads them: distance, course, code.
    std::stable_sort(found.begin(), found.end(), [](const RadiusResult& a, const RadiusResult& b) {
        // Whole miles are compared, so 11.6 and 12.4 NM both count as 12 and the course decides
        // between them.
        if (a.distanceNm != b.distanceNm) {
            return a.distanceNm < b.distanceNm;
        }
        if (a.courseDeg != b.courseDeg) {
            return a.courseDeg < b.courseDeg;
        }
        return listBoxLess(a.icao, b.icao);
    });
    return found;
}

} // namespace orb
