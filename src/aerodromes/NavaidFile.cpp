/*
 * Parses navaid lines into a grid of one-degree squares and returns those around an aerodrome, and
 * turns class codes into type names. Reading stores each usable line as a view into the text the
 * index owns, and files its number under the key of its square. A neighbour search rebuilds the
 * same keys from a position text, so both sides must use the same band and key functions. Lines
 * that cannot be placed are recorded with a reason instead of stopping the read.
 */
#include "aerodromes/NavaidFile.h"

#include "common/TextFile.h"
#include "common/VbText.h"

#include <algorithm>
#include <optional>

namespace orb {
namespace {

// Bands of one degree counted from the equator or the zero meridian: N00 is 0, N01 is 1, S00 is
// -1, S01 is -2; likewise E and W. Longitude bands wrap into -180..179.
std::optional<int> band(std::string_view field, char positive, char negative, std::size_t digits) {
    // Characters after the digits are ignored, so only whole degrees count.
    if (field.size() < 1 + digits) {
        return std::nullopt;
    }
    int degrees = 0;
    for (std::size_t i = 1; i <= digits; ++i) {
        if (field[i] < '0' || field[i] > '9') {
            return std::nullopt;
        }
        degrees = degrees * 10 + (field[i] - '0');
    }
    if (field[0] == positive) {
        return degrees;
    }
    if (field[0] == negative) {
        // The extra -1 keeps S00 apart from N00: S00 gives -1 and S48 gives -49.
        return -degrees - 1;
    }
    return std::nullopt;
}

// Adding 360 between the two remainders handles negatives, since % keeps the sign in C++. One step
// east of E179 is 180, which wraps to -180, the band of W179.
int wrapLongitudeBand(int b) { return ((b + 180) % 360 + 360) % 360 - 180; }

// Wrapped longitude bands span 360 values, fewer than 1000, so two squares cannot share a key. N48
// E002 gives 48002.
std::int32_t squareKey(int latBand, int lonBand) { return latBand * 1000 + wrapLongitudeBand(lonBand); }

} // namespace

std::string navaidFileName(std::string_view cycle) { return "Navaids" + std::string(cycle) + ".txt"; }

NavaidIndex NavaidIndex::parse(std::string_view fileBytes) {
    return read(TextFile::ofBytes(fileBytes));
}

NavaidIndex NavaidIndex::read(TextFile file) {
    NavaidIndex index;
    // The text moves into the index before its lines are taken, so the stored views refer to text
    // the index owns.
    index.file_ = std::move(file);
    const std::span<const std::string_view> lines = index.file_.lines();
    index.lines_.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty()) {
            continue;
        }
        // Fields 1 and 2, the latitude and the longitude: between the first three "|".
        const std::size_t first = line.find('|');
        // A missing first bar is passed on as npos; adding 1 to it would wrap to 0 and search from
        // the start.
        const std::size_t second = first == std::string_view::npos ? first : line.find('|', first + 1);
        if (second == std::string_view::npos) {
            // Line numbers count from 1 and include the empty lines passed over.
            index.skipped_.push_back({i + 1, "moins de trois champs"});
            continue;
        }
        const std::size_t third = line.find('|', second + 1);
        const auto lat = band(line.substr(first + 1, second - first - 1), 'N', 'S', 2);
        // Without a third bar the longitude runs to the end of the line, so three fields are
        // enough.
        const auto lon = band(line.substr(second + 1, third == std::string_view::npos ? third : third - second - 1),
                              'E', 'W', 3);
        if (!lat || !lon) {
            index.skipped_.push_back({i + 1, "position illisible"});
            continue;
        }
        // The squares hold positions in lines_, not file line numbers, which differ once a line is
        // skipped.
        const auto n = static_cast<std::uint32_t>(index.lines_.size());
        index.lines_.push_back(line);
        index.bySquare_[squareKey(*lat, *lon)].push_back(n);
    }
    return index;
}

NavaidIndex NavaidIndex::load(const std::filesystem::path& file) {
    auto text = TextFile::read(file);
    return text ? read(std::move(*text)) : NavaidIndex();
}

std::vector<std::string_view> NavaidIndex::nearby(std::string_view positionText) const {
    // Latitude and longitude fall back to band 0 separately. Mid counts from 1, so the longitude
    // starts right after the nine latitude characters.
    const int lat = band(Left(positionText, 3), 'N', 'S', 2).value_or(0);
    const int lon = band(Mid(positionText, 10, 4), 'E', 'W', 3).value_or(0);
    std::vector<std::uint32_t> found;
    for (int dLat = -1; dLat <= 1; ++dLat) {
        for (int dLon = -1; dLon <= 1; ++dLon) {
            // find() is used rather than [], which would add empty squares and could not be called
            // in a const method.
            const auto it = bySquare_.find(squareKey(lat + dLat, lon + dLon));
            if (it != bySquare_.end()) {
                found.insert(found.end(), it->second.begin(), it->second.end());
            }
        }
    }
    // The squares are visited in grid order; sorting the numbers brings back file order.
    std::sort(found.begin(), found.end());
    std::vector<std::string_view> out;
    out.reserve(found.size());
    for (std::uint32_t i : found) {
        out.emplace_back(lines_[i]);
    }
    return out;
}

std::string TypeNavaid(std::string_view classCode) {
    // Blanks stand in for missing characters, so short codes match no letter below.
    const char first = classCode.empty() ? ' ' : classCode[0];
    const char second = classCode.size() < 2 ? ' ' : classCode[1];
    std::string name;
    if (first == 'V') {
        name = "VOR ";
    }
    if (second == 'D') {
        name += "DME";
    }
    switch (first) {
    case 'D': name = "DME"; break;
    case 'T': name += "VORTAC"; break;
    case 'I': name += "ILS/DME"; break;
    case 'N': name += "MLS/DME N"; break;
    case 'P': name += "MLS/DME P"; break;
    default: break;
    }
    if (first == 'H' || first == 'S' || first == 'M') {
        // This replaces whatever was built above, so a second letter outside I, O, M and B leaves
        // only the base name with its final blank.
        name = first == 'H' ? "NDB " : first == 'S' ? "SABH " : "Marine Beacon ";
        switch (second) {
        case 'I': name += "Inner Marker"; break;
        case 'O': name += "Outer Marker"; break;
        case 'M': name += "Middle Marker"; break;
        case 'B': name += "Back Marker"; break;
        default: break;
        }
    }
    return name;
}

// Only the first letter counts; D, I, N and P answer false, as does an empty code.
bool DecodeClasseNavaid(std::string_view classCode) {
    if (classCode.empty()) {
        return false;
    }
    const char first = classCode[0];
    return first == 'V' || first == 'T' || first == 'H' || first == 'S' || first == 'M';
}

} // namespace orb
