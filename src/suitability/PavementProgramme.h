#pragma once
// The programme type codes flown to each destination, from the programme file of a cycle
// (Programme<cycle>.csv), and the banner text the pavement window shows for an aerodrome.
#include "programme/ProgrammeFile.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

class ProgrammeTypes {
public:
    // Parses the file's text (UTF-8) with the programme file's reader. A row counts for the
    // aerodrome whose code equals its field 0 exactly; it adds the row's types (field 15 even
    // empty, then fields 16 to 19 when not empty). A code on several rows gets all their types.
    static ProgrammeTypes parse(std::string_view text);
    static ProgrammeTypes of(const ProgrammeFile& file);
    // Reads the file; a missing or unreadable file gives no types.
    static ProgrammeTypes load(const std::filesystem::path& file);

    // The types of an aerodrome in file order, duplicates kept; empty when it is not there.
    const std::vector<std::string>& typesOf(std::string_view icao) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> byIcao_;
};

// The banner: "Destinations: " and each type followed by a blank; empty when there are none
// (the banner is then hidden).
std::string programmeBanner(const std::vector<std::string>& types);

} // namespace orb
