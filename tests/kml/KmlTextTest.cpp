// Decimal degrees without exponent, ARINC coordinate pairs and the escaping of KML values.
#include "kml/KmlText.h"

#include <gtest/gtest.h>

namespace orb::kml {
namespace {

// Checks the lowest layer of the KML text: numbers, coordinate pairs and escaping.
// arincCoordinates turns two fixed-width positions into "longitude,latitude" or returns nothing,
// and decimalText fixes how a number is written. The escape functions differ by where the value
// goes: element text, attribute, HTML or CDATA. The malformed cases share this struct and leave
// the pair empty.
struct PairCase {
    const char* latitude;
    const char* longitude;
    const char* pair;
};

// The last two digits are hundredths of a second: E002212375 is 2 + 21/60 + 23.75/3600 =
// 2.35659722222222. South and west keep their minus sign even at zero, although decimalText writes
// -0.0 as "0".
TEST(KmlCoordinates, ArincPositionsGiveLongitudeCommaLatitude) {
    const PairCase cases[] = {
        {"N45300000", "W073450000", "-73.75,45.5"},
        {"S33565600", "E151104400", "151.178888888889,-33.9488888888889"},
        {"N48434350", "E002212375", "2.35659722222222,48.72875"},
        {"N00000000", "E000000000", "0,0"},
        {"S00000000", "W000000000", "-0,-0"},
        {"N00000001", "E000000001", "0.00000277777777777778,0.00000277777777777778"},
        {"N90000000", "W180000000", "-180,90"},
    };
    for (const auto& c : cases) {
        const auto pair = arincCoordinates(c.latitude, c.longitude);
        ASSERT_TRUE(pair.has_value()) << c.latitude;
        EXPECT_EQ(*pair, c.pair) << c.latitude << c.longitude;
    }
}

TEST(KmlCoordinates, MalformedPositionsAreRefused) {
    const PairCase cases[] = {
        {"s45300000", "W073450000", ""},  // lower-case hemisphere
        {"N45300000", "w073450000", ""},
        {"X45300000", "W073450000", ""},
        {"N4530000A", "W073450000", ""},  // a letter among the digits
        {"N4530000", "W073450000", ""},   // too short
        {"N45300000", "W07345000", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(arincCoordinates(c.latitude, c.longitude).has_value()) << c.latitude << c.longitude;
    }
}

// Fifteen significant digits are kept, not fifteen decimals: twelve before the point in
// 123456789012.345678 leave three after it, rounded to .346. KML separates coordinates by commas,
// so a decimal comma would split a number in two.
TEST(KmlCoordinates, DecimalTextKeepsFifteenDigitsAndNeverAnExponent) {
    const std::pair<double, const char*> cases[] = {
        {45.5, "45.5"},
        {0.0, "0"},
        {-0.0, "0"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {1e-7, "0.0000001"},
        {123456789012.345678, "123456789012.346"},
        {1e20, "100000000000000000000"},
        {-12.25, "-12.25"},
    };
    for (const auto& [value, text] : cases) {
        const std::string got = decimalText(value);
        EXPECT_EQ(got, text);
        EXPECT_EQ(got.find_first_of("eE,"), std::string::npos);
    }
}

TEST(KmlEscaping, ReservedCharactersAndControlsInValues) {
    EXPECT_EQ(escapeText("PARIS CHARLES DE GAULLE"), "PARIS CHARLES DE GAULLE");
    EXPECT_EQ(escapeText("A&B <x> 'q' \"d\""), "A&amp;B &lt;x&gt; 'q' \"d\"");
    EXPECT_EQ(escapeAttribute("a'b\"c&"), "a&apos;b&quot;c&amp;");
    // The length of 8 counts the two control characters, which are dropped; tab, CR and LF are
    // allowed in XML and stay.
    EXPECT_EQ(escapeText(std::string("a\x01\x1F\tb\r\nc", 8)), "a\tb\r\nc");
    EXPECT_EQ(escapeText("Zürich"), "Zürich"); // UTF-8 passes
    EXPECT_EQ(escapeHtml("<b> 392'"), "&lt;b&gt; 392'");
}

// The marker is cut after its two brackets: the first section ends with them and the next begins
// with ">", so a reader joins the pieces back into the same text.
TEST(KmlEscaping, CdataSplitsItsEndMarker) {
    EXPECT_EQ(cdata("plain"), "<![CDATA[plain]]>");
    EXPECT_EQ(cdata("a]]>b"), "<![CDATA[a]]]]><![CDATA[>b]]>");
    EXPECT_EQ(cdata(std::string("x\x02y", 3)), "<![CDATA[xy]]>");
}

} // namespace
} // namespace orb::kml
