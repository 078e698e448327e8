/*
 * Copies the text once from left to right, so inserted text is never searched again: "a" replaced
 * by "aa" in "aba" gives "aabaa".
 */
#include "common/TextReplace.h"

namespace orb {

std::string Replace(std::string_view text, std::string_view find, std::string_view with) {
    if (find.empty()) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(find); at != std::string_view::npos; at = text.find(find, from)) {
        out.append(text, from, at - from);
        out.append(with);
        from = at + find.size();
    }
    out.append(text, from);
    return out;
}

} // namespace orb
