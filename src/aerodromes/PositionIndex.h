#pragma once
// The positions of a cycle's aerodromes in one-degree squares, so that a search within a radius
// reads only the squares its circle reaches instead of the whole file.
#include "aerodromes/AerodromeFile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orb {

struct IndexedPosition {
    std::string icao;
    // As the ARINC converters give them (single precision): North and East positive, latitude
    // held within ±90, longitude as written (E180 and W180 both stand at the date line).
    double latDeg = 0;
    double lonDeg = 0;
    double sinLat = 0; // of latDeg, for the quick distance test
    double cosLat = 1;
};

class PositionIndex {
public:
    PositionIndex() = default;

    // Every record of the file whose position reads (readArincPosition); records without one are
    // left out. Duplicated codes are kept, each with its own position.
    static PositionIndex build(const AerodromeIndex& aerodromes);

    std::size_t size() const { return entries_.size(); }

    // Calls `visit` for every aerodrome within `radiusNm` of the point (degrees, North and East
    // positive; a longitude beyond ±180 is taken round the earth), and perhaps for some a hair
    // beyond it: the caller measures exactly. Only the squares the circle reaches are read; near
    // a pole it reaches every longitude, across the date line it wraps. A radius of half the
    // earth's circumference (10800 NM, one minute of arc being one nautical mile) or more visits
    // all; a negative radius visits none.
    void forEachCandidate(double latDeg, double lonDeg, double radiusNm,
                          const std::function<void(const IndexedPosition&)>& visit) const;

private:
    static constexpr int kLatBands = 180;
    static constexpr int kLonBands = 360;
    static std::size_t squareOf(int latBand, int lonBand);

    std::vector<IndexedPosition> entries_;   // ordered by square, file order within a square
    std::vector<std::uint32_t> squareStart_; // entries of square s: [squareStart_[s], squareStart_[s + 1])
};

} // namespace orb
