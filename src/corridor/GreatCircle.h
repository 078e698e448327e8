#pragma once
// The great-circle route between two aerodromes: its initial track and distance as the result
// label shows them, the KML file of the route as one line of 51 points, and the route list that
// runs one route per line of a free text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

class AerodromeIndex;

// A route end: its code and the two fields of its position.
struct RouteEnd {
    std::string code;
    std::string latitudeText;  // the latitude field of the position
    std::string longitudeText; // its longitude field
    double latDeg = 0.0;
    double lonDeg = 0.0;
};

// The end of `code` in the aerodrome file (exact code); nullopt when the file has no record or
// its position does not read (readArincPosition).
std::optional<RouteEnd> routeEnd(const AerodromeIndex& aerodromes, std::string_view code);

struct GreatCircleRoute {
    RouteEnd from;
    RouteEnd to;
    double distanceM = 0.0;
    double initialTrackDeg = 0.0; // true, 0 to under 360
};

GreatCircleRoute greatCircleRoute(const RouteEnd& from, const RouteEnd& to);

// The result label, lines joined by CR LF: "Trk initial 090.00° ", "Distance   600.0 Nm ",
// "(1 111.2 Km)"; the decimals written with `decimalSign`.
std::string greatCircleCaption(const GreatCircleRoute& route, char decimalSign);

// The route file's base name "Ortho_<A>-<B>".
std::string greatCircleFileName(const GreatCircleRoute& route);

// The route document (without the final line end): document "<A>-<B>-Ortho", one line string in
// `colour` (aabbggrr) of 51 points, A then 50 equal steps each aimed again at B.
std::string greatCircleDocument(const GreatCircleRoute& route, std::string_view colour);

// One line of a route list: the departure (first 4 characters), the arrival (last 4) and the
// swatch whose colour the route takes.
struct RouteListLine {
    std::string from;
    std::string to;
    int swatch = 0;
};

// The routes of the free list `lines` (one per line, "LFPG-KJFK", "LFPG KJFK" and "LFPGKJFK" alike),
// the first in `startSwatch`, each next one in the next swatch (0 to 6 in turn). Every line moves
// the swatch on, one that gives no route too.
std::vector<RouteListLine> ListeOrtho(const std::vector<std::string>& lines, int startSwatch);
// The swatch after `swatch`.
int nextSwatch(int swatch);

} // namespace orb
