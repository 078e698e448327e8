/*
 * Checks the decoding of a fixed-column MSA record into its centre, aerodrome, sectors, display
 * lines, distinct radii and magnetic north indicator. The records come from msaRecord, which takes
 * the centre, the sector texts and, where a test needs it, the indicator. An altitude that cannot
 * be read ends the decoding, while an undefined one is merely skipped, and separate tests hold the
 * two apart.
 */
#include "aerodromeinfo/MsaSectors.h"

#include "support/MsaRecords.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using test::msaRecord;

TEST(MsaSectorList, SectorLinesAndIdentifiers) {
    // A sector is 11 characters: two bearings of three, an altitude of three in hundreds of feet
    // and a radius of two. "00009002525" is thus 000° to 090°, 025 for 2500 ft, and 25 Nm.
    const MsaSectorList m = ListeMSA(msaRecord("CGN", {"00009002525", "09018001925"}));
    EXPECT_EQ(m.centre, "CGN");
    EXPECT_EQ(m.aerodrome, "LFPG");
    ASSERT_EQ(m.sectors.size(), 2u);
    EXPECT_EQ(m.sectorLines[0], "000° - 090° - 2500' 25Nm");
    EXPECT_EQ(m.sectorLines[1], "090° - 180° - 1900' 25Nm");
    // sectorLines has seven fixed places whatever the number of sectors; those left over stay
    // empty.
    EXPECT_EQ(m.sectorLines[2], "");
    EXPECT_EQ(m.sectors[1].altitudeFt, 1900);
    EXPECT_EQ(m.radiusTexts, (std::vector<std::string>{"25Nm"}));
}

TEST(MsaSectorList, DecodingStopsAtTheFirstEmptyAltitude) {
    struct Case {
        std::vector<std::string> sectors;
        std::size_t lines;
    };
    // In the first three cases the fourth sector is well formed yet not decoded, because the third
    // one ended the reading: 2 lines, not 3. The seven-sector case fills all the display lines.
    const Case cases[] = {
        {{"00009002525", "09018002525", "18027000025", "27036002525"}, 2}, // sector 3 altitude 000
        {{"00009002525", "09018002525", "180270   25", "27036002525"}, 2}, // blank
        {{"00009002525", "09018002525", "180270X2525", "27036002525"}, 2}, // not a digit
        {{"00005002525", "05010002525", "10015002525", "15020002525", "20025002525", "25030002525",
          "30036002525"},
         7},
        {{}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ListeMSA(msaRecord("CGN", c.sectors)).sectors.size(), c.lines);
    }
}

TEST(MsaSectorList, AltitudesAndRadii) {
    EXPECT_EQ(ListeMSA(msaRecord("X", {"00036010025"})).sectors[0].altitudeFt, 10000);
    EXPECT_EQ(ListeMSA(msaRecord("X", {"00036000925"})).sectors[0].altitudeFt, 900);
    EXPECT_EQ(ListeMSA(msaRecord("X", {"000360  925"})).sectors[0].altitudeFt, 900); // leading blanks

    // Four sectors with radii 10, 25, 25 and 10 give two texts, as a repeated radius is listed
    // once. First-met and ascending order coincide here.
    const MsaSectorList radii =
        ListeMSA(msaRecord("X", {"00009002510", "09018002525", "18027002525", "27036002510"}));
    EXPECT_EQ(radii.radiusTexts, (std::vector<std::string>{"10Nm", "25Nm"}));
}

// "999" in an altitude: the sector is not defined. It gets no line and no radius, and the
// sectors after it are decoded.
TEST(MsaSectorList, UndefinedSectorsArePassedOver) {
    const MsaSectorList m = ListeMSA(msaRecord("CGN", {"00009002525", "09018099910", "18036003025"}));
    ASSERT_EQ(m.sectors.size(), 2u);
    EXPECT_EQ(m.sectorLines[0], "000° - 090° - 2500' 25Nm");
    EXPECT_EQ(m.sectorLines[1], "180° - 360° - 3000' 25Nm");
    EXPECT_EQ(m.sectorLines[2], "");
    EXPECT_EQ(m.radiusTexts, (std::vector<std::string>{"25Nm"}));

    const MsaSectorList none = ListeMSA(msaRecord("LFPG", {"00036099925", "00000099925"}));
    EXPECT_TRUE(none.sectors.empty());
    EXPECT_EQ(none.sectorLines, (std::array<std::string, 7>{}));
    EXPECT_TRUE(none.radiusTexts.empty());
}

TEST(MsaSectorList, MagneticNorthIndicator) {
    // The indicator is column 120 counted from 1, so the cut to 119 characters below removes just
    // that column and must give the same result as a blank.
    EXPECT_EQ(ListeMSA(msaRecord("X", {"00036002525"}, 'T')).northEffect,
              MagneticNorthEffect::UntickAndDisable);
    EXPECT_EQ(ListeMSA(msaRecord("X", {"00036002525"}, 'M')).northEffect,
              MagneticNorthEffect::EnableKeepTick);
    EXPECT_EQ(ListeMSA(msaRecord("X", {"00036002525"}, ' ')).northEffect, MagneticNorthEffect::None);
    // Columns after 120 are not read; a short text has no indicator.
    EXPECT_EQ(ListeMSA(msaRecord("X", {"00036002525"}).substr(0, 119)).northEffect,
              MagneticNorthEffect::None);
}

TEST(MsaSectorList, EmptyOrShortText) {
    for (const std::string& text : {std::string(), std::string("SEURP LFPGLFSCG")}) {
        const MsaSectorList m = ListeMSA(text);
        EXPECT_TRUE(m.sectors.empty());
        EXPECT_EQ(m.sectorLines, (std::array<std::string, 7>{}));
        EXPECT_TRUE(m.radiusTexts.empty());
        EXPECT_EQ(m.northEffect, MagneticNorthEffect::None);
    }
    EXPECT_EQ(ListeMSA("").centre, "");
    EXPECT_EQ(ListeMSA("").aerodrome, "");
    // The centre starts at the 14th character; this text has 15, so the two that remain are
    // returned rather than nothing.
    EXPECT_EQ(ListeMSA("SEURP LFPGLFSCG").centre, "CG");
}

} // namespace
} // namespace orb
