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

void readProfileEntries(std::string_view iniText, const ProfileEntrySink& entry) {
    std::string_view section;
    std::size_t sectionNumber = 0;
    bool inSection = false;
    for (const std::string& rawLine : splitLines(iniText)) {
        const std::string_view line = trimProfile(rawLine);
        if (line.empty()) {
            continue;
        }
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            section = trimProfile(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            ++sectionNumber;
            inSection = true;
            continue;
        }
        if (!inSection || line.front() == ';') {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        std::string_view value = trimProfile(line.substr(equals + 1));
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        value = value.substr(0, utf8PrefixBytes(value, kMaxValueLength));
        if (!entry(section, sectionNumber, trimProfile(line.substr(0, equals)), value)) {
            return;
        }
    }
}

std::string profileValue(std::string_view iniText, std::string_view section, std::string_view key) {
    const std::string_view wantedSection = trimProfile(section);
    const std::string_view wantedKey = trimProfile(key);
    std::size_t firstSection = 0; // only the first section of that name is searched
    std::string found;
    readProfileEntries(iniText, [&](std::string_view name, std::size_t number, std::string_view entryKey,
                                    std::string_view value) {
        if (firstSection == 0 && equalsIgnoreCase(name, wantedSection)) {
            firstSection = number;
        }
        if (firstSection != 0 && number > firstSection) {
            return false;
        }
        if (number == firstSection && equalsIgnoreCase(entryKey, wantedKey)) {
            found = value;
            return false;
        }
        return true;
    });
    return found;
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
