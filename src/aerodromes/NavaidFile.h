#pragma once
// The navaid file of one AIRAC cycle (Navaids<cycle>.txt): one navaid a line, fields separated by
// "|": identifier, latitude (9-character ARINC field), longitude (10 characters), frequency,
// class code, two fields carried along, and optionally a second latitude and longitude.
// Navaids are indexed by one-degree square so that the neighbours of a position come at once.
#include "aerodromes/AerodromeFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orb {

class NavaidIndex {
public:
    NavaidIndex() = default;

    static NavaidIndex parse(std::string_view fileBytes);
    // Indexes a file read by the text reader; the index keeps its text and hands out views into it.
    static NavaidIndex read(TextFile file);
    // A missing file gives an empty index (the navaid file is optional).
    static NavaidIndex load(const std::filesystem::path& file);

    std::size_t size() const { return lines_.size(); }
    // The navaid lines as read (decoded to UTF-8), in file order: views into the index's text.
    const std::vector<std::string_view>& lines() const { return lines_; }

    // The lines of the navaids in the 3 by 3 one-degree squares around the position text of an
    // aerodrome, in file order. Squares are taken across the equator, the zero meridian and the
    // date line (an aerodrome at 179°E sees the square of 179°W). A position that cannot be read
    // is taken as N00/E000, as the display has always done.
    std::vector<std::string_view> nearby(std::string_view positionText) const;

    const std::vector<SkippedLine>& skipped() const { return skipped_; }

private:
    TextFile file_;
    std::vector<std::string_view> lines_;
    std::unordered_map<std::int32_t, std::vector<std::uint32_t>> bySquare_;
    std::vector<SkippedLine> skipped_;
};

// Type name of a navaid class code: "VOR DME" for VD, "NDB Outer Marker" for HO...
std::string TypeNavaid(std::string_view classCode);

// True when the chart writes the navaid's identifier beside its symbol (VOR, VORTAC, NDB, SABH,
// marine beacon).
bool DecodeClasseNavaid(std::string_view classCode);

// The navaid file name of a cycle: "Navaids" + cycle + ".txt".
std::string navaidFileName(std::string_view cycle);

} // namespace orb
