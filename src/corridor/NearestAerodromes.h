#pragma once
// The nearest aerodrome of a set to any point of the earth, through a k-d tree over the unit
// vectors of the aerodromes (the straight chord orders points as the great-circle distance does).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orb {

struct AerodromeSite {
    std::string code;
    double latDeg = 0.0;
    double lonDeg = 0.0;
};

// The nearest aerodrome as the grid table writes it.
struct NearestAerodrome {
    std::string code;
    double distanceM = 0.0;
    long distanceNm = 0;     // whole Nm, a half rounded away from zero
    std::string courseText;  // initial true course from the point, "000" (0.6 gives "001", 359.6 "360")
    std::size_t site = 0;    // index of the site in the set
};

// The sort key of a candidate: the whole Nm in 8 digits, " |", the course text, "| ", the code.
// Of several candidates the one whose key comes first (list-box order) is "the nearest".
std::string nearestSortKey(const NearestAerodrome& candidate);

// The candidate row of one site seen from a point: distance, whole Nm and course.
NearestAerodrome candidateFrom(double latDeg, double lonDeg, const AerodromeSite& site, std::size_t index);

class NearestAerodromeIndex {
public:
    explicit NearestAerodromeIndex(std::vector<AerodromeSite> sites);

    // The nearest site to (latDeg, lonDeg), no distance limit. Sites whose whole-Nm distance ties
    // are ordered by course text, then code (nearestSortKey). nullopt for an empty set.
    std::optional<NearestAerodrome> nearest(double latDeg, double lonDeg) const;

    std::size_t size() const { return sites_.size(); }
    const std::vector<AerodromeSite>& sites() const { return sites_; }

private:
    struct Node {
        double v[3];
        std::size_t site;
    };
    void build(std::size_t begin, std::size_t end, int depth);
    void nearestChord(const double q[3], std::size_t begin, std::size_t end, int depth, double& best2) const;
    void within(const double q[3], double radius2, std::size_t begin, std::size_t end, int depth,
                std::vector<std::size_t>& out) const;

    std::vector<AerodromeSite> sites_;
    std::vector<Node> nodes_; // the tree: median of each range at its middle, split axis by depth
};

// The same answer by comparing every site (the reference the index is tested against).
std::optional<NearestAerodrome> nearestByScan(const std::vector<AerodromeSite>& sites, double latDeg, double lonDeg);

} // namespace orb
