/*
 * Groups the type codes of a programme file by destination code and turns one destination's codes
 * into a banner. Both parse and load end in of, which fills the map that typesOf later reads.
 */
#include "suitability/PavementProgramme.h"

#include "common/TextFile.h"

#include <string_view>

namespace orb {

ProgrammeTypes ProgrammeTypes::parse(std::string_view text) { return of(ProgrammeFile::parse(text)); }

ProgrammeTypes ProgrammeTypes::of(const ProgrammeFile& file) {
    ProgrammeTypes out;
    for (std::size_t row = 0; row < file.rowCount(); ++row) {
        auto& types = out.byIcao_[std::string(file.field(row, programmefield::kDestination))];
        for (std::string_view type : file.types(row)) {
            types.emplace_back(type);
        }
    }
    return out;
}

ProgrammeTypes ProgrammeTypes::load(const std::filesystem::path& file) {
    const auto bytes = readTextBytes(file);
    return bytes ? of(ProgrammeFile::parseBytes(*bytes)) : ProgrammeTypes{};
}

const std::vector<std::string>& ProgrammeTypes::typesOf(std::string_view icao) const {
    // The shared empty vector gives the returned reference something to point to when the code is
    // absent. A reference to a found entry is good only while this object lives.
    static const std::vector<std::string> kNone;
    const auto it = byIcao_.find(icao);
    return it == byIcao_.end() ? kNone : it->second;
}

std::string programmeBanner(const std::vector<std::string>& types) {
    if (types.empty()) {
        return {};
    }
    std::string text = "Destinations: ";
    for (const auto& t : types) {
        text += t;
        text += ' ';
    }
    return text;
}

} // namespace orb
