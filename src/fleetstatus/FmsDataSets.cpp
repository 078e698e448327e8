/*
 * Turns FMS categories and performance-data fleets into one list of captioned code sets,
 * categories first, and merges a chosen set into the CR LF working list.
 */
#include "fleetstatus/FmsDataSets.h"

#include "fleetstatus/SecurityList.h"

#include <unordered_set>

namespace orb {

std::vector<FmsDataSet> fmsDataSets(const FmsLists& content, std::string_view performanceText) {
    std::vector<FmsDataSet> sets;
    for (const FmsCategory& category : content.categories) {
        sets.push_back({category.key, category.codes});
    }
    for (PerformanceLine& line : readPerformanceList(performanceText)) {
        sets.push_back({"ZIRPEL " + line.fleet, std::move(line.codes)});
    }
    return sets;
}

std::string workingListWith(std::string_view current, const FmsDataSet& set, bool add) {
    // When not adding, the current text is dropped and the list starts empty.
    std::string list = add ? std::string(current) : std::string();
    std::unordered_set<std::string> lines;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = list.find("\r\n", start);
        lines.insert(list.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? list.size() : end + 2;
    }
    // An unfinished last line must be closed first, or the next code would be glued to it.
    if (!list.empty() && (list.size() < 2 || list.compare(list.size() - 2, 2, "\r\n") != 0)) {
        list += "\r\n";
    }
    for (const std::string& code : set.codes) {
        // Inserting as it goes also drops repeats within the set: "LFPG" plus {LFPG, EGLL, EGLL}
        // gives LFPG and EGLL once each.
        if (!code.empty() && lines.insert(code).second) {
            list += code + "\r\n";
        }
    }
    return list;
}

} // namespace orb
