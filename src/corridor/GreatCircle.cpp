/*
 * Turns aerodrome codes into a great-circle route and the texts that present it. routeEnd resolves
 * a code to a position, greatCircleRoute measures between two such ends, and the caption, file
 * name and KML document are each built from the resulting route value. No state is kept between
 * calls. ListeOrtho stands apart: it only splits lines into codes and swatches, without looking
 * the codes up.
 */
#include "corridor/GreatCircle.h"

#include "aerodromes/AerodromeFile.h"
#include "common/Arinc.h"
#include "common/Geodesy.h"
#include "common/VbText.h"
#include "kml/KmlBuilder.h"
#include "kml/KmlText.h"

namespace orb {
namespace {

// Passes a missing text on as nullopt, so routeEnd can test conversion and parsing in one check.
std::optional<double> readDecimal(const std::optional<std::string>& text) {
    if (!text) {
        return std::nullopt;
    }
    return parseDecimal(*text);
}

// Replaces every point in the text, so the caption's fixed words must contain none.
std::string withDecimalSign(std::string text, char decimalSign) {
    for (char& c : text) {
        if (c == '.') {
            c = decimalSign;
        }
    }
    return text;
}

} // namespace

std::optional<RouteEnd> routeEnd(const AerodromeIndex& aerodromes, std::string_view code) {
    const AerodromeRecord* record = aerodromes.find(code);
    auto position = record ? readArincPosition(record->position) : std::nullopt;
    if (!position) {
        return std::nullopt;
    }
    RouteEnd end;
    end.code = std::string(code);
    end.latitudeText = std::move(position->latitude);
    end.longitudeText = std::move(position->longitude);
    // The degrees the route is drawn from are those its KML writes for the ends.
    const auto lat = readDecimal(kml::arincLatitudeText(end.latitudeText));
    const auto lon = readDecimal(kml::arincLongitudeText(end.longitudeText));
    if (!lat || !lon) {
        return std::nullopt;
    }
    end.latDeg = *lat;
    end.lonDeg = *lon;
    return end;
}

GreatCircleRoute greatCircleRoute(const RouteEnd& from, const RouteEnd& to) {
    GreatCircleRoute route{from, to};
    // When no distance and course can be computed, the route takes the values of a default
    // DistanceCourse instead of failing.
    const DistanceCourse dc =
        DistVincenty(from.latDeg, from.lonDeg, to.latDeg, to.lonDeg).value_or(DistanceCourse{});
    route.distanceM = dc.distanceM;
    route.initialTrackDeg = dc.courseDeg;
    return route;
}

std::string greatCircleCaption(const GreatCircleRoute& route, char decimalSign) {
    const std::string track = formatNumber(route.initialTrackDeg, "000.00");
    const std::string nm = formatNumber(route.distanceM / kMetresPerNm, "### ### ###.0");
    // Only the kilometres are trimmed, because they sit inside brackets; the nautical miles keep
    // the padding of their format.
    const std::string km(trim(formatNumber(route.distanceM / 1000.0, "### ### ###.0")));
    return withDecimalSign("Trk initial " + track + "° \r\nDistance " + nm + " Nm \r\n(" + km + " Km)", decimalSign);
}

std::string greatCircleFileName(const GreatCircleRoute& route) { return "Ortho_" + route.from.code + "-" + route.to.code; }

std::string greatCircleDocument(const GreatCircleRoute& route, std::string_view colour) {
    const std::string c = kml::escapeText(colour);
    std::string line = "<Placemark><visibility>1</visibility><open>0</open><Style><LineStyle><color>" + c +
                       "</color><width>3</width></LineStyle><PolyStyle><color>" + c +
                       "</color></PolyStyle></Style><LineString><extrude>1</extrude><altitudeMode>clampToGround"
                       "</altitudeMode><tessellate>1</tessellate><coordinates>";
    line.reserve(line.size() + 51 * 40);
    line += kml::decimalText(route.from.lonDeg) + "," + kml::decimalText(route.from.latDeg) + "\r\n";
    // A fiftieth of the whole distance: a 5000 km route advances 100 km per step.
    const double stepM = route.distanceM / 50.0;
    double lat = route.from.latDeg;
    double lon = route.from.lonDeg;
    // The start point is already written, so 50 steps make 51 points. The last one is computed
    // like the others, not copied from B.
    for (int i = 0; i < 50; ++i) {
        // Aimed again at B from every point reached; a point already on B keeps its course.
        const auto toB = DistVincenty(lat, lon, route.to.latDeg, route.to.lonDeg);
        const double course = toB ? toB->courseDeg : route.initialTrackDeg;
        const GeoPoint next = DestVincenty(lat, lon, course, stepM);
        lat = next.latDeg;
        lon = next.lonDeg;
        // KML coordinates put longitude before latitude.
        line += kml::decimalText(lon) + "," + kml::decimalText(lat) + "\r\n";
    }
    std::string out = kml::fileHeader();
    out += "\r\n<Document><name>\r\n";
    out += kml::escapeText(route.from.code + "-" + route.to.code) + "-Ortho</name>\r\n";
    out += "<Style id='WPT'> <IconStyle id='WPT'><scale>0.5</scale>\r\n</IconStyle>\r\n</Style>\r\n";
    out += line;
    out += "\r\n </coordinates></LineString></Placemark>\r\n </Document>\r\n </kml>";
    return out;
}

// Counts 0 to 6 and wraps: 5 gives 6, 6 gives 0. A negative result also becomes 0, so -3 gives 0.
int nextSwatch(int swatch) {
    const int next = swatch + 1;
    return next >= 7 || next < 0 ? 0 : next;
}

std::vector<RouteListLine> ListeOrtho(const std::vector<std::string>& lines, int startSwatch) {
    std::vector<RouteListLine> routes;
    routes.reserve(lines.size());
    int swatch = startSwatch;
    for (const std::string& line : lines) {
        // Taking both ends of the line makes the separator irrelevant, but nothing is trimmed: a
        // trailing blank would count among the last four characters. The first swatch is used as
        // passed, without wrapping.
        routes.push_back({Left(line, 4), Right(line, 4), swatch});
        swatch = nextSwatch(swatch);
    }
    return routes;
}

} // namespace orb
