#include "common/TextFile.h"

#include "common/TextLines.h"
#include "common/TextNotices.h"
#include "common/Utf8.h"
#include "common/Windows1252.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace orb {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool isLineEndByte(char c) {
    return c == '\n' || c == '\r';
}

#if defined(__SSE2__)

// Sixteen bytes at a time: a bit per byte that is CR or LF (with `high`: or above 127).
template <bool high> unsigned stopBits(const char* p) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i ends =
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\r')));
    unsigned bits = static_cast<unsigned>(_mm_movemask_epi8(ends));
    if constexpr (high) {
        bits |= static_cast<unsigned>(_mm_movemask_epi8(v)); // the high bit of each byte
    }
    return bits;
}

unsigned highBits(const char* p) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
}

// A bit per byte where a decoding walk may have to stop: a control character (below 14, CR and LF
// among them) or a byte above 127, both negative once 14 is taken away with saturation. One
// operation where stopBits<true> takes four; the walk passes over the other control characters.
unsigned decodeStopBits(const char* p) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_subs_epi8(v, _mm_set1_epi8(14))));
}

constexpr std::ptrdiff_t kStep = 16;

#else

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

std::uint64_t loadWord(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::big) {
        w = __builtin_bswap64(w); // the first byte in the low bits
    }
    return w;
}

// The high bit of each byte of `w` that equals `c`, and possibly of bytes after the first such
// byte (never before it): the lowest bit set marks the first match.
std::uint64_t bytesEqual(std::uint64_t w, char c) {
    const std::uint64_t x = w ^ (kOnes * static_cast<unsigned char>(c));
    return (x - kOnes) & ~x & kHighBits;
}

// Eight bytes at a time, one bit of each byte's eight: the same first bit as stopBits.
template <bool high> std::uint64_t stopBits(const char* p) {
    const std::uint64_t w = loadWord(p);
    std::uint64_t bits = bytesEqual(w, '\n') | bytesEqual(w, '\r');
    if constexpr (high) {
        bits |= w & kHighBits;
    }
    return bits;
}

std::uint64_t highBits(const char* p) {
    return loadWord(p) & kHighBits;
}

std::uint64_t decodeStopBits(const char* p) {
    return stopBits<true>(p);
}

constexpr std::ptrdiff_t kStep = 8;

#endif

// Where the first set bit of a step's bits points.
template <typename Bits> std::ptrdiff_t firstByte(Bits bits) {
    return std::countr_zero(bits) / (kStep == 16 ? 1 : 8);
}

// The first CR or LF at or after `p` (with `high`: or byte above 127); `end` when none. A step
// of several bytes at a time: most lines of the data files are long runs of plain characters.
template <bool high> const char* nextStop(const char* p, const char* end) {
    for (; end - p >= kStep; p += kStep) {
        if (const auto bits = stopBits<high>(p)) {
            return p + firstByte(bits);
        }
    }
    for (; p < end; ++p) {
        if (isLineEndByte(*p) || (high && static_cast<unsigned char>(*p) >= 0x80)) {
            return p;
        }
    }
    return end;
}

// The first byte above 127 at or after `p`; `end` when none.
const char* nextHighByte(const char* p, const char* end) {
    for (; end - p >= kStep; p += kStep) {
        if (const auto bits = highBits(p)) {
            return p + firstByte(bits);
        }
    }
    while (p < end && static_cast<unsigned char>(*p) < 0x80) {
        ++p;
    }
    return p;
}

// Where the last set bit of a step's bits points.
template <typename Bits> std::ptrdiff_t lastByte(Bits bits) {
    return (std::bit_width(bits) - 1) / (kStep == 16 ? 1 : 8);
}

// The last byte above 127 in [begin, end); nullptr when none.
const char* lastHighByte(const char* begin, const char* end) {
    while (end - begin >= kStep) {
        end -= kStep;
        if (const auto bits = highBits(end)) {
            return end + lastByte(bits);
        }
    }
    while (end > begin) {
        if (static_cast<unsigned char>(*--end) >= 0x80) {
            return end;
        }
    }
    return nullptr;
}

// What a first pass over a file's bytes learns, enough to size its text and its lines at once.
struct Survey {
    std::size_t high = 0; // bytes above 127 (exact when there is no NUL byte)
    bool nul = false;     // a NUL byte
    std::size_t lf = 0;
    std::size_t cr = 0;
    std::size_t crLf = 0; // CR directly followed by LF (counted by survey<true> only)
    // Line ends: a CR LF is one (survey<true>).
    std::size_t lineEnds() const { return lf + cr - crLf; }
    // Line ends at the least, without the CR LFs counted (survey<false>): a CR LF counts in both.
    std::size_t leastLineEnds() const { return std::max(lf, cr); }
};

#if defined(__SSE2__)

// The sum of the sixteen byte counters of `v`.
std::size_t sumOfBytes(__m128i v) {
    const __m128i sums = _mm_sad_epu8(v, _mm_setzero_si128());
    return static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
           static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
}

#endif

// The bytes below 1 read as signed, a NUL or a byte above 127: counted as one in the loops that
// size a text, then a NUL looked for only when there is such a byte.
bool holdsNul(const char* begin, const char* end, std::size_t belowOne) {
    return belowOne > 0 && std::memchr(begin, '\0', static_cast<std::size_t>(end - begin)) != nullptr;
}

// The counts of a Survey; `countCrLf`: whether the CRs directly followed by an LF are counted too
// (a load one byte further each step), which an exact count of the line ends needs; without, the
// pass is lighter.
template <bool countCrLf> Survey surveyBytes(const char* p, const char* end) {
    Survey s;
    const char* const begin = p;
#if defined(__SSE2__)
    // Sixteen bytes at a time, each count kept in sixteen byte counters for up to 255 steps. The
    // load one byte further tells whether a CR is followed by an LF.
    constexpr std::ptrdiff_t kRead = countCrLf ? 17 : 16; // bytes a step reads
    const __m128i lfs = _mm_set1_epi8('\n');
    const __m128i crs = _mm_set1_epi8('\r');
    const __m128i zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi8(1);
    while (end - p >= kRead) {
        __m128i high = zero;
        __m128i lf = zero;
        __m128i cr = zero;
        __m128i crLf = zero;
        const std::ptrdiff_t steps = std::min<std::ptrdiff_t>(255, (end - p - (kRead - 16)) / 16);
        for (std::ptrdiff_t step = 0; step < steps; ++step, p += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i isCr = _mm_cmpeq_epi8(v, crs);
            high = _mm_sub_epi8(high, _mm_cmpgt_epi8(ones, v)); // above 127 reads as negative; NUL is 0
            lf = _mm_sub_epi8(lf, _mm_cmpeq_epi8(v, lfs));
            cr = _mm_sub_epi8(cr, isCr);
            if constexpr (countCrLf) {
                const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
                crLf = _mm_sub_epi8(crLf, _mm_and_si128(isCr, _mm_cmpeq_epi8(next, lfs)));
            }
        }
        s.high += sumOfBytes(high);
        s.lf += sumOfBytes(lf);
        s.cr += sumOfBytes(cr);
        if constexpr (countCrLf) {
            s.crLf += sumOfBytes(crLf);
        }
    }
#endif
    for (; p < end; ++p) {
        s.high += static_cast<signed char>(*p) < 1 ? 1 : 0;
        s.lf += *p == '\n' ? 1 : 0;
        if (*p == '\r') {
            ++s.cr;
            if constexpr (countCrLf) {
                s.crLf += p + 1 < end && p[1] == '\n' ? 1 : 0;
            }
        }
    }
    s.nul = holdsNul(begin, end, s.high);
    return s;
}

// The bytes above 127 and the NULs, the LFs, the CRs and the CR LFs of [p, end).
Survey survey(const char* p, const char* end) {
    return surveyBytes<true>(p, end);
}

// The same without the CR LFs, in a lighter pass: enough to size a text and its lines.
Survey sizing(const char* p, const char* end) {
    return surveyBytes<false>(p, end);
}

// Bytes that start with a UTF-16 mark (FF FE: low byte first; FE FF: high byte first) as the
// line rule takes them: the UTF-8 mark, then the characters in UTF-8, so that every line reads as
// UTF-8 as a file saved in UTF-8 with its mark does. A unit that makes no character (a lone
// surrogate) and an odd last byte read as U+FFFD; a NUL character stays a NUL byte, for the rule
// to find. nullopt for bytes without that mark: two bytes looked at.
std::optional<std::string> utf16AsUtf8(std::string_view bytes) {
    if (bytes.size() < 2 || !((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'))) {
        return std::nullopt;
    }
    const bool lowFirst = bytes[0] == '\xFF';
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    const auto unit = [&](std::size_t i) -> char32_t {
        return lowFirst ? s[i] | (s[i + 1] << 8) : (s[i] << 8) | s[i + 1];
    };
    constexpr char32_t kReplacement = 0xFFFD;
    std::string out(kUtf8Bom);
    out.reserve(kUtf8Bom.size() + n / 2 * 3);
    std::size_t i = 2;
    for (; i + 1 < n; i += 2) {
        const char32_t u = unit(i);
        if (u < 0xD800 || u > 0xDFFF) {
            appendUtf8(out, u);
        } else if (u <= 0xDBFF && i + 3 < n && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 2) - 0xDC00));
            i += 2;
        } else {
            appendUtf8(out, kReplacement);
        }
    }
    if (i < n) {
        appendUtf8(out, kReplacement);
    }
    return out;
}

// A file's bytes as the line rule reads them: a UTF-16 file's characters in UTF-8 (kept here), any
// other file's bytes as they are; the UTF-8 mark in front left out, and whether there was one.
class RuleBytes {
  public:
    explicit RuleBytes(std::string_view bytes) {
        if (std::optional<std::string> utf16 = utf16AsUtf8(bytes)) {
            utf16_ = std::move(*utf16);
            bytes = utf16_;
        }
        all_ = bytes;
        mark_ = bytes.starts_with(kUtf8Bom);
        in_ = mark_ ? bytes.substr(kUtf8Bom.size()) : bytes;
    }
    RuleBytes(const RuleBytes&) = delete;
    RuleBytes& operator=(const RuleBytes&) = delete;

    std::string_view all() const { return all_; } // the mark included
    std::string_view in() const { return in_; }
    bool mark() const { return mark_; }

  private:
    std::string utf16_;
    std::string_view all_;
    std::string_view in_;
    bool mark_ = false;
};

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character of two bytes or more that starts at `i` (a byte
// above 127); 0 when none starts there: a stray continuation byte, an overlong form, a surrogate,
// a code past U+10FFFF, or a character cut short.
std::size_t wellFormedLength(const unsigned char* s, std::size_t i, std::size_t n) {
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
char32_t codePointOf(const unsigned char* s, std::size_t length) {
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
bool showsUtf8(const unsigned char* s, std::size_t length) {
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
template <bool lookForShow> Utf8Walk walkUtf8(const char* begin, const char* end) {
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

bool isUtf8(std::string_view text) {
    return walkUtf8<false>(text.data(), text.data() + text.size()).wellFormed;
}

// The byte after the line end at `p` (a CR or LF before `end`).
const char* afterLineEnd(const char* p, const char* end) {
    return p + (*p == '\r' && p + 1 < end && p[1] == '\n' ? 2 : 1);
}

// Whether bytes hold one above 127, and one that is NUL.
struct ByteKinds {
    bool high = false;
    bool nul = false;
};

// Appends the lines of [p, end) to `lines`, cut as forEachLineOfText cuts them, in one pass; with
// `kinds`, that pass also finds whether a byte is above 127 or NUL (which of them is found after
// it, in a file that holds one); without, it says nothing of them.
template <bool kinds> ByteKinds cutLines(const char* p, const char* end, std::vector<std::string_view>& lines) {
    const char* const begin = p;
    const char* lineStart = p;
    // A line end at `at`; the LF of a CR LF whose CR ended the line before is passed over.
    const auto lineEnd = [&](const char* at) {
        if (at >= lineStart) {
            lines.emplace_back(lineStart, static_cast<std::size_t>(at - lineStart));
            lineStart = afterLineEnd(at, end);
        }
    };
    bool unusual = false; // a byte above 127 or a NUL
#if defined(__SSE2__)
    // Sixteen bytes at a time. One signed subtraction finds whether a step holds a control
    // character (below 14: CR, LF, NUL among them) or a byte above 127 (negative), either of which
    // comes out negative (the subtraction saturates at -128); only such a step, one of a dozen in
    // a file of plain lines, is looked at further: its line ends, every one taken from its bits,
    // and whether it holds a byte above 127 or a NUL.
    const __m128i fourteen = _mm_set1_epi8(14);
    const __m128i ones = _mm_set1_epi8(1);
    const __m128i lfs = _mm_set1_epi8('\n');
    const __m128i crs = _mm_set1_epi8('\r');
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        if (_mm_movemask_epi8(_mm_subs_epi8(v, fourteen)) == 0) {
            continue;
        }
        if constexpr (kinds) {
            unusual = unusual || _mm_movemask_epi8(_mm_cmplt_epi8(v, ones)) != 0;
        }
        const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(v, lfs), _mm_cmpeq_epi8(v, crs));
        for (auto bits = static_cast<unsigned>(_mm_movemask_epi8(ends)); bits != 0; bits &= bits - 1) {
            lineEnd(p + std::countr_zero(bits));
        }
    }
#endif
    for (; p < end; ++p) {
        if constexpr (kinds) {
            unusual = unusual || static_cast<signed char>(*p) < 1;
        }
        if (isLineEndByte(*p)) {
            lineEnd(p);
        }
    }
    if (lineStart < end) {
        lines.emplace_back(lineStart, static_cast<std::size_t>(end - lineStart));
    }
    if (!unusual) {
        return {};
    }
    return {!isAscii(std::string_view(begin, static_cast<std::size_t>(end - begin))),
            std::memchr(begin, '\0', static_cast<std::size_t>(end - begin)) != nullptr};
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
inline bool utf8Line(const char* high, const char* end, bool mark) {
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
inline bool inWellFormedCharacter(const char* p, const char* begin, const char* end) {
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
LineLook lookAtLine(const char* high, const char* begin, const char* end, bool mark) {
    const char* lineStart = high;
    while (lineStart > begin && !isLineEndByte(lineStart[-1])) {
        --lineStart;
    }
    LineLook look{nextHighByte(lineStart, high + 1), nextStop<false>(high, end), false};
    const Utf8Walk walk = walkUtf8<true>(look.firstHigh, look.end);
    look.utf8 = walk.wellFormed && (mark || walk.shown);
    return look;
}

// Walks the bytes above 127 of [firstHigh, end), a text that is not UTF-8 throughout, forwards, each
// line decided by its own rule (LineChoices), and hands them over: `windows1252(p)` for a byte of a
// line read as Windows-1252, `utf8(p, lineEnd)` for the rest of a line read as UTF-8 from its
// first byte above 127. A line is looked at whole only when a byte of it belongs to a well-formed
// character. `begin` is where the text starts.
template <typename Windows1252, typename Utf8>
void walkLines(const char* begin, const char* firstHigh, const char* end, LineChoices& choices,
               Windows1252 windows1252, Utf8 utf8) {
    const char* windows1252Until = begin; // the end of the last line looked at and read as Windows-1252
    for (const char* high = firstHigh; high != end;) {
        if (high >= windows1252Until && inWellFormedCharacter(high, begin, end)) {
            const LineLook line = lookAtLine(high, begin, end, choices.mark);
            if (line.utf8) {
                // No byte of the line came before: each would have made it Windows-1252 or
                // looked at it whole.
                choices.firstUtf8 = choices.firstUtf8 ? choices.firstUtf8 : high;
                utf8(high, line.end);
                high = nextHighByte(line.end, end);
                continue;
            }
            windows1252Until = line.end;
        }
        choices.firstWindows1252 = choices.firstWindows1252 ? choices.firstWindows1252 : high;
        windows1252(high);
        high = nextHighByte(high + 1, end);
    }
}

// Decodes the bytes [p, end) to UTF-8 at `out` and appends their lines (line ends kept as
// written); returns the end of the text written. Every byte above 127 is Windows-1252, or,
// with `byLine`, each line is read by its own rule. `out` has room for the worst case, two more
// bytes for each byte above 127: the plain bytes are copied a step at a time before their step is
// looked at, which stays within that room as the input has at least a step left.
char* decodeLines(const char* p, const char* end, char* out, std::vector<std::string_view>& lines,
                  LineChoices* byLine) {
    char* lineStart = out;
    bool windows1252Line = byLine == nullptr; // the line in progress, once its first byte above 127 is read
    while (p < end) {
        const char* stop = nullptr;
        for (; end - p >= kStep; p += kStep, out += kStep) {
            std::memcpy(out, p, kStep);
            if (const auto bits = decodeStopBits(p)) {
                const std::ptrdiff_t plain = firstByte(bits);
                stop = p + plain;
                out += plain;
                break;
            }
        }
        if (stop == nullptr) { // the last bytes, fewer than a step
            stop = nextStop<true>(p, end);
            std::memcpy(out, p, static_cast<std::size_t>(stop - p));
            out += stop - p;
        }
        p = stop;
        if (p == end) {
            break;
        }
        if (isLineEndByte(*p)) {
            lines.emplace_back(lineStart, static_cast<std::size_t>(out - lineStart));
            const char* next = afterLineEnd(p, end);
            out[0] = p[0];
            if (next - p == 2) {
                out[1] = p[1];
            }
            out += next - p;
            p = next;
            lineStart = out;
            windows1252Line = byLine == nullptr;
            continue;
        }
        if (static_cast<unsigned char>(*p) < 0x80) {
            *out++ = *p++; // another control character the step stopped at, a plain byte
            continue;
        }
        if (!windows1252Line) {
            // The line's first byte above 127: the rest of the line is read as UTF-8 or as
            // Windows-1252, whole.
            if (utf8Line(p, end, byLine->mark)) {
                const char* lineEnd = nextStop<false>(p, end);
                byLine->firstUtf8 = byLine->firstUtf8 ? byLine->firstUtf8 : out;
                std::memcpy(out, p, static_cast<std::size_t>(lineEnd - p));
                out += lineEnd - p;
                p = lineEnd;
                continue;
            }
            byLine->firstWindows1252 = byLine->firstWindows1252 ? byLine->firstWindows1252 : out;
            windows1252Line = true;
        }
        out = putWindows1252AsUtf8(static_cast<unsigned char>(*p), out);
        ++p;
    }
    if (lineStart < out) {
        lines.emplace_back(lineStart, static_cast<std::size_t>(out - lineStart));
    }
    return out;
}

// Decodes the bytes [begin, rest) to UTF-8 in place, from the end: the text ends at `out`, the
// worst case's room after the bytes, and begins at the position returned. Each character is
// written at or after the byte it comes from, so nothing is overwritten before it is read: only
// the bytes before `rest` are looked at. Every byte above 127 is Windows-1252, or, with `byLine`,
// each line is read by its own rule, and where the first of each kind was written is kept.
template <bool byLines>
char* decodeInPlace(const char* begin, const char* rest, char* out, LineChoices* byLine) {
    const char* previous = nullptr; // the last byte decoded as Windows-1252
    for (const char* high = lastHighByte(begin, rest);; high = lastHighByte(begin, rest)) {
        if (byLines && high != nullptr && inWellFormedCharacter(high, begin, rest)) {
            // The line is looked at whole unless it is the line of the byte decoded last (no
            // line end between them, nothing moved between them): then `high` is its last byte
            // above 127, and the rest of the line is still there.
            const bool lineOfPrevious = previous == rest && nextStop<false>(high, rest) == rest;
            if (!lineOfPrevious) {
                const LineLook line = lookAtLine(high, begin, rest, byLine->mark);
                if (line.utf8) {
                    out -= rest - line.firstHigh;
                    std::memmove(out, line.firstHigh, static_cast<std::size_t>(rest - line.firstHigh));
                    byLine->firstUtf8 = out;
                    rest = line.firstHigh;
                    continue;
                }
            }
        }
        const char* plain = high == nullptr ? begin : high + 1;
        out -= rest - plain;
        std::memmove(out, plain, static_cast<std::size_t>(rest - plain));
        if (high == nullptr) {
            return out;
        }
        char utf8[3];
        const std::ptrdiff_t length = putWindows1252AsUtf8(static_cast<unsigned char>(*high), utf8) - utf8;
        out -= length;
        std::memcpy(out, utf8, static_cast<std::size_t>(length));
        if constexpr (byLines) {
            byLine->firstWindows1252 = out;
            previous = high;
        }
        rest = high;
    }
}

// Windows-1252 bytes decoded to UTF-8 into `out`, which has room for them (reserved).
void appendWindows1252(std::string& out, const char* p, const char* end) {
    while (p < end) {
        const char* high = nextHighByte(p, end);
        out.append(p, static_cast<std::size_t>(high - p));
        if (high == end) {
            break;
        }
        char utf8[3];
        out.append(utf8, static_cast<std::size_t>(putWindows1252AsUtf8(static_cast<unsigned char>(*high), utf8) - utf8));
        p = high + 1;
    }
}

// A buffer of `size` bytes, not filled: every byte is written before it is read.
std::unique_ptr<char[]> uninitialisedBuffer(std::size_t size) {
    return std::make_unique_for_overwrite<char[]>(size);
}

} // namespace

struct TextFile::Content {
    std::string bytes;              // the bytes handed over, kept when they are the text
    std::unique_ptr<char[]> buffer; // or the text: decoded, or the bytes read or copied
    std::string_view text;
    std::vector<std::string_view> lines;
    TextEncoding encoding = TextEncoding::Ascii;
    LineEncodings encodings;

    // Takes `bytes`; `kept`: they stay alive as long as this content (they are `bytes` or
    // `buffer`), so a text that is the bytes themselves is not copied. `room`: the bytes are in
    // `buffer`, followed by that many free bytes, where a Windows-1252 text may grow as it is
    // decoded in place.
    void take(std::string_view bytes, bool kept, std::size_t room = 0);
};

void TextFile::Content::take(std::string_view in, bool kept, std::size_t room) {
    if (std::optional<std::string> utf16 = utf16AsUtf8(in)) {
        bytes = std::move(*utf16); // the bytes handed over are not read again
        buffer.reset();
        in = bytes;
        kept = true;
        room = 0;
    }
    const bool mark = in.starts_with(kUtf8Bom);
    if (mark) {
        in.remove_prefix(kUtf8Bom.size());
    }
    const Survey counts = sizing(in.data(), in.data() + in.size());
    if (counts.nul) {
        // No text holds a NUL: the file reads as nothing.
        encodings.nulBytes = true;
        buffer.reset();
        std::string().swap(bytes);
        return;
    }
    lines.reserve(counts.leastLineEnds() + 1);
    // The whole text first: when it is UTF-8 throughout, its lines are read alike, as UTF-8 when
    // the mark or one of its characters shows it, as Windows-1252 otherwise; else line by line.
    Utf8Walk whole;
    if (counts.high > 0) {
        const char* end = in.data() + in.size();
        whole = walkUtf8<true>(nextHighByte(in.data(), end), end);
    }
    if (counts.high == 0 || (whole.wellFormed && (mark || whole.shown))) {
        encoding = counts.high == 0 ? TextEncoding::Ascii : TextEncoding::Utf8;
        encodings.utf8Lines = counts.high > 0;
        if (!kept) {
            buffer = uninitialisedBuffer(in.size());
            std::memcpy(buffer.get(), in.data(), in.size());
            in = std::string_view(buffer.get(), in.size());
        }
        text = in;
        cutLines<false>(in.data(), in.data() + in.size(), lines);
        return;
    }
    LineChoices choices{mark};
    LineChoices* const byLine = whole.wellFormed ? nullptr : &choices;
    if (room >= 2 * counts.high) {
        // Decoded in place, from the end; its lines are found after.
        char* const begin = buffer.get() + (in.data() - buffer.get());
        char* const end = begin + in.size() + 2 * counts.high;
        char* const out = byLine ? decodeInPlace<true>(begin, begin + in.size(), end, byLine)
                                 : decodeInPlace<false>(begin, begin + in.size(), end, nullptr);
        text = std::string_view(out, static_cast<std::size_t>(end - out));
        cutLines<false>(out, end, lines);
    } else {
        // Decoded in the walk that finds the lines, into one text sized for the worst case; the
        // bytes go once it is written.
        std::unique_ptr<char[]> decoded = uninitialisedBuffer(in.size() + 2 * counts.high);
        const char* end = decodeLines(in.data(), in.data() + in.size(), decoded.get(), lines, byLine);
        text = std::string_view(decoded.get(), static_cast<std::size_t>(end - decoded.get()));
        buffer = std::move(decoded);
        std::string().swap(bytes);
    }
    encodings.windows1252Lines = true;
    encodings.utf8Lines = choices.firstUtf8 != nullptr;
    encoding = encodings.utf8Lines ? TextEncoding::Mixed : TextEncoding::Windows1252;
    if (encodings.utf8Lines) {
        // The line ends before each first line's start, plus one: decoding keeps every line end.
        encodings.firstUtf8Line = survey(text.data(), choices.firstUtf8).lineEnds() + 1;
        encodings.firstWindows1252Line = survey(text.data(), choices.firstWindows1252).lineEnds() + 1;
    }
}

TextFile::TextFile() {
    static const auto kEmpty = std::make_shared<const Content>();
    content_ = kEmpty;
}

TextFile::TextFile(std::string bytes) {
    auto content = std::make_shared<Content>();
    content->bytes = std::move(bytes);
    content->take(content->bytes, true);
    content_ = std::move(content);
}

TextFile TextFile::ofBytes(std::string_view bytes) {
    auto content = std::make_shared<Content>();
    content->take(bytes, false);
    TextFile file;
    file.content_ = std::move(content);
    return file;
}

TextFile TextFile::ofText(std::string text) {
    auto content = std::make_shared<Content>();
    content->bytes = std::move(text);
    content->text = content->bytes;
    content->encoding = TextEncoding::Utf8;
    const char* begin = content->text.data();
    const char* end = begin + content->text.size();
    const Survey counts = sizing(begin, end);
    content->lines.reserve(counts.leastLineEnds() + 1);
    cutLines<false>(begin, end, content->lines);
    TextFile file;
    file.content_ = std::move(content);
    return file;
}

std::optional<TextFile> TextFile::read(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // The bytes read into a buffer of the file's size, not filled first, with room after them for
    // a Windows-1252 text to be decoded in place (the room's pages are never touched otherwise);
    // a file that grows meanwhile is read again whole.
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(path, ec));
    if (ec) {
        return std::nullopt;
    }
    const std::size_t room = size / 4 + 64;
    auto content = std::make_shared<Content>();
    content->buffer = uninitialisedBuffer(size + room);
    in.read(content->buffer.get(), static_cast<std::streamsize>(size));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (in.bad()) {
        return std::nullopt;
    }
    TextFile file;
    if (got == size && in.peek() == std::ifstream::traits_type::eof()) {
        content->take(std::string_view(content->buffer.get(), got), true, room);
        file.content_ = std::move(content);
    } else {
        auto bytes = readFileBytes(path);
        if (!bytes) {
            return std::nullopt;
        }
        file = TextFile(std::move(*bytes));
    }
    noteMixedLines(path, file.encodings());
    return file;
}

std::string_view TextFile::text() const {
    return content_->text;
}

std::span<const std::string_view> TextFile::lines() const {
    return content_->lines;
}

std::string_view TextFile::line(std::size_t i) const {
    return i < content_->lines.size() ? content_->lines[i] : std::string_view();
}

TextEncoding TextFile::encoding() const {
    return content_->encoding;
}

const LineEncodings& TextFile::encodings() const {
    return content_->encodings;
}

std::size_t lineEndAt(std::string_view text, std::size_t from) {
    if (from >= text.size()) {
        return text.size();
    }
    return static_cast<std::size_t>(nextStop<false>(text.data() + from, text.data() + text.size()) -
                                    text.data());
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // One read of the whole size; the loop covers a file that grows or shrinks meanwhile.
    std::string bytes;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    char chunk[65536];
    while (in && in.read(chunk, sizeof chunk), in.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> readTextBytes(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path);
    if (bytes) {
        noteMixedLines(path, lineEncodingsOf(*bytes));
    }
    return bytes;
}

bool isAscii(std::string_view bytes) {
    return nextHighByte(bytes.data(), bytes.data() + bytes.size()) == bytes.data() + bytes.size();
}

bool isWellFormedUtf8(std::string_view bytes) {
    return isUtf8(bytes);
}

std::string_view withoutUtf8Bom(std::string_view bytes) {
    return bytes.starts_with(kUtf8Bom) ? bytes.substr(kUtf8Bom.size()) : bytes;
}

namespace {

// decodeLineByLine of the bytes `in` after the mark (`mark`: there was one), which `counts`
// surveyed (nullptr when they are not surveyed yet); the text written only with `decode`.
template <bool decode>
LineByLineText readLineByLine(std::string_view in, bool mark, const Survey* counts = nullptr) {
    LineByLineText decoded;
    const char* const begin = in.data();
    const char* const end = begin + in.size();
    if (counts ? counts->nul : std::memchr(begin, '\0', in.size()) != nullptr) {
        decoded.nulBytes = true; // no text holds a NUL: the file reads as nothing
        return decoded;
    }
    const char* const firstHigh = nextHighByte(begin, end);
    if (firstHigh == end) {
        if constexpr (decode) {
            decoded.text = std::string(in);
        }
        return decoded;
    }
    // The whole text first: when it is UTF-8 throughout, its lines are read alike, as UTF-8 when
    // the mark or one of its characters shows it, as Windows-1252 otherwise; else line by line.
    const Utf8Walk whole = walkUtf8<true>(firstHigh, end);
    if (whole.wellFormed && (mark || whole.shown)) {
        if constexpr (decode) {
            decoded.text = std::string(in);
        }
        decoded.utf8Lines = true;
        return decoded;
    }
    decoded.windows1252Lines = true;
    LineChoices choices{mark};
    if constexpr (decode) {
        // Sized for the worst case, every byte above 127 read as Windows-1252 (three bytes each).
        std::string& out = decoded.text;
        out.reserve(in.size() + 2 * (counts ? counts->high : sizing(firstHigh, end).high));
        if (whole.wellFormed) {
            out.append(begin, static_cast<std::size_t>(firstHigh - begin));
            appendWindows1252(out, firstHigh, end);
            return decoded;
        }
        const char* plain = begin; // the bytes not written yet begin here
        walkLines(
            begin, firstHigh, end, choices,
            [&](const char* p) {
                out.append(plain, static_cast<std::size_t>(p - plain));
                char utf8[3];
                out.append(utf8, static_cast<std::size_t>(
                                     putWindows1252AsUtf8(static_cast<unsigned char>(*p), utf8) - utf8));
                plain = p + 1;
            },
            [&](const char*, const char* lineEnd) {
                out.append(plain, static_cast<std::size_t>(lineEnd - plain));
                plain = lineEnd;
            });
        out.append(plain, static_cast<std::size_t>(end - plain));
    } else if (!whole.wellFormed) {
        walkLines(
            begin, firstHigh, end, choices, [](const char*) {}, [](const char*, const char*) {});
    }
    decoded.utf8Lines = choices.firstUtf8 != nullptr;
    if (decoded.mixed()) {
        // The line ends before each first line's byte above 127, plus one.
        decoded.firstUtf8Line = survey(begin, choices.firstUtf8).lineEnds() + 1;
        decoded.firstWindows1252Line = survey(begin, choices.firstWindows1252).lineEnds() + 1;
    }
    return decoded;
}

// The text of a file with every line end written CR LF; the last line keeps its lack of one.
std::string crLfText(const TextFile& file) {
    std::string out;
    out.reserve(file.text().size() + 2 * file.lineCount());
    for (std::string_view line : file.lines()) {
        out.append(line);
        out.append("\r\n");
    }
    const std::string_view text = file.text();
    if (!text.empty() && !isLineEndByte(text.back()) && !out.empty()) {
        out.resize(out.size() - 2);
    }
    return out;
}

} // namespace

LineByLineText decodeLineByLine(std::string_view bytes) {
    const RuleBytes rule(bytes);
    return readLineByLine<true>(rule.in(), rule.mark());
}

LineEncodings lineEncodingsOf(std::string_view bytes) {
    const RuleBytes rule(bytes);
    return readLineByLine<false>(rule.in(), rule.mark());
}

std::string decodeTextBytes(std::string_view bytes) {
    return std::move(decodeLineByLine(bytes).text);
}

std::string decodeTextFile(std::string_view bytes) {
    // A text whose line ends are all CR LF already reads as it is decoded.
    const RuleBytes rule(bytes);
    const std::string_view in = rule.in();
    const Survey counts = survey(in.data(), in.data() + in.size());
    if (counts.nul) {
        return {};
    }
    if (counts.crLf == counts.lineEnds()) {
        if (counts.high == 0) {
            return std::string(in);
        }
        return std::move(readLineByLine<true>(in, rule.mark(), &counts).text);
    }
    return crLfText(TextFile::ofBytes(rule.all()));
}

LineRule::LineRule(std::string_view fileBytes) {
    if (std::optional<std::string> utf16 = utf16AsUtf8(fileBytes)) {
        utf16_ = std::move(*utf16);
        fileBytes = utf16_;
    }
    mark_ = fileBytes.starts_with(kUtf8Bom);
    bytes_ = withoutUtf8Bom(fileBytes);
    lines_.reserve(bytes_.size() / 128 + 1);
    const ByteKinds kinds = cutLines<true>(bytes_.data(), bytes_.data() + bytes_.size(), lines_);
    ascii_ = !kinds.high;
    nul_ = kinds.nul;
    if (nul_) {
        // No text holds a NUL: the file reads as nothing.
        lines_.clear();
        bytes_ = {};
    }
}

bool LineRule::utf8(std::string_view line) const {
    if (ascii_) {
        return false;
    }
    const char* const end = line.data() + line.size();
    const char* const high = nextHighByte(line.data(), end);
    if (high == end) {
        return false; // ASCII reads alike either way
    }
    if (whole_ == 0) {
        const char* const fileEnd = bytes_.data() + bytes_.size();
        const Utf8Walk walk = walkUtf8<true>(nextHighByte(bytes_.data(), fileEnd), fileEnd);
        whole_ = !walk.wellFormed ? 3 : walk.shown ? 1 : 2;
    }
    if (whole_ != 3) {
        return mark_ || whole_ == 1;
    }
    const Utf8Walk walk = walkUtf8<true>(high, end);
    return walk.wellFormed && (mark_ || walk.shown);
}

std::string_view LineRule::nonAsciiColumns(std::string_view line, std::string& buffer) const {
    if (!utf8(line)) {
        return line;
    }
    buffer = encodeWindows1252(line);
    return buffer;
}

std::string columnText(std::string_view piece) {
    std::string out;
    out.reserve(3 * piece.size());
    appendWindows1252(out, piece.data(), piece.data() + piece.size());
    return out;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    forEachLineOfText(text, [&lines](std::size_t, std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::string_view mostUsedLineEnd(std::string_view text) {
    std::size_t crLf = 0;
    std::size_t lf = 0;
    std::size_t cr = 0;
    const char* const end = text.data() + text.size();
    for (const char* p = nextStop<false>(text.data(), end); p < end; p = nextStop<false>(p, end)) {
        if (*p == '\n') {
            ++lf;
            ++p;
        } else if (p + 1 < end && p[1] == '\n') {
            ++crLf;
            p += 2;
        } else {
            ++cr;
            ++p;
        }
    }
    if (crLf >= lf && crLf >= cr) {
        return "\r\n";
    }
    return lf >= cr ? "\n" : "\r";
}

std::vector<std::string_view> splitRecordViews(std::string_view text) {
    const std::string_view end = mostUsedLineEnd(text);
    std::vector<std::string_view> records;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t at = text.find(end, start);
        std::size_t next = at + end.size();
        if (at == std::string_view::npos) {
            at = text.size();
            next = at;
        } else if (end.size() == 1 && end[0] == '\n' && at > start && text[at - 1] == '\r') {
            --at; // a CR LF ends an LF file's record as a whole
        } else if (end.size() == 1 && end[0] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            ++next; // and a CR file's
        }
        records.push_back(text.substr(start, at - start));
        start = next;
    }
    return records;
}

std::vector<std::string> splitRecords(std::string_view text) {
    std::vector<std::string> records;
    for (std::string_view record : splitRecordViews(text)) {
        records.emplace_back(record);
    }
    return records;
}

std::optional<std::string> readTextFile(const std::filesystem::path& path) {
    const auto file = TextFile::read(path);
    if (!file) {
        return std::nullopt;
    }
    return crLfText(*file);
}

std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path) {
    const auto file = TextFile::read(path);
    if (!file) {
        return std::nullopt;
    }
    return std::vector<std::string>(file->lines().begin(), file->lines().end());
}

} // namespace orb
