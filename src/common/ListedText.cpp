/*
 * Builds message texts that show a bounded number of items and keep the full list aside. Both list
 * builders pass their items through appendBounded, whose result tells them whether the details
 * must be filled. The question stays apart from the text until wholeText joins them.
 */
#include "common/ListedText.h"

#include <algorithm>

namespace orb {
namespace {

// The break goes in before the added line, and only when something precedes it, so the first line
// gets none.
void addLine(std::string& to, std::string_view line) {
    if (!to.empty()) {
        to += '\n';
    }
    to += line;
}

// The head, the first 20 items and how many more; true when some were left out.
bool appendBounded(std::string& text, const ListedSection& section) {
    const std::size_t shown = std::min(section.items.size(), kListedLinesShown);
    if (section.oneLine) {
        std::string line = section.head;
        for (std::size_t i = 0; i < shown; ++i) {
            line += (line.empty() ? "" : " ") + section.items[i];
        }
        addLine(text, line);
    } else {
        if (!section.head.empty()) {
            addLine(text, section.head);
        }
        for (std::size_t i = 0; i < shown; ++i) {
            addLine(text, section.items[i]);
        }
    }
    if (section.items.size() <= kListedLinesShown) {
        return false;
    }
    const std::size_t others = section.items.size() - kListedLinesShown;
    // With 23 items, 20 are shown and this line reads "… et 3 autres."; 21 items give the
    // singular.
    addLine(text, "… et " + std::to_string(others) + (others == 1 ? " autre." : " autres."));
    return true;
}

} // namespace

ListedText listedText(std::string_view head, const std::vector<std::string>& lines, std::string_view question) {
    ListedText out{{}, {}, std::string(question)};
    if (appendBounded(out.text, {std::string(head), lines})) {
        for (const std::string& line : lines) {
            addLine(out.details, line);
        }
    }
    return out;
}

ListedText listedSections(const std::vector<ListedSection>& sections, std::string_view question) {
    ListedText out{{}, {}, std::string(question)};
    bool leftOut = false;
    for (const ListedSection& section : sections) {
        if (section.head.empty() && section.items.empty()) {
            continue;
        }
        if (!out.text.empty() && !section.oneLine) {
            // addLine then adds a second break, and the two together make the blank line.
            out.text += '\n'; // a blank line before a section of several lines
        }
        // The call stands left of ||, so a section is still appended after an earlier one left
        // items out.
        leftOut = appendBounded(out.text, section) || leftOut;
    }
    if (!leftOut) {
        return out;
    }
    for (const ListedSection& section : sections) {
        if (section.head.empty() && section.items.empty()) {
            continue;
        }
        if (!out.details.empty()) {
            out.details += '\n';
        }
        // The head of a lone section is already whole in the text, so the details skip it.
        if (sections.size() > 1 && !section.head.empty()) {
            addLine(out.details, section.head);
        }
        for (const std::string& item : section.items) {
            addLine(out.details, item);
        }
    }
    return out;
}

ListedText listedOnOneLine(std::string_view head, const std::vector<std::string>& items) {
    return listedSections({{std::string(head), items, true}});
}

std::string wholeText(const ListedText& listed) {
    if (listed.question.empty()) {
        return listed.text;
    }
    return listed.text.empty() ? listed.question : listed.text + "\n" + listed.question;
}

} // namespace orb
