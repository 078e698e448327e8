#pragma once
// The one reader of profile (INI) text, answering lookups the way Windows profile functions do:
// sections and keys without regard to case, the first matching section and key win, blanks
// around names and values dropped, one pair of enclosing quotes removed, values cut to 254
// characters.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orb {

// The value of `key` in `section` of `iniFile` (read by the text reader). When the value is
// missing or empty, `defaultValue` is returned if given, else an empty text. A missing or
// unreadable file counts as a missing value. The file is read at each call.
std::string LitINI(const std::filesystem::path& iniFile, std::string_view section, std::string_view key,
                   std::optional<std::string_view> defaultValue = std::nullopt);

// A profile text parsed once (lines end with CR LF, LF or a lone CR): the first section of a name
// and the first entry of a key in it count, names without regard to ASCII case and blanks, values
// trimmed, unquoted and cut to 254 characters; lines starting with ";" are comments. The sections
// are also kept whole in file order, repeated names and every line included, for an editor.
class IniProfile {
  public:
    // One line of a section: an entry (key and value as a lookup reads them) or any other line.
    struct Line {
        std::string text;      // the line as written, without its line end
        bool isEntry = false;  // holds "=" and does not start with ";"
        std::string key;       // trimmed key of an entry
        std::string value;     // value of an entry as a lookup returns it
        bool firstOfKey = false; // the first entry of this key in its section
    };
    struct Section {
        std::string name;      // as a lookup matches it: trimmed, up to "]"
        std::string header;    // the section line as written
        bool shadowed = false; // an earlier section has the same name (any case): lookups skip it
        std::vector<Line> lines;
    };

    static IniProfile parse(std::string_view text);

    // The value of `key` in `section`; empty when missing.
    std::string value(std::string_view section, std::string_view key) const;
    const std::string* find(std::string_view section, std::string_view key) const;

    const std::vector<Section>& sections() const { return sections_; }
    // Lines before the first section.
    const std::vector<std::string>& leadingLines() const { return leading_; }

  private:
    using Entries = std::unordered_map<std::string, std::string>; // lower-case key -> value
    std::vector<Section> sections_;
    std::vector<std::string> leading_;
    std::unordered_map<std::string, Entries> lookup_; // lower-case name -> entries of its first section
};

} // namespace orb
