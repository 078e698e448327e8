/*
 * Turns the text of a zone table into entries with the position in decimal degrees. The text is
 * cut into lines, each line into tab fields, and the second field into two angles. A line that
 * fails a check is dropped and reading goes on, so bad input gives fewer entries and no error. The
 * pieces are views into the caller's text until an entry copies them, so the result outlives that
 * text.
 */
#include "aerodromeinfo/ZoneTabFile.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace orb {
namespace {

// Empty pieces are kept, so fields hold their positions: "a,,b" gives three parts, and an empty
// text gives one empty part.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) {
            return parts;
        }
        from = at + 1;
    }
}

// "+4045" or "+404251" (2 degree digits) and "-07400" or "-0740023" (3): signed degrees.
std::optional<double> angle(std::string_view text, std::size_t degreeDigits) {
    if (text.size() != 1 + degreeDigits + 2 && text.size() != 1 + degreeDigits + 4) {
        return std::nullopt;
    }
    if ((text[0] != '+' && text[0] != '-') ||
        !std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isdigit(c); })) {
        return std::nullopt;
    }
    auto number = [&](std::size_t from, std::size_t count) {
        return std::stoi(std::string(text.substr(from, count)));
    };
    // "+404251" gives 40 + 42/60 + 51/3600, about 40.7142. The sign is applied last, so minutes
    // and seconds count away from zero.
    double value = number(1, degreeDigits) + number(1 + degreeDigits, 2) / 60.0;
    if (text.size() == 1 + degreeDigits + 4) {
        value += number(3 + degreeDigits, 2) / 3600.0;
    }
    return text[0] == '-' ? -value : value;
}

} // namespace

std::vector<ZoneTabEntry> readZoneTab(std::string_view text) {
    std::vector<ZoneTabEntry> entries;
    for (std::string_view line : split(text, '\n')) {
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::vector<std::string_view> fields = split(line, '\t');
        if (fields.size() < 3 || fields[2].empty()) {
            continue;
        }
        const std::string_view position = fields[1];
        // Starting at 1 skips the latitude's own sign: in "+4045-07400" the search stops at 5.
        const std::size_t lonSign = position.find_first_of("+-", 1);
        if (lonSign == std::string_view::npos) {
            continue;
        }
        const auto lat = angle(position.substr(0, lonSign), 2);
        const auto lon = angle(position.substr(lonSign), 3);
        if (!lat || !lon) {
            continue;
        }
        // A first field "AA,BB" gives two entries with the same zone and position.
        for (std::string_view country : split(fields[0], ',')) {
            if (country.size() == 2) {
                entries.push_back({std::string(country), std::string(fields[2]), *lat, *lon});
            }
        }
    }
    return entries;
}

} // namespace orb
