/*
 * Reduces a record to the text that is compared between cycles: the leading part goes first, then
 * the stamps, each step searching what the step before it left.
 */
#include "comparison/RecordNormaliser.h"

#include "common/TextReplace.h"

namespace orb {

std::string normaliseRecord(std::string_view recordText) {
    std::string text(recordText);
    if (const auto ia = text.find("ia"); ia != std::string::npos) {
        text.erase(0, ia);
    }
    if (const auto cy = text.find("cy"); cy != std::string::npos) {
        const std::string stamp = text.substr(cy, 6);
        text = Replace(text, stamp, "");
    }
    constexpr std::size_t stampOffset = 125;
    constexpr std::size_t stampLength = 10;
    // The offset counts in the text already shortened by earlier passes; the search resumes one
    // character further on, so the loop ends.
    for (auto msa = text.find("msa"); msa != std::string::npos; msa = text.find("msa", msa + 1)) {
        if (msa + stampOffset < text.size()) {
            const std::string stamp = text.substr(msa + stampOffset, stampLength);
            text = Replace(text, stamp, "");
        }
    }
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

} // namespace orb
