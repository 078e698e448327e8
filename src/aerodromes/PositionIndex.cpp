#include "aerodromes/PositionIndex.h"

#include "common/Arinc.h"
#include "common/Geodesy.h"

#include <algorithm>
#include <cmath>

namespace orb {
namespace {

// A little more than the rounding of the single-precision positions and of the trigonometry, so
// that a point right on the circle's edge is never left out of the candidates.
constexpr double kMarginDeg = 1e-4;
constexpr double kHalfEarthNm = 10800.0;

int latitudeBand(double latDeg) { return std::clamp(static_cast<int>(std::floor(latDeg)), -90, 89); }

// Longitude bands wrap into -180..179: 180°E (or W) is the band of 180°W.
int longitudeBand(double lonDeg) {
    const int band = static_cast<int>(std::floor(lonDeg));
    return ((band + 180) % 360 + 360) % 360 - 180;
}

} // namespace

std::size_t PositionIndex::squareOf(int latBand, int lonBand) {
    return static_cast<std::size_t>((latBand + 90) * kLonBands + (lonBand + 180));
}

PositionIndex PositionIndex::build(const AerodromeIndex& aerodromes) {
    std::vector<std::pair<std::size_t, IndexedPosition>> found;
    found.reserve(aerodromes.size());
    for (const AerodromeRecord& record : aerodromes.records()) {
        const auto position = readArincPosition(record.position);
        if (!position) {
            continue;
        }
        // Single precision, as the search has always taken the positions.
        IndexedPosition p{record.icao, position->latSingle, position->lonSingle};
        p.sinLat = std::sin(Deg2Rad(p.latDeg));
        p.cosLat = std::cos(Deg2Rad(p.latDeg));
        const std::size_t square = squareOf(latitudeBand(p.latDeg), longitudeBand(p.lonDeg));
        found.emplace_back(square, std::move(p));
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    PositionIndex index;
    index.squareStart_.assign(static_cast<std::size_t>(kLatBands * kLonBands) + 1, 0);
    index.entries_.reserve(found.size());
    for (auto& [square, position] : found) {
        ++index.squareStart_[square + 1];
        index.entries_.push_back(std::move(position));
    }
    for (std::size_t s = 1; s < index.squareStart_.size(); ++s) {
        index.squareStart_[s] += index.squareStart_[s - 1];
    }
    return index;
}

void PositionIndex::forEachCandidate(double latDeg, double lonDeg, double radiusNm,
                                     const std::function<void(const IndexedPosition&)>& visit) const {
    if (entries_.empty() || !(radiusNm >= 0)) {
        return;
    }
    if (radiusNm >= kHalfEarthNm) {
        for (const IndexedPosition& p : entries_) {
            visit(p);
        }
        return;
    }
    // On the program's sphere a minute of arc is a nautical mile: the circle's angular radius.
    const double radiusDeg = radiusNm / 60.0 + kMarginDeg;
    const double south = latDeg - radiusDeg;
    const double north = latDeg + radiusDeg;
    const bool reachesPole = north >= 90.0 || south <= -90.0;
    // Off the poles, the meridians tangent to the circle lie asin(sin r / cos lat) either side.
    double halfWidthDeg = 180.0;
    if (!reachesPole) {
        const double ratio = std::sin(Deg2Rad(radiusDeg)) / std::cos(Deg2Rad(latDeg));
        if (ratio < 1.0) {
            halfWidthDeg = Rad2Deg(std::asin(ratio)) + kMarginDeg;
        }
    }
    const int firstLat = latitudeBand(std::max(south, -90.0));
    const int lastLat = latitudeBand(std::min(north, 90.0));
    const bool allLongitudes = halfWidthDeg >= 180.0;
    const int firstLon = allLongitudes ? -180 : static_cast<int>(std::floor(lonDeg - halfWidthDeg));
    const int bandCount = allLongitudes ? kLonBands
                                        : std::min(kLonBands, static_cast<int>(std::floor(lonDeg + halfWidthDeg)) - firstLon + 1);
    // The corners of the squares lie outside the circle: a cosine of the central angle, cheaper
    // than the exact measure, leaves out what is plainly beyond it.
    const double sinLat0 = std::sin(Deg2Rad(latDeg));
    const double cosLat0 = std::cos(Deg2Rad(latDeg));
    const double cosRadius = std::cos(Deg2Rad(radiusDeg));
    for (int lat = firstLat; lat <= lastLat; ++lat) {
        for (int k = 0; k < bandCount; ++k) {
            const std::size_t square = squareOf(lat, longitudeBand(firstLon + k));
            for (std::uint32_t i = squareStart_[square]; i < squareStart_[square + 1]; ++i) {
                const IndexedPosition& p = entries_[i];
                const double cosAngle =
                    sinLat0 * p.sinLat + cosLat0 * p.cosLat * std::cos(Deg2Rad(p.lonDeg - lonDeg));
                if (cosAngle >= cosRadius) {
                    visit(p);
                }
            }
        }
    }
}

} // namespace orb
