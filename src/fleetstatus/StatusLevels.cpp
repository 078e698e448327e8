/*
 * Reads a cycle's status text into a map from four-character code to infrastructure level, then
 * answers lookups and builds the badge caption from it.
 */
#include "fleetstatus/StatusLevels.h"

#include "common/TextFile.h"

#include <algorithm>

namespace orb {

std::string statusFileName(std::string_view cycle) {
    return "StatusPPV" + std::string(cycle) + ".txt";
}

StatusLevels StatusLevels::parse(std::string_view text) {
    StatusLevels out;
    for (const std::string& line : splitLines(text)) {
        // A shorter line cannot hold a full code, so it must not become a key.
        if (line.size() < 4) {
            continue;
        }
        std::optional<int> level;
        // Digits outside 0 to 4 are skipped and the highest wins: "|PPV1|PPV3" gives 3. With no
        // valid digit the code is stored without a level.
        for (std::size_t at = line.find("|PPV"); at != std::string::npos; at = line.find("|PPV", at + 4)) {
            const char digit = at + 4 < line.size() ? line[at + 4] : '\0';
            if (digit >= '0' && digit <= '4') {
                level = std::max(level.value_or(0), digit - '0');
            }
        }
        // The first line of a code is its record; a later one is ignored.
        out.levels_.try_emplace(line.substr(0, 4), level);
    }
    return out;
}

std::optional<int> StatusLevels::levelOf(std::string_view icao) const {
    const auto it = levels_.find(std::string(icao));
    return it == levels_.end() ? std::nullopt : it->second;
}

std::string infrastructureCaption(std::optional<int> level) {
    return level ? "Infra:" + std::to_string(*level) : "Inconnu";
}

} // namespace orb
