/*
 * Slices, searches, splits and sorts text and converts numbers, as free functions that keep no
 * state between calls. Val picks the numeric prefix out of a text and hands it to parseDecimal.
 * formatNumber rounds first, then lays out the digits, through placeDigits when the pattern holds
 * blanks. sortListBox compares a packed key and falls back on listBoxLess when two keys are equal.
 * Conversions use from_chars and to_chars, so the process locale has no effect on them.
 */
#include "common/VbText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace orb {

double parseDecimal(std::string_view text) {
    std::size_t start = 0;
    if (!text.empty() && text[0] == '+') {
        start = 1; // from_chars takes no plus sign
    }
    double value = 0.0;
    const auto res = std::from_chars(text.data() + start, text.data() + text.size(), value);
    // Text after the number is ignored, so "12abc" gives 12; a value too large for a double, such
    // as "1e999", ends in an error code and gives 0 as well.
    return res.ec == std::errc() ? value : 0.0;
}

std::string Mid(std::string_view text, long start, long length) {
    if (start < 1) {
        start = 1;
    }
    const auto from = static_cast<std::size_t>(start - 1);
    // This test has to come before substr, which throws when its offset lies beyond the end.
    // Mid("ABCDE", 2, 3) has from = 1 and gives "BCD".
    if (from >= text.size() || length == 0) {
        return {};
    }
    const std::size_t count = length < 0 ? std::string_view::npos : static_cast<std::size_t>(length);
    return std::string(text.substr(from, count));
}

std::string Left(std::string_view text, long length) {
    // A negative length cast to size_t would become huge and return the whole text.
    if (length <= 0) {
        return {};
    }
    return std::string(text.substr(0, static_cast<std::size_t>(length)));
}

std::string Right(std::string_view text, long length) {
    if (length <= 0) {
        return {};
    }
    const auto n = static_cast<std::size_t>(length);
    // The comparison comes first because size - n would wrap around for an n above the size;
    // Right("ABCDE", 2) takes substr(3), "DE".
    return n >= text.size() ? std::string(text) : std::string(text.substr(text.size() - n));
}

std::size_t InStr(std::string_view text, std::string_view needle, std::size_t start) {
    // A start one past the last character is allowed: an empty needle is found there, a longer one
    // gives 0.
    if (start < 1 || start > text.size() + 1) {
        return 0;
    }
    const std::size_t pos = text.find(needle, start - 1);
    return pos == std::string_view::npos ? 0 : pos + 1;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    if (text.empty()) {
        return parts;
    }
    // An empty separator would match at every position without moving start on, and the loop below
    // would never end.
    if (separator.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t pos = text.find(separator, start);
        if (pos == std::string_view::npos) {
            // The rest after the last separator is a part even when it is empty: "a;b;" split on
            // ";" gives "a", "b" and "".
            parts.emplace_back(text.substr(start));
            break;
        }
        parts.emplace_back(text.substr(start, pos - start));
        start = pos + separator.size();
    }
    return parts;
}

std::string fieldAt(const std::vector<std::string>& parts, std::size_t index) {
    return index < parts.size() ? parts[index] : std::string();
}

double roundHalfEven(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    return std::nearbyint(value); // the default rounding mode is to nearest, ties to even
}

namespace {

// Lays the integer digits into the digit places of `integerPattern` from the right; a blank of the
// pattern is written where it stands, also left of the last digit; digits beyond the places go
// in front.
std::string placeDigits(const std::string& digits, std::string_view integerPattern) {
    std::string out;
    std::size_t left = digits.size();
    for (std::size_t i = integerPattern.size(); i-- > 0;) {
        const char c = integerPattern[i];
        if (c == '0' || c == '#') {
            if (left > 0) {
                out.insert(out.begin(), digits[--left]);
            }
        } else {
            out.insert(out.begin(), c);
        }
    }
    // With "12345" and "# ##" the places take 5, 4 and 3, giving "3 45"; the leftover "12" goes in
    // front: "123 45".
    return digits.substr(0, left) + out;
}

} // namespace

std::string formatNumber(double value, std::string_view pattern) {
    const std::size_t point = pattern.find('.');
    const std::string_view integerPart = pattern.substr(0, point);
    int minDigits = 0;
    for (char c : integerPart) {
        if (c == '0') {
            ++minDigits;
        }
    }
    int decimals = 0;
    if (point != std::string_view::npos) {
        for (char c : pattern.substr(point + 1)) {
            if (c == '0' || c == '#') {
                ++decimals;
            }
        }
    }
    const double scale = std::pow(10.0, decimals);
    // Half away from zero on the decimal value, nudged by a few units in the last place so that
    // 2.345 written in binary as 2.34499999... still rounds up as it reads; a nudge that grew with
    // the value would round 123456789.45 up.
    double scaled = std::fabs(value) * scale;
    scaled = std::floor(scaled + 0.5 + 8 * std::numeric_limits<double>::epsilon() * std::max(1.0, scaled));
    // The sign is decided after rounding, so -0.04 in "0.0" gives "0.0" and not "-0.0".
    const bool negative = value < 0 && scaled != 0;
    // The largest double has 309 integer digits, which leaves room here for the point and 90
    // decimals.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, scaled / scale, std::chars_format::fixed, decimals);
    std::string digits(buf, res.ptr);
    const std::size_t dot = digits.find('.');
    std::string whole = digits.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : digits.substr(dot);
    // Without a "0" before the point a zero integer part vanishes: 0.5 in "#.00" gives ".50".
    if (whole == "0" && minDigits == 0) {
        whole.clear();
    }
    while (static_cast<int>(whole.size()) < minDigits) {
        whole.insert(whole.begin(), '0');
    }
    if (integerPart.find(' ') != std::string_view::npos) {
        whole = placeDigits(whole, integerPart);
    }
    // The minus goes before the literal blanks too: -123.4 in "### ### ###.0" gives "-  123.4".
    return (negative ? "-" : "") + whole + fraction;
}

std::string formatDoubleShort(double value) {
    // to_chars, unlike printf, ignores the process locale (Qt sets it from the desktop).
    char buf[64];
    // Fifteen digits hide binary noise: 0.1 + 0.2 gives "0.3". From 1e15 up the general format
    // switches to an exponent, "1e+15".
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string text(buf, res.ptr);
    if (text == "-0") {
        text = "0";
    }
    return text;
}

double Val(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        number.push_back(text[i++]);
    }
    bool seenPoint = false;
    bool seenDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            number.push_back(c);
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            number.push_back(c);
            seenPoint = true;
        } else {
            // An exponent is not read: "1e3" stops at the "e" and gives 1.
            break;
        }
    }
    if (!seenDigit) {
        return 0.0;
    }
    return parseDecimal(number);
}

// The result is a view into the caller's characters and must not outlive them.
std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string toUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

std::string toLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

bool listBoxLess(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        char x = a[i], y = b[i];
        if (x == y) {
            continue;
        }
        if (x >= 'a' && x <= 'z') {
            x = static_cast<char>(x - 'a' + 'A');
        }
        if (y >= 'a' && y <= 'z') {
            y = static_cast<char>(y - 'a' + 'A');
        }
        if (x != y) {
            // The unsigned comparison puts bytes from 0x80 up after ASCII even where char is
            // signed.
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        }
    }
    return a.size() < b.size();
}

void sortListBox(std::vector<std::string>& entries) {
    // Each entry's first eight bytes folded to capitals, read as one big-endian number (zeros past
    // its end): entries whose numbers differ are in the order listBoxLess gives them, so only
    // entries with equal heads need the whole comparison.
    struct Keyed {
        std::uint64_t head;
        std::size_t index;
    };
    std::vector<Keyed> keyed(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::uint64_t head = 0;
        for (std::size_t k = 0; k < 8; ++k) {
            unsigned char c = k < entries[i].size() ? static_cast<unsigned char>(entries[i][k]) : 0;
            if (c >= 'a' && c <= 'z') {
                c = static_cast<unsigned char>(c - 'a' + 'A');
            }
            // The first byte ends up highest: "ab" becomes 0x4142000000000000, so comparing two
            // heads compares their bytes from the left.
            head = head << 8 | c;
        }
        keyed[i] = {head, i};
    }
    std::stable_sort(keyed.begin(), keyed.end(), [&entries](const Keyed& a, const Keyed& b) {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        const std::string_view x = entries[a.index];
        const std::string_view y = entries[b.index];
        // Equal heads mean the first eight bytes already match apart from case, so two longer
        // entries are compared from the ninth byte on. A shorter one is compared whole, since its
        // padding zeros could equal real zero bytes.
        return x.size() > 8 && y.size() > 8 ? listBoxLess(x.substr(8), y.substr(8)) : listBoxLess(x, y);
    });
    std::vector<std::string> sorted;
    sorted.reserve(entries.size());
    for (const Keyed& k : keyed) {
        // Moving empties the entries, so this waits until the sort, whose comparator reads them,
        // is done.
        sorted.push_back(std::move(entries[k.index]));
    }
    entries.swap(sorted);
}

} // namespace orb
