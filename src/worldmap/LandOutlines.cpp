/*
 * Turns the outline text into rings in one pass: parseLandOutlines cuts the lines, ringOf reads
 * the kind and splits the pairs, and pointOf checks and scales one pair. Failure travels upwards
 * as an empty optional, so one bad pair discards its whole line, which is only counted.
 */
#include "worldmap/LandOutlines.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace orb {
namespace {

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not part of the number, so the end check is
    // what refuses "12a" or "12.5"; a leading plus sign or space fails too.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<LandPoint> pointOf(std::string_view pair) {
    const std::size_t comma = pair.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const auto lon = wholeNumber(pair.substr(0, comma));
    const auto lat = wholeNumber(pair.substr(comma + 1));
    // The limits are in tenths and inclusive: "25,-337" gives 2.5 and -33.7, while "1801,0" is
    // refused.
    if (!lon || !lat || *lon < -1800 || *lon > 1800 || *lat < -900 || *lat > 900) {
        return std::nullopt;
    }
    return LandPoint{*lon / 10.0, *lat / 10.0};
}

std::optional<LandRing> ringOf(std::string_view line) {
    if (line.size() < 2 || (line[0] != 'L' && line[0] != 'H') || line[1] != ' ') {
        return std::nullopt;
    }
    LandRing ring;
    ring.water = line[0] == 'H';
    std::size_t at = 2;
    while (at < line.size()) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        // Repeated or trailing spaces give an empty piece, which is passed over.
        if (end > at) {
            const auto point = pointOf(line.substr(at, end - at));
            if (!point) {
                return std::nullopt;
            }
            ring.points.push_back(*point);
        }
        at = end + 1;
    }
    if (ring.points.size() < 3) {
        return std::nullopt;
    }
    return ring;
}

} // namespace

LandOutlines parseLandOutlines(std::string_view text) {
    LandOutlines out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(at, end - at);
        // The CR of a CR LF ending would otherwise stick to the last pair and make it fail.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        at = end + 1;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (auto ring = ringOf(line)) {
            out.rings.push_back(std::move(*ring));
        } else {
            ++out.skippedLines;
        }
    }
    return out;
}

} // namespace orb
