/*
 * Turns values into the text fragments a KML document is put together from: escaped text, CDATA
 * sections, decimal numbers and coordinate pairs. The three escape functions share one character
 * loop and differ only in whether quotes become entities. ARINC fields are checked for length,
 * hemisphere letter and digits, summed into degrees and written through decimalText, and a pair
 * comes out longitude first. No state is kept between calls.
 */
#include "kml/KmlText.h"

#include "common/Arinc.h"

#include <charconv>
#include <cmath>

namespace orb::kml {
namespace {

bool forbiddenControl(char c) {
    // Where char is signed, a UTF-8 byte from 0x80 up is negative; without the cast it would count
    // as below 0x20 and accented letters would be dropped.
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

std::string escaped(std::string_view value, bool quotes) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\'': out += quotes ? "&apos;" : "'"; break;
        case '"': out += quotes ? "&quot;" : "\""; break;
        default:
            if (!forbiddenControl(c)) {
                out += c;
            }
        }
    }
    return out;
}

bool allDigits(std::string_view text) {
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return !text.empty();
}

// Does no checking of its own: arincText passes at most three characters that allDigits has
// accepted, so the int cannot overflow.
int digitsValue(std::string_view text) {
    int value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// Hemisphere letter, then `degreeDigits` digits of degrees, 2 of minutes, 2 of seconds and 2 of
// hundredths of a second.
std::optional<std::string> arincText(std::string_view field, int degreeDigits, char positive, char negative) {
    // The 7 is the hemisphere letter plus six digits of minutes, seconds and hundredths, which
    // makes 9 characters for a latitude and 10 for a longitude.
    const std::size_t length = static_cast<std::size_t>(degreeDigits) + 7;
    if (field.size() != length || (field[0] != positive && field[0] != negative) || !allDigits(field.substr(1))) {
        return std::nullopt;
    }
    const double degrees = digitsValue(field.substr(1, degreeDigits));
    const double minutes = digitsValue(field.substr(1 + degreeDigits, 2));
    const double seconds = digitsValue(field.substr(3 + degreeDigits, 2));
    const double hundredths = digitsValue(field.substr(5 + degreeDigits, 2));
    const double value = degrees + minutes / 60 + (seconds + hundredths / 100) / 3600;
    // The sign is put on as text, so S00000000 gives "-0"; a negated number would lose it in
    // decimalText. N48300000 is 48 + 30/60 and gives "48.5".
    return (field[0] == negative ? "-" : "") + decimalText(value);
}

} // namespace

std::string escapeText(std::string_view value) { return escaped(value, false); }
std::string escapeAttribute(std::string_view value) { return escaped(value, true); }
std::string escapeHtml(std::string_view value) { return escaped(value, false); }

std::string cdata(std::string_view value) {
    std::string out = "<![CDATA[";
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The section is closed between "]]" and ">", so "a]]>b" becomes
        // "<![CDATA[a]]]]><![CDATA[>b]]>". With the loop's own step, i += 2 passes over all three
        // characters.
        if (value.compare(i, 3, "]]>") == 0) {
            out += "]]]]><![CDATA[>";
            i += 2;
        } else if (!forbiddenControl(value[i])) {
            out += value[i];
        }
    }
    return out + "]]>";
}

std::string replaceLineBreaks(std::string_view text, std::string_view replacement) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\r\n") == 0) {
            out += replacement;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string decimalText(double value) {
    // Zero has to leave here: its log10 is minus infinity, which cannot be converted to int.
    if (!std::isfinite(value) || value == 0) {
        return "0";
    }
    // Fixed notation with as many decimals as 15 significant digits leave.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // For 45.5 the exponent is 1, so 13 decimals are written and the zeros are cut off below.
    const int decimals = exponent >= 14 ? 0 : 14 - exponent;
    // to_chars, unlike printf, writes a full stop whatever the process locale.
    char buffer[400];
    // The 400 characters suffice at both ends: the largest double has 309 digits before the point,
    // the smallest needs 338 decimals.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, written.ptr);
    // Zeros are cut only behind a point; a whole number such as 100000000000000 must keep its own.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    if (text == "-0") {
        text = "0";
    }
    return text;
}

std::optional<std::string> arincLatitudeText(std::string_view latitude) {
    return arincText(latitude, 2, 'N', 'S');
}

std::optional<std::string> arincLongitudeText(std::string_view longitude) {
    return arincText(longitude, 3, 'E', 'W');
}

std::optional<std::string> arincCoordinates(std::string_view latitude, std::string_view longitude) {
    const std::string position = std::string(latitude) + std::string(longitude);
    // The joined text does not show where one field ends, so the two conversions below still check
    // the length of each.
    if (!isArincPosition(position)) {
        return std::nullopt;
    }
    const auto lat = arincLatitudeText(latitude);
    const auto lon = arincLongitudeText(longitude);
    if (!lat || !lon) {
        return std::nullopt;
    }
    return *lon + "," + *lat;
}

} // namespace orb::kml
