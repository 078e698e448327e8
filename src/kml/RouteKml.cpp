/*
 * Converts flight plan text into a route list, and that list into a KML document with a main line
 * and an alternate line. planTokens cuts the text, routeListOf pairs identifiers with positions as
 * "identifier|position" and inserts a marker entry where the alternate part begins, and routeKml
 * walks the entries once, sorting the points into two legs. Entries without a position are passed
 * over, but an unreadable position ends the run with an error instead of a document.
 */
#include "kml/RouteKml.h"

#include "kml/KmlBuilder.h"
#include "kml/KmlText.h"

#include <cmath>

namespace orb::kml {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// Expects digits only; readPlanPosition calls it after checking every character it passes.
double number(std::string_view digits) {
    double value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// Name and colour are escaped here, the coordinate lines go in as given. With no coordinates the
// block is still written whole, as happens for a route without an alternate.
std::string lineBlock(const std::string& name, const std::string& colour, const std::string& coordinateLines) {
    std::string out;
    for (const std::string& piece :
         {std::string("<Placemark><name>"), escapeText(name) + "</name>", std::string("<visibility>1</visibility>"),
          std::string("<open>0</open>"), std::string("<Style>"),
          "<LineStyle><color>" + escapeText(colour) + "</color><width>3</width></LineStyle>",
          "<PolyStyle><color>" + escapeText(colour) + "</color></PolyStyle>", std::string("</Style>"),
          std::string("<LineString><extrude>1</extrude><altitudeMode>clampToGround</altitudeMode>"),
          std::string("<tessellate>1</tessellate><coordinates>"), coordinateLines,
          std::string(" </coordinates></LineString></Placemark>")}) {
        out += piece;
        out += kCrlf;
    }
    return out;
}

// Ends without a line break, so successive waypoints follow each other directly; routeKml adds one
// break after the whole run.
std::string waypoint(const std::string& identifier, const std::string& icon, const std::string& coordinates) {
    std::string out = "<Placemark><name>" + escapeText(identifier) +
                      "</name><Style id='WPT'><IconStyle id='WPT'><scale>0.5</scale><Icon><href>" +
                      escapeText(icon) +
                      "</href></Icon></IconStyle></Style><visibility>1</visibility><open>0</open><Point>"
                      "<altitudeMode>clampToGround</altitudeMode><coordinates>" +
                      coordinates;
    out += kCrlf;
    out += "</coordinates></Point></Placemark>";
    return out;
}

// What one part of the route collects during the walk. Both texts grow by one point at a time, and
// keeping a Leg for each part lets the main line be written whole before the alternate.
struct Leg {
    std::string coordinateLines;
    std::string placemarks;
};

} // namespace

std::vector<std::string> planTokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::string token;
    // Runs one step past the end and treats that place as a blank, which pushes the last token
    // without extra code after the loop. Runs of separators give no empty tokens.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if (c == ' ' || c == '\r' || c == '\n') {
            if (!token.empty()) {
                tokens.push_back(token);
                token.clear();
            }
        } else {
            token += c;
        }
    }
    return tokens;
}

// Checks the shape only, as in "N4830.5E00215.3". A token of this shape with wrong letters or
// digits still counts as a position, so it is reported later instead of being taken for an
// identifier.
bool isPlanPosition(std::string_view token) { return token.size() == 15 && token[5] == '.'; }

std::vector<std::string> routeListOf(const std::vector<std::string>& tokens) {
    std::vector<std::string> entries;
    // A single blank means "none yet". It cannot be mistaken for a token, because planTokens
    // splits at blanks.
    std::string identifier = " ";
    std::string position = " ";
    for (const std::string& token : tokens) {
        if (isPlanPosition(token)) {
            position = token;
        } else {
            // A later identifier replaces an earlier one, so of "AAA BBB" before a position only
            // BBB is kept. An identifier with no position after it gives no entry.
            identifier = token;
        }
        // "AAAA--BBBB" adds the marker entry and leaves BBBB waiting for its position. Cutting up
        // to the last hyphen also keeps the next token from adding a second marker.
        if (identifier.find("--") != std::string::npos) {
            entries.push_back(std::string(kAlternateMarker) + "| ");
            identifier = identifier.substr(identifier.rfind('-') + 1);
        }
        if (position != " ") {
            entries.push_back(identifier + "|" + position);
            identifier = " ";
            position = " ";
        }
    }
    return entries;
}

std::optional<PlanPosition> readPlanPosition(std::string_view position) {
    if (position.size() != 15 || position[5] != '.' || position[13] != '.' ||
        (position[0] != 'N' && position[0] != 'S') || (position[7] != 'E' && position[7] != 'W')) {
        return std::nullopt;
    }
    // The places left out are the two hemisphere letters and the two points, which were tested
    // above.
    for (std::size_t i : {1u, 2u, 3u, 4u, 6u, 8u, 9u, 10u, 11u, 12u, 14u}) {
        if (!isDigit(position[i])) {
            return std::nullopt;
        }
    }
    // "N4830.5E00215.3" gives 30 + 5/10 = 30.5 minutes and so 48.50833 degrees north; the
    // longitude is 2 + 15.3/60 = 2.255 degrees.
    const double latMinutes = number(position.substr(3, 2)) + number(position.substr(6, 1)) / 10;
    const double lonMinutes = number(position.substr(11, 2)) + number(position.substr(14, 1)) / 10;
    const double lat = number(position.substr(1, 2)) + latMinutes / 60;
    const double lon = number(position.substr(8, 3)) + lonMinutes / 60;
    // Minutes of 60 or more are refused rather than carried into the degrees. Exactly 90 and 180
    // degrees pass, but one tenth of a minute beyond does not.
    if (latMinutes >= 60 || lonMinutes >= 60 || lat > 90 || lon > 180) {
        return std::nullopt;
    }
    return PlanPosition{position[0] == 'S' ? -lat : lat, position[7] == 'W' ? -lon : lon};
}

std::optional<std::string> planCoordinates(std::string_view position) {
    const std::optional<PlanPosition> read = readPlanPosition(position);
    if (!read) {
        return std::nullopt;
    }
    // Longitude comes first. The sign is taken from a comparison, and negative zero is not below
    // 0, so a position on the equator marked S gives "0" and not "-0".
    return (read->lonDeg < 0 ? "-" : "") + decimalText(std::abs(read->lonDeg)) + "," + (read->latDeg < 0 ? "-" : "") +
           decimalText(std::abs(read->latDeg));
}

// Reports the first bad entry and returns an empty text when there is none. An entry without a
// position, such as the alternate marker with its single blank, is not an error.
std::string unreadablePlanPosition(const std::vector<std::string>& routeList) {
    for (const std::string& entry : routeList) {
        const std::size_t bar = entry.find('|');
        const std::string position = trimmed(bar == std::string::npos ? std::string_view() : std::string_view(entry).substr(bar + 1));
        if (!position.empty() && !readPlanPosition(position)) {
            return "La position « " + position + " » du point « " + trimmed(std::string_view(entry).substr(0, bar)) +
                   " » n'est pas lisible";
        }
    }
    return {};
}

RouteKmlResult routeKml(const std::vector<std::string>& routeList, const RouteKmlInput& input) {
    RouteKmlResult result;
    if (routeList.empty()) {
        return result;
    }
    const auto identifierOf = [](const std::string& entry) { return entry.substr(0, entry.find('|')); };
    const auto positionOf = [](const std::string& entry) {
        const auto bar = entry.find('|');
        return bar == std::string::npos ? std::string() : entry.substr(bar + 1);
    };
    Leg route;
    Leg alternate;
    bool inAlternate = false;
    std::string destination;
    for (std::size_t i = 0; i < routeList.size(); ++i) {
        const std::string identifier = identifierOf(routeList[i]);
        // From the marker on, points go to the alternate leg, and the entry just before it names
        // the destination. The marker's own position is blank, so the walk then skips it.
        if (identifier == kAlternateMarker) {
            inAlternate = true;
            if (i > 0) {
                destination = identifierOf(routeList[i - 1]);
            }
        }
        const std::string position = trimmed(positionOf(routeList[i]));
        if (position.empty()) {
            continue;
        }
        const auto coordinates = planCoordinates(position);
        if (!coordinates) {
            // The message builder is reused with a list of this one entry. Returning here leaves
            // kml untouched, so the points gathered so far are discarded.
            result.error = unreadablePlanPosition({routeList[i]}) + " : aucun fichier n'a été écrit.";
            return result;
        }
        Leg& leg = inAlternate ? alternate : route;
        leg.coordinateLines += *coordinates;
        leg.coordinateLines += kCrlf;
        leg.placemarks += waypoint(identifier, inAlternate ? input.alternateIcon : input.routeIcon, *coordinates);
    }
    // Without a marker, or with one at the very start, the last entry is the destination.
    if (destination.empty()) {
        destination = identifierOf(routeList.back());
    }
    RouteKml kml;
    kml.departure = identifierOf(routeList.front());
    kml.destination = destination;
    kml.routeName = kml.departure + "-" + destination;
    // Drops the waypoint placemarks only; both lines are still drawn.
    if (input.routeOnly) {
        route.placemarks.clear();
        alternate.placemarks.clear();
    }
    std::string& text = kml.text;
    text = fileHeader();
    text += kCrlf;
    text += "<Document><name>";
    text += kCrlf;
    text += escapeText(kml.routeName) + "</name>";
    text += kCrlf;
    text += lineBlock(kml.routeName, input.routeColour, route.coordinateLines);
    text += route.placemarks;
    text += kCrlf;
    // The second line runs from the destination to the last entry. Without an alternate both names
    // are the same, as in "BBBB-BBBB", and the line has no coordinates.
    text += lineBlock(destination + "-" + identifierOf(routeList.back()), std::string(kAlternateLineColour),
                      alternate.coordinateLines);
    text += alternate.placemarks;
    text += kCrlf;
    text += "</Document>";
    text += kCrlf;
    text += "</kml>";
    result.kml = std::move(kml);
    return result;
}

} // namespace orb::kml
