#pragma once
// The one bound on a message that names many things (records, files, pictures), so that no box
// runs past the screen and every thing stays within reach.
#include <string>
#include <string_view>
#include <vector>

namespace orb {

inline constexpr std::size_t kListedLinesShown = 20;

struct ListedText {
    std::string text;    // what the box says
    std::string details; // every line, one under the other, when `text` leaves some out; else empty
};

// `head` (left out when empty), then the first 20 lines one under the other, then "… et N autres." ("… et 1
// autre.") when there are more; the details then hold all of them. No lines: the head alone.
ListedText listedText(std::string_view head, const std::vector<std::string>& lines);

} // namespace orb
