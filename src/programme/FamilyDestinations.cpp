/*
 * Walks the programme rows of one fleet family once and gathers destinations, alternates and
 * coding gaps. rowOfFamily decides which rows count; the two sets keep the output lists free of
 * duplicates while the vectors keep file order. The coding level comes from the caller's levelOf,
 * and codingGapLines turns one gap list into report text.
 */
#include "programme/FamilyDestinations.h"

#include <algorithm>
#include <unordered_set>

namespace orb {
namespace {

bool familyHolds(std::string_view family, std::string_view type) {
    if (type.size() != 3) {
        return false;
    }
    // Steps by whole codes, so "318319" holds 318 and 319 but not 183, which only appears across a
    // boundary.
    for (std::size_t i = 0; i + 3 <= family.size(); i += 3) {
        if (family.substr(i, 3) == type) {
            return true;
        }
    }
    return false;
}

bool listed(const std::vector<IncompleteCoding>& entries, std::string_view code) {
    return std::any_of(entries.begin(), entries.end(), [code](const IncompleteCoding& e) { return e.code == code; });
}

} // namespace

bool rowOfFamily(const ProgrammeFile& file, std::size_t row, std::string_view family) {
    const bool sister = file.sisterAirline(row);
    for (const std::string_view type : file.types(row)) {
        // The exception drops the type, not the row: a sister airline row with 343 and another
        // type of the family still belongs.
        if (familyHolds(family, type) && !(sister && type == "343")) {
            return true;
        }
    }
    return false;
}

FamilyDestinations familyDestinations(const ProgrammeFile& file, std::string_view family, int rankCount,
                                      const std::function<std::string(std::string_view code)>& levelOf) {
    FamilyDestinations out;
    std::unordered_set<std::string> destinations;
    std::unordered_set<std::string> alternates;
    const std::size_t ranks = static_cast<std::size_t>(std::clamp(rankCount, 0, 12));
    for (std::size_t row = 0; row < file.rowCount(); ++row) {
        if (!rowOfFamily(file, row, family)) {
            continue;
        }
        const std::string destination(file.field(row, 0));
        if (!destination.empty() && destinations.insert(destination).second) {
            out.destinations.push_back(destination);
        }
        for (std::size_t rank = 1; rank <= ranks; ++rank) {
            // Field 1 is skipped: rank 1 is read from field 2, rank 12 from field 13.
            const std::string code(file.field(row, rank + 1));
            if (code.empty()) {
                continue;
            }
            if (alternates.insert(code).second) {
                out.alternates.push_back(code);
            }
            if (rank >= kFamilyRanks || !levelOf) {
                continue; // ranks 10 and beyond are collected in the alternates only
            }
            bool lower = false;
            // The loop includes the rank itself, which also stops repeats within one list. Higher
            // ranks are not searched: a code listed at rank 4 in one row can still be listed at
            // rank 1 by a later row.
            for (std::size_t k = 1; k <= rank && !lower; ++k) {
                lower = listed(out.incomplete[k], code);
            }
            if (lower) {
                continue;
            }
            const std::string level = levelOf(code);
            // "Diverting" is listed at rank 2 but not at rank 3, whereas "Runway" is listed at
            // both.
            if (level != "OK" && (rank < 3 || (level != "Diverting" && level != "LastDeg"))) {
                out.incomplete[rank].push_back({code, level});
            }
        }
        // Destinations are checked against their own list only, so a code can stand both here and
        // among the alternates' gaps.
        if (levelOf && !destination.empty() && !listed(out.incomplete[0], destination)) {
            const std::string level = levelOf(destination);
            if (level != "OK") {
                out.incomplete[0].push_back({destination, level});
            }
        }
    }
    return out;
}

std::string codingGapLines(const std::vector<IncompleteCoding>& entries) {
    std::string text;
    for (const IncompleteCoding& entry : entries) {
        text += entry.code + " " + entry.level + "\r\n";
    }
    return text;
}

} // namespace orb
