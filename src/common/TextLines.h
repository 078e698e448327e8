#pragma once
// Walking the lines of a text in place, without copying them.
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace orb {

// Calls `visit(lineNumber, line)` for each line of `text` split on LF, numbered from 1, with one
// CR before the LF dropped; the empty text after a final LF is no line. When `visit` returns a
// bool, false stops the walk. Returns the number of lines visited.
template <typename Visit> std::size_t forEachLine(std::string_view text, Visit visit) {
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if constexpr (std::is_same_v<decltype(visit(number, line)), bool>) {
            if (!visit(number, line)) {
                break;
            }
        } else {
            visit(number, line);
        }
    }
    return number;
}

} // namespace orb
