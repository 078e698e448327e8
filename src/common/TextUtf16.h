#pragma once
// UTF-16 as the text reader takes it (not for the readers): a file is UTF-16 by its mark (FF FE,
// low byte first; FE FF, high byte first: a common editor's "Unicode"), or, without the mark, by
// the shape of its start, its NUL bytes falling on alternate bytes; its units are made UTF-8.
#include <string>
#include <string_view>

namespace orb::textscan {

// Whether the bytes start with a UTF-16 mark, FF FE or FE FF (two bytes looked at).
inline bool hasUtf16Mark(std::string_view bytes) {
    return bytes.size() >= 2 &&
           ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
}

// The byte order of bytes that are UTF-16 without a mark, by the shape of their start (the first
// 512 bytes, or all when fewer): NUL bytes on more than half of the odd bytes and on at most half
// of the even ones is low byte first (the NULs follow: ASCII letters' high bytes); the reverse is
// high byte first (the NULs lead). None for bytes of any other shape: a stray NUL, no NUL, NULs
// throughout, fewer than two bytes.
enum class Utf16Shape { None, LowFirst, HighFirst };
Utf16Shape utf16ShapeOf(std::string_view bytes);

// The characters of UTF-16 units (no mark) in UTF-8, after the UTF-8 mark, so that every line
// reads as UTF-8 as a file saved in UTF-8 with its mark does. A unit that makes no character (a
// lone surrogate, an odd last byte) is dropped and sets `broken`; a NUL character stays a NUL
// byte, for the reader to drop and name.
std::string utf16AsUtf8(std::string_view units, bool lowFirst, bool& broken);

} // namespace orb::textscan
