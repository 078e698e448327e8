#pragma once
// Small facts about UTF-8 text, used where a text is cut or cased by characters.
#include <cstddef>

namespace orb {

// Bytes of the UTF-8 character that starts with `lead` (1 for ASCII or a stray continuation byte).
constexpr std::size_t utf8CharLength(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

} // namespace orb
