#pragma once
// Reading one value of a profile (INI) file the way Windows profile functions do: sections and
// keys without regard to case, the first matching section and key win, blanks around names and
// values dropped, one pair of enclosing quotes removed, values cut to 254 characters.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orb {

// The value of `key` in `section` of `iniFile` (decoded from Windows-1252). When the value is
// missing or empty, `defaultValue` is returned if given, else an empty text. A missing or
// unreadable file counts as a missing value. The file is read at each call.
std::string LitINI(const std::filesystem::path& iniFile, std::string_view section, std::string_view key,
                   std::optional<std::string_view> defaultValue = std::nullopt);

// The same lookup in the text of a profile file already in memory.
std::string profileValue(std::string_view iniText, std::string_view section, std::string_view key);

// Walks the key lines of a profile text: each with its section's name and 1-based number (every
// "[...]" line counts), its key and its value, trimmed and unquoted as profileValue returns them.
// Lines before the first section and comments (";") are skipped. The sink returns false to stop.
using ProfileEntrySink = std::function<bool(std::string_view section, std::size_t sectionNumber,
                                            std::string_view key, std::string_view value)>;
void readProfileEntries(std::string_view iniText, const ProfileEntrySink& entry);

} // namespace orb
