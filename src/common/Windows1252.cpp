#include "common/Windows1252.h"

#include "common/Windows1252Forms.h"
#include "common/Windows1252Letters.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace orb {
namespace {

// Code points of bytes 0x80 to 0x9F; the rest of the page is identical to Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t codePointOfByte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

int byteOfCodePoint(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<int>(cp);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

// The characters the code page lacks that have a near one in it, written as that one: the
// no-break spaces French puts before ":" and in numbers (the narrow, the thin and the figure
// space) as the no-break space; the other spaces of the typesetter, and the line and paragraph
// separators, as a space; the marks that only join or part letters (zero width) as nothing; the
// non-breaking hyphen and the minus sign as "-"; the arrow and the signs "≥" and "≤" as the plain
// characters that write them. Ranges, sorted, never overlapping.
struct Nearest {
    char32_t from;
    char32_t to;
    std::string_view written;
};
constexpr Nearest kNearest[] = {
    {0x2000, 0x2006, " "},    {0x2007, 0x2007, "\xA0"}, {0x2008, 0x2008, " "},  {0x2009, 0x2009, "\xA0"},
    {0x200A, 0x200A, " "},    {0x200B, 0x200D, ""},     {0x2011, 0x2011, "-"},  {0x2028, 0x2029, " "},
    {0x202F, 0x202F, "\xA0"}, {0x205F, 0x205F, " "},    {0x2060, 0x2060, ""},   {0x2192, 0x2192, "->"},
    {0x2212, 0x2212, "-"},    {0x2264, 0x2264, "<="},   {0x2265, 0x2265, ">="},
};

// What the encoder writes for a character the code page lacks: its nearest character, else its
// compatibility form, else its base letter, else "?". In markup, a substitute that would hold a
// character of the syntax is not written: the character's reference is.
// The substitute of a character the code page lacks, by the order appendNearest gives; "?" when
// it has none. `letterByte` holds a base letter's byte for the view returned.
std::string_view substituteOf(char32_t cp, char& letterByte) {
    for (const Nearest& n : kNearest) {
        if (cp < n.from) {
            break;
        }
        if (cp <= n.to) {
            return n.written;
        }
    }
    const auto form = std::lower_bound(
        std::begin(windows1252::kCompatibilityForms), std::end(windows1252::kCompatibilityForms), cp,
        [](const windows1252::CompatibilityForm& f, char32_t wanted) { return f.codePoint < wanted; });
    if (form != std::end(windows1252::kCompatibilityForms) && form->codePoint == cp) {
        return form->bytes;
    }
    const auto letter = std::lower_bound(
        std::begin(windows1252::kBaseLetters), std::end(windows1252::kBaseLetters), cp,
        [](const windows1252::BaseLetter& l, char32_t wanted) { return l.codePoint < wanted; });
    if (letter != std::end(windows1252::kBaseLetters) && letter->codePoint == cp) {
        letterByte = static_cast<char>(letter->byte);
        return std::string_view(&letterByte, 1);
    }
    return "?";
}

void appendNearest(std::string& out, char32_t cp, Windows1252Text kind) {
    char letterByte = 0;
    const std::string_view written = substituteOf(cp, letterByte);
    if (kind == Windows1252Text::Markup && written.find_first_of("<>&\"'") != std::string_view::npos) {
        out += "&#" + std::to_string(static_cast<std::uint32_t>(cp)) + ";";
        return;
    }
    out.append(written);
}

// The character `first` followed by the combining `second` composes into, or 0.
char32_t composed(char32_t first, char32_t second) {
    const auto pair = std::lower_bound(std::begin(windows1252::kCompositions), std::end(windows1252::kCompositions),
                                       std::pair(first, second),
                                       [](const windows1252::Composition& c, std::pair<char32_t, char32_t> wanted) {
                                           return std::pair(c.first, c.second) < wanted;
                                       });
    return pair != std::end(windows1252::kCompositions) && pair->first == first && pair->second == second
               ? pair->composed
               : 0;
}

// Writes one code point: its byte, or what appendNearest writes for it.
void appendCodePoint(std::string& out, char32_t cp, Windows1252Text kind) {
    if (const int byte = byteOfCodePoint(cp); byte >= 0) {
        out.push_back(static_cast<char>(byte));
    } else {
        appendNearest(out, cp, kind);
    }
}

// How many bytes appendCodePoint writes for `cp`.
std::size_t writtenSize(char32_t cp, Windows1252Text kind) {
    std::string written;
    appendCodePoint(written, cp, kind);
    return written.size();
}

// Decodes one UTF-8 sequence at `pos`; returns its length, or 0 when the bytes are not valid UTF-8.
std::size_t decodeUtf8At(std::string_view s, std::size_t pos, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    std::size_t len = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (pos + len > s.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    const char32_t minimum = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
    if (cp < minimum || cp > 0x10FFFF) {
        return 0;
    }
    return len;
}

// The code point that ends at `end` in `s`, or 0 when the bytes before `end` are no UTF-8 (they
// were written as they are, and compose with nothing).
char32_t codePointBefore(std::string_view s, std::size_t end) {
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) {
        --start;
    }
    char32_t cp = 0;
    return decodeUtf8At(s, start, cp) == end - start ? cp : 0;
}

} // namespace

bool isWindows1252Character(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return true;
    }
    // The characters of bytes 0x80 to 0x9F all lie above U+00FF; the table's C1 controls do not.
    return cp > 0xFF && std::find(kHighControls.begin(), kHighControls.end(), cp) != kHighControls.end();
}

bool isUndefinedWindows1252Byte(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] == byte;
}

char* putWindows1252AsUtf8(unsigned char byte, char* out) {
    const char32_t cp = codePointOfByte(byte);
    if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string decodeWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Copy runs of ASCII at once: most of every data file is ASCII.
        std::size_t run = i;
        while (run < bytes.size() && static_cast<unsigned char>(bytes[run]) < 0x80) {
            ++run;
        }
        out.append(bytes.data() + i, run - i);
        if (run < bytes.size()) {
            char letter[3];
            out.append(letter, putWindows1252AsUtf8(static_cast<unsigned char>(bytes[run]), letter));
            ++run;
        }
        i = run;
    }
    return out;
}

std::string encodeWindows1252(std::string_view utf8, Windows1252Text kind) {
    std::string out;
    out.reserve(utf8.size());
    // The character a combining mark composed with its letter, and where the text after that mark
    // begins: a next mark there composes with it ("u", diaeresis, acute).
    char32_t composedLast = 0;
    std::size_t composedEnd = std::string_view::npos;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // Copy runs of ASCII at once: most of every output is ASCII.
        std::size_t run = pos;
        while (run < utf8.size() && static_cast<unsigned char>(utf8[run]) < 0x80) {
            ++run;
        }
        out.append(utf8.data() + pos, run - pos);
        pos = run;
        if (pos == utf8.size()) {
            break;
        }
        char32_t cp = 0;
        const std::size_t len = decodeUtf8At(utf8, pos, cp);
        if (len == 0) {
            out.push_back(utf8[pos]);
            ++pos;
            continue;
        }
        const std::size_t at = pos;
        pos += len;
        if (cp >= windows1252::kFirstMark && cp <= windows1252::kLastMark) {
            // The character before the mark, and the bytes it was written as at the end of `out`.
            const char32_t before = at == composedEnd ? composedLast : at > 0 ? codePointBefore(utf8, at) : 0;
            // A mark never takes an ASCII sign already written ("<", "=", ">"): a page's tag or a
            // file's syntax stays whole.
            const bool sign = before < 0x80 && !((before | 0x20) >= U'a' && (before | 0x20) <= U'z');
            if (const char32_t both = before && !sign ? composed(before, cp) : 0) {
                out.resize(out.size() - writtenSize(before, kind));
                appendCodePoint(out, both, kind);
                composedLast = both;
                composedEnd = pos;
                continue;
            }
        }
        appendCodePoint(out, cp, kind);
    }
    return out;
}

std::vector<Windows1252Change> linesChangedByWindows1252(std::string_view utf8) {
    std::vector<Windows1252Change> changes;
    std::size_t number = 0;
    for (std::size_t start = 0; start < utf8.size();) {
        std::size_t end = utf8.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? utf8.size() : end + 1;
        end = end == std::string_view::npos ? utf8.size() : end;
        if (end > start && utf8[end - 1] == '\r') {
            --end;
        }
        const std::string_view line = utf8.substr(start, end - start);
        ++number;
        for (std::size_t pos = 0; pos < line.size();) {
            char32_t cp = 0;
            const std::size_t len = static_cast<unsigned char>(line[pos]) < 0x80 ? 1 : decodeUtf8At(line, pos, cp);
            if (len > 1 && byteOfCodePoint(cp) < 0) {
                changes.push_back({number, std::string(line), decodeWindows1252(encodeWindows1252(line))});
                break;
            }
            pos += len == 0 ? 1 : len;
        }
        start = next;
    }
    return changes;
}

} // namespace orb
