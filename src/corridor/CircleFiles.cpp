/*
 * Turns a free list of aerodrome codes into one KML document of circles, and sorts the codes that
 * could not be drawn. buildCircleFile filters each line, looks the code up, settles its radius,
 * converts its position and appends an icon point and a circle placemark. The CircleFile it
 * returns then feeds influenceNameAfter and circleErrorMessage, which read only its code lists.
 * Codes end up as drawn, unknown or refused, while those without a usable radius leave no message.
 */
#include "corridor/CircleFiles.h"

#include "common/Arinc.h"
#include "common/Geodesy.h"
#include "common/VbText.h"
#include "corridor/CircleRing.h"
#include "corridor/CorridorWalk.h"
#include "kml/KmlBuilder.h"
#include "kml/KmlText.h"

#include <cctype>
#include <cmath>

namespace orb {
namespace {

// Passes a missing text through as nullopt, so that text that could not be made and text that does
// not parse both end as a refused position.
std::optional<double> decimalDegrees(const std::optional<std::string>& text) {
    if (!text) {
        return std::nullopt;
    }
    return parseDecimal(*text);
}

std::string circlePlacemark(const std::string& code, const std::string& label, const std::string& ring,
                            CircleVariant variant, bool influence) {
    const bool filled = variant == CircleVariant::Filled;
    // KML colours are written alpha, blue, green, red. The alpha 7f is about half opaque, 00aa00
    // is a green for influence circles and ff9900 a light blue for ETOPS ones.
    const std::string filledColour = influence ? "7f00aa00" : "7fff9900";
    std::string out = "<Placemark><name>Cercle " + kml::escapeText(code) + "</name><description>" +
                      kml::escapeText(label) + " " + kml::escapeText(code) +
                      "</description><visibility>1</visibility><open>1</open><Style>";
    if (filled) {
        out += "<LineStyle><color>" + filledColour + "</color><width>3</width></LineStyle>";
        out += "<PolyStyle><color>" + filledColour + "</color></PolyStyle></Style>";
        out += "<extrude>1</extrude><altitudeMode>clampToGround</altitudeMode>"
               "<Polygon><tessellate>1</tessellate><outerBoundaryIs><LinearRing><coordinates>\r\n";
    } else {
        out += "<LineStyle><color>" + kml::lineColour(6) + "</color><width>3</width></LineStyle>";
        out += "<PolyStyle><color>FF00FFFF</color></PolyStyle></Style>";
        out += "<LineString><extrude>1</extrude><altitudeMode>clampToGround</altitudeMode>"
               "<tessellate>1</tessellate><coordinates>\r\n";
    }
    // The ring goes in unescaped, as it holds only numbers, commas and line ends. Its last point
    // repeats the first, which a KML LinearRing requires.
    out += ring;
    out += "\r\n</coordinates>";
    out += filled ? "</LinearRing></outerBoundaryIs></Polygon></Placemark>" : " </LineString></Placemark>";
    out += "\r\n";
    return out;
}

} // namespace

std::string circleRadiusLabel(double radiusNm) { return "R=" + kml::decimalText(radiusNm) + "Nm "; }

std::optional<double> etopsRadiusFromAnswer(std::string_view answer) {
    // The prompt names the unit: the answer may repeat it.
    return typedNauticalMiles(answer, kMaxCircleRadiusNm);
}

std::string cleanDocumentName(std::string_view typed) {
    std::string out;
    for (char c : typed) {
        // std::isalnum is undefined for negative values, which a plain char can hold for accented
        // letters, hence the cast. Typing "A b/1.kml" gives "Ab1kml".
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '_' || c == '=' || c == '-') {
            out += c;
        }
    }
    return out;
}

CircleFile buildCircleFile(const std::vector<std::string>& lines, const CircleLookup& lookup,
                           const CircleRadius& radius, CircleVariant variant, std::string_view documentName,
                           std::string_view iconHref) {
    const bool influence = radius.kind == CircleRadius::Kind::Influence;
    CircleFile file;
    kml::PlacemarkList placemarks;
    for (const std::string& line : lines) {
        const std::string upper = toUpperAscii(line);
        const std::string code = Left(upper, 4);
        // The first and last four characters must agree. "LFPG " gives "LFPG" and "FPG ", so the
        // line is passed over without an error, as is a blank line.
        if (trim(code).empty() || Right(upper, 4) != code) {
            continue;
        }
        const auto aerodrome = lookup(code);
        if (!aerodrome) {
            file.errors.push_back(code);
            continue;
        }
        // Set before the radius and position are checked, so lastFound may be a code for which
        // nothing was drawn.
        file.lastFound = code;
        const double radiusNm = influence ? aerodrome->influenceRadiusNm.value_or(0.0) : radius.etopsNm;
        // Written as a negated test so that a NaN radius is passed over too, which "radiusNm <= 0"
        // would let through.
        if (!(radiusNm > 0)) {
            continue;
        }
        const auto position = readArincPosition(aerodrome->position);
        const auto lat = position ? decimalDegrees(kml::arincLatitudeText(position->latitude)) : std::nullopt;
        const auto lon =
            position ? decimalDegrees(kml::arincLongitudeText(position->longitude)) : std::nullopt;
        // The order matters: the icon point is added only once both coordinates have parsed, and
        // the circle only once the point was accepted. A refused code thus leaves no circle
        // without its point.
        if (!lat || !lon ||
            !placemarks.addIconPoint(code, position->latitude, position->longitude, iconHref)) {
            file.refusedPositions.push_back(code);
            continue;
        }
        const float radiusM = static_cast<float>(radiusNm * kMetresPerNm);
        placemarks.appendPlacemark(circlePlacemark(code, circleRadiusLabel(radiusNm),
                                                   circleRingCoordinates(*lat, *lon, radiusM), variant, influence));
        file.drawn.push_back(code);
    }
    // The code lists are already filled at this point, so the caller can still report errors
    // although name and document stay empty.
    if (file.drawn.empty()) {
        return file;
    }
    std::string name(documentName);
    if (name.empty()) {
        if (!influence) {
            name = "Cercles_ETOPS";
        } else if (lines.size() == 1) {
            // The test counts the lines given, not the circles drawn: two lines of which one is
            // drawn still get the general name.
            name = influenceCircleName(variant, file.drawn.front());
        } else {
            name = "Cercles_INFLUENCE";
        }
    }
    // Influence radii differ from one aerodrome to the next, so only ETOPS titles carry the
    // radius. For 1260 Nm the default is "Cercles_ETOPS_R=1260Nm" plus the label's closing blank.
    const std::string title = influence ? name : name + "_" + circleRadiusLabel(radius.etopsNm);
    file.baseName = title;
    file.document = kml::fileHeader() + "\r\n<Document><name>" + kml::escapeText(title) + "</name>\r\n" +
                    placemarks.text() + " </Document>\r\n </kml>";
    return file;
}

std::string influenceCircleName(CircleVariant variant, std::string_view code) {
    return (variant == CircleVariant::Filled ? "CI-" : "CI") + std::string(code);
}

std::string influenceNameAfter(const CircleFile& file, std::size_t lineCount, CircleVariant variant,
                               std::string_view before) {
    if (file.drawn.empty()) {
        return std::string(before);
    }
    return lineCount == 1 ? influenceCircleName(variant, file.drawn.front()) : std::string();
}

ListedText circleErrorMessage(const CircleFile& file) {
    // The total covers both lists, so it can exceed the codes that follow it: one unknown code and
    // two refused positions give "3 Erreurs" and a single code.
    const std::size_t count = file.errors.size() + file.refusedPositions.size();
    if (count == 0) {
        return {};
    }
    std::vector<ListedSection> sections{{std::to_string(count) + " Erreurs", file.errors, true}};
    if (!file.refusedPositions.empty()) {
        sections.push_back({"dont position illisible :", file.refusedPositions, true});
    }
    return listedSections(sections);
}

} // namespace orb
