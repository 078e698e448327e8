#include "aerodromeinfo/NearbyNavaids.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// A navaid record: identifier|latitude|longitude|value|class|name|variation, and, for a DME that
// stands apart, its latitude (9 characters) and longitude (10 characters) as fields 7 and 8.
TEST(NearbyNavaids, ADmeApartIsReadFromFieldsSevenAndEight) {
    // The position conversion works in single precision: within 1e-5° (about a metre).
    constexpr double kTolDeg = 1e-5;
    const std::string head = "2S|N55234416|W116290240|406|HDL|HIGH PRAIRIE|18.5M-0E";
    struct Case {
        const char* name;
        std::string record;
        bool hasDme;
        double dmeLatDeg, dmeLonDeg;
    };
    // N55°23'44.88" = 55 + 23/60 + 44.88/3600; W116°28'55.20" = -(116 + 28/60 + 55.20/3600).
    const double lat = 55.0 + 23.0 / 60 + 44.88 / 3600;
    const double lon = -(116.0 + 28.0 / 60 + 55.20 / 3600);
    const Case cases[] = {
        {"no DME: seven fields", head, false, 0, 0},
        {"a DME apart", head + "|N55234488|W116285520", true, lat, lon},
        {"a tenth field changes nothing", head + "|N55234488|W116285520|x", true, lat, lon},
        {"a latitude one character short", head + "|N5523448|W116285520", false, 0, 0},
        {"a longitude one character short", head + "|N55234488|W11628552", false, 0, 0},
        {"the two swapped", head + "|W116285520|N55234488", false, 0, 0},
        {"only a latitude", head + "|N55234488", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NearbyNavaid n = decodeNavaid(c.record);
        EXPECT_EQ(n.ident, "2S");
        EXPECT_EQ(n.value, "406");
        // N55°23'44.16", W116°29'02.40".
        EXPECT_NEAR(n.latDeg, 55.0 + 23.0 / 60 + 44.16 / 3600, kTolDeg);
        EXPECT_NEAR(n.lonDeg, -(116.0 + 29.0 / 60 + 2.40 / 3600), kTolDeg);
        EXPECT_EQ(n.hasDme, c.hasDme);
        EXPECT_NEAR(n.dmeLatDeg, c.dmeLatDeg, kTolDeg);
        EXPECT_NEAR(n.dmeLonDeg, c.dmeLonDeg, kTolDeg);
        EXPECT_EQ(n.dmeListLine, c.hasDme ? "DME - 2S (406)" : "");
    }
}

// The navaids of the squares around the aerodrome, in file order; none around a position that
// does not read, rather than those around 0°N 0°E.
TEST(NearbyNavaids, TheNavaidsAroundAPosition) {
    const NavaidIndex index = NavaidIndex::parse("ZERO|N00100000|E000100000|112.00|VD|NUL|0.0E\r\n"
                                                 "OL|N48433000|E002230000|111.20|VD|ORLY|1.0W\r\n"
                                                 "FAR|N40000000|E010000000|113.00|VD|LOIN|2.0E\r\n"
                                                 "RSY|N48100000|E002500000|115.00|VD|RESSY|1.0W|N48101000|E002501000\r\n");
    std::vector<std::string> idents;
    for (const NearbyNavaid& n : ChargeNavaidsProches(index, "N48434000E002220000")) {
        idents.push_back(n.ident);
    }
    EXPECT_EQ(idents, (std::vector<std::string>{"OL", "RSY"}));
    EXPECT_TRUE(ChargeNavaidsProches(index, "N4843400E00222000").empty());
    EXPECT_TRUE(ChargeNavaidsProches(index, "").empty());
}

} // namespace
} // namespace orb
