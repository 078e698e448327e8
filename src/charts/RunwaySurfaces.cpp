/*
 * Turns a runway data text into a surface word, looks that word up in one fixed table and returns
 * its colour, a caption and, for an unlisted word on the chart, a log line. The chart and the
 * thumbnail share the table: a row holds the chart's colour and, where the thumbnail knows the
 * word too, the thumbnail's. The class colour is later turned into drawing shades by adding one
 * amount to the three components, clamping them and packing them into an integer. Nothing here
 * keeps state between calls.
 */
#include "charts/RunwaySurfaces.h"

#include "common/Numbers.h"
#include "common/VbText.h"

#include <algorithm>
#include <array>
#include <optional>

namespace orb {
namespace {

// The lookup compares with a trimmed, upper-case word, so a row's text must be written that way to
// be found.
struct SurfaceRow {
    std::string_view text;
    Rgb chart;
    std::optional<Rgb> thumbnail; // none: only the chart knows the word
};

// Several rows share each of these colours, so changing one repaints a group of surfaces; kAsphalt
// also serves UNKNOWN on the thumbnail.
constexpr Rgb kAsphalt{100, 120, 175};
constexpr Rgb kConcrete{150, 150, 150};
constexpr Rgb kGravelBlue{10, 100, 175};
constexpr Rgb kBitumen{100, 110, 175};
constexpr Rgb kEarth{153, 52, 0};
constexpr Rgb kTarmac{127, 144, 175};
constexpr Rgb kTurf{0, 117, 0};
constexpr Rgb kGravel{0, 100, 175};

// CouleursRevetement. Every test is an equality on the whole word and no two rows hold the same
// word, so the order changes no result.
constexpr std::array<SurfaceRow, 48> kCouleursRevetement = {{
    {"GREEN", {0, 255, 0}, std::nullopt},
    {"RED", {255, 0, 0}, std::nullopt},
    {"ICE", {10, 0, 250}, std::nullopt},
    {"PEM", kAsphalt, kAsphalt},
    {"ASPHALT", kAsphalt, kAsphalt},
    {"CONCRETE", kConcrete, kConcrete},
    {"CONCRETE / ASPHALT", kConcrete, kConcrete},
    {"ASPHALT / CONCRETE", kAsphalt, kAsphalt},
    {"ASPHALT / GRAVEL", kGravelBlue, kGravelBlue},
    {"CORAL", kGravelBlue, kGravelBlue},
    {"BITUMINOUS", kBitumen, kBitumen},
    {"BITUMEN", kBitumen, kBitumen},
    {"LATERITE / BITUMEN", kEarth, kEarth},
    {"META", {53, 2, 5}, std::nullopt},
    {"SEAL COAT", kBitumen, kBitumen},
    {"OTHER HARD SFC", kBitumen, kBitumen},
    {"TARMAC", kTarmac, kTarmac},
    {"TARMAC / CONCRETE", kTarmac, kTarmac},
    {"MACADAM", kTarmac, kTarmac},
    {"UNKNOWN", kUnlistedSurface, kAsphalt},
    {"SILT", {255, 0, 0}, std::nullopt},
    {"", kUnlistedSurface, kUnlistedSurface},
    {"TURF-GRAVEL", kTurf, kTurf},
    {"TURF-GAVEL", kTurf, kTurf},
    {"TURF-DIRT", kTurf, kTurf},
    {"TURF / GRAVEL", kTurf, kTurf},
    {"TURF / DIRT", kTurf, kTurf},
    {"TURF", kTurf, kTurf},
    {"SAND", {175, 175, 0}, Rgb{175, 175, 0}},
    {"MURRAM", kEarth, kEarth},
    {"MATS", kEarth, kEarth},
    {"LATERITE", kEarth, kEarth},
    {"GRAVEL-DIRT", kGravel, kGravel},
    {"GRAVEL / TURF", kTurf, kTurf},
    {"GRAVEL / SILTY CLAY", kGravel, kGravel},
    {"GRAVEL / DIRT", kGravel, kGravel},
    {"GRAVEL", kGravel, kGravel},
    {"GRASS", {0, 175, 0}, Rgb{0, 175, 0}},
    {"GRADED EARTH", kEarth, kEarth},
    {"DIRT", kEarth, kEarth},
    {"CONCRETE / TURF", kTurf, kTurf},
    {"COMPOSITE SOFT", kEarth, kEarth},
    {"COMPOSITE HARD", kBitumen, kBitumen},
    {"CLAY", kEarth, kEarth},
    {"ASPHALT-TURF", kTurf, kTurf},
    {"ASPHALT / TURF", kTurf, kTurf},
    {"PERMANENT", {100, 90, 165}, Rgb{100, 90, 165}},
    {"WATER", {255, 0, 0}, std::nullopt},
}};

std::string_view trimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        // A text of blanks alone ends here; going on would pass npos to substr, which throws.
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Positions count from 1 and 0 means not found. In "0revtASPHALTpcn85/F/B/W/T" "revt" stands at 2,
// so r is 6; "pcn" stands at 13, and the 7 characters from 6 give "ASPHALT".
std::string surfaceWord(std::string_view runwayDataText) {
    const std::size_t revt = InStr(runwayDataText, "revt");
    const long r = revt != 0 ? static_cast<long>(revt) + 4 : 4;
    const auto p = static_cast<long>(InStr(runwayDataText, "pcn"));
    if (p == 0) {
        return Mid(runwayDataText, r);
    }
    // With "pcn85" r is 4 and p is 1: the length would be negative, so the result is empty.
    return p < r ? std::string() : Mid(runwayDataText, r, p - r);
}

int component(int value) {
    return std::clamp(value, 0, 255);
}

Rgb lighter(const Rgb& c, int by) {
    return {component(c.red + by), component(c.green + by), component(c.blue + by)};
}

} // namespace

int windowsColour(const Rgb& c) {
    // Red sits in the lowest byte; clamping keeps a component from carrying into its neighbour.
    // {0, 117, 0} gives 29952.
    return component(c.red) + 256 * component(c.green) + 65536 * component(c.blue);
}

SurfaceClass ClasseRevetement(std::string_view runwayDataText, SurfaceTable table, std::string_view icao) {
    SurfaceClass result;
    result.surface = toUpperAscii(trimSpaces(surfaceWord(runwayDataText)));
    // Folding must come before the lookup, as the table holds META but not METAL.
    if (table == SurfaceTable::Chart && result.surface.substr(0, 4) == "META") {
        result.surface = "META";
    }

    // Set before the search, so a missing word, or one without a thumbnail colour, keeps this
    // colour and stays unlisted.
    result.colour = kUnlistedSurface;
    for (const SurfaceRow& row : kCouleursRevetement) {
        if (row.text != result.surface) {
            continue;
        }
        const std::optional<Rgb> colour =
            table == SurfaceTable::Chart ? std::optional<Rgb>(row.chart) : row.thumbnail;
        if (colour) {
            result.colour = *colour;
            result.listed = true;
        }
        break;
    }

    if (result.surface.empty()) {
        result.displayText = PolonaiseSimple("Non renseigné");
    } else {
        result.displayText = PolonaiseSimple(result.surface);
        if (!result.listed && table == SurfaceTable::Chart) {
            result.logLine = result.surface + " " + std::string(icao);
        }
    }
    return result;
}

std::string pavementStrength(std::string_view runwayDataText) {
    // In the example above "pcn" stands at 13, so the strength starts at 16: "85/F/B/W/T".
    const std::size_t pcn = InStr(runwayDataText, "pcn");
    return pcn != 0 ? Mid(runwayDataText, static_cast<long>(pcn) + 3) : std::string();
}

RunwayShades TeintesPiste(const Rgb& classColour, double lengthM, double thresholdM) {
    // With a threshold of 1200, a 1000 m asphalt runway {100, 120, 175} gets a base of {150, 170,
    // 225} and a light shade of {180, 200, 255}; at exactly 1200 m it keeps the class colour.
    const bool isShort = lengthM < thresholdM;
    return {windowsColour(lighter(classColour, isShort ? 50 : 0)),
            windowsColour(lighter(classColour, isShort ? 80 : 15))};
}

} // namespace orb
