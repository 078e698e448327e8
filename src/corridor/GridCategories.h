#pragma once
// The aerodrome categories of the nearest-aerodrome grid: the number the user types, its prompt
// line, the tag that names the KML file, and which aerodromes of the fleet-status file it takes.
#include <string>
#include <string_view>
#include <vector>

namespace orb {

class StatusFileIndex;

struct GridCategory {
    int number = 0;
    std::string prompt; // its line of the question
    std::string tag;    // names "<tag>.kml" and its document
};

inline constexpr int kTypedListCategory = 17; // the codes typed in the free list Text7

// The 18 categories in number order.
const std::vector<GridCategory>& gridCategories();
// The category of a number 1..18; nullptr for any other number.
const GridCategory* gridCategory(int number);
// The question: the 18 prompt lines (18 after 12), each followed by CR LF.
std::string gridCategoryQuestion();

// The codes of the status file's records that category `number` takes, in file order. A fleet
// category takes every record whose status for that fleet is not 0 (no status counts as taken);
// the family categories add the digits after each fleet's "ST<fleet>-" (a letter or no tag counts
// 0) and take a sum above 0. Category 17 and unknown numbers take nothing here.
std::vector<std::string> gridCategoryCodes(int number, const StatusFileIndex& status);

// Category 17: every line of the typed list that is not blank, trimmed.
std::vector<std::string> typedListCodes(std::string_view text);

} // namespace orb
