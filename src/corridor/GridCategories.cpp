/*
 * Holds the numbered menu of aerodrome categories and turns a choice into a list of codes.
 * gridCategoryQuestion builds the menu text from the table, and gridCategoryCodes picks a test by
 * number and runs it over the status records. Choice 17 has no such test; typedListCodes instead
 * reads codes from a text with one per line. The table, the menu order and the switch share the
 * same numbers, so a new category has to be entered in all three.
 */
#include "corridor/GridCategories.h"

#include "common/VbText.h"
#include "fleetstatus/StatusFile.h"

#include <functional>

namespace orb {
namespace {

// The digit just after `tag` in the line; 0 without the tag or for a letter.
int digitAfter(std::string_view line, std::string_view tag) {
    // Only the first occurrence of the tag counts.
    const std::size_t at = line.find(tag);
    if (at == std::string_view::npos || at + tag.size() >= line.size()) {
        return 0;
    }
    const char c = line[at + tag.size()];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// True when at least one fleet has a digit other than 0: digits 0, 2 and 0 sum to 2, so the family
// is taken. A missing tag adds 0, so a record with none of the tags is left out.
bool familyTaken(std::string_view line, std::initializer_list<std::string_view> fleets) {
    int sum = 0;
    for (std::string_view fleet : fleets) {
        sum += digitAfter(line, fleet);
    }
    return sum > 0;
}

} // namespace

const std::vector<GridCategory>& gridCategories() {
    // Built on the first call and kept for the rest of the program, so pointers from gridCategory
    // stay valid. Each entry must sit at its number minus one, because gridCategory indexes by
    // position.
    static const std::vector<GridCategory> categories = {
        {1, "Pour B772 choix 1", "772"},
        {2, "Pour B773 choix 2", "773"},
        {3, "Pour B77F choix 3", "77F"},
        {4, "Pour Famille 777 choix 4", "Fam777"},
        {5, "Pour 787 choix 5", "787"},
        {6, "Pour A318 choix 6", "318"},
        {7, "Pour A319 choix 7", "319"},
        {8, "Pour A320 choix 8", "320"},
        {9, "Pour A321 choix 9", "321"},
        {10, "Pour Famille 320 choix 10", "Fam320"},
        {11, "Pour A330 choix 11", "330"},
        {12, "Pour A340 choix 12", "340"},
        {13, "Pour A380 choix 13", "380"},
        {14, "Pour ETOPS choix 14", "ETOPS"},
        {15, "Pour Adequat choix 15", "ADQ"},
        {16, "Pour tout le manex Choix 16", "Manex"},
        {17, "Liste KML Orbelin Choix 17", "Liste"},
        {18, "Pour A350 choix 18", "350"},
    };
    return categories;
}

const GridCategory* gridCategory(int number) {
    const auto& all = gridCategories();
    // Number 18 reads index 17; 0 and 19 give a null pointer.
    return number >= 1 && number <= static_cast<int>(all.size()) ? &all[static_cast<std::size_t>(number - 1)]
                                                                 : nullptr;
}

std::string gridCategoryQuestion() {
    std::string out;
    // Menu order, with 18 placed after 12. Each number must exist in the table, since the pointer
    // is used without a check.
    for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18, 13, 14, 15, 16, 17}) {
        out += gridCategory(number)->prompt;
        out += "\r\n";
    }
    return out;
}

std::vector<std::string> gridCategoryCodes(int number, const StatusFileIndex& status) {
    std::function<bool(const StatusRecord&)> taken;
    // Takes a record unless it carries the zero tag, so one that lacks the fleet's tag altogether
    // is taken too, unlike in familyTaken. The tag is moved into the returned test, which outlives
    // this call.
    const auto fleetNotZero = [](std::string zeroTag) {
        return [zeroTag = std::move(zeroTag)](const StatusRecord& r) { return !r.has(zeroTag); };
    };
    switch (number) {
    case 1: taken = fleetNotZero("ST772-0"); break;
    case 2: taken = fleetNotZero("ST773-0"); break;
    case 3: taken = fleetNotZero("ST77F-0"); break;
    case 4:
        taken = [](const StatusRecord& r) { return familyTaken(r.line, {"ST772-", "ST773-", "ST77F-"}); };
        break;
    case 5: taken = fleetNotZero("ST787-0"); break;
    case 6: taken = fleetNotZero("ST318-0"); break;
    case 7: taken = fleetNotZero("ST319-0"); break;
    case 8: taken = fleetNotZero("ST320-0"); break;
    case 9: taken = fleetNotZero("ST321-0"); break;
    case 10:
        taken = [](const StatusRecord& r) {
            return familyTaken(r.line, {"ST318-", "ST319-", "ST320-", "ST321-"});
        };
        break;
    case 11: taken = fleetNotZero("ST330-0"); break;
    case 12: taken = fleetNotZero("ST340-0"); break;
    case 13: taken = fleetNotZero("ST380-0"); break;
    case 14: taken = [](const StatusRecord& r) { return r.has("ETOY"); }; break;
    case 15: taken = fleetNotZero("PPV0"); break;
    case 16: taken = [](const StatusRecord&) { return true; }; break;
    case 18: taken = fleetNotZero("ST350-0"); break;
    // Choice 17 and unknown numbers leave here with an empty list, before the loop could call an
    // unset test.
    default: return {};
    }
    std::vector<std::string> codes;
    // Codes keep the order of the records, and repeated ones are not merged.
    for (const StatusRecord& record : status.records()) {
        if (taken(record)) {
            codes.push_back(Left(record.line, 4));
        }
    }
    return codes;
}

std::vector<std::string> typedListCodes(std::string_view text) {
    std::vector<std::string> codes;
    std::size_t start = 0;
    // The bound includes the text's size, so an empty text or a final line break gives one last
    // empty line, which is skipped below.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = trim(text.substr(start, end - start));
        std::string_view code = line;
        // Lines are split at LF only, so a CR LF text leaves a CR at the end. Blanks before it
        // become trailing once it is gone, hence the second trim: "LFPG \r" gives "LFPG".
        while (!code.empty() && code.back() == '\r') {
            code.remove_suffix(1);
        }
        code = trim(code);
        if (!code.empty()) {
            codes.emplace_back(code);
        }
        // On the last line this moves past the size and ends the loop.
        start = end + 1;
    }
    return codes;
}

} // namespace orb
