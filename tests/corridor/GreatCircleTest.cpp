/*
 * Covers the great-circle route between two aerodromes: greatCircleRoute computes it from two
 * ends, and the caption, the file name and the map document are all written from that one result.
 * The ends are made up by endAt or looked up in the sample index by routeEnd, which comes back
 * empty for an unknown code. ListeOrtho is tested apart, turning typed routes into two codes and a
 * swatch.
 */
#include "corridor/GreatCircle.h"

#include "common/VbText.h"
#include "support/SampleAerodromes.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

RouteEnd endAt(const std::string& code, double lat, double lon) { return {code, "", "", lat, lon}; }

TEST(GreatCircle, CaptionAlongTheEquator) {
    const GreatCircleRoute route = greatCircleRoute(endAt("AAAA", 0, 0), endAt("BBBB", 0, 10));
    // 10° along the equator is 600 Nm or 1,111.2 km, due east. The separator argument changes the
    // decimals alone; thousands keep their space.
    EXPECT_EQ(greatCircleCaption(route, '.'), "Trk initial 090.00° \r\nDistance   600.0 Nm \r\n(1 111.2 Km)");
    EXPECT_EQ(greatCircleCaption(route, ','), "Trk initial 090,00° \r\nDistance   600,0 Nm \r\n(1 111,2 Km)");
}

TEST(GreatCircle, RouteDocumentOfFiftyOnePointsEndingOnB) {
    const AerodromeIndex& sample = test::sampleAerodromes();
    const auto from = routeEnd(sample, "LFPG");
    const auto to = routeEnd(sample, "KJFK");
    ASSERT_TRUE(from && to);
    EXPECT_EQ(from->latitudeText, "N49004607");
    EXPECT_EQ(from->longitudeText, "E002330000");
    const GreatCircleRoute route = greatCircleRoute(*from, *to);
    EXPECT_EQ(greatCircleFileName(route), "Ortho_LFPG-KJFK");
    const std::string doc = greatCircleDocument(route, "FF0000FF");
    EXPECT_TRUE(doc.starts_with("<?xml version='1.0' encoding='UTF-8'?>\r\n<kml xmlns='http://earth.google.com/kml/2.0'>\r\n"
                                "<Document><name>\r\nLFPG-KJFK-Ortho</name>\r\n"));
    EXPECT_TRUE(doc.ends_with("\r\n\r\n </coordinates></LineString></Placemark>\r\n </Document>\r\n </kml>"));
    // 13 is the length of the tag just found.
    const auto open = doc.find("<coordinates>") + 13;
    const auto close = doc.find("\r\n\r\n </coordinates>");
    const auto lines = Split(doc.substr(open, close - open), "\r\n");
    ASSERT_EQ(lines.size(), 51u);
    const auto point = [](const std::string& line) {
        // KML puts longitude before latitude.
        const auto comma = line.find(',');
        return std::pair{parseDecimal(line.substr(0, comma)), parseDecimal(line.substr(comma + 1))};
    };
    EXPECT_NEAR(point(lines.front()).first, from->lonDeg, 1e-12);
    EXPECT_NEAR(point(lines.front()).second, from->latDeg, 1e-12);
    // The arrival may be off by 1e-6 degree, about 0.1 m, where the departure must match to 1e-12.
    EXPECT_NEAR(point(lines.back()).first, to->lonDeg, 1e-6);
    EXPECT_NEAR(point(lines.back()).second, to->latDeg, 1e-6);
    EXPECT_NE(doc.find("<color>FF0000FF</color>"), std::string::npos);
    EXPECT_FALSE(routeEnd(sample, "XXXX"));
    EXPECT_FALSE(routeEnd(sample, "lfpg")); // exact code
}

TEST(GreatCircle, RouteListCodesAndSwatches) {
    const auto routes = ListeOrtho({"LFPG-KJFK", "LFPG KJFK", "ABC"}, 5);
    ASSERT_EQ(routes.size(), 3u);
    EXPECT_EQ(routes[0].from, "LFPG");
    EXPECT_EQ(routes[0].to, "KJFK");
    EXPECT_EQ(routes[1].to, "KJFK");
    EXPECT_EQ(routes[2].from, "ABC");
    EXPECT_EQ(routes[2].to, "ABC"); // both ends the same: nothing is drawn for it
    // Swatches count up from the given 5, and after 6 comes 0.
    EXPECT_EQ(routes[0].swatch, 5);
    EXPECT_EQ(routes[1].swatch, 6);
    EXPECT_EQ(routes[2].swatch, 0);
    EXPECT_EQ(nextSwatch(routes[2].swatch), 1);
    EXPECT_TRUE(ListeOrtho({}, 3).empty());
}

} // namespace
} // namespace orb
