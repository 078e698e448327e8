#pragma once
// The route of a pasted flight plan: its tokens, the route list (one "identifier|position" entry
// per point, "DEGAGEMENT| " where the alternate leg begins) and the KML file that draws the route
// and the alternate leg with one placemark per point.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb::kml {

inline constexpr std::string_view kAlternateMarker = "DEGAGEMENT";
inline constexpr std::string_view kAlternateLineColour = "FF00FFFF"; // swatch 1, yellow

// The tokens of a plan text: only blanks, carriage returns and line feeds separate them (a tab
// belongs to its token); empty pieces are dropped.
std::vector<std::string> planTokens(std::string_view text);

// True for a plan position token: 15 characters, the 6th a full stop ("N4900.6E00232.9").
bool isPlanPosition(std::string_view token);

// The route list of the tokens: each position takes the last identifier token before it (a
// single blank when none came since the previous point); a token holding "--" adds the alternate
// marker and leaves the text after its last "-" as the pending identifier.
std::vector<std::string> routeListOf(const std::vector<std::string>& tokens);

// A plan position in decimal degrees, south and west negative.
struct PlanPosition {
    double latDeg = 0;
    double lonDeg = 0;
};

// The one reader of a plan position "N4900.6E00232.9": "N" or "S", two digits of degrees, two
// of minutes, ".", a tenth; "E" or "W", three digits of degrees, two of minutes, ".", a tenth.
// Value = degrees + (minutes + tenth / 10) / 60. nullopt for any other form, and for a latitude
// above 90°, a longitude above 180° or minutes of 60 or more (N9500.0, E20000.0, N4875.0).
std::optional<PlanPosition> readPlanPosition(std::string_view position);

// "lon,lat" in decimal degrees of a plan position read by readPlanPosition, "-" for south and
// west; nullopt when it does not read.
std::optional<std::string> planCoordinates(std::string_view position);

// The refusal of the first point of a route list whose position does not read: "La position
// « N9500.0E20000.0 » du point « P1 » n'est pas lisible"; empty when every position reads (the
// marker entries, whose position is blank, are no points).
std::string unreadablePlanPosition(const std::vector<std::string>& routeList);

struct RouteKmlInput {
    std::string routeColour = "FF0000FF"; // the line colour chosen with the swatches
    bool routeOnly = false;               // "Route seule": the two lines without placemarks
    std::string routeIcon;                // icon of the route's points (the blue picture)
    std::string alternateIcon;            // icon of the alternate leg's points (the yellow one)
};

struct RouteKml {
    std::string departure;   // identifier of the first entry
    std::string destination; // identifier of the entry before the (last) marker, else of the last
    std::string routeName;   // departure "-" destination: the file and document name
    std::string text;        // the file text, without the final CR LF
};

struct RouteKmlResult {
    std::optional<RouteKml> kml; // none for an empty route list or a refused plan
    std::string error;           // French message when the plan is refused; empty otherwise
};

// The route file of a route list. A position whose digit fields are not digits refuses the plan.
RouteKmlResult routeKml(const std::vector<std::string>& routeList, const RouteKmlInput& input);

// A plan of the documented form to try the feature with: LFPG to VABB and the alternate leg from
// VABB to VAAH, 127 identifier and position pairs (invented intermediate points).
const std::string& samplePlan();

} // namespace orb::kml
