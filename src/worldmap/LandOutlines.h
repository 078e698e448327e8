#pragma once
// The base world map: the outlines of the land, read from the text the program carries built in
// (data/worldmap/land-110m.txt, Natural Earth 1:110m, public domain). One ring per line, "L" for
// land or "H" for water inside land, then "longitude,latitude" pairs in whole tenths of a degree
// (East and North positive); a ring closes implicitly and never crosses the 180th meridian.
#include <cstddef>
#include <string_view>
#include <vector>

namespace orb {

struct LandPoint {
    double lonDeg = 0;
    double latDeg = 0;
};

struct LandRing {
    bool water = false; // a lake or inland sea, filled after the land
    std::vector<LandPoint> points;
};

struct LandOutlines {
    std::vector<LandRing> rings;  // in file order
    std::size_t skippedLines = 0; // lines that are neither a comment, nor empty, nor a ring
};

// Reads the outlines. Lines starting with "#" and empty lines are skipped silently; a line of
// another kind, a pair that is not two whole numbers, a coordinate beyond ±180° or ±90°, or a
// ring of fewer than three points skips its line and counts it.
LandOutlines parseLandOutlines(std::string_view text);

} // namespace orb
