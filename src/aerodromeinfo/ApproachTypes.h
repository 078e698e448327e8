#pragma once
// The approach types of each runway of the panel, from the approaches per runway (List15): one
// line per runway for the readers that look up minima ("RW09L: ILS VOR "), and the captions and
// tool tips the runway labels take when they show approach types (" RW09L: ILS VOR ").
#include "aerodromeinfo/RunwayLabels.h"

#include <string>
#include <string_view>
#include <vector>

namespace orb {

// The two name tables: the lines' names are the words the minima fallback looks for ("Loc",
// "V/D", "Rnav"...); the labels' names are written out for the reader ("LOC", "VOR-D", "RNP(AR)").
enum class ApproachNames { Lines, Labels };

// The approach name of a List15 code ("A" ILS, "D" V/D or VOR-D...); a code the table does not
// list (an "H" in the lines) keeps its own letter.
std::string approachName(std::string_view code, ApproachNames names);

// The types of the runway whose key is `runwayKey` (the label's characters 3 to 5: "09L", "27 "):
// " " then each name of the items of that runway, followed by a blank, in the order of their
// first procedure, a name found anywhere in the text already being left out; " - " when none.
// An item "27 A" belongs to the key "27 " only: its first three characters equal the key.
std::string runwayApproachTypes(std::string_view runwayKey, const std::vector<std::string>& runwayCodes,
                                ApproachNames names);

// One line per label with a caption, in label order: the caption's first five characters, ":"
// and the types, without line end ("RW09L: ILS VOR ", "RW27 : - ").
std::vector<std::string> approachTypeLines(const std::vector<RunwayLabel>& labels,
                                           const std::vector<std::string>& runwayCodes);

// The line of a runway designator among `lines`: the one whose first five characters are "RW"
// and the designator's first three characters ("27" is looked up as "RW27 "); empty for none.
std::string approachTypeLineOf(const std::vector<std::string>& lines, std::string_view designator);

// A runway label showing its approach types.
struct ApproachLabel {
    std::string caption; // " RW09L: ILS VOR "; empty for a label without caption
    std::string toolTip; // the caption, then the displaced-threshold note when there is one
};

// The labels in approach mode, one per label, in label order.
std::vector<ApproachLabel> approachTypeLabels(const std::vector<RunwayLabel>& labels,
                                              const std::vector<std::string>& runwayCodes);

} // namespace orb
