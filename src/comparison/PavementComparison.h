#pragma once
// The pavement comparison of two cycles: each runway line of an aerodrome file gives an entry
// "<ICAO> : <runway key> : <pavement text>"; the entries one cycle holds and the other lacks name
// the aerodromes whose runways or pavement strength changed.
#include "aerodromes/AerodromeFile.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orb {

// The runway entries of a cycle, in file order. With `onlyCodes`, aerodromes not in it are left out.
std::vector<std::string> pavementEntries(const AerodromeIndex& index, const std::unordered_set<std::string>* onlyCodes);

struct PavementComparisonResult {
    std::vector<std::string> onlyInA; // entries of side a that side b lacks, in order
    std::vector<std::string> onlyInB; // entries of side b that side a lacks, in order
    std::vector<std::string> codes;   // the aerodromes with such entries, in sorted-list order
};

// Whole entries are compared: a pavement text that only gained characters is listed on both sides.
PavementComparisonResult comparePavement(const std::vector<std::string>& a, const std::vector<std::string>& b);

// The entries of `entries` whose first four characters are `code`, in order.
std::vector<std::string> entriesOf(const std::vector<std::string>& entries, std::string_view code);

} // namespace orb
