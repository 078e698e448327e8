/*
 * Turns the per-runway approach items, each a runway key followed by a code, into readable text
 * for the runway labels. A shared routine collects the names for one runway key, and both the
 * plain lines and the label captions are built on it, differing in the name table used and in how
 * labels without caption are treated. The lines can later be searched by runway designator, which
 * works because both sides use the same five-character head.
 */
#include "aerodromeinfo/ApproachTypes.h"

#include "common/VbText.h"

namespace orb {
namespace {

struct NamedCode {
    std::string_view code;
    std::string_view lineName;
    std::string_view labelName; // empty: the code is not listed in that column
};

// "N" and "Q" share the name "NDB", so a runway with both shows it once. The empty line name of
// "H" makes approachName fall back to the letter.
constexpr NamedCode kApproachTypes[] = {
    {"A", "ILS", "ILS"},   {"J", "GLS", "GLS"},  {"M", "MLS", "MLS"},           {"L", "Loc", "LOC"},
    {"R", "Rnav", "Rnav"}, {"H", "", "RNP(AR)"}, {"D", "V/D", "VOR-D"},         {"V", "VOR", "VOR"},
    {"N", "NDB", "NDB"},   {"G", "IGS", "IGS"},  {"P", "GPS", "GPS"},           {"Q", "NDB", "NDB"},
    {"T", "Tac", "TAC"},   {"X", "LDA", "LDA"},  {"B", "Back-CRS", "Back-CRS"},
};

// The code of a List15 item: from its first blank on, trimmed; the whole item without a blank.
std::string_view itemCode(std::string_view item) {
    // The search starts at the first blank, so "09L A" and "27 A" both give "A" although the key
    // of the second ends in that blank.
    const std::size_t blank = item.find(' ');
    return trim(blank == std::string_view::npos ? item : item.substr(blank));
}

std::string firstFive(std::string_view caption) {
    return std::string(caption.substr(0, 5));
}

} // namespace

std::string approachName(std::string_view code, ApproachNames names) {
    for (const NamedCode& entry : kApproachTypes) {
        if (entry.code == code) {
            const std::string_view name = names == ApproachNames::Lines ? entry.lineName : entry.labelName;
            return std::string(name.empty() ? code : name);
        }
    }
    return std::string(code);
}

std::string runwayApproachTypes(std::string_view runwayKey, const std::vector<std::string>& runwayCodes,
                                ApproachNames names) {
    std::string types = " ";
    for (const std::string& item : runwayCodes) {
        // The key must be three characters long to match, so a caption has to keep the blank in
        // "RW27 " for its key to be "27 ".
        if (std::string_view(item).substr(0, 3) != runwayKey) {
            continue;
        }
        const std::string name = approachName(itemCode(item), names);
        // An item with an empty code adds nothing either, since an empty name is found in any
        // text.
        if (types.find(name) == std::string::npos) {
            types += name + " ";
        }
    }
    return types == " " ? " - " : types;
}

std::vector<std::string> approachTypeLines(const std::vector<RunwayLabel>& labels,
                                           const std::vector<std::string>& runwayCodes) {
    std::vector<std::string> lines;
    for (const RunwayLabel& label : labels) {
        if (label.caption.empty()) {
            continue;
        }
        const std::string head = firstFive(label.caption);
        lines.push_back(head + ":" + runwayApproachTypes(Mid(head, 3), runwayCodes, ApproachNames::Lines));
    }
    return lines;
}

std::string approachTypeLineOf(const std::vector<std::string>& lines, std::string_view designator) {
    // A two-character designator is padded to the width of a line's head: "27" becomes "RW27" and
    // then "RW27 ", while "09L" already fills the five characters.
    std::string key = "RW" + std::string(designator.substr(0, 3));
    key.resize(5, ' ');
    for (const std::string& line : lines) {
        if (std::string_view(line).substr(0, 5) == key) {
            return line;
        }
    }
    return {};
}

std::vector<ApproachLabel> approachTypeLabels(const std::vector<RunwayLabel>& labels,
                                              const std::vector<std::string>& runwayCodes) {
    std::vector<ApproachLabel> out;
    for (const RunwayLabel& label : labels) {
        ApproachLabel shown;
        if (!label.caption.empty()) {
            const std::string head = firstFive(label.caption);
            shown.caption =
                " " + head + ":" + runwayApproachTypes(Mid(head, 3), runwayCodes, ApproachNames::Labels);
            shown.toolTip = shown.caption + displacedThresholdToolTip(label);
        }
        // An entry is added even for an empty caption, so index i here matches label i;
        // approachTypeLines skips such labels and its indexes can shift.
        out.push_back(std::move(shown));
    }
    return out;
}

} // namespace orb
