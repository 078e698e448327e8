#pragma once
// A k-d tree over points of the sphere held as 3-D unit vectors, for the corridor searches: which
// points lie within a distance of a centre. Working in 3-D has no date-line or pole case.
#include <cstdint>
#include <vector>

namespace orb {

struct UnitVector {
    double x = 0;
    double y = 0;
    double z = 1;
};

// The unit vector of a position in degrees (North and East positive; any longitude).
UnitVector unitVectorOf(double latDeg, double lonDeg);

// The great-circle distance in metres on the program's sphere between two unit vectors, from the
// angle between them (exact to far below a millimetre, also for nearby or opposite points).
double sphereDistanceM(const UnitVector& a, const UnitVector& b);

class UnitVectorTree {
public:
    UnitVectorTree() = default;
    // Point i of the tree is points[i].
    explicit UnitVectorTree(std::vector<UnitVector> points);

    std::size_t size() const { return points_.size(); }
    const UnitVector& point(std::size_t i) const { return points_[i]; }

    // The indexes of every point within `radiusM` of `centre`, in ascending order, and perhaps a few
    // within a millimetre beyond: the caller decides exactly. A negative radius finds none; half
    // the earth's circumference or more finds all.
    void within(const UnitVector& centre, double radiusM, std::vector<std::uint32_t>& found) const;

private:
    void build(std::size_t begin, std::size_t end, int depth);
    void search(std::size_t begin, std::size_t end, int depth, const UnitVector& centre, double chord2,
                std::vector<std::uint32_t>& found) const;

    std::vector<UnitVector> points_;
    std::vector<std::uint32_t> order_; // the tree: the median of each range splits it on axis depth % 3
};

} // namespace orb
