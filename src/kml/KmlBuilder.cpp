/*
 * Builds the text of point placemarks and of the documents around them. In PlacemarkList,
 * addIconPoint and addDescribedPoint prepare a style or description and hand it to addPoint, which
 * checks the position and appends to the text that document later wraps. appendPlacemark adds to
 * the same text without a check, so the order of calls is the order in the file.
 * singlePointDocument bypasses the list and lays out its own lines. Both documents end without a
 * line break, which fileBytes adds.
 */
#include "kml/KmlBuilder.h"

#include "kml/KmlText.h"

#include <array>
#include <utility>

namespace orb::kml {
namespace {

struct Swatch {
    const char* kmlColour;
    int windowsColour; // &HBBGGRR
};

// The position is the swatch number, so the order matters: entry 0 is FF0000FF, the default line
// colour in KmlChoices. KML texts run alpha, blue, green, red: FF00FFFF is opaque, without blue,
// with full green and red, hence yellow.
constexpr std::array<Swatch, 7> kSwatches = {{
    {"FF0000FF", 0x0000FF}, // red
    {"FF00FFFF", 0x00FFFF}, // yellow
    {"FFFF00FF", 0xFF00FF}, // magenta
    {"FFFFFFFF", 0xFFFFFF}, // white
    {"FFFF0000", 0xC00000}, // dark blue on screen, blue in KML
    {"FF00FF00", 0x00FF00}, // green
    {"FFFF9900", 0xFF8080}, // light blue on screen, azure in KML
}};

// An empty text counts as blank; a tab does not.
bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// Ends without a line break; addIconPoint supplies it.
std::string iconStyle(std::string_view iconHref) {
    std::string out = "<Style id='WPT'> <IconStyle id='WPT'><scale>0.5</scale>";
    out += kCrlf;
    out += "<Icon><href>" + escapeText(iconHref) + "</href></Icon>";
    out += kCrlf;
    out += "</IconStyle>";
    out += kCrlf;
    out += "</Style>";
    return out;
}

std::string pointEnd(const std::string& coordinates) {
    std::string out = "<Point><altitudeMode>clampToGround</altitudeMode><coordinates>" + coordinates +
                      " </coordinates></Point></Placemark>";
    out += kCrlf;
    return out;
}


} // namespace

std::string fileHeader() {
    std::string out = "<?xml version='1.0' encoding='UTF-8'?>";
    out += kCrlf;
    out += "<kml xmlns='" + std::string(kNamespace) + "'>";
    return out;
}

// The size is cast to int so that the comparison stays signed; -1 and 7 both give an empty text.
std::string lineColour(int swatchIndex) {
    return swatchIndex >= 0 && swatchIndex < static_cast<int>(kSwatches.size()) ? kSwatches[swatchIndex].kmlColour
                                                                                 : "";
}

int swatchWindowsColour(int swatchIndex) {
    return swatchIndex >= 0 && swatchIndex < static_cast<int>(kSwatches.size()) ? kSwatches[swatchIndex].windowsColour
                                                                                 : 0;
}

// A blank name or latitude is skipped and still returns true, so false always means an entry was
// added to refused_.
bool PlacemarkList::addPoint(std::string_view name, std::string_view latitude, std::string_view longitude,
                             const std::string& styleAndDescription) {
    if (blank(name) || blank(latitude)) {
        return true;
    }
    // Checked before anything is appended, so a refused point leaves no half-written placemark in
    // text_.
    const auto coordinates = arincCoordinates(latitude, longitude);
    if (!coordinates) {
        refused_.push_back({std::string(name), std::string(latitude) + std::string(longitude)});
        return false;
    }
    text_ += "<Placemark><name>" + escapeText(name) + "</name>" + styleAndDescription + pointEnd(*coordinates);
    return true;
}

bool PlacemarkList::addIconPoint(std::string_view name, std::string_view latitude, std::string_view longitude,
                                 std::string_view iconHref) {
    return addPoint(name, latitude, longitude, iconStyle(iconHref) + std::string(kCrlf));
}

bool PlacemarkList::addDescribedPoint(std::string_view name, std::string_view latitude, std::string_view longitude,
                                      std::string_view runwayText, const std::vector<std::string>& remarks,
                                      std::string_view styleId) {
    std::string description = "<description>" + escapeText(replaceLineBreaks(runwayText, " "));
    description += kCrlf;
    // The first break ends the runway line, this one makes the empty line before the remarks.
    description += kCrlf;
    for (const std::string& remark : remarks) {
        description += escapeText(remark);
        description += kCrlf;
    }
    description += "</description><styleUrl>#" + escapeText(styleId) + "</styleUrl>";
    description += kCrlf;
    return addPoint(name, latitude, longitude, description);
}

void PlacemarkList::appendPlacemark(std::string text) { text_ += text; }

// Changes nothing in the list, so it can be called again after more placemarks are added. The name
// is escaped, but styles go in as given and must already be markup.
std::string PlacemarkList::document(std::string_view documentName, std::string_view styles) const {
    std::string out = fileHeader();
    out += kCrlf;
    out += "<Document><name>" + escapeText(documentName);
    out += kCrlf;
    out += "</name>";
    out += kCrlf;
    out += styles;
    out += text_;
    // Point placemarks already end with CR LF, so this one leaves an empty line before the closing
    // tag.
    out += kCrlf;
    out += " </Document>";
    out += kCrlf;
    out += " </kml>";
    return out;
}

std::string binderStyle(std::string_view iconHref) {
    std::string out = "<Style id='" + std::string(kBinderStyle) +
                      "'><IconStyle><color>FF00FF00</color><Icon><href>" + escapeText(iconHref) +
                      "</href></Icon></IconStyle></Style>";
    out += kCrlf;
    return out;
}

std::optional<std::string> singlePointDocument(std::string_view name, std::string_view latitude,
                                               std::string_view longitude, std::string_view iconHref) {
    // Unlike the list, a blank value and a bad position give the same result here, as there is no
    // document to return for either.
    if (blank(name) || blank(latitude)) {
        return std::nullopt;
    }
    const auto coordinates = arincCoordinates(latitude, longitude);
    if (!coordinates) {
        return std::nullopt;
    }
    const std::vector<std::string> lines = {fileHeader(),
                                            "<Document><Placemark><name>",
                                            escapeText(name),
                                            "</name>",
                                            "<Style id='WPT'> <IconStyle id='WPT'><scale>0.5</scale>",
                                            "<Icon><href>" + escapeText(iconHref) + "</href></Icon>",
                                            "</IconStyle>",
                                            "</Style>",
                                            "<Point><altitudeMode>clampToGround</altitudeMode><coordinates>",
                                            *coordinates,
                                            " </coordinates></Point>",
                                            " </Placemark>",
                                            " </Document>",
                                            " </kml>"};
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        // Breaks go between lines only, leaving the last one to fileBytes.
        if (i + 1 < lines.size()) {
            out += kCrlf;
        }
    }
    return out;
}

// The temporary string selects the overload below, so this does not call itself; the caller's text
// is copied, not changed.
std::string fileBytes(std::string_view text) { return fileBytes(std::string(text)); }

std::string fileBytes(std::string&& text) {
    text += kCrlf;
    // A named rvalue reference is an lvalue, so the explicit move makes sure the buffer is handed
    // over and not copied.
    return std::move(text);
}

} // namespace orb::kml
