#include "common/Numbers.h"

#include "common/Utf8.h"
#include "common/VbText.h"

#include <algorithm>
#include <array>
#include <cmath>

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

// The letters of Windows-1252 that change case, in UTF-8: ASCII, Latin-1 (but the signs U+00D7
// and U+00F7), and Œ, Š, Ž, Ÿ. Other characters stay as they are.
std::string changeLatinCase(std::string_view text, bool upper) {
    std::string out;
    out.reserve(text.size());
    const auto put = [&out](unsigned char b0, unsigned char b1) {
        out.push_back(static_cast<char>(b0));
        out.push_back(static_cast<char>(b1));
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (!upper && b0 >= 'A' && b0 <= 'Z') {
            out.push_back(static_cast<char>(b0 - 'A' + 'a'));
            ++i;
        } else if (upper && b0 >= 'a' && b0 <= 'z') {
            out.push_back(static_cast<char>(b0 - 'a' + 'A'));
            ++i;
        } else if ((b0 == 0xC3 || b0 == 0xC5) && i + 1 < text.size()) {
            const auto b1 = static_cast<unsigned char>(text[i + 1]);
            if (b0 == 0xC3 && !upper && b1 >= 0x80 && b1 <= 0x9E && b1 != 0x97) {
                put(b0, b1 + 0x20); // À..Þ
            } else if (b0 == 0xC3 && upper && b1 >= 0xA0 && b1 <= 0xBE && b1 != 0xB7) {
                put(b0, b1 - 0x20); // à..þ
            } else if (b0 == 0xC3 && upper && b1 == 0xBF) {
                put(0xC5, 0xB8); // ÿ
            } else if (b0 == 0xC5 && !upper && b1 == 0xB8) {
                put(0xC3, 0xBF); // Ÿ
            } else if (b0 == 0xC5 && !upper && (b1 == 0x92 || b1 == 0xA0 || b1 == 0xBD)) {
                put(b0, b1 + 1); // Œ, Š, Ž
            } else if (b0 == 0xC5 && upper && (b1 == 0x93 || b1 == 0xA1 || b1 == 0xBE)) {
                put(b0, b1 - 1); // œ, š, ž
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

} // namespace

std::string toLowerLatin(std::string_view text) {
    return changeLatinCase(text, false);
}

std::string toUpperLatin(std::string_view text) {
    return changeLatinCase(text, true);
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
        } else if (!word.empty()) {
            const std::size_t first = std::min(utf8CharLength(static_cast<unsigned char>(word[0])), word.size());
            result += word.substr(0, first);
            result += toLowerLatin(std::string_view(word).substr(first));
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
