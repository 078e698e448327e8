#pragma once
// A profile (INI) file read once and looked up many times, with the rules of profileValue: names
// without regard to case, only the first section of a name, the first key in it, blanks dropped,
// one pair of quotes removed, values cut to 254 characters.
#include <string>
#include <string_view>
#include <unordered_map>

namespace orb {

class ProfileIndex {
  public:
    // The text of a profile file already decoded to UTF-8.
    static ProfileIndex parse(std::string_view iniText);
    // The value of a key; empty when the section or key is missing (as profileValue).
    const std::string& value(std::string_view section, std::string_view key) const;

  private:
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> sections_;
};

} // namespace orb
