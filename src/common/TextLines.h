#pragma once
// Walking the lines of a text in place, without copying them.
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace orb {

// Where the line that starts at `from` ends: the position of its CR or LF, text.size() when it
// runs to the end of the text.
std::size_t lineEndAt(std::string_view text, std::size_t from);

// Calls `visit(lineNumber, line)` for each line of `text`, numbered from 1, split as splitLines
// splits (CR LF, LF or lone CR); the empty text after a final line end is no line. When `visit`
// returns a bool, false stops the walk. Returns the number of lines visited.
template <typename Visit> std::size_t forEachLineOfText(std::string_view text, Visit visit) {
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = lineEndAt(text, start);
        std::size_t next = end;
        if (end < text.size()) {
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

// forEachLineOfText over a file's bytes as they are (fixed-column records): a UTF-8 byte order
// mark in front is skipped.
template <typename Visit> std::size_t forEachLine(std::string_view text, Visit visit) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    return forEachLineOfText(text, visit);
}

} // namespace orb
