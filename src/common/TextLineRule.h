#pragma once
// The line rule's pieces, shared by the text reader's files (not for the readers): whether bytes
// are well-formed UTF-8, whether a character shows on its own that its line is UTF-8, and whether
// a line is read as UTF-8 or as Windows-1252 (decodeLineByLine tells the rule whole).
#include "common/TextByteScan.h"
#include "common/Windows1252.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace orb::textscan {

[[maybe_unused]] static bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character of two bytes or more that starts at `i` (a byte
// above 127); 0 when none starts there: a stray continuation byte, an overlong form, a surrogate,
// a code past U+10FFFF, or a character cut short.
[[maybe_unused]] static std::size_t wellFormedLength(const unsigned char* s, std::size_t i, std::size_t n) {
    const unsigned char c = s[i];
    std::size_t len = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        low = c == 0xE0 ? 0xA0 : 0x80;
        high = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        low = c == 0xF0 ? 0x90 : 0x80;
        high = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + len > n || s[i + 1] < low || s[i + 1] > high) {
        return 0;
    }
    for (std::size_t k = 2; k < len; ++k) {
        if (!continuation(s[i + k])) {
            return 0;
        }
    }
    return len;
}

// The code point of the well-formed character of `length` bytes (2 to 4) at `s`.
[[maybe_unused]] static char32_t codePointOf(const unsigned char* s, std::size_t length) {
    char32_t cp = s[0] & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        cp = (cp << 6) | (s[k] & 0x3F);
    }
    return cp;
}

// Whether the well-formed character of two bytes or more at `s` (`length` bytes) shows on its own
// that its line is UTF-8, its bytes being what no Windows-1252 writer types: it holds a byte the
// code page leaves undefined; it is led by E2 (U+2000 to U+2FFF: curly quotes, dashes, the euro
// sign, the narrow no-break space, arrows, mathematical signs), "â" and two symbols in the code
// page; or it is a character the code page has, an accented capital and a symbol in the code page
// ("é" is C3 A9, "Ã©", which French text never writes). The others (two bytes outside the code
// page, three not led by E2, four) are also what an accented letter and the symbols after it make
// in Windows-1252: "FERMÉ£" is the bytes of "FERMɣ".
[[maybe_unused]] static bool showsUtf8(const unsigned char* s, std::size_t length) {
    for (std::size_t k = 1; k < length; ++k) {
        if (isUndefinedWindows1252Byte(s[k])) {
            return true;
        }
    }
    return s[0] == 0xE2 || isWindows1252Character(codePointOf(s, length));
}

// What a walk over bytes as UTF-8 finds.
struct Utf8Walk {
    bool wellFormed = true;
    bool shown = false; // with `lookForShow`: a character that showsUtf8
};

// Walks [begin, end) as UTF-8 (no stray continuation byte, no overlong form, no surrogate, nothing
// past U+10FFFF), up to the first character that is not well-formed; the plain runs between
// characters are skipped a step at a time.
template <bool lookForShow> static Utf8Walk walkUtf8(const char* begin, const char* end) {
    Utf8Walk walk;
    const auto* s = reinterpret_cast<const unsigned char*>(begin);
    const auto n = static_cast<std::size_t>(end - begin);
    for (std::size_t i = 0; i < n;) {
        if (s[i] < 0x80) {
            i = static_cast<std::size_t>(nextHighByte(begin + i, end) - begin);
            continue;
        }
        const std::size_t len = wellFormedLength(s, i, n);
        if (len == 0) {
            walk.wellFormed = false;
            return walk;
        }
        if constexpr (lookForShow) {
            walk.shown = walk.shown || showsUtf8(s + i, len);
        }
        i += len;
    }
    return walk;
}

[[maybe_unused]] static bool isUtf8(std::string_view text) {
    return walkUtf8<false>(text.data(), text.data() + text.size()).wellFormed;
}


// How a text that is not UTF-8 throughout has its lines read, each by itself (decodeLineByLine's
// rule): as UTF-8 when the line is well-formed UTF-8 and the mark is in front or one of its
// characters shows it, as Windows-1252 otherwise. Where the first line of each kind was written
// (in the decoded text) or found (in the bytes).
struct LineChoices {
    bool mark = false;
    const char* firstUtf8 = nullptr;
    const char* firstWindows1252 = nullptr;
};

// Whether the line whose first byte above 127 is at `high` is read as UTF-8 (LineChoices); `end`
// bounds the bytes after the line. A Windows-1252 line mostly shows at its first character, which
// is no UTF-8: its end is not looked for then.
static inline bool utf8Line(const char* high, const char* end, bool mark) {
    const auto lead = static_cast<unsigned char>(*high);
    if (lead < 0xC2 || lead > 0xF4 || end - high < 2 || !continuation(static_cast<unsigned char>(high[1]))) {
        return false; // no character of two bytes or more starts here
    }
    const Utf8Walk walk = walkUtf8<true>(high, nextStop<false>(high, end));
    return walk.wellFormed && (mark || walk.shown);
}

// Whether the byte above 127 at `p` belongs to a well-formed UTF-8 character of two bytes or
// more lying within [begin, end). A line is UTF-8 only when every such byte of it does, so a byte
// that does not makes its line Windows-1252 without looking further: in a Windows-1252 file, an
// accented letter or a degree sign mostly stands between plain characters.
static inline bool inWellFormedCharacter(const char* p, const char* begin, const char* end) {
    const auto* s = reinterpret_cast<const unsigned char*>(p);
    // Most bytes above 127 of a Windows-1252 text stand after a plain byte ("23°") or before one
    // ("é" and a letter).
    if (continuation(*s) ? p == begin || s[-1] < 0x80 : end - p < 2 || !continuation(s[1])) {
        return false;
    }
    if (!continuation(*s)) {
        return wellFormedLength(s, 0, static_cast<std::size_t>(end - p)) > 0;
    }
    for (std::ptrdiff_t back = 1; back <= 3 && p - back >= begin; ++back) {
        if (!continuation(s[-back])) { // the lead of the character that would hold `p`
            return wellFormedLength(s - back, 0, static_cast<std::size_t>(end - (p - back))) >
                   static_cast<std::size_t>(back);
        }
    }
    return false;
}

// The line that holds the byte above 127 at `high`, within [begin, end): where its first byte
// above 127 is, where it ends, and whether it is read as UTF-8 (LineChoices).
struct LineLook {
    const char* firstHigh;
    const char* end;
    bool utf8;
};
[[maybe_unused]] static LineLook lookAtLine(const char* high, const char* begin, const char* end, bool mark) {
    const char* lineStart = high;
    while (lineStart > begin && !isLineEndByte(lineStart[-1])) {
        --lineStart;
    }
    LineLook look{nextHighByte(lineStart, high + 1), nextStop<false>(high, end), false};
    const Utf8Walk walk = walkUtf8<true>(look.firstHigh, look.end);
    look.utf8 = walk.wellFormed && (mark || walk.shown);
    return look;
}


// Windows-1252 bytes decoded to UTF-8 into `out`, which has room for them (reserved).
void appendWindows1252(std::string& out, const char* p, const char* end);

// decodeLineByLine of the bytes `in` after the UTF-8 mark (`mark`: there was one), bytes that hold
// no NUL and no UTF-16 mark (RuleInput made them so), which `counts` surveyed (nullptr when they
// are not surveyed yet); the text written only with `decode`.
template <bool decode> LineByLineText readLineByLine(std::string_view in, bool mark, const Survey* counts = nullptr);

} // namespace orb::textscan
