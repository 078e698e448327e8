/*
 * Tells the byte order of unmarked UTF-16 from where its NUL bytes fall, and rewrites UTF-16 units
 * as UTF-8 in a single pass, leaving out units that make no character and reporting them through a
 * flag.
 */
#include "common/TextUtf16.h"

#include "common/TextByteScan.h"

#include <algorithm>
#include <cstddef>

namespace orb::textscan {

Utf16Shape utf16ShapeOf(std::string_view bytes) {
    const std::size_t pairs = std::min<std::size_t>(bytes.size(), 512) / 2;
    std::size_t evenNuls = 0;
    std::size_t oddNuls = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        evenNuls += bytes[2 * i] == '\0' ? 1 : 0;
        oddNuls += bytes[2 * i + 1] == '\0' ? 1 : 0;
    }
    // Exactly half is not most, and no pairs at all gives None. The bytes 61 00 62 00 make 2 pairs
    // with 2 odd NULs: 4 > 2, so LowFirst.
    const auto most = [pairs](std::size_t nuls) { return 2 * nuls > pairs; };
    if (most(oddNuls) && !most(evenNuls)) {
        return Utf16Shape::LowFirst;
    }
    if (most(evenNuls) && !most(oddNuls)) {
        return Utf16Shape::HighFirst;
    }
    return Utf16Shape::None;
}

namespace {

// Writes the UTF-8 of `cp` (below U+110000, no surrogate) at `out`; returns the end.
char* putUtf8(char* out, char32_t cp) {
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

} // namespace

std::string utf16AsUtf8(std::string_view units, bool lowFirst, bool& broken) {
    const auto* s = reinterpret_cast<const unsigned char*>(units.data());
    const std::size_t n = units.size();
    const auto unit = [s, lowFirst](std::size_t i) -> char32_t {
        // Built byte by byte, so neither the machine's byte order nor the alignment of the bytes
        // matters.
        return lowFirst ? s[i] | (s[i + 1] << 8) : (s[i] << 8) | s[i + 1];
    };
    // Written in place into the worst case's room, three bytes a unit (four for a pair of two).
    std::string out(kUtf8Bom.size() + n / 2 * 3, '\0');
    char* p = out.data();
    p = std::copy(kUtf8Bom.begin(), kUtf8Bom.end(), p);
    bool lost = false;
    std::size_t i = 0;
    for (; i + 1 < n; i += 2) {
        const char32_t u = unit(i);
        if (u < 0xD800 || u > 0xDFFF) {
            p = putUtf8(p, u);
        } else if (u <= 0xDBFF && i + 3 < n && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
            // In hex, D83D DE00 gives 10000 + F400 + 200 = 1F600. The extra step then skips the
            // second unit, which alone would count as lost.
            p = putUtf8(p, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 2) - 0xDC00));
            i += 2;
        } else {
            // Only this unit is dropped; the next is read on its own, so a letter after a lone
            // surrogate is kept.
            lost = true;
        }
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
    // An odd last byte leaves i below n. A flag the caller passed in already set stays set.
    broken = broken || lost || i < n;
    return out;
}

} // namespace orb::textscan
