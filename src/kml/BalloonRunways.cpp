/*
 * Composes the descriptive HTML of a placemark from pieces that end in CR LF, and turns those line
 * ends into "<br/>" in one last step. For each runway label, balloonRunways picks the approach
 * lines with the same designator, gets their minima through minimaOf and hands them to
 * balloonRunwayLine. That function parses length and width out of the caption, works out the
 * landing distance and adds the surface mark. Data values are escaped as they are inserted, so the
 * tags around them stay intact.
 */
#include "kml/BalloonRunways.h"

#include "common/Arinc.h"
#include "common/FileNumbers.h"
#include "common/VbText.h"
#include "kml/KmlText.h"

#include <array>
#include <cmath>
#include <utility>

namespace orb::kml {
namespace {

constexpr std::string_view kCrlf = "\r\n";

// Entries are compared whole, so their order has no effect and a new spelling needs its own entry:
// "ASPHALT / GRAVEL" gets a mark, plain "ASPHALT" does not.
constexpr std::array<std::pair<std::string_view, std::string_view>, 26> kUnpavedSurfaces = {{
    {"ASPHALT / GRAVEL", "(Gravel)"},  {"CORAL", "(Coral)"},          {"LATERITE / BITUMEN", "(Laterite)"},
    {"TURF-GRAVEL", "(Turf)"},         {"TURF-GAVEL", "(Turf)"},      {"TURF-DIRT", "(Turf)"},
    {"TURF / GRAVEL", "(Turf)"},       {"TURF / DIRT", "(Turf)"},     {"TURF", "(Turf)"},
    {"SAND", "(Sand)"},                {"MURRAM", "(Laterite)"},      {"MATS", "(Laterite)"},
    {"LATERITE", "(Laterite)"},        {"GRAVEL-DIRT", "(Gravel)"},   {"GRAVEL / TURF", "(Gravel)"},
    {"GRAVEL / SILTY CLAY", "(Gravel)"}, {"GRAVEL / DIRT", "(Gravel)"}, {"GRAVEL", "(Gravel)"},
    {"GRASS", "(Grass)"},              {"GRADED EARTH", "(Laterite)"}, {"DIRT", "(Laterite)"},
    {"CONCRETE / TURF", "(Turf)"},     {"COMPOSITE SOFT", "(Laterite)"}, {"CLAY", "(Laterite)"},
    {"ASPHALT-TURF", "(Turf)"},        {"ASPHALT / TURF", "(Turf)"},
}};

// Strips blanks only; tabs and line ends stay. A text of nothing but blanks gives an empty string.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Changes ASCII letters only, so the bytes of UTF-8 characters pass through unharmed.
std::string upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

// Stops at the first character that is not a digit: "2700m" from 0 gives "2700". A start beyond
// the end gives an empty string.
std::string digitsFrom(std::string_view text, std::size_t from) {
    std::string digits;
    while (from < text.size() && text[from] >= '0' && text[from] <= '9') {
        digits += text[from++];
    }
    return digits;
}

// The surface text of a runway data text: after "revt", up to "pcn".
std::string surfaceOf(std::string_view runwayData) {
    const auto revt = runwayData.find("revt");
    if (revt == std::string_view::npos) {
        return {};
    }
    std::string_view surface = runwayData.substr(revt + 4);
    // Without "pcn", find returns npos and substr keeps the rest of the text. Surrounding blanks
    // are left for surfaceMark to trim.
    return std::string(surface.substr(0, surface.find("pcn")));
}


} // namespace

std::string surfaceMark(std::string_view surface) {
    const std::string key = upper(trimmed(surface));
    for (const auto& [text, tag] : kUnpavedSurfaces) {
        if (key == text) {
            return "<font color='#FF0000'><I><B> " + std::string(tag) + "</B></I></font>";
        }
    }
    return " ";
}

std::string balloonRunwayLine(const RunwayLabel& label, const std::vector<std::string>& minimaTexts) {
    // "RW09L 2700m X 45m [086°]": designator, length and width.
    const std::string& caption = label.caption;
    // In "RW09L 2700m X 45m" the blank is at 5, so the designator is the three characters from 2,
    // "09L"; the length is read from 6 and the width from 14, just after " X ". The checks keep
    // the substr arguments in range.
    const auto blank = caption.find(' ');
    if (caption.size() < 3 || blank == std::string::npos || blank < 2) {
        return {};
    }
    const std::string designator = caption.substr(2, blank - 2);
    const std::string length = digitsFrom(caption, blank + 1);
    const auto cross = caption.find(" X ", blank);
    const std::string width = cross == std::string::npos ? std::string() : digitsFrom(caption, cross + 3);
    if (designator.empty() || length.empty()) {
        return {};
    }
    // A length outside the range counts as 0, which falls under the 2000 limit below and colours
    // the line red; the text still shows the digits as read.
    const int lengthM = fileWholeNumber(length, kLengthMRange).value_or(0);
    // sdText serves twice: here as a number in feet, converted to metres, and further down as the
    // source of the surface. A number that cannot be read or is out of range means no
    // displacement.
    const int displacedM = checkedWhole(fileNumber(label.sdText, kLengthFtRange).value_or(0) * 0.3048, kLengthMRange)
                               .value_or(0);
    // An empty string stands for no displaced threshold, and the lines below test for it.
    const std::string landing = displacedM > 0 ? std::to_string(lengthM - displacedM) : std::string();
    std::string minima;
    for (const std::string& text : minimaTexts) {
        minima += (minima.empty() ? "" : " ") + escapeHtml(text);
    }
    const std::string mark = surfaceMark(surfaceOf(label.sdText));
    const std::string lda = landing.empty() ? " " : " (LDA: " + landing + "m) ";
    // The landing distance decides where there is one: 2200 m less 300 m gives 1900 and a red
    // line, while 2700 m less 300 m gives 2400 and a plain one.
    const int testLength = landing.empty() ? lengthM : lengthM - displacedM;
    const std::string widthText = "x" + width;
    std::string line;
    if (testLength < 2000) {
        line = "<font color='#FF0000'>" + escapeHtml(designator) + ": " + length + "m " + widthText + lda + " " + mark +
               " " + minima + "</font>";
    } else {
        // Here the landing distance and the mark lose their outer blanks, so "(LDA: 2400m)"
        // directly follows the width, and a mark of one blank vanishes.
        line = escapeHtml(designator) + ": " + length + "m " + widthText + trimmed(lda) + " " + trimmed(mark) + " " +
               minima;
    }
    return line + std::string(kCrlf);
}

std::string balloonRunways(const RunwayBalloonInputs& inputs) {
    const AerodromeDisplay& display = inputs.display;
    const auto t = display.T();
    const auto position = readArincPosition(display.position.arinc);

    std::string runways;
    // Governs the heading alone; the runway lines below carry their minima whatever the
    // infrastructure status.
    if (inputs.status.infrastructure != "Inconnu") {
        runways += "<B>Minima Cat " + escapeHtml(inputs.minimaCategory) + "</B> (DH/MDH)" + std::string(kCrlf);
    }
    const auto& labels = display.runwayLabels;
    // The first label decides for the whole list: if its tag is empty or its caption blank, the
    // longest runway is given instead of the runway lines.
    if (!labels.empty() && !labels.front().tag.empty() && !trimmed(labels.front().caption).empty()) {
        const auto& lines = display.approachTypes.lines;
        for (const RunwayLabel& label : labels) {
            std::vector<std::string> minimaTexts;
            const auto blank = label.caption.find(' ');
            if (blank != std::string::npos && blank > 2) {
                // The key is padded to five characters, so caption "RW09 2700m" gives "RW09 " and
                // does not pick up the lines of "RW09L". The test blank > 2 ensures there is a
                // designator and that the unsigned subtraction cannot wrap.
                std::string key = "RW" + label.caption.substr(2, std::min<std::size_t>(3, blank - 2));
                key.resize(5, ' ');
                for (const std::string& line : lines) {
                    // An empty minimaOf would throw when called, hence the test. A line shorter
                    // than five characters never equals the key.
                    if (line.compare(0, 5, key) == 0 && inputs.minimaOf) {
                        minimaTexts.push_back(inputs.minimaOf(line));
                    }
                }
            }
            runways += balloonRunwayLine(label, minimaTexts);
        }
    } else {
        const std::string longest = display.header.longestRunway ? display.header.longestRunway->tag : std::string();
        runways += "Piste la plus longue= " + escapeHtml(longest) + "m" + std::string(kCrlf);
    }

    std::string security;
    if (inputs.status.security == SecurityLevel::Red) {
        security = "<font color='#FF0000'><B>SECURITY LEVEL : RED</B></font>" + std::string(kCrlf);
    } else if (inputs.status.security == SecurityLevel::Orange) {
        security = "<font color='#FF6600'><B>SECURITY LEVEL : ORANGE</B></font>" + std::string(kCrlf);
    }
    // Zero or a negative height means there is no MSA; otherwise it is rounded to a whole number.
    const std::string msa = display.highestMsaFt > 0
                                ? "<B>MSA: </B>" + std::to_string(static_cast<long>(std::lround(display.highestMsaFt))) +
                                      "' (" + escapeHtml(display.highestMsaCentre) + ")"
                                : std::string("Pas de MSA publiée");
    std::string reconnaissance;
    if (inputs.status.reconnaissance == "Reco:B") {
        reconnaissance = "<B>Reconnaissance type B</B>";
    } else if (inputs.status.reconnaissance == "Reco:C") {
        reconnaissance = "<B>Reconnaissance type C</B>";
    }
    const std::string zone = escapeHtml(t[11]) + (t[12] == "Oui" ? " (DST)" : "");
    const std::string crlf(kCrlf);
    std::string text = escapeHtml(t[0]) + " (" + escapeHtml(t[1]) + ")" + crlf;
    text += escapeHtml(trimmed(t[2])) + " " + escapeHtml(t[8]) + crlf;
    text += "Var: " + escapeHtml(t[4]) + " Alti: " + escapeHtml(t[5]) + crlf;
    // The centred block opened here is closed after the security line, so both are centred. A
    // position that cannot be read leaves the bold element empty.
    text += "<center><b>" + escapeHtml(position ? FormateCooARINC(position->text()) : std::string()) +
            "</b>" + crlf;
    text += security;
    text += "</center>" + msa + crlf;
    text += "<B>Heure loc:</B> " + zone + crlf;
    text += runways;
    text += reconnaissance;
    // Must come last, since it works on the CR LF of the joined pieces; line breaks inside data
    // values are passed through it as well.
    return replaceLineBreaks(text, "<br/>");
}

} // namespace orb::kml
