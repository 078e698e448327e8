#pragma once
// Small facts about UTF-8 text, used where a text is cut or cased by characters.
#include <cstddef>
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

} // namespace orb
