/*
 * Makes the text and name of a decoder filter file from a data set, recognises such files by name,
 * and finds the codes a main list lacks. filterFileText asks filterTakes about each category, so
 * the order of the categories, not that of the set's keys, decides the order of the codes.
 */
#include "fmscontent/FmsFilters.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

namespace orb {

bool filterTakes(const FilterDataSet& set, std::string_view key) {
    std::string_view keys = set.categories;
    while (!keys.empty()) {
        const std::size_t blank = keys.find(' ');
        if (keys.substr(0, blank) == key) {
            // Two blanks running in the list leave an empty piece, which would match an empty key;
            // such a key is never taken.
            return !key.empty();
        }
        keys = blank == std::string_view::npos ? std::string_view() : keys.substr(blank + 1);
    }
    return false;
}

std::string filterFileText(const std::vector<FmsCategory>& categories, const FilterDataSet& set) {
    std::string out;
    for (const FmsCategory& category : categories) {
        if (filterTakes(set, category.key)) {
            for (const std::string& code : category.codes) {
                out += code + "\r\n";
            }
        }
    }
    return out + "\r\n";
}

std::optional<std::string> filterFileName(const FilterDataSet& set, std::string_view cycle) {
    if (cycle.size() != 4 ||
        !std::all_of(cycle.begin(), cycle.end(), [](unsigned char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::string(set.caption) + "_" + std::string(cycle) + ".Fil";
}

bool isFilterFileName(std::string_view fileName) {
    // At least one character must stand before the extension, so ".fil" alone is refused; the test
    // also keeps size() - 4 from wrapping below zero.
    if (fileName.size() < 5) {
        return false;
    }
    std::string end(fileName.substr(fileName.size() - 4));
    std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
    return end == ".fil";
}

std::vector<std::string> codesOutside(const std::vector<std::string>& fileCodes,
                                      const std::vector<std::string>& mainList) {
    const std::unordered_set<std::string> known(mainList.begin(), mainList.end());
    std::vector<std::string> outside;
    for (const std::string& code : fileCodes) {
        // A code repeated in the file is kept each time, and letter case counts.
        if (!code.empty() && !known.count(code)) {
            outside.push_back(code);
        }
    }
    return outside;
}

} // namespace orb
