#include "suitability/PavementProgramme.h"

#include "common/TextFile.h"
#include "common/VbText.h"

namespace orb {

std::string programmeFileName(std::string_view cycle) { return "Programme" + std::string(cycle) + ".csv"; }

ProgrammeTypes ProgrammeTypes::parse(std::string_view text) {
    ProgrammeTypes out;
    const std::vector<std::string> lines = splitLines(text);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = Split(lines[i], ";");
        if (fields.size() < 2 || fields[0].empty()) {
            continue;
        }
        auto& types = out.byIcao_[fields[0]];
        types.push_back(fieldAt(fields, 15));
        for (std::size_t f = 16; f <= 18; ++f) {
            if (!fieldAt(fields, f).empty()) {
                types.push_back(fields[f]);
            }
        }
    }
    return out;
}

ProgrammeTypes ProgrammeTypes::load(const std::filesystem::path& file) {
    const auto lines = readTextLines(file);
    if (!lines) {
        return {};
    }
    std::string text;
    for (const auto& line : *lines) {
        text += line;
        text += '\n';
    }
    return parse(text);
}

const std::vector<std::string>& ProgrammeTypes::typesOf(std::string_view icao) const {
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
