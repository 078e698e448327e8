#include "common/IniFile.h"

#include "common/DataFiles.h"
#include "common/TextFile.h"
#include "common/Windows1252.h"

namespace orb {
namespace {

constexpr std::size_t kMaxValueLength = 254;

std::string_view trimProfile(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Bytes of the first `characters` characters of a UTF-8 text.
std::size_t utf8PrefixBytes(std::string_view text, std::size_t characters) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == characters) {
            return i;
        }
    }
    return text.size();
}

} // namespace

std::string profileValue(std::string_view iniText, std::string_view section, std::string_view key) {
    const std::string_view wantedSection = trimProfile(section);
    const std::string_view wantedKey = trimProfile(key);
    bool inSection = false;
    bool sectionSeen = false;
    for (const std::string& rawLine : splitLines(iniText)) {
        const std::string_view line = trimProfile(rawLine);
        if (line.empty()) {
            continue;
        }
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            const std::string_view name =
                trimProfile(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            if (inSection) {
                return {}; // only the first section of that name is searched
            }
            inSection = !sectionSeen && equalsIgnoreCase(name, wantedSection);
            sectionSeen = sectionSeen || inSection;
            continue;
        }
        if (!inSection || line.front() == ';') {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || !equalsIgnoreCase(trimProfile(line.substr(0, equals)), wantedKey)) {
            continue;
        }
        std::string_view value = trimProfile(line.substr(equals + 1));
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        return std::string(value.substr(0, utf8PrefixBytes(value, kMaxValueLength)));
    }
    return {};
}

std::string LitINI(const std::filesystem::path& iniFile, std::string_view section, std::string_view key,
                   std::optional<std::string_view> defaultValue) {
    std::string value;
    // One lookup of the file, whatever the case of its name (this runs for every category of
    // every aerodrome shown).
    const auto path = iniFile.empty() ? std::nullopt
                                      : resolveDataFile(iniFile.has_parent_path() ? iniFile.parent_path() : ".",
                                                        iniFile.filename().string());
    if (path) {
        if (auto bytes = readFileBytes(*path)) {
            value = profileValue(decodeWindows1252(*bytes), section, key);
        }
    }
    if (value.empty() && defaultValue) {
        return std::string(*defaultValue);
    }
    return value;
}

} // namespace orb
