// The pasted flight plan: any text gives tokens and a route list; every position the one reader
// takes lies on the Earth; the route file is written exactly when no position is refused, and the
// corridor gets one point per readable position.
#include "FuzzSupport.h"

#include "corridor/CorridorWalk.h"
#include "kml/RouteKml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orb;
    const std::string_view text = fuzz::asText(data, size);
    for (std::string_view line : fuzz::firstLines(text, 4)) {
        if (const auto position = kml::readPlanPosition(line)) {
            ORB_FUZZ_CHECK(position->latDeg >= -90 && position->latDeg <= 90);
            ORB_FUZZ_CHECK(position->lonDeg >= -180 && position->lonDeg <= 180);
            ORB_FUZZ_CHECK(kml::planCoordinates(line).has_value());
        }
    }
    const std::vector<std::string> routeList = kml::routeListOf(kml::planTokens(text));
    const std::string unreadable = kml::unreadablePlanPosition(routeList);
    const kml::RouteKmlResult route = kml::routeKml(routeList, {});
    if (routeList.empty()) {
        ORB_FUZZ_CHECK(!route.kml && route.error.empty());
    } else {
        ORB_FUZZ_CHECK(route.kml.has_value() == unreadable.empty());
        ORB_FUZZ_CHECK(route.error.empty() == unreadable.empty());
    }
    const std::vector<PlanPoint> points = flightPlanPoints(routeList);
    ORB_FUZZ_CHECK(points.size() <= routeList.size());
    for (const PlanPoint& p : points) {
        ORB_FUZZ_CHECK(p.latDeg >= -90 && p.latDeg <= 90 && p.lonDeg >= -180 && p.lonDeg <= 180);
    }
    return 0;
}
