#include "common/TextLineRule.h"

#include "common/TextRefusal.h"

#include <cstring>

namespace orb {
namespace textscan {
namespace {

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

} // namespace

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

template <bool decode> LineByLineText readLineByLine(std::string_view in, bool mark, const Survey* counts) {
    LineByLineText decoded;
    const char* const begin = in.data();
    const char* const end = begin + in.size();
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

template LineByLineText readLineByLine<true>(std::string_view, bool, const Survey*);
template LineByLineText readLineByLine<false>(std::string_view, bool, const Survey*);

} // namespace textscan

using namespace textscan;

bool isWellFormedUtf8(std::string_view bytes) {
    return isUtf8(bytes);
}

std::string_view withoutUtf8Bom(std::string_view bytes) {
    return bytes.starts_with(kUtf8Bom) ? bytes.substr(kUtf8Bom.size()) : bytes;
}

LineByLineText decodeLineByLine(std::string_view bytes) {
    const RuleBytes rule(bytes);
    LineByLineText decoded = readLineByLine<true>(rule.in(), rule.mark());
    rule.sayInto(decoded);
    return decoded;
}

LineEncodings lineEncodingsOf(std::string_view bytes) {
    const RuleBytes rule(bytes);
    LineEncodings found = readLineByLine<false>(rule.in(), rule.mark());
    rule.sayInto(found);
    return found;
}

std::string decodeTextBytes(std::string_view bytes) {
    return std::move(decodeLineByLine(bytes).text);
}

} // namespace orb
