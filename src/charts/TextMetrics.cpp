/*
 * Computes the size of one line of text from built-in width tables, without asking a font or a
 * display. liberationSansExtent walks the bytes: nextCodePoint turns them into characters, advance
 * gives the width of each in design units, and the sum is scaled to twips once at the end. The
 * height depends on the point size alone, so an empty text is 0 wide but keeps its line height. A
 * line break is not interpreted; it counts as wide as a digit.
 */
#include "charts/TextMetrics.h"

#include <array>
#include <cstdint>

namespace orb {
namespace {

constexpr double kUnitsPerEm = 2048;
constexpr double kAscent = 1854; // hhea ascent and descent of both weights
constexpr double kDescent = 434;
constexpr int kOtherWidth = 1139; // a digit

// Advance widths of U+0020..U+007E.
constexpr std::array<std::uint16_t, 95> kAsciiRegular = {
    569,  569,  727,  1139, 1139, 1821, 1366, 391,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569,  569,  1196, 1196, 1196, 1139,
    2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1024, 1366, 1139, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569,  569,  569,  961,  1139,
    682,  1139, 1139, 1024, 1139, 1139, 569,  1139, 1139, 455,  455,  1024, 455,  1706, 1139, 1139,
    1139, 1139, 682,  1024, 569,  1139, 1024, 1479, 1024, 1024, 1024, 684,  532,  684,  1196,
};
// Indexed by code point minus 0x20 like the regular table, so the order matters: "A" is entry 33,
// 1479 here and 1366 in regular.
constexpr std::array<std::uint16_t, 95> kAsciiBold = {
    569,  682,  971,  1139, 1139, 1821, 1479, 487,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 682,  682,  1196, 1196, 1196, 1251,
    1997, 1479, 1479, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1139, 1479, 1251, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 682,  569,  682,  1196, 1139,
    682,  1139, 1251, 1139, 1251, 1139, 682,  1251, 1251, 569,  569,  1139, 569,  1821, 1251, 1251,
    1251, 1251, 797,  1139, 682,  1251, 1139, 1593, 1139, 1139, 1024, 797,  573,  797,  1196,
};
// Advance widths of U+00A0..U+00FF.
constexpr std::array<std::uint16_t, 96> kLatin1Regular = {
    569,  682,  1139, 1139, 1139, 1139, 532,  1139, 682,  1509, 758,  1139, 1196, 682,  1509, 1131,
    819,  1124, 682,  682,  682,  1180, 1100, 569,  682,  682,  748,  1139, 1708, 1708, 1708, 1251,
    1366, 1366, 1366, 1366, 1366, 1366, 2048, 1479, 1366, 1366, 1366, 1366, 569,  569,  569,  569,
    1479, 1479, 1593, 1593, 1593, 1593, 1593, 1196, 1593, 1479, 1479, 1479, 1479, 1366, 1366, 1251,
    1139, 1139, 1139, 1139, 1139, 1139, 1821, 1024, 1139, 1139, 1139, 1139, 569,  569,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1124, 1251, 1139, 1139, 1139, 1139, 1024, 1139, 1024,
};
// Indexed by code point minus 0xA0: "é", U+00E9, is entry 73.
constexpr std::array<std::uint16_t, 96> kLatin1Bold = {
    569,  682,  1139, 1139, 1139, 1139, 573,  1139, 682,  1509, 758,  1139, 1196, 682,  1509, 1131,
    819,  1124, 682,  682,  682,  1180, 1139, 569,  682,  682,  748,  1139, 1708, 1708, 1708, 1251,
    1479, 1479, 1479, 1479, 1479, 1479, 2048, 1479, 1366, 1366, 1366, 1366, 569,  569,  569,  569,
    1479, 1479, 1593, 1593, 1593, 1593, 1593, 1196, 1593, 1479, 1479, 1479, 1479, 1366, 1366, 1251,
    1139, 1139, 1139, 1139, 1139, 1139, 1821, 1139, 1139, 1139, 1139, 1139, 569,  569,  569,  569,
    1251, 1251, 1251, 1251, 1251, 1251, 1251, 1124, 1251, 1251, 1251, 1251, 1251, 1139, 1251, 1139,
};

int advance(char32_t c, bool bold) {
    if (c >= 0x20 && c <= 0x7E) {
        return (bold ? kAsciiBold : kAsciiRegular)[c - 0x20];
    }
    if (c >= 0xA0 && c <= 0xFF) {
        return (bold ? kLatin1Bold : kLatin1Regular)[c - 0xA0];
    }
    // Reached by control characters, U+007F to U+009F and anything above U+00FF.
    return kOtherWidth;
}

// Next code point of a UTF-8 text from `i`, which it moves past; a byte that does not start a
// well-formed sequence is taken as one character.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    // The caller must make sure that i is below the size; i moves on by at least one byte on each
    // path, which ends the caller's loop.
    const auto lead = static_cast<unsigned char>(s[i]);
    // The leading bits give the sequence length; 0 marks a byte that cannot start one, such as a
    // continuation byte.
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // A sequence cut off by the end of the text is handled like a stray byte, so no read goes past
    // the end. A lone byte 0xE9 is returned as it is and measured like "é".
    if (length <= 1 || i + length > s.size()) {
        ++i;
        return lead;
    }
    // The mask drops the length bits: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. For "°", C2 B0, the
    // lead gives 2, and 2 * 64 + 0x30 is 0xB0.
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b >> 6) != 0x2) {
            // Moves past the lead byte alone, so the bytes after it are read again as characters
            // of their own.
            ++i;
            return lead;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += length;
    return c;
}

} // namespace

TextExtent liberationSansExtent(std::string_view utf8, double sizePt, bool bold) {
    long units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        units += advance(nextCodePoint(utf8, i), bold);
    }
    const double twipsPerUnit = sizePt * 20.0 / kUnitsPerEm;
    return {units * twipsPerUnit, (kAscent + kDescent) * twipsPerUnit};
}

} // namespace orb
