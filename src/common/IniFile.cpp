/*
 * Parses an INI text into one profile with two views: sections and lines in file order with their
 * raw text, and a lookup from lower-case section and key to value. parse fills both in one pass,
 * while find and value use only the lookup. Of a repeated section or key the first counts for the
 * lookup, and later ones stay in the list of lines, marked as repeats. LitINI reads and parses the
 * file again at every call, so many keys of one file are cheaper to take from one profile.
 */
#include "common/IniFile.h"

#include "common/DataFiles.h"
#include "common/TextFile.h"

#include <unordered_set>

namespace orb {
namespace {

constexpr std::size_t kMaxValueLength = 254;

bool isProfileBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The text without blanks, tabs and CRs at either end (a plain walk: the set search of
// find_first_not_of looks the set up again for every character).
std::string_view trimProfile(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && isProfileBlank(text[first])) {
        ++first;
    }
    std::size_t end = text.size();
    while (end > first && isProfileBlank(text[end - 1])) {
        --end;
    }
    return text.substr(first, end - first);
}

// Bytes of the first `characters` characters of a UTF-8 text.
std::size_t utf8PrefixBytes(std::string_view text, std::size_t characters) {
    // A byte of the form 10xxxxxx continues a character, any other starts one. The cut falls where
    // the first character too many begins, so none is split: "éa" cut to one character gives 2
    // bytes.
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == characters) {
            return i;
        }
    }
    return text.size();
}

// Names are stored and looked up through this same function, so both sides agree. Only A to Z are
// folded; accented letters keep their case.
std::string lowerProfileName(std::string_view text) {
    std::string out(trimProfile(text));
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::string profileEntryValue(std::string_view raw) {
    std::string_view value = trimProfile(raw);
    // One matching pair of quotes is removed and the blanks inside it are kept. The size test
    // leaves a lone quote as it is. The length limit is applied afterwards, so the quotes do not
    // count.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value.substr(0, utf8PrefixBytes(value, kMaxValueLength)));
}

} // namespace

IniProfile IniProfile::parse(std::string_view text) {
    IniProfile profile;
    // Null before the first header and inside a repeated section, whose keys are kept as lines but
    // stay out of the lookup.
    Entries* current = nullptr;
    std::unordered_set<std::string> keysOfSection; // lower-case keys of the section being read
    for (std::string& rawLine : splitLines(text)) {
        const std::string_view line = trimProfile(rawLine);
        if (!line.empty() && line.front() == '[') {
            const std::size_t close = line.find(']');
            Section section;
            // Without a "]" the rest of the line is the name, so "[ABC" gives "ABC"; text after
            // the "]" is left out of it.
            section.name = std::string(
                trimProfile(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
            // `line` is a view into rawLine, so the name has to be copied out before this move.
            section.header = std::move(rawLine);
            const auto [it, added] = profile.lookup_.try_emplace(lowerProfileName(section.name));
            section.shadowed = !added;
            current = added ? &it->second : nullptr;
            // A key is a repeat only within its own section.
            keysOfSection.clear();
            profile.sections_.push_back(std::move(section));
            continue;
        }
        // Lines above the first header belong to no section: they are kept as text, and even
        // "key=value" there cannot be looked up.
        if (profile.sections_.empty()) {
            profile.leading_.push_back(std::move(rawLine));
            continue;
        }
        Line entry;
        const std::size_t equals = line.find('=');
        // Comments, blank lines and lines without "=" are kept as plain text. The first "=" splits
        // the line, so "a=b=c" gives the value "b=c".
        if (!line.empty() && line.front() != ';' && equals != std::string_view::npos) {
            entry.isEntry = true;
            entry.key = std::string(trimProfile(line.substr(0, equals)));
            entry.value = profileEntryValue(line.substr(equals + 1));
            std::string lowered = lowerProfileName(entry.key);
            entry.firstOfKey = keysOfSection.insert(lowered).second;
            if (current && entry.firstOfKey) {
                current->emplace(std::move(lowered), entry.value);
            }
        }
        // Moved last, because the key and value were cut from views into this text.
        entry.text = std::move(rawLine);
        profile.sections_.back().lines.push_back(std::move(entry));
    }
    return profile;
}

const std::string* IniProfile::find(std::string_view section, std::string_view key) const {
    const auto s = lookup_.find(lowerProfileName(section));
    if (s == lookup_.end()) {
        return nullptr;
    }
    const auto k = s->second.find(lowerProfileName(key));
    // The pointer leads into the profile and must not outlive it.
    return k == s->second.end() ? nullptr : &k->second;
}

// A missing key and an empty value both give an empty text here; find tells them apart.
std::string IniProfile::value(std::string_view section, std::string_view key) const {
    const std::string* found = find(section, key);
    return found ? *found : std::string();
}

std::string LitINI(const std::filesystem::path& iniFile, std::string_view section, std::string_view key,
                   std::optional<std::string_view> defaultValue) {
    std::string value;
    // One lookup of the file, whatever the case of its name.
    const auto path = iniFile.empty() ? std::nullopt
                                      : resolveDataFile(iniFile.has_parent_path() ? iniFile.parent_path() : ".",
                                                        iniFile.filename().string());
    if (path) {
        if (auto bytes = readTextBytes(*path)) {
            value = IniProfile::parse(decodeTextFile(*bytes)).value(section, key);
        }
    }
    // An empty value counts as missing: "key=" in the file gives the default, as does a file that
    // is not found.
    if (value.empty() && defaultValue) {
        return std::string(*defaultValue);
    }
    return value;
}

} // namespace orb
