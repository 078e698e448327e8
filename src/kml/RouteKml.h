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

// "lon,lat" in decimal degrees of a plan position: degrees plus decimal minutes / 60, "-" for a
// hemisphere letter "S" (latitude) or "W" (longitude), any other letter north or east. nullopt
// when a degree, minute or tenth character is not a digit.
std::optional<std::string> planCoordinates(std::string_view position);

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
