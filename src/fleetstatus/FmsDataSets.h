#pragma once
// The data sets of the export window's "Nav Database" panel: one per category of the current
// cycle's FMS content file, holding the aerodromes coded there, then one per fleet of the
// performance-data list ("ZIRPEL <fleet>"), and the working list a data set gives.
#include "fmscontent/FmsLists.h"

#include <string>
#include <string_view>
#include <vector>

namespace orb {

struct FmsDataSet {
    std::string caption;            // the category key, or "ZIRPEL " and the fleet
    std::vector<std::string> codes; // in file order, duplicates kept
};

// The categories of the content file (as its editor loads them: the codes coded "1" there, so
// comments, blank lines and other values give none), then the fleets of the performance-data
// text as readPerformanceList reads it (lines "fleet|code|code..."; empty lines give none, the
// last line counts without a line end).
std::vector<FmsDataSet> fmsDataSets(const FmsLists& content, std::string_view performanceText);

// The working list after choosing a data set: `current` (CR LF lines) kept when adding, each
// code of the set not already a line of the list appended with its CR LF.
std::string workingListWith(std::string_view current, const FmsDataSet& set, bool add);

} // namespace orb
