/*
 * Turns the text of an FMS content file into sorted code lists, one per section, and back into
 * text. Loading splits each section of the parsed profile into codes set to "1" and lines kept as
 * they stand; writing puts the codes first and the kept lines after them. Adding and removing edit
 * one category in place and rely on the order loading gave it.
 */
#include "fmscontent/FmsLists.h"

#include "common/IniFile.h"
#include "common/VbText.h"

#include <algorithm>

namespace orb {

FmsLists loadFmsLists(std::string_view text) {
    const IniProfile profile = IniProfile::parse(text);
    FmsLists lists;
    lists.leadingLines = profile.leadingLines();
    for (const IniProfile::Section& section : profile.sections()) {
        FmsCategory category;
        category.key = section.name;
        category.shadowed = section.shadowed;
        std::vector<std::string> coded; // upper-case keys coded here
        for (const IniProfile::Line& line : section.lines) {
            // Only the first entry of a key decides. With "LFPG = 0" followed by "LFPG = 1" the
            // code is not listed, and both lines go to the kept ones.
            if (line.isEntry && line.firstOfKey && line.value == "1") {
                category.codes.push_back(line.key);
                coded.push_back(toUpperAscii(line.key));
            }
        }
        std::sort(coded.begin(), coded.end());
        for (const IniProfile::Line& line : section.lines) {
            if (line.isEntry) {
                lists.allCodes.push_back(line.key);
                if (std::binary_search(coded.begin(), coded.end(), toUpperAscii(line.key))) {
                    continue; // the coded entry, or a later repeat that lookups never read
                }
            }
            if (!trim(line.text).empty()) {
                category.otherLines.push_back(line.text);
            }
        }
        sortListBox(category.codes);
        lists.categories.push_back(std::move(category));
    }
    sortListBox(lists.allCodes);
    const auto same = [](const std::string& a, const std::string& b) { return !listBoxLess(a, b) && !listBoxLess(b, a); };
    // std::unique drops neighbours only, so the sort has to come first.
    lists.allCodes.erase(std::unique(lists.allCodes.begin(), lists.allCodes.end(), same), lists.allCodes.end());
    return lists;
}

std::string writeFmsLists(const FmsLists& lists) {
    std::string text;
    for (const std::string& line : lists.leadingLines) {
        text += line + "\r\n";
    }
    for (const FmsCategory& category : lists.categories) {
        text += "[" + category.key + "]\r\n";
        for (const std::string& code : category.codes) {
            text += code + " = 1\r\n";
        }
        for (const std::string& line : category.otherLines) {
            text += line + "\r\n";
        }
    }
    return text + "\r\n";
}

std::vector<std::string> fmsCategoryTypes(const std::vector<FmsCategory>& categories) {
    std::vector<std::string> types;
    std::string type;
    for (const FmsCategory& category : categories) {
        // The type carries over from key to key: "772-Des", "De1", "773-Des" give "772", "772",
        // "773".
        if (const std::size_t dash = category.key.find('-'); dash != std::string::npos) {
            type = category.key.substr(0, dash);
        }
        types.push_back(type);
    }
    return types;
}

void addFmsCode(FmsCategory& category, const std::string& code) {
    // upper_bound puts a second copy after the first and keeps the order without a new sort.
    const auto at = std::upper_bound(category.codes.begin(), category.codes.end(), code,
                                     [](const std::string& a, const std::string& b) { return listBoxLess(a, b); });
    category.codes.insert(at, code);
}

bool removeFmsCode(FmsCategory& category, std::string_view code) {
    const auto at = std::find(category.codes.begin(), category.codes.end(), code);
    if (at == category.codes.end()) {
        return false;
    }
    category.codes.erase(at);
    return true;
}

} // namespace orb
