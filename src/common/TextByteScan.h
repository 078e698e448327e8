#pragma once
// The byte scans under the text reader, shared by its files (not for the readers): where the next
// line end, byte above 127 or control character is, a step of several bytes at a time (sixteen
// with SSE2, eight otherwise), and the counts that size a text and its lines in one pass. A NUL
// byte is counted with the bytes above 127 and looked for by memchr only when there is one.
#include "common/TextFile.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace orb::textscan {

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

[[maybe_unused]] static bool isLineEndByte(char c) {
    return c == '\n' || c == '\r';
}

#if defined(__SSE2__)

// Sixteen bytes at a time: a bit per byte that is CR or LF (with `high`: or above 127).
template <bool high> static unsigned stopBits(const char* p) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i ends =
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\r')));
    unsigned bits = static_cast<unsigned>(_mm_movemask_epi8(ends));
    if constexpr (high) {
        bits |= static_cast<unsigned>(_mm_movemask_epi8(v)); // the high bit of each byte
    }
    return bits;
}

[[maybe_unused]] static unsigned highBits(const char* p) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
}

// A bit per byte where a decoding walk may have to stop: a control character (below 14, CR and LF
// among them) or a byte above 127, both negative once 14 is taken away with saturation. One
// operation where stopBits<true> takes four; the walk passes over the other control characters.
[[maybe_unused]] static unsigned decodeStopBits(__m128i v) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_subs_epi8(v, _mm_set1_epi8(14))));
}

// Copies a step of bytes from `p` to `out` (which do not overlap) and gives their decodeStopBits,
// from the one load.
[[maybe_unused]] static unsigned copyStep(const char* p, char* out) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
    return decodeStopBits(v);
}

inline constexpr std::ptrdiff_t kStep = 16;

#else

inline constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

[[maybe_unused]] static std::uint64_t loadWord(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::big) {
        w = __builtin_bswap64(w); // the first byte in the low bits
    }
    return w;
}

// The high bit of each byte of `w` that equals `c`, and possibly of bytes after the first such
// byte (never before it): the lowest bit set marks the first match.
[[maybe_unused]] static std::uint64_t bytesEqual(std::uint64_t w, char c) {
    const std::uint64_t x = w ^ (kOnes * static_cast<unsigned char>(c));
    return (x - kOnes) & ~x & kHighBits;
}

// Eight bytes at a time, one bit of each byte's eight: the same first bit as stopBits.
template <bool high> static std::uint64_t stopBits(const char* p) {
    const std::uint64_t w = loadWord(p);
    std::uint64_t bits = bytesEqual(w, '\n') | bytesEqual(w, '\r');
    if constexpr (high) {
        bits |= w & kHighBits;
    }
    return bits;
}

[[maybe_unused]] static std::uint64_t highBits(const char* p) {
    return loadWord(p) & kHighBits;
}

[[maybe_unused]] static std::uint64_t copyStep(const char* p, char* out) {
    std::memcpy(out, p, kStep);
    return stopBits<true>(p);
}

inline constexpr std::ptrdiff_t kStep = 8;

#endif

// Where the whole steps from `p` towards `end` end: the bytes after it are fewer than a step. A
// loop over a whole text tests this one pointer each step rather than the bytes left; the scans
// of a line (nextStop, nextHighByte) test the bytes left, which costs less on a short run.
[[maybe_unused]] static const char* stepsEnd(const char* p, const char* end) {
    return p + (static_cast<std::size_t>(end - p) & ~static_cast<std::size_t>(kStep - 1));
}

// Where the first set bit of a step's bits points (counted unsigned: it widens without a sign).
template <typename Bits> static std::ptrdiff_t firstByte(Bits bits) {
    return static_cast<std::ptrdiff_t>(static_cast<unsigned>(std::countr_zero(bits)) / (kStep == 16 ? 1 : 8));
}

// The first CR or LF at or after `p` (with `high`: or byte above 127); `end` when none. A step
// of several bytes at a time: most lines of the data files are long runs of plain characters.
template <bool high> static const char* nextStop(const char* p, const char* end) {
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
[[maybe_unused]] static const char* nextHighByte(const char* p, const char* end) {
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
template <typename Bits> static std::ptrdiff_t lastByte(Bits bits) {
    return (std::bit_width(bits) - 1) / (kStep == 16 ? 1 : 8);
}

// The last byte above 127 in [begin, end); nullptr when none.
[[maybe_unused]] static const char* lastHighByte(const char* begin, const char* end) {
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
[[maybe_unused]] static std::size_t sumOfBytes(__m128i v) {
    const __m128i sums = _mm_sad_epu8(v, _mm_setzero_si128());
    return static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
           static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
}

#endif

// The bytes below 1 read as signed, a NUL or a byte above 127: counted as one in the loops that
// size a text, then a NUL looked for only when there is such a byte.
[[maybe_unused]] static bool holdsNul(const char* begin, const char* end, std::size_t belowOne) {
    return belowOne > 0 && std::memchr(begin, '\0', static_cast<std::size_t>(end - begin)) != nullptr;
}

// The counts of a Survey; `countCrLf`: whether the CRs directly followed by an LF are counted too
// (a load one byte further each step), which an exact count of the line ends needs; without, the
// pass is lighter.
template <bool countCrLf> static Survey surveyBytes(const char* p, const char* end) {
    Survey s;
    const char* const begin = p;
#if defined(__SSE2__)
    // Sixteen bytes at a time, each count kept in sixteen byte counters for up to 255 steps. The
    // load one byte further tells whether a CR is followed by an LF. Written with the compiler's
    // vector type, where a comparison gives -1 for each byte that holds, so that each counter
    // stays in its register: through the intrinsics, GCC copies every counter to another register
    // and back at each step, half as many instructions again. The counters are unsigned, so that
    // 255 steps wrap nothing: the -1 of a comparison taken as 255 and subtracted adds one.
    using Bytes = signed char __attribute__((vector_size(16)));
    using Counts = unsigned char __attribute__((vector_size(16)));
    constexpr std::ptrdiff_t kRead = countCrLf ? 17 : 16; // bytes a step reads
    while (end - p >= kRead) {
        Counts high{};
        Counts lf{};
        Counts cr{};
        Counts crLf{};
        const char* const stop = p + 16 * std::min<std::ptrdiff_t>(255, (end - p - (kRead - 16)) / 16);
        for (; p != stop; p += 16) {
            Bytes v;
            std::memcpy(&v, p, sizeof v);
            const Counts isCr = (Counts)(v == '\r');
            high -= (Counts)(v < 1); // above 127 reads as negative; NUL is 0
            lf -= (Counts)(v == '\n');
            cr -= isCr;
            if constexpr (countCrLf) {
                Bytes next;
                std::memcpy(&next, p + 1, sizeof next);
                crLf -= isCr & (Counts)(next == '\n');
            }
        }
        s.high += sumOfBytes(reinterpret_cast<__m128i>(high));
        s.lf += sumOfBytes(reinterpret_cast<__m128i>(lf));
        s.cr += sumOfBytes(reinterpret_cast<__m128i>(cr));
        if constexpr (countCrLf) {
            s.crLf += sumOfBytes(reinterpret_cast<__m128i>(crLf));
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
[[maybe_unused]] static Survey survey(const char* p, const char* end) {
    return surveyBytes<true>(p, end);
}

// The same without the CR LFs, in a lighter pass: enough to size a text and its lines.
[[maybe_unused]] static Survey sizing(const char* p, const char* end) {
    return surveyBytes<false>(p, end);
}

// The byte after the line end at `p` (a CR or LF before `end`).
[[maybe_unused]] static const char* afterLineEnd(const char* p, const char* end) {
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
template <bool kinds> static ByteKinds cutLines(const char* p, const char* end, std::vector<std::string_view>& lines) {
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
    for (const char* const steps = stepsEnd(p, end); p != steps; p += kStep) {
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

} // namespace orb::textscan
