/*
 * Finds which of a fixed set of unit vectors lie within a ground distance of a centre, using a k-d
 * tree laid out in an index array. build() permutes order_ and leaves points_ alone, so the
 * results are indices into the caller's vector. within() converts the distance to a chord and
 * search() compares squared chords, halving the ranges as build() did.
 */
#include "corridor/UnitVectorTree.h"

#include "common/Geodesy.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace orb {
namespace {

double axis(const UnitVector& v, int a) { return a == 0 ? v.x : (a == 1 ? v.y : v.z); }

double chord2(const UnitVector& a, const UnitVector& b) {
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

} // namespace

UnitVector unitVectorOf(double latDeg, double lonDeg) {
    const double lat = Deg2Rad(latDeg);
    const double lon = Deg2Rad(lonDeg);
    return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

double sphereDistanceM(const UnitVector& a, const UnitVector& b) {
    const double cx = a.y * b.z - a.z * b.y;
    const double cy = a.z * b.x - a.x * b.z;
    const double cz = a.x * b.y - a.y * b.x;
    const double dot = a.x * b.x + a.y * b.y + a.z * b.z;
    // atan2 of the cross product's length and the dot product stays accurate for very small and
    // nearly opposite angles, where an arc cosine of the dot product loses digits.
    return kSphereRadiusM * std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot);
}

UnitVectorTree::UnitVectorTree(std::vector<UnitVector> points) : points_(std::move(points)) {
    order_.resize(points_.size());
    std::iota(order_.begin(), order_.end(), 0u);
    build(0, order_.size(), 0);
}

void UnitVectorTree::build(std::size_t begin, std::size_t end, int depth) {
    if (end - begin < 2) {
        return;
    }
    const int a = depth % 3;
    const std::size_t mid = begin + (end - begin) / 2;
    // Only the middle element is put in its sorted place. Points with an equal coordinate may land
    // on either side of it, so a search may not rule out a half on equality.
    std::nth_element(order_.begin() + begin, order_.begin() + mid, order_.begin() + end,
                     [&](std::uint32_t l, std::uint32_t r) { return axis(points_[l], a) < axis(points_[r], a); });
    build(begin, mid, depth + 1);
    build(mid + 1, end, depth + 1);
}

void UnitVectorTree::within(const UnitVector& centre, double radiusM, std::vector<std::uint32_t>& found) const {
    found.clear();
    if (radiusM < 0 || points_.empty()) {
        return;
    }
    const double angle = radiusM / kSphereRadiusM;
    // From half a turn on, the whole sphere is covered. The chord formula could not show this, as
    // it falls again: 1.5 pi would give about 1.41 instead of 2.
    if (angle >= kPi) {
        found.resize(points_.size());
        std::iota(found.begin(), found.end(), 0u);
        return;
    }
    // The chord of the angle, a hair longer so that rounding never drops a point on the edge.
    const double chord = 2 * std::sin(angle / 2) + 1e-9;
    // Because of the added length a result may lie slightly beyond the radius; a caller needing
    // the exact limit has to measure again, as TubeSearch::select() does.
    search(0, order_.size(), 0, centre, chord * chord, found);
    // Sorting makes the output independent of the tree's layout, and TubeSearch::select() lists
    // its finds in this order.
    std::sort(found.begin(), found.end());
}

void UnitVectorTree::search(std::size_t begin, std::size_t end, int depth, const UnitVector& centre, double limit2,
                            std::vector<std::uint32_t>& found) const {
    while (begin < end) {
        const std::size_t mid = begin + (end - begin) / 2;
        const UnitVector& p = points_[order_[mid]];
        if (chord2(p, centre) <= limit2) {
            found.push_back(order_[mid]);
        }
        if (end - begin == 1) {
            return;
        }
        const int a = depth % 3;
        const double delta = axis(centre, a) - axis(p, a);
        const bool nearLeft = delta < 0;
        // The near side is searched by the loop, the far side only when the sphere reaches it.
        if (delta * delta <= limit2) {
            if (nearLeft) {
                search(mid + 1, end, depth + 1, centre, limit2, found);
            } else {
                search(begin, mid, depth + 1, centre, limit2, found);
            }
        }
        if (nearLeft) {
            end = mid;
        } else {
            begin = mid + 1;
        }
        // The depth must advance with every halving, or the next split would be read on a
        // different axis from the one build() used.
        ++depth;
    }
}

} // namespace orb
