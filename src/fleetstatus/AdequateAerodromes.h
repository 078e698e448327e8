#pragma once
// The filter "Adéquats" of the radius search: the aerodromes whose line in the fleet status file
// holds a PPV level 1, 2 or 3.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orb {

// The codes (first four characters) of the status lines that contain "PPV1", "PPV2" or "PPV3"
// anywhere. Lines end with CR LF or LF; the last one counts without a line end.
std::unordered_set<std::string> adequateAerodromes(std::string_view statusText);

// Keeps the first entry (the reference of the search) and, in their order, the entries whose
// code is adequate; `codeOf` gives an entry's code.
template <typename Entry, typename CodeOf>
void keepAdequate(std::vector<Entry>& entries, const std::unordered_set<std::string>& adequate, CodeOf codeOf) {
    if (entries.size() < 2) {
        return;
    }
    auto kept = entries.begin() + 1;
    for (auto it = entries.begin() + 1; it != entries.end(); ++it) {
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
