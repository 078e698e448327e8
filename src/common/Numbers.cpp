#include "common/Numbers.h"

#include "common/Utf8.h"
#include "common/VbText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace orb {
namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// Removes every occurrence of `part` from `text`.
std::string removeAll(std::string text, std::string_view part) {
    if (part.empty()) {
        return text;
    }
    std::size_t pos = 0;
    while ((pos = text.find(part, pos)) != std::string::npos) {
        text.erase(pos, part.size());
    }
    return text;
}

// The number at the start of the collected text: sign, digits, one point, digits.
double leadingNumber(std::string_view collected) {
    std::size_t end = 0;
    if (end < collected.size() && (collected[end] == '-' || collected[end] == '+')) {
        ++end;
    }
    bool point = false;
    while (end < collected.size()) {
        const char c = collected[end];
        if (c >= '0' && c <= '9') {
            ++end;
        } else if (c == '.' && !point) {
            point = true;
            ++end;
        } else {
            break;
        }
    }
    return parseDecimal(collected.substr(0, end));
}

bool isKeptWord(std::string_view word) {
    static constexpr std::array<std::string_view, 6> kEqual = {"ETOPS", "ERA", ".LC.MC.RCF", ".LC.RCF", ".MC.", "LC"};
    static constexpr std::array<std::string_view, 3> kContained = {"B7", "A3", "RCF"};
    for (auto w : kEqual) {
        if (word == w) {
            return true;
        }
    }
    for (auto w : kContained) {
        if (word.find(w) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

double ValLocale(std::string_view text) {
    std::string collected;
    std::string exponent;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if ((c >= '0' && c <= '9') || c == '-' || c == '+') {
            collected.push_back(c);
        } else if (c == ',' || c == '.') {
            collected.push_back('.');
        } else if (c == ' ') {
            // thousands separator
        } else if (text.substr(i, kNoBreakSpace.size()) == kNoBreakSpace) {
            i += kNoBreakSpace.size();
            continue;
        } else if (c == '\xA0') {
            // a no-break space left in Windows-1252
        } else if (c == 'E') {
            if (i + 1 < text.size() && text[i + 1] == '-') {
                exponent = std::string(text.substr(i + 1));
            }
        } else {
            break;
        }
        ++i;
    }
    if (exponent.empty()) {
        return leadingNumber(collected);
    }
    const double mantissa = leadingNumber(removeAll(collected, exponent));
    if (exponent.size() == 3 && exponent[0] == '-') {
        const int power = (exponent[1] - '0') * 10 + (exponent[2] - '0');
        const bool digits = exponent[1] >= '0' && exponent[1] <= '9' && exponent[2] >= '0' && exponent[2] <= '9';
        if (digits && power >= 1 && power <= 10) {
            return mantissa / std::pow(10.0, power);
        }
    }
    return mantissa;
}

std::optional<double> ValLocale(const std::optional<std::string>& text) {
    if (!text) {
        return std::nullopt;
    }
    return ValLocale(std::string_view(*text));
}

namespace {

// The letters of Windows-1252 in lower case, in UTF-8: ASCII, Latin-1 (but the sign U+00D7), and
// Œ, Š, Ž, Ÿ. Other characters stay as they are.
std::string lowerLatinLetters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto put = [&out](unsigned char b0, unsigned char b1) {
        out.push_back(static_cast<char>(b0));
        out.push_back(static_cast<char>(b1));
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 >= 'A' && b0 <= 'Z') {
            out.push_back(static_cast<char>(b0 - 'A' + 'a'));
            ++i;
        } else if ((b0 == 0xC3 || b0 == 0xC5) && i + 1 < text.size()) {
            const auto b1 = static_cast<unsigned char>(text[i + 1]);
            if (b0 == 0xC3 && b1 >= 0x80 && b1 <= 0x9E && b1 != 0x97) {
                put(b0, b1 + 0x20); // À..Þ
            } else if (b0 == 0xC5 && b1 == 0xB8) {
                put(0xC3, 0xBF); // Ÿ
            } else if (b0 == 0xC5 && (b1 == 0x92 || b1 == 0xA0 || b1 == 0xBD)) {
                put(b0, b1 + 1); // Œ, Š, Ž
            } else {
                put(b0, b1);
            }
            i += 2;
        } else {
            const std::size_t len = std::min(utf8CharLength(b0), text.size() - i);
            out.append(text.substr(i, len));
            i += len;
        }
    }
    return out;
}

// The lower case of a capital letter of the scripts aerodrome names are written in (Latin with
// its extensions, Greek, Cyrillic, Armenian), one character for one; any other character is its
// own lower case.
char32_t lowerCaseOf(char32_t c) {
    const auto within = [c](char32_t from, char32_t to) { return c >= from && c <= to; };
    const bool even = c % 2 == 0;
    if (within('A', 'Z') || (within(0xC0, 0xDE) && c != 0xD7) || within(0x391, 0x3A1) ||
        within(0x3A3, 0x3AB) || within(0x410, 0x42F)) {
        return c + 0x20;
    }
    // Blocks where a capital and its small letter sit side by side, the capital first.
    if (even &&
        (within(0x100, 0x12F) || within(0x132, 0x137) || within(0x14A, 0x177) || within(0x1DE, 0x1EF) ||
         within(0x1F8, 0x21F) || within(0x222, 0x233) || within(0x460, 0x481) || within(0x48A, 0x4BF) ||
         within(0x4D0, 0x52F) || within(0x1E00, 0x1E95) || within(0x1EA0, 0x1EFF))) {
        return c + 1;
    }
    if (!even &&
        (within(0x139, 0x148) || within(0x179, 0x17E) || within(0x1CD, 0x1DC) || within(0x4C1, 0x4CE))) {
        return c + 1;
    }
    if (within(0x400, 0x40F)) {
        return c + 0x50;
    }
    if (within(0x531, 0x556)) {
        return c + 0x30;
    }
    if (within(0x388, 0x38A)) {
        return c + 0x25;
    }
    if (within(0x38E, 0x38F)) {
        return c + 0x3F;
    }
    switch (c) {
    case 0x130:
        return U'i';
    case 0x178:
        return 0xFF;
    case 0x18F:
        return 0x259;
    case 0x1A0:
    case 0x1AF:
    case 0x1F4:
        return c + 1;
    case 0x386:
        return 0x3AC;
    case 0x38C:
        return 0x3CC;
    case 0x4C0:
        return 0x4CF;
    case 0x1E9E:
        return 0xDF;
    default:
        return c;
    }
}

// The capital of a small letter of those scripts: the letter whose lower case lowerCaseOf gives
// as `c`, so the two never disagree; a letter without a capital of its own ("ß", "µ", "ı", final
// "ς") and any other character stay as they are.
char32_t upperCaseOf(char32_t c) {
    if (c >= 'a' && c <= 'z') {
        return c - 0x20;
    }
    if (c < 0x80) {
        return c;
    }
    // The distances from a capital to its small letter that lowerCaseOf knows.
    for (const char32_t distance : {0x20u, 0x1u, 0x50u, 0x30u, 0x25u, 0x3Fu}) {
        if (const char32_t capital = c - distance; lowerCaseOf(capital) == c) {
            return capital;
        }
    }
    switch (c) {
    case 0xFF:
        return 0x178;
    case 0x259:
        return 0x18F;
    case 0x3AC:
        return 0x386;
    case 0x3CC:
        return 0x38C;
    case 0x4CF:
        return 0x4C0;
    default:
        return c;
    }
}

// The character that starts `text` and its length in bytes; nullopt when the bytes there are no
// well-formed UTF-8 character.
std::optional<std::pair<char32_t, std::size_t>> utf8CharAt(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = utf8CharLength(lead);
    if (lead < 0x80) {
        return std::pair{static_cast<char32_t>(lead), std::size_t{1}};
    }
    if (lead < 0xC2 || lead > 0xF4 || length > text.size()) {
        return std::nullopt;
    }
    char32_t c = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (next & 0x3F);
    }
    const bool shortest = length == 2 || (length == 3 && c >= 0x800) || (length == 4 && c >= 0x10000);
    if (!shortest || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        return std::nullopt;
    }
    return std::pair{c, length};
}

} // namespace

std::string capitalisedWord(std::string_view word) {
    std::string out;
    out.reserve(word.size());
    if (word.empty()) {
        return out;
    }
    std::size_t at = std::min(utf8CharLength(static_cast<unsigned char>(word[0])), word.size());
    out.append(word.substr(0, at));
    while (at < word.size()) {
        if (const auto c = utf8CharAt(word.substr(at))) {
            appendUtf8(out, lowerCaseOf(c->first));
            at += c->second;
        } else {
            out.push_back(word[at]);
            ++at;
        }
    }
    return out;
}

std::string toLowerLatin(std::string_view text) {
    return lowerLatinLetters(text);
}

std::string toUpperCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (const auto c = utf8CharAt(text.substr(at))) {
            appendUtf8(out, upperCaseOf(c->first));
            at += c->second;
        } else {
            out.push_back(text[at]);
            ++at;
        }
    }
    return out;
}

std::string Polonaise(std::string& text, bool keepFleetWords) {
    std::string widened;
    widened.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '/') {
            widened += " / ";
        } else {
            widened.push_back(c);
        }
    }
    text = widened;

    std::string result;
    result.reserve(text.size() + 1);
    for (const std::string& word : Split(text, " ")) {
        if (keepFleetWords && isKeptWord(word)) {
            result += word;
        } else {
            result += capitalisedWord(word);
        }
        result.push_back(' ');
    }
    const std::size_t first = result.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return result.substr(first, result.find_last_not_of(' ') - first + 1);
}

std::string PolonaiseSimple(std::string text) { return Polonaise(text, false); }

} // namespace orb
