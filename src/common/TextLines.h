#pragma once
// Walking the lines of a text in place, without copying them.
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace orb {

// Calls `visit(lineNumber, line)` for each line of `text`, numbered from 1, split as splitLines
// splits (CR LF, LF or lone CR); the empty text after a final line end is no line. When `visit`
// returns a bool, false stops the walk. Returns the number of lines visited. The walk takes a
// file's bytes as they are (fixed-column records): a UTF-8 byte order mark in front is skipped.
template <typename Visit> std::size_t forEachLine(std::string_view text, Visit visit) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find_first_of("\r\n", start);
        std::size_t next = end;
        if (end == std::string_view::npos) {
            end = text.size();
            next = end;
        } else {
            next = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
        }
        const std::string_view line = text.substr(start, end - start);
        start = next;
        ++number;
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
