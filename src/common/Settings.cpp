/*
 * Builds the typed reads and saves on the two virtual calls value and setValue, and implements
 * these over a map in memory. Numbers are stored as decimal text, which readInt parses back.
 */
#include "common/Settings.h"

#include <charconv>

namespace orb {

std::string Settings::normalise(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::string Settings::read(std::string_view section, std::string_view key, std::string_view fallback) const {
    // Only an absent key gives the fallback; a stored empty text is returned as it is.
    auto stored = value(section, key);
    return stored ? *stored : std::string(fallback);
}

int Settings::readInt(std::string_view section, std::string_view key, int fallback) const {
    const auto stored = value(section, key);
    if (!stored) {
        return fallback;
    }
    std::string_view text(*stored);
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    int number = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it can't use, so the end pointer must have reached
    // the end of the text: "12a" gives the fallback, not 12, as do "+5" and a number too large for
    // int.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || text.empty()) {
        return fallback;
    }
    return number;
}

void Settings::saveInt(std::string_view section, std::string_view key, int number) {
    setValue(section, key, std::to_string(number));
}

std::optional<std::string> MemorySettings::value(std::string_view section, std::string_view key) const {
    // Must build the same joined key as setValue, or stored texts are no longer found.
    const auto it = values_.find(normalise(section) + "/" + normalise(key));
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void MemorySettings::setValue(std::string_view section, std::string_view key, std::string_view text) {
    values_[normalise(section) + "/" + normalise(key)] = std::string(text);
}

} // namespace orb
