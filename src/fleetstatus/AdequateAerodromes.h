#pragma once
// The status filters of result lists: "Adéquats" of the radius search keeps the aerodromes whose
// record has an infrastructure level 1 to 4; the corridor scan's test of one aerodrome for the
// fleet box ticked.
#include "fleetstatus/StatusFile.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orb {

// The codes of the records with a "|PPV1" to "|PPV4" tag.
std::unordered_set<std::string> adequateAerodromes(const StatusFileIndex& status);

// Whether the aerodrome's record is positive for a corridor fleet box: mode 0 ("Tout") always;
// 2 ("PPV") a level 1 to 4; 3 ("320") any of ST318 to ST321 with a code 1, 2, 3, R or E; 4, 8,
// 9, 10, 11, 12 (787, 380, 330, 340, 772, 773) that key with such a code; any other mode never.
// No status file (nullptr) or no record: true for mode 0 only.
bool StatutPPVPositif(const StatusFileIndex* status, std::string_view icao, int mode);

// Keeps, in their order, the entries whose code is adequate, and the first entry whatever its
// status when it is the centre of the search (`firstIsCentre`: a search around the aerodrome
// shown, in every direction); `codeOf` gives an entry's code.
template <typename Entry, typename CodeOf>
void keepAdequate(std::vector<Entry>& entries, const std::unordered_set<std::string>& adequate, bool firstIsCentre,
                  CodeOf codeOf) {
    const std::size_t exempt = firstIsCentre ? 1 : 0;
    if (entries.size() <= exempt) {
        return;
    }
    auto kept = entries.begin() + static_cast<std::ptrdiff_t>(exempt);
    for (auto it = kept; it != entries.end(); ++it) {
        if (adequate.count(codeOf(*it))) {
            if (kept != it) {
                *kept = std::move(*it);
            }
            ++kept;
        }
    }
    entries.erase(kept, entries.end());
}

} // namespace orb
