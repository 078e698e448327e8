// The route of a pasted flight plan: tokens, route list, coordinates and the route file.
#include "kml/KmlBuilder.h"
#include "kml/RouteKml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace orb::kml {
namespace {

using Strings = std::vector<std::string>;

Strings routeOf(const char* text) { return routeListOf(planTokens(text)); }

TEST(RoutePlan, TokensAreSeparatedByBlanksAndLineEndsOnly) {
    EXPECT_EQ(planTokens("LFPG  N4900.6E00232.9"), (Strings{"LFPG", "N4900.6E00232.9"}));
    EXPECT_EQ(planTokens("LFPG\r\nN4900.6E00232.9\rX\nY"), (Strings{"LFPG", "N4900.6E00232.9", "X", "Y"}));
    EXPECT_EQ(planTokens("LFPG\tN4900.6E00232.9"), (Strings{"LFPG\tN4900.6E00232.9"}));
    EXPECT_EQ(planTokens("   \r\n "), Strings{});
}

TEST(RoutePlan, RouteListCases) {
    const std::pair<const char*, Strings> cases[] = {
        {"LFPG N4900.6E00232.9", {"LFPG|N4900.6E00232.9"}},
        {"A B N4900.6E00232.9", {"B|N4900.6E00232.9"}},                      // the last identifier counts
        {"N4900.6E00232.9", {" |N4900.6E00232.9"}},                          // no identifier: a blank
        {"LFPG\tN4900.6E00232.9", {}},                                       // a tab joins the tokens
        {"A N4900.6E00232.9 ---- N4800.0E00200.0", {"A|N4900.6E00232.9", "DEGAGEMENT| ", "|N4800.0E00200.0"}},
        {"A N4900.6E00232.9 ----VABB N1905.5E07252.0",
         {"A|N4900.6E00232.9", "DEGAGEMENT| ", "VABB|N1905.5E07252.0"}},
        {"A N4900.6E00232.9 B", {"A|N4900.6E00232.9"}},                      // a last identifier is dropped
    };
    for (const auto& [text, list] : cases) {
        EXPECT_EQ(routeOf(text), list) << text;
    }
}

TEST(RoutePlan, PlanCoordinates) {
    EXPECT_EQ(planCoordinates("N4900.6E00232.9"), "2.54833333333333,49.01");
    EXPECT_EQ(planCoordinates("S3352.0W07050.5"), "-70.8416666666667,-33.8666666666667");
    EXPECT_EQ(planCoordinates("N4900.6E00232.9").value(), "2.54833333333333,49.01");
    EXPECT_FALSE(planCoordinates("N49X0.6E00232.9").has_value());
    EXPECT_FALSE(planCoordinates("N4900.6E0023A.9").has_value());
}

TEST(RoutePlan, APositionOffTheEarthOrOutOfItsFormIsRefusedByName) {
    // Each plan puts the faulty position on point P1 between two good ones: the route file is
    // refused with the position and the point named, and the corridor gets no point from it.
    const char* refused[] = {
        "N9500.0E02000.0", // latitude 95
        "N4800.0E20000.0", // longitude 200
        "N9000.1E00000.0", // just past the pole
        "N0000.0E18000.1", // just past the date line
        "N4875.0E00200.0", // 75 minutes of latitude
        "N4800.0E00260.0", // 60 minutes of longitude
        "X4800.0E00200.0", // no hemisphere letter
        "N4800.0Q00200.0",
        "N4800.0E00200,0", // a comma for the second full stop
        "N48 0.0E00200.0",
    };
    for (const char* position : refused) {
        SCOPED_TRACE(position);
        const Strings list = {"LFPG|N4900.6E00232.9", std::string("P1|") + position, "LFPO|N4843.4E00222.7"};
        EXPECT_FALSE(readPlanPosition(position));
        EXPECT_FALSE(planCoordinates(position));
        const std::string message = std::string("La position « ") + position + " » du point « P1 » n'est pas lisible";
        EXPECT_EQ(unreadablePlanPosition(list), message);
        const auto result = routeKml(list, {});
        EXPECT_FALSE(result.kml);
        EXPECT_EQ(result.error, message + " : aucun fichier n'a été écrit.");
    }
    // The edges themselves are positions.
    for (const char* edge : {"N9000.0E18000.0", "S9000.0W18000.0", "N0000.0E00000.0", "N4859.9W00259.9"}) {
        EXPECT_TRUE(readPlanPosition(edge)) << edge;
    }
    const auto south = readPlanPosition("S3352.0W07050.5");
    ASSERT_TRUE(south);
    EXPECT_NEAR(south->latDeg, -(33 + 52.0 / 60), 1e-12);
    EXPECT_NEAR(south->lonDeg, -(70 + 50.5 / 60), 1e-12);
    EXPECT_EQ(unreadablePlanPosition({"A|N4900.6E00232.9", "DEGAGEMENT| ", "B|N4800.0E00200.0"}), "");
}

TEST(RouteFile, SamplePlanGivesTheDocumentedRoute) {
    const Strings tokens = planTokens(samplePlan());
    EXPECT_EQ(tokens.size(), 255u);
    const Strings list = routeListOf(tokens);
    ASSERT_EQ(list.size(), 128u);
    EXPECT_EQ(list[113], "DEGAGEMENT| ");
    const auto result = routeKml(list, {});
    ASSERT_TRUE(result.kml);
    EXPECT_EQ(result.kml->routeName, "LFPG-VABB");
    EXPECT_EQ(result.kml->departure, "LFPG");
    EXPECT_EQ(result.kml->destination, "VABB");
    const std::string& text = result.kml->text;
    EXPECT_NE(text.find("<tessellate>1</tessellate><coordinates>\r\n2.54833333333333,49.01\r\n"), std::string::npos);
    EXPECT_NE(text.find("<Placemark><name>\r\nVABB-VAAH</name>\r\n<visibility>1</visibility>\r\n<open>0</open>\r\n"
                        "<Style>\r\n<LineStyle><color>FF00FFFF</color>"),
              std::string::npos);
}

std::string golden(const char* name) {
    std::ifstream in(std::filesystem::path(ORBELINS_FIXTURE_DIR) / "kml" / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(RouteFile, SmallRouteMatchesItsGolden) {
    RouteKmlInput input;
    input.routeColour = "FFFF0000";
    input.routeIcon = "/data/PTB.BMP";
    input.alternateIcon = "/data/PTJ.BMP";
    const auto result = routeKml(routeOf("LFPG N4900.6E00232.9 VABB N1905.5E07252.0 ---- VABB N1905.5E07252.0 "
                                         "VAAH N2304.3E07237.6"),
                                 input);
    ASSERT_TRUE(result.kml);
    EXPECT_EQ(fileBytes(result.kml->text), golden("route.kml"));
}

TEST(RouteFile, RouteOnlyKeepsTheTwoLines) {
    RouteKmlInput input;
    input.routeOnly = true;
    const auto result = routeKml(routeOf("A N4900.6E00232.9 B N4800.0E00200.0"), input);
    ASSERT_TRUE(result.kml);
    EXPECT_EQ(result.kml->text.find("<Point>"), std::string::npos);
    EXPECT_NE(result.kml->text.find(" </coordinates></LineString></Placemark>\r\n\r\n<Placemark>"), std::string::npos);
}

TEST(RouteFile, SinglePointAndNoMarker) {
    const auto result = routeKml(routeOf("LFPG N4900.6E00232.9"), {});
    ASSERT_TRUE(result.kml);
    EXPECT_EQ(result.kml->routeName, "LFPG-LFPG");
    EXPECT_NE(result.kml->text.find("LFPG-LFPG</name>"), std::string::npos);
    EXPECT_NE(result.kml->text.find("<tessellate>1</tessellate><coordinates>\r\n\r\n </coordinates>"),
              std::string::npos); // the alternate line without points
}

// The destination is the identifier of the entry just before the (last) marker. A plan that begins
// with its separator has no entry before its first marker: that marker names no destination, so
// the destination is the entry before a later marker, or the last entry without one; all the
// points lie on the alternate leg.
TEST(RouteFile, DestinationOfAPlanThatBeginsWithItsSeparator) {
    const struct {
        const char* plan;
        const char* routeName;
        std::size_t routePoints;
        std::size_t alternatePoints;
    } cases[] = {
        {"---- VABB N1905.5E07252.0 VAAH N2304.3E07237.6", "DEGAGEMENT-VAAH", 0, 2},
        {"---- VABB N1905.5E07252.0 ---- VAAH N2304.3E07237.6", "DEGAGEMENT-VABB", 0, 2},
        // One point before the separator: the marker's entry is the second, the destination the first.
        {"LFPG N4900.6E00232.9 ---- VAAH N2304.3E07237.6", "LFPG-LFPG", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plan);
        const Strings list = routeOf(c.plan);
        const auto result = routeKml(list, {});
        ASSERT_TRUE(result.kml);
        EXPECT_EQ(result.kml->routeName, c.routeName);
        EXPECT_EQ(result.kml->departure + "-" + result.kml->destination, c.routeName);
        const std::string& text = result.kml->text;
        const std::size_t alternateLine = text.find("<LineStyle><color>FF00FFFF</color>");
        ASSERT_NE(alternateLine, std::string::npos);
        const auto placemarks = [&text](std::size_t from, std::size_t to) {
            std::size_t count = 0;
            for (std::size_t at = text.find("<Point>", from); at < to; at = text.find("<Point>", at + 1)) {
                ++count;
            }
            return count;
        };
        EXPECT_EQ(placemarks(0, alternateLine), c.routePoints);
        EXPECT_EQ(placemarks(alternateLine, text.size()), c.alternatePoints);
    }
}

TEST(RouteFile, RefusedAndEmptyPlans) {
    const auto bad = routeKml(routeOf("LFPG N49X0.6E00232.9"), {});
    EXPECT_FALSE(bad.kml);
    EXPECT_NE(bad.error.find("N49X0.6E00232.9"), std::string::npos);
    const auto empty = routeKml({}, {});
    EXPECT_FALSE(empty.kml);
    EXPECT_TRUE(empty.error.empty());
}

TEST(RouteFile, ReservedCharactersInIdentifiersAreEscaped) {
    const auto result = routeKml(routeOf("A&B N4900.6E00232.9 <C> N4800.0E00200.0"), {});
    ASSERT_TRUE(result.kml);
    EXPECT_NE(result.kml->text.find("<name>A&amp;B</name>"), std::string::npos);
    EXPECT_NE(result.kml->text.find("<name>&lt;C&gt;</name>"), std::string::npos);
    EXPECT_EQ(result.kml->routeName, "A&B-<C>"); // the caller refuses it as a file name
}

} // namespace
} // namespace orb::kml
