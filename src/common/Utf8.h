#pragma once
// Small facts about UTF-8 text, used where a text is cut, cased or written by characters.
#include <cstddef>
#include <string>
#include <string_view>

namespace orb {

// Bytes of the UTF-8 character that starts with `lead` (1 for ASCII or a stray continuation byte).
constexpr std::size_t utf8CharLength(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// The characters of `text` as a window counts them, in UTF-16 units: two for a character past
// U+FFFF, one for any other character and for each byte that starts no whole character.
constexpr std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8CharLength(static_cast<unsigned char>(text[at]));
        std::size_t next = at + 1;
        while (next < at + length && next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) {
            ++next;
        }
        units += next - at == 4 ? 2 : 1;
        at = next;
    }
    return units;
}

// Appends the UTF-8 of `cp` (below U+110000, no surrogate).
inline void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace orb
