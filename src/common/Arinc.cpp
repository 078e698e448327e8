#include "common/Arinc.h"

#include "common/VbText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace orb {
namespace {

// Reads a sub-field of digits only; nullopt when it is missing or holds anything else.
std::optional<int> digitsAt(std::string_view field, std::size_t pos, std::size_t width) {
    if (pos + width > field.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = pos; i < pos + width; ++i) {
        const char c = field[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

struct Parts {
    char hemisphere = ' ';
    std::optional<int> degrees, minutes, seconds, hundredths;
    std::size_t degreeWidth = 2;
};

// Splits a field: hemisphere at 0, degrees of `degreeWidth` digits, then minutes, seconds and
// hundredths of two digits each.
Parts splitField(std::string_view field, std::size_t degreeWidth) {
    Parts p;
    p.degreeWidth = degreeWidth;
    if (field.empty()) {
        return p;
    }
    p.hemisphere = field[0];
    p.degrees = digitsAt(field, 1, degreeWidth);
    p.minutes = digitsAt(field, 1 + degreeWidth, 2);
    p.seconds = digitsAt(field, 3 + degreeWidth, 2);
    p.hundredths = digitsAt(field, 5 + degreeWidth, 2);
    return p;
}

// n / divisor for every sub-field of two digits (0 to 99), worked out once: a division of
// constants is rounded as the same division made at run time, so the values are the same to the
// last bit.
constexpr std::array<double, 100> quotients(double divisor) {
    std::array<double, 100> q{};
    for (int n = 0; n < 100; ++n) {
        q[static_cast<std::size_t>(n)] = n / divisor;
    }
    return q;
}
constexpr std::array<double, 100> kHundredthsOfSecond = quotients(100.0);
constexpr std::array<double, 100> kMinutesInDegrees = quotients(60.0);

// Seconds (0 to 99) with their hundredths (0 to 99).
double secondsWithHundredths(int seconds, int hundredths) {
    return seconds + kHundredthsOfSecond[static_cast<std::size_t>(hundredths)];
}

// Seconds with hundredths; a sub-field that is not digits makes the whole term 0.
double secondsTerm(const Parts& p) {
    if (!p.seconds || !p.hundredths) {
        return 0.0;
    }
    return secondsWithHundredths(*p.seconds, *p.hundredths);
}

// Degrees, minutes (0 to 99) and seconds (with their hundredths) as degrees.
double degreesOf(int degrees, int minutes, double seconds) {
    return degrees + kMinutesInDegrees[static_cast<std::size_t>(minutes)] + seconds / 3600.0;
}

// Unsigned degrees, or nullopt when degrees or minutes are not digits.
std::optional<double> magnitude(const Parts& p) {
    if (!p.degrees || !p.minutes) {
        return std::nullopt;
    }
    return degreesOf(*p.degrees, *p.minutes, secondsTerm(p));
}

// "N48 43.6": letter, degrees as written, minutes on two digits, tenths of a minute.
std::optional<std::string> formatField(const Parts& p) {
    if (!p.degrees || !p.minutes || !p.seconds || !p.hundredths) {
        return std::nullopt;
    }
    int degrees = *p.degrees;
    int minutes = *p.minutes;
    auto tenths = static_cast<int>(roundHalfEven(secondsTerm(p) / 6.0));
    if (tenths >= 10) {
        tenths = 0;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes -= 60;
        ++degrees;
    }
    return std::string(1, p.hemisphere) + formatNumber(degrees, std::string(p.degreeWidth, '0')) + " " +
           formatNumber(minutes, "00") + "." + std::to_string(tenths);
}

} // namespace

float ConvertLatARINC(std::string_view position) {
    const Parts p = splitField(latitudeField(position), 2);
    const auto value = magnitude(p);
    if (!value) {
        return 0.0f;
    }
    const double limited = std::min(*value, 90.0);
    return static_cast<float>(p.hemisphere == 'S' ? -limited : limited);
}

float ConvertLonARINC(std::string_view position) {
    const Parts p = splitField(longitudeField(position), 3);
    const auto value = magnitude(p);
    if (!value) {
        return 0.0f;
    }
    return static_cast<float>(p.hemisphere == 'W' ? -*value : *value);
}

std::string ConvertCooARINC2Dec(std::string_view position) {
    const Parts lat = splitField(latitudeField(position), 2);
    const Parts lon = splitField(longitudeField(position), 3);
    std::string text;
    if (const auto v = magnitude(lat)) {
        text += formatDoubleShort(lat.hemisphere == 'S' ? -*v : *v);
    }
    text += "|";
    if (const auto v = magnitude(lon)) {
        text += formatDoubleShort(lon.hemisphere == 'E' ? -*v : *v);
    }
    return text;
}

std::string FormateCooARINC(std::string_view position) {
    const auto lat = formatField(splitField(latitudeField(position), 2));
    const auto lon = formatField(splitField(longitudeField(position), 3));
    if (!lat || !lon) {
        return {};
    }
    return *lat + " " + *lon;
}

namespace {

// A field of a readable position: the hemisphere letter, digits only, minutes and seconds up to
// 59 and the whole up to `maxDegrees`. The unsigned degrees, or -1 (a number, not an optional one,
// handed back in a register: every aerodrome of a file is read so as the file is read).
double readableField(std::string_view field, std::size_t degreeWidth, char positive, char negative,
                     int maxDegrees) {
    if (field.size() != degreeWidth + 7 || (field[0] != positive && field[0] != negative)) {
        return -1;
    }
    // The last eight characters at once: each a digit when its high half is 3 and adding 6 leaves
    // it so (a carry never crosses into the next byte); a longitude's first digit alone.
    std::uint64_t last8 = 0;
    std::memcpy(&last8, field.data() + field.size() - 8, 8);
    constexpr std::uint64_t kHighHalves = 0xF0F0F0F0F0F0F0F0ULL;
    constexpr std::uint64_t kThrees = 0x3030303030303030ULL;
    if ((last8 & kHighHalves) != kThrees || ((last8 + 0x0606060606060606ULL) & kHighHalves) != kThrees ||
        (degreeWidth == 3 && (field[1] < '0' || field[1] > '9'))) {
        return -1;
    }
    int degrees = 0;
    for (std::size_t i = 1; i <= degreeWidth; ++i) {
        degrees = degrees * 10 + (field[i] - '0');
    }
    const auto twoDigits = [field](std::size_t at) { return (field[at] - '0') * 10 + (field[at + 1] - '0'); };
    const int minutes = twoDigits(1 + degreeWidth);
    const int seconds = twoDigits(3 + degreeWidth);
    const int hundredths = twoDigits(5 + degreeWidth);
    if (minutes > 59 || seconds > 59 || degrees > maxDegrees ||
        (degrees == maxDegrees && (minutes > 0 || seconds > 0 || hundredths > 0))) {
        return -1;
    }
    return degreesOf(degrees, minutes, secondsWithHundredths(seconds, hundredths));
}

} // namespace

std::optional<ArincPosition> readArincPosition(std::string_view text) {
    // An editor that pads its lines, or a decoder that ends a field with a blank, adds nothing
    // to the position: the longitude field is the last 10 characters before them.
    const std::size_t end = text.find_last_not_of(" \t");
    text = text.substr(0, end == std::string_view::npos ? 0 : end + 1);
    if (text.size() < 19) {
        return std::nullopt;
    }
    const std::string_view latitude = latitudeField(text);
    const std::string_view longitude = longitudeField(text);
    const double lat = readableField(latitude, 2, 'N', 'S', 90);
    const double lon = readableField(longitude, 3, 'E', 'W', 180);
    if (lat < 0 || lon < 0) {
        return std::nullopt;
    }
    const double latDeg = latitude[0] == 'S' ? -lat : lat;
    const double lonDeg = longitude[0] == 'W' ? -lon : lon;
    // Its texts made whole from the fields (an assignment to a string takes a general path).
    return ArincPosition{std::string(latitude), std::string(longitude), latDeg, lonDeg, static_cast<float>(latDeg),
                         static_cast<float>(lonDeg)};
}

std::string unreadablePositionText(std::string_view text) {
    if (text.empty()) {
        return "Position absente";
    }
    return "Position illisible : « " + std::string(text) + " »";
}

bool isArincPosition(std::string_view position) {
    return position.size() == 19 && readArincPosition(position).has_value();
}

std::string_view latitudeField(std::string_view position) {
    return position.substr(0, std::min<std::size_t>(9, position.size()));
}

std::string_view longitudeField(std::string_view position) {
    return position.size() <= 10 ? position : position.substr(position.size() - 10);
}

} // namespace orb
