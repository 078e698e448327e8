#pragma once
// What the harnesses share: the input as text, its first lines, and a check that stops the run
// with a message when a reader breaks a promise its header makes (libFuzzer then keeps the input).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace orb::fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Up to `maxLines` lines of `text`, split as the program's readers split (CR LF, LF or lone CR),
// as views into it.
inline std::vector<std::string_view> firstLines(std::string_view text, std::size_t maxLines) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size() && lines.size() < maxLines) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

// Whether a UTF-8 byte order mark put in front of `bytes` changes nothing of how they read: not
// when they begin with a mark already (UTF-8's, or UTF-16's in either byte order), which the mark
// in front turns into text, nor when they hold a NUL byte (read by where their NULs fall, UTF-16
// without its mark by their shape, which a mark in front settles as UTF-8).
inline bool aMarkInFrontChangesNothing(std::string_view bytes) {
    return !bytes.starts_with("\xEF\xBB\xBF") && !bytes.starts_with("\xFF\xFE") && !bytes.starts_with("\xFE\xFF") &&
           bytes.find('\0') == std::string_view::npos;
}

[[noreturn]] inline void broken(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken promise: %s\n", file, line, what);
    std::abort();
}

} // namespace orb::fuzz

#define ORB_FUZZ_CHECK(condition)                                                                            \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            ::orb::fuzz::broken(#condition, __FILE__, __LINE__);                                             \
        }                                                                                                    \
    } while (false)
