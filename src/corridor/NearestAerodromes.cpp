/*
 * Finds the aerodrome closest to a point with two passes over one k-d tree. The constructor turns
 * each site into a unit vector and arranges the nodes in place. nearest() gets the smallest chord
 * from nearestChord(), then lets within() collect the sites that could still tie in whole nautical
 * miles, and the text keys of their candidateFrom() rows decide. nearestByScan() applies the same
 * key to every site without the tree. Queries only read the tree, and they must split ranges and
 * choose axes exactly as build() does.
 */
#include "corridor/NearestAerodromes.h"

#include "common/Geodesy.h"
#include "common/VbText.h"

#include <algorithm>
#include <cmath>

namespace orb {
namespace {

void unitVector(double latDeg, double lonDeg, double v[3]) {
    const double lat = Deg2Rad(latDeg);
    const double lon = Deg2Rad(lonDeg);
    v[0] = std::cos(lat) * std::cos(lon);
    v[1] = std::cos(lat) * std::sin(lon);
    v[2] = std::sin(lat);
}

double chord2(const double a[3], const double b[3]) {
    const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return dx * dx + dy * dy + dz * dz;
}

// The order is that of the key texts, not of the raw metres: 10.4 Nm on course 100 comes before
// 10.2 Nm on course 200, as both distances read 00000010.
bool keyLess(const NearestAerodrome& a, const NearestAerodrome& b) {
    return listBoxLess(nearestSortKey(a), nearestSortKey(b));
}

} // namespace

std::string nearestSortKey(const NearestAerodrome& candidate) {
    // The zero padding makes text order agree with number order: 00000009 sorts before 00000010,
    // whereas a bare 9 would sort after 10.
    return formatNumber(candidate.distanceM / kMetresPerNm, "00000000") + " |" + candidate.courseText + "| " +
           candidate.code;
}

NearestAerodrome candidateFrom(double latDeg, double lonDeg, const AerodromeSite& site, std::size_t index) {
    NearestAerodrome out;
    out.code = site.code;
    out.site = index;
    // The same point twice gives distance 0 and course 0; the sphere always converges.
    const DistanceCourse dc = DistVincenty(latDeg, lonDeg, site.latDeg, site.lonDeg).value_or(DistanceCourse{});
    out.distanceM = dc.distanceM;
    // Rounded through the same formatter as the sort key, so that the number and the key agree on
    // halves; lround only converts the already whole value.
    out.distanceNm = std::lround(Val(formatNumber(dc.distanceM / kMetresPerNm, "0")));
    out.courseText = formatNumber(dc.courseDeg, "000");
    return out;
}

NearestAerodromeIndex::NearestAerodromeIndex(std::vector<AerodromeSite> sites) : sites_(std::move(sites)) {
    nodes_.reserve(sites_.size());
    for (std::size_t i = 0; i < sites_.size(); ++i) {
        Node n{};
        unitVector(sites_[i].latDeg, sites_[i].lonDeg, n.v);
        // build() reorders the nodes, so each one carries the index of its site; sites_ itself
        // keeps the caller's order.
        n.site = i;
        nodes_.push_back(n);
    }
    build(0, nodes_.size(), 0);
}

void NearestAerodromeIndex::build(std::size_t begin, std::size_t end, int depth) {
    if (end - begin < 2) {
        return;
    }
    const int axis = depth % 3;
    // The node at mid is the root of its range and no child links are stored: of 5 nodes, index 2
    // is the root, 0 to 1 and 3 to 4 the halves.
    const std::size_t mid = begin + (end - begin) / 2;
    std::nth_element(nodes_.begin() + static_cast<long>(begin), nodes_.begin() + static_cast<long>(mid),
                     nodes_.begin() + static_cast<long>(end),
                     [axis](const Node& a, const Node& b) { return a.v[axis] < b.v[axis]; });
    build(begin, mid, depth + 1);
    build(mid + 1, end, depth + 1);
}

void NearestAerodromeIndex::nearestChord(const double q[3], std::size_t begin, std::size_t end, int depth,
                                         double& best2) const {
    if (begin >= end) {
        return;
    }
    const std::size_t mid = begin + (end - begin) / 2;
    const Node& n = nodes_[mid];
    best2 = std::min(best2, chord2(q, n.v));
    const int axis = depth % 3;
    const double diff = q[axis] - n.v[axis];
    const bool lowFirst = diff < 0;
    if (lowFirst) {
        nearestChord(q, begin, mid, depth + 1, best2);
    } else {
        nearestChord(q, mid + 1, end, depth + 1, best2);
    }
    // The splitting plane is |diff| away, so the far half can only hold something closer when diff
    // squared does not exceed best2. The near half goes first because it shrinks best2 before this
    // test.
    if (diff * diff <= best2) {
        if (lowFirst) {
            nearestChord(q, mid + 1, end, depth + 1, best2);
        } else {
            nearestChord(q, begin, mid, depth + 1, best2);
        }
    }
}

void NearestAerodromeIndex::within(const double q[3], double radius2, std::size_t begin, std::size_t end, int depth,
                                   std::vector<std::size_t>& out) const {
    if (begin >= end) {
        return;
    }
    const std::size_t mid = begin + (end - begin) / 2;
    const Node& n = nodes_[mid];
    if (chord2(q, n.v) <= radius2) {
        out.push_back(n.site);
    }
    const int axis = depth % 3;
    const double diff = q[axis] - n.v[axis];
    // The half containing q is walked whatever the radius, the other only if the plane is within
    // reach: with diff 0.3 and radius2 0.04, 0.09 is too far and the lower half is skipped.
    if (diff < 0 || diff * diff <= radius2) {
        within(q, radius2, begin, mid, depth + 1, out);
    }
    if (diff >= 0 || diff * diff <= radius2) {
        within(q, radius2, mid + 1, end, depth + 1, out);
    }
}

std::optional<NearestAerodrome> NearestAerodromeIndex::nearest(double latDeg, double lonDeg) const {
    if (nodes_.empty()) {
        return std::nullopt;
    }
    double q[3];
    unitVector(latDeg, lonDeg, q);
    double best2 = 5.0; // above the largest chord squared (4)
    nearestChord(q, 0, nodes_.size(), 0, best2);
    // Every site whose whole-Nm distance can equal the nearest one's lies within the nearest
    // distance plus 1 Nm; a little more is taken for rounding, and the keys decide among them.
    const double nearestAngle = 2.0 * std::asin(std::min(1.0, std::sqrt(best2) / 2.0));
    // Rounding can hide almost 1 Nm: 9.5 and 10.49 both read 10. The cap at half a turn is needed
    // because the chord shrinks again for larger angles.
    const double reach = std::min(kPi, nearestAngle + 1.01 * kMetresPerNm / kSphereRadiusM + 1e-9);
    const double reachChord = 2.0 * std::sin(reach / 2.0);
    std::vector<std::size_t> candidates;
    within(q, reachChord * reachChord + 1e-12, 0, nodes_.size(), 0, candidates);
    std::optional<NearestAerodrome> best;
    for (std::size_t i : candidates) {
        NearestAerodrome c = candidateFrom(latDeg, lonDeg, sites_[i], i);
        // Candidates arrive in tree order, so equal keys are settled by the lower site index. This
        // matches nearestByScan(), which keeps the first of equal keys.
        if (!best || keyLess(c, *best) || (!keyLess(*best, c) && c.site < best->site)) {
            best = std::move(c);
        }
    }
    return best;
}

std::optional<NearestAerodrome> nearestByScan(const std::vector<AerodromeSite>& sites, double latDeg, double lonDeg) {
    std::optional<NearestAerodrome> best;
    for (std::size_t i = 0; i < sites.size(); ++i) {
        NearestAerodrome c = candidateFrom(latDeg, lonDeg, sites[i], i);
        if (!best || keyLess(c, *best)) {
            best = std::move(c);
        }
    }
    return best;
}

} // namespace orb
