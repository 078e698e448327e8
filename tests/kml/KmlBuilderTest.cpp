// The KML builder against golden files: the single point, the list document, the placemarks
// with description, and what is refused.
#include "kml/KmlBuilder.h"
#include "kml/KmlFileName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace orb::kml {
namespace {

// Compares the documents of the KML builder with stored files byte for byte, and looks for single
// fragments where a whole file would hide the point. Points enter a PlacemarkList one by one and
// document() wraps them, while singlePointDocument does both in one call and returns nothing when
// it refuses. golden() reads in binary so that the CR LF pairs survive on each platform; a file
// that cannot be opened gives an empty string, and the comparison then fails.
std::string golden(const char* name) {
    std::ifstream in(std::filesystem::path(ORBELINS_FIXTURE_DIR) / "kml" / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(KmlBuilder, SinglePointFileMatchesItsGolden) {
    const auto text = singlePointDocument("RW09L", "N45300000", "W073450000", "/data/PTA.BMP");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(fileBytes(*text), golden("point.kml"));
}

// An empty name, a blank latitude and a lower-case hemisphere letter are each refused with no
// document at all, unlike the list below, which skips blanks without complaint.
TEST(KmlBuilder, SinglePointRefusesBlankNamesAndBadPositions) {
    EXPECT_FALSE(singlePointDocument("", "N45300000", "W073450000", "i").has_value());
    EXPECT_FALSE(singlePointDocument("ABCD", "         ", "W073450000", "i").has_value());
    EXPECT_FALSE(singlePointDocument("ABCD", "s45300000", "W073450000", "i").has_value());
}

TEST(KmlBuilder, ListDocumentMatchesItsGolden) {
    PlacemarkList list;
    EXPECT_TRUE(list.addIconPoint("ABCD", "N48434350", "E002212375", "/data/PTB.BMP"));
    EXPECT_TRUE(list.addIconPoint("WXYZ", "S33565600", "E151104400", "/data/PTB.BMP"));
    EXPECT_EQ(fileBytes(list.document("BINDER1")), golden("list.kml"));
}

// The return value tells skipped from refused. A blank name or position returns true and leaves no
// trace; a malformed position returns false and is kept in refused() under its name. The size of 1
// shows that the two blank entries were not recorded there.
TEST(KmlBuilder, BlankNamesAddNothingAndBadPositionsAreReported) {
    PlacemarkList list;
    EXPECT_TRUE(list.addIconPoint("", "N48434350", "E002212375", "i"));
    EXPECT_TRUE(list.addIconPoint("ABCD", "   ", "E002212375", "i"));
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(list.addIconPoint("EFGH", "n48434350", "E002212375", "i"));
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(list.refused().size(), 1u);
    EXPECT_EQ(list.refused()[0].name, "EFGH");
}

// The line end inside the runway text becomes a blank, and each remark gets its own line after an
// empty one. The empty line stays when there are no remarks. N49005900 is 49 degrees 0 minutes
// 59.00 seconds, so 49 + 59/3600 = 49.0163888888889, written after the longitude.
TEST(KmlBuilder, DescribedPlacemarkJoinsRunwayLinesAndListsRemarks) {
    PlacemarkList list;
    list.addDescribedPoint("LFPG", "N49005900", "E002332800", "4215m\r\n08L", {}, kBinderStyle);
    list.addDescribedPoint("LFPO", "N48433500", "E002222300", "3650m", {"ILS 06", "LOC 24"}, kBinderStyle);
    EXPECT_EQ(list.text(),
              "<Placemark><name>LFPG</name><description>4215m 08L\r\n\r\n</description>"
              "<styleUrl>#placemark-green</styleUrl>\r\n"
              "<Point><altitudeMode>clampToGround</altitudeMode><coordinates>2.55777777777778,49.0163888888889"
              " </coordinates></Point></Placemark>\r\n"
              "<Placemark><name>LFPO</name><description>3650m\r\n\r\nILS 06\r\nLOC 24\r\n</description>"
              "<styleUrl>#placemark-green</styleUrl>\r\n"
              "<Point><altitudeMode>clampToGround</altitudeMode><coordinates>2.37305555555556,48.7263888888889"
              " </coordinates></Point></Placemark>\r\n");
}

TEST(KmlBuilder, ValuesAreEscapedEverywhere) {
    PlacemarkList list;
    list.addIconPoint("A&B<C]]>", "N45300000", "W073450000", "/d/x&y.bmp");
    const std::string doc = list.document("Doc & <co>");
    EXPECT_NE(doc.find("<name>A&amp;B&lt;C]]&gt;</name>"), std::string::npos);
    EXPECT_NE(doc.find("<href>/d/x&amp;y.bmp</href>"), std::string::npos);
    EXPECT_NE(doc.find("<Document><name>Doc &amp; &lt;co&gt;\r\n"), std::string::npos);
    const auto point = singlePointDocument("R&D", "N45300000", "W073450000", "");
    // The check must stop the test here, because the next line reads through the optional.
    ASSERT_TRUE(point);
    EXPECT_NE(point->find("\r\nR&amp;D\r\n"), std::string::npos);
}

// KML writes a colour as alpha, blue, green, red, so FF0000FF is opaque red. Valid indexes are 0
// to 6, and a value on either side gives an empty string. The swatch is a separate value: for
// index 6 it has green 128, where the line has 99 in hexadecimal, or 153.
TEST(KmlBuilder, ColourTable) {
    const char* colours[] = {"FF0000FF", "FF00FFFF", "FFFF00FF", "FFFFFFFF", "FFFF0000", "FF00FF00", "FFFF9900"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(lineColour(i), colours[i]);
    }
    EXPECT_EQ(lineColour(7), "");
    EXPECT_EQ(lineColour(-1), "");
    EXPECT_EQ(swatchWindowsColour(6), 0xFF8080); // red 128, green 128, blue 255
}

// Hyphens and inner blanks are allowed. Separators, a colon, the two dot names and control
// characters are refused, so an accepted name stays inside the folder it is joined to.
TEST(KmlFileName, OnlyOnePlainNameIsAccepted) {
    for (const char* good : {"RW09L", "LFPG-VABB", "Deg-LFPG", "Orbelins", "BINDER 1"}) {
        EXPECT_TRUE(isPlainFileName(good)) << good;
    }
    for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "C:x", "a\tb", "a\nb"}) {
        EXPECT_FALSE(isPlainFileName(bad)) << bad;
    }
}

} // namespace
} // namespace orb::kml
