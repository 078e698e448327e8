/*
 * Cuts field 1 out of a status line and keeps it only if it has the form of an IATA code.
 */
#include "common/StatusLineIata.h"

#include <algorithm>
#include <cctype>

namespace orb {
namespace {

bool isCodeCharacter(char c) {
    return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c));
}

} // namespace

std::string statusIataOf(std::string_view field) {
    if (field.size() == 6 && field.ends_with("(*)")) {
        field.remove_suffix(3);
    }
    if (field.size() != 3 || !std::all_of(field.begin(), field.end(), isCodeCharacter)) {
        return {};
    }
    // A digit must follow "CI" to make a circle: "CI5" gives empty, while "CIA" is kept as a code.
    const bool circle = field.starts_with("CI") && std::isdigit(static_cast<unsigned char>(field[2]));
    return circle || field == "REM" ? std::string() : std::string(field);
}

std::string statusLineIata(std::string_view line) {
    if (line.size() < 8 || line[4] != '|') {
        return {};
    }
    const std::size_t end = line.find('|', 5);
    // Without a second "|", npos as the count takes the rest of the line.
    return statusIataOf(line.substr(5, end == std::string_view::npos ? end : end - 5));
}

} // namespace orb
