#include "common/Arinc.h"

#include "common/VbText.h"

#include <algorithm>
#include <cmath>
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

// Seconds with hundredths; a sub-field that is not digits makes the whole term 0.
double secondsTerm(const Parts& p) {
    if (!p.seconds || !p.hundredths) {
        return 0.0;
    }
    return *p.seconds + *p.hundredths / 100.0;
}

// Unsigned degrees, or nullopt when degrees or minutes are not digits.
std::optional<double> magnitude(const Parts& p) {
    if (!p.degrees || !p.minutes) {
        return std::nullopt;
    }
    return *p.degrees + *p.minutes / 60.0 + secondsTerm(p) / 3600.0;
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
// 59 and the whole up to `maxDegrees`. The unsigned degrees, or nullopt.
std::optional<double> readableField(std::string_view field, std::size_t degreeWidth, char positive,
                                    char negative, int maxDegrees) {
    if (field.size() != degreeWidth + 7 || (field[0] != positive && field[0] != negative)) {
        return std::nullopt;
    }
    const Parts p = splitField(field, degreeWidth);
    if (!p.degrees || !p.minutes || !p.seconds || !p.hundredths || *p.minutes > 59 || *p.seconds > 59) {
        return std::nullopt;
    }
    const auto value = magnitude(p);
    if (!value || *p.degrees > maxDegrees ||
        (*p.degrees == maxDegrees && (*p.minutes > 0 || *p.seconds > 0 || *p.hundredths > 0))) {
        return std::nullopt;
    }
    return value;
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
    const auto lat = readableField(latitude, 2, 'N', 'S', 90);
    const auto lon = readableField(longitude, 3, 'E', 'W', 180);
    if (!lat || !lon) {
        return std::nullopt;
    }
    ArincPosition position;
    position.latitude = std::string(latitude);
    position.longitude = std::string(longitude);
    position.latDeg = latitude[0] == 'S' ? -*lat : *lat;
    position.lonDeg = longitude[0] == 'W' ? -*lon : *lon;
    position.latSingle = static_cast<float>(position.latDeg);
    position.lonSingle = static_cast<float>(position.lonDeg);
    return position;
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
