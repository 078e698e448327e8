/*
 * Turns the first line of an aerodrome record into the texts, figures and colours of the header
 * panel. readHeaderFields finds the fields, mostly by two-letter tags, and hands the raw pieces to
 * small decoders for the use and zone, the longest runway and the name. lineCounter reads the same
 * line on its own, and headerTexts lays a finished header out by box index. No state is kept
 * between calls. readHeaderFields leaves positionText, the line counter and the cycle indicator at
 * their defaults, so its caller has to fill them.
 */
#include "aerodromeinfo/HeaderFields.h"

#include "aerodromeinfo/DisplayColours.h"
#include "aerodromeinfo/RecordFields.h"
#include "aerodromes/CountryTable.h"
#include "common/Arinc.h"
#include "common/FileNumbers.h"
#include "common/Numbers.h"
#include "common/VbText.h"

#include <cmath>
#include <cstdlib>

namespace orb {
namespace {

struct UseRow {
    char letter;
    const char* text;
    int colour;
};

// A blank has its own row, so it shows "Inconnu" in white; a letter without a row leaves both the
// text and the colour tag empty.
constexpr UseRow kUses[] = {
    {'M', "Militaire", colour::kRed},        {'C', "Civil", colour::kGreen},
    {'B', "Militaire/Civil", colour::kCyan}, {'J', "Militaire/Civil", colour::kCyan},
    {'U', "Inconnu", colour::kWhite},        {' ', "Inconnu", colour::kWhite},
    {'A', "Abandonné", colour::kRed},        {'P', "Privé", colour::kOrange},
};

// Signed hours of a zone letter as the file writes them negated: A gives -1 (for UTC+1).
int zoneLetterValue(std::string_view letter) {
    if (letter.empty()) {
        return 0;
    }
    // The cast keeps a byte above 127 positive, so it reaches the last return instead of passing
    // the first test as a negative number.
    const int k = static_cast<unsigned char>(letter[0]);
    if (k < 74) {
        return 64 - k;
    }
    // From J on the step is one less: I (73) gave 64 - 73 = -9, J (74) gives 65 - 74 = -9 again,
    // and K (75) goes on with -10.
    if (k <= 77) {
        return 65 - k;
    }
    if (k <= 89) {
        return k - 77;
    }
    return 0; // Z and anything else
}

} // namespace

UseAndZone decodeUseAndZone(std::string_view ho) {
    UseAndZone out;
    const std::string useLetter = Mid(ho, 1, 1);
    for (const UseRow& row : kUses) {
        if (useLetter.size() == 1 && useLetter[0] == row.letter) {
            out.use = row.text;
            out.useColourTag = std::to_string(row.colour);
            break;
        }
    }
    const int v = zoneLetterValue(Mid(ho, 2, 1));
    double hours = std::abs(v);
    // The sign is turned back for display: E has v = -5 and gives "TU+5", N has v = 1 and gives
    // "TU-1", and 0 gives "TU+0".
    out.zoneText = "TU" + std::string(-v >= 0 ? "+" : "") + std::to_string(-v);
    const std::string minutes = Mid(ho, 3, 2);
    if (minutes.size() == 2 && minutes != "00") {
        out.zoneText += "." + minutes;
        hours += Val(minutes) / 60.0;
    }
    // The minutes were added to the hours without their sign, which is put back here: E30 has v =
    // -5 and gives 5.5.
    out.zoneOffsetHours = v < 0 ? hours : v > 0 ? -hours : 0.0;
    out.summerTime = Mid(ho, 5, 1) == "Y";
    out.summerTimeText = out.summerTime ? "Oui" : "Non";
    return out;
}

LongestRunway longestRunway(double lengthFt, double minipisteM) {
    LongestRunway out;
    // Rounded down before the comparison: 8000 ft is 2438.4 m and counts as 2438, so a threshold
    // of 2438.2 already gives orange.
    out.lengthM = static_cast<int>(std::floor(lengthFt * 0.3048));
    out.tag = std::to_string(out.lengthM);
    out.text = "\r\nPiste la plus longue: \r\n" + out.tag + " mètres.";
    out.backColour = minipisteM < out.lengthM ? colour::kGreen : colour::kOrange;
    return out;
}

std::string nameInTitleCase(std::string_view name) {
    std::string out;
    for (const std::string& word : Split(name, " ")) {
        out += ' ';
        out += capitalisedWord(word);
    }
    return out;
}

std::string positionDms(const ArincPosition& position) {
    // Places count from 1. The longitude has three degree digits against two for the latitude, so
    // its minutes start at place 5 instead of 4, and what follows is shifted likewise.
    const std::string& lat = position.latitude;
    const std::string& lon = position.longitude;
    return Mid(lat, 1, 1) + Mid(lat, 2, 2) + "°" + Mid(lat, 4, 2) + "' " + Mid(lat, 6, 2) + "." +
           Mid(lat, 8, 2) + "''     " + Mid(lon, 1, 1) + Mid(lon, 2, 3) + "°" + Mid(lon, 5, 2) + "' " +
           Mid(lon, 7, 2) + "." + Mid(lon, 9, 2) + "''";
}

AerodromePosition readPosition(std::string_view liLine) {
    AerodromePosition out;
    const std::size_t po = InStr(liLine, "po");
    if (po == 0) {
        return out; // without "po" the field would start inside the code: no position at all
    }
    out.present = true;
    // The position found is that of the "p", so 2 is added to step over the tag.
    out.arinc = Mid(liLine, static_cast<long>(po) + 2);
    return out;
}

AerodromeHeader readHeaderFields(std::string_view recordText, double minipisteM, bool full) {
    AerodromeHeader h;
    // Every field of the header is a tag of the first line; the lines after it are not searched.
    const std::string_view li = firstRecordLine(recordText);

    // Use and time zone: "ho" and five characters.
    if (const std::size_t ho = tagPosition(li, "ho"); ho != 0) {
        h.hasUseAndZone = true;
        h.useAndZone = decodeUseAndZone(Mid(li, static_cast<long>(ho) + 2, 5));
    }

    // Longest runway: the figure after "lr", in feet; one no runway has (negative, past
    // 100,000 ft) shows nothing rather than a wrapped figure.
    if (tagPosition(li, "lr") != 0) {
        if (const auto lengthFt = fileNumber(restOfTagLine(li, "lr"), kLengthFtRange)) {
            h.longestRunway = longestRunway(*lengthFt, minipisteM);
        }
    }

    h.icao = Mid(li, 3, 4);

    const std::size_t ia = tagPosition(li, "ia");
    h.iata = ia != 0 ? Mid(li, static_cast<long>(ia) + 2, 3) : "---";

    // Name, country and title.
    const std::string name = nameInTitleCase(fieldUpTo(li, "no", "@").value_or(""));
    const std::string country = PaysOACI(h.icao);
    // "XXX" and an empty text both count as no country, and h.country then stays empty. The trim
    // drops the leading blank of the title only; h.name keeps it.
    if (country != "XXX" && !country.empty()) {
        h.title = std::string(trim(name + " (" + country + ")"));
        h.country = country;
    } else {
        h.title = std::string(trim(name)); // no empty brackets for an unknown prefix
    }
    h.name = name;

    if (const std::size_t cy = tagPosition(li, "cy"); cy != 0) {
        h.cycle = Mid(li, static_cast<long>(cy) + 2, 4);
    }

    // The "@" that ends the name also opens the variation, which runs up to "al". When the field
    // is not found the text is empty and the back colour white.
    h.variationText = fieldUpTo(li, "@", "al").value_or("");
    h.variationTrueNorth = h.variationText.find('T') != std::string::npos;
    h.variationBackColour = h.variationTrueNorth ? colour::kRed : colour::kWhite;

    if (full) {
        if (const auto elevation = fieldUpTo(li, "al", "'")) {
            // The quote only marks the end of the field and is put back for display; the figure is
            // read from the text without it.
            h.elevationText = *elevation + "'";
            h.elevationFt = Val(*elevation);
        }
        if (tagPosition(li, "na") != 0) {
            h.mainNavaid = fieldUpTo(li, "na", "po").value_or("");
        }
    }
    return h;
}

LineCounter lineCounter(std::string_view recordText) {
    LineCounter out;
    const std::string_view li = firstRecordLine(recordText);
    std::size_t k = tagPosition(li, "ia");
    if (k == 0) {
        k = tagPosition(li, "cy");
    }
    // This also catches k = 0, when no tag was found, and keeps the length below from going
    // negative. With the tag at place 10, three characters are taken from place 7.
    if (k < 7) {
        return out; // neither tag (or a code shorter than four characters): no counter
    }
    out.text = Mid(li, 7, static_cast<long>(k) - 7) + " Lignes";
    // Val stops at the word after the digits, so "1200 Lignes" reads as 1200; exactly 1000 raises
    // no alert.
    out.alert = Val(out.text) > 1000;
    out.foreColour = out.alert ? colour::kRed : colour::kGrey;
    return out;
}

std::array<std::string, 15> headerTexts(const AerodromeHeader& h) {
    // Boxes 7 and 14 are not assigned below and stay empty, so a painter that copies the whole
    // array clears them.
    std::array<std::string, 15> t;
    t[0] = h.icao;
    t[1] = h.iata;
    t[2] = h.name;
    t[3] = h.cycle;
    t[4] = h.variationText;
    t[5] = h.elevationText;
    t[6] = h.mainNavaid;
    t[8] = h.country;
    t[9] = h.useAndZone.use;
    t[10] = h.positionText;
    if (h.hasUseAndZone) {
        t[11] = h.useAndZone.zoneText;
        t[12] = h.useAndZone.summerTimeText;
    }
    if (h.longestRunway) {
        t[13] = h.longestRunway->text;
    }
    return t;
}

} // namespace orb
