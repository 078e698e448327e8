#pragma once
// The one bound on a message that names many things (records, files, pictures), so that no box
// runs past the screen and every thing stays within reach: a message is built as a list at its
// source, its head and its question kept whole.
#include <string>
#include <string_view>
#include <vector>

namespace orb {

inline constexpr std::size_t kListedLinesShown = 20;

struct ListedText {
    std::string text;     // what the box says: the head, the items shown, how many more
    std::string details;  // every item, one under the other, when `text` leaves some out; else empty
    std::string question; // what the box asks under the text, shown whole; empty for a message
};

// `head` (left out when empty), then the first 20 lines one under the other, then "… et N autres." ("… et 1
// autre.") when there are more; the details then hold all of them. No lines: the head alone. `question`, when
// given, is asked under them.
ListedText listedText(std::string_view head, const std::vector<std::string>& lines, std::string_view question = {});

// One part of a message listing things of several kinds, each kind under its own head.
struct ListedSection {
    std::string head;
    std::vector<std::string> items;
    bool oneLine = false; // the items after the head on its line, a blank between them ("2 Erreurs ABCD WXY")
};

// The sections one under the other, each bounded as listedText bounds its lines (its head, 20
// items, then "… et N autres." on a line of its own), a blank line before a section of several
// lines. When any section leaves items out, the details hold every section whole: its head (when
// there are several) and all its items, one under the other. Sections without head or items are
// left out.
ListedText listedSections(const std::vector<ListedSection>& sections, std::string_view question = {});

// `head` and the items on one line ("2 Erreurs ABCD WXY"), bounded as listedText bounds its lines.
ListedText listedOnOneLine(std::string_view head, const std::vector<std::string>& items);

// A text to read whole: the text, then the question under it.
std::string wholeText(const ListedText& listed);

} // namespace orb
