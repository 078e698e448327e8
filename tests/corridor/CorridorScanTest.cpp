/*
 * Exercises one CorridorScan at a time by calling its steps directly, with no walk around them:
 * selectAround lists the aerodromes near a point, etopsAt works out the ETOPS time there, circle
 * adds to the map file. The scan tests fill the options and data of a ScanFixture before they
 * build the scan, then read result(). That result gathers over successive calls, so the order of
 * calls in a test matters.
 */
#include "corridor/CorridorScan.h"

#include "common/Arinc.h"
#include "common/Geodesy.h"
#include "corridor/CorridorFixture.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using test::aerodromeFileText;

// The data points at the fixture's own indexes, so a fixture must outlive the scan that uses it,
// and a copy would still point into the first one.
struct ScanFixture {
    explicit ScanFixture(const std::vector<test::FixtureAerodrome>& aerodromes, const std::string& status = {})
        : index(AerodromeIndex::parse(aerodromeFileText(aerodromes))), statusIndex(StatusFileIndex::parse(status)) {
        // With this box ticked the status file filters nothing out, so tests that give no status
        // text still find their aerodromes.
        options.fleetBoxes[kAllFleetsBox] = true;
        options.icons = {"i0.png", "i1.png", "i2.png", "i3.png", "i4.png", "i5.png", "i6.png"};
        data.aerodromes = &index;
        data.status = &statusIndex;
    }
    AerodromeIndex index;
    StatusFileIndex statusIndex;
    CorridorOptions options;
    CorridorData data;
};

TEST(Coull33, ColourBands) {
    // The counts sit on the edges of the bands: 0, 1 to 5, 6 to 15, 16 to 30, and 31. Red is in
    // the low byte, so 255 is red and 0x80FF orange (red 255, green 128).
    const std::pair<int, int> cases[] = {{0, 255},       {1, 0x80FF},     {5, 0x80FF},     {6, 65535},
                                         {15, 65535},    {16, 0xFFFF00},  {30, 0xFFFF00},  {31, 65280}};
    for (const auto& [count, colour] : cases) {
        EXPECT_EQ(COULL33(count), colour) << count;
    }
}

TEST(CorridorScan, AnAerodromeOnTheEdgeIsLeftOutAndKeysAreWholeNm) {
    ScanFixture f({{"EDGE", 1.0, 10.0}, {"NEAR", 0.5, 10.0}});
    CorridorScan scan(f.options, f.data);
    // EDGE is stored as ARINC text, so the limit is measured to the latitude read back from such
    // text; otherwise rounding could blur the strict comparison.
    const double edge = DistVincenty(0, 10, ConvertLatARINC(test::arinc(1.0, 10.0)), 10)->distanceM;
    scan.selectAround(0, 10, edge, 0, 10);
    EXPECT_EQ(scan.result().codes, std::vector<std::string>{"NEAR"});
    // One centimetre more lets EDGE in. NEAR keeps its place from the first call, and
    // lastPointCodes holds just what this call added.
    scan.selectAround(0, 10, edge + 0.01, 0, 10);
    EXPECT_EQ(scan.result().codes, (std::vector<std::string>{"NEAR", "EDGE"}));
    EXPECT_EQ(scan.result().keys, (std::vector<std::string>{"00000030NEAR", "00000060EDGE"}));
    EXPECT_EQ(scan.result().lastPointCodes, std::vector<std::string>{"EDGE"});
    EXPECT_TRUE(scan.terrainFound()); // NEAR found again, not listed again
    EXPECT_EQ(scan.result().rows.size(), 2u);
    scan.selectAround(0, 10, 0, 0, 10);
    EXPECT_FALSE(scan.terrainFound());
}

TEST(CorridorScan, KeysRoundToTheNearestNauticalMile) {
    // Along a meridian one minute of arc is one nautical mile.
    ScanFixture f({{"AAAA", 20 + 34.4 / 60, 10}, {"BBBB", 20 + 34.6 / 60, 10}});
    CorridorScan scan(f.options, f.data);
    // The key measures from the last two arguments (0, 10), not from the search centre: 20° 34.4'
    // is 1234.4 Nm, written 1234, and 34.6' gives 1235. Dropping the decimals would give 1234
    // twice.
    scan.selectAround(20.5, 10, 100 * 1852.0, 0, 10);
    EXPECT_EQ(scan.result().keys, (std::vector<std::string>{"00001234AAAA", "00001235BBBB"}));
}

TEST(CorridorScan, FleetFilterAndCompanyLists) {
    const std::string status = "GOOD|ST772-1|PPV2\r\nZERO|ST772-0|PPV0\r\n";
    ScanFixture f({{"GOOD", 0.1, 0.1}, {"ZERO", 0.2, 0.1}, {"NONE", 0.3, 0.1}}, status);
    f.options.fleetBoxes = {};
    f.options.fleetBoxes[11] = true; // 772
    {
        CorridorScan scan(f.options, f.data);
        scan.selectAround(0, 0.1, 100000, 0, 0);
        EXPECT_EQ(scan.result().codes, std::vector<std::string>{"GOOD"});
    }
    // The hidden boxes count for nothing.
    f.options.fleetBoxes = {};
    f.options.fleetBoxes[1] = true;
    {
        CorridorScan scan(f.options, f.data);
        scan.selectAround(0, 0.1, 100000, 0, 0);
        EXPECT_TRUE(scan.result().codes.empty());
    }
    // Company lists: only the aerodromes of the point list, unless "Tout" is ticked.
    f.options.fleetBoxes = {};
    f.options.fleetBoxes[2] = true;
    f.options.companyOnly = true;
    // ZERO is on the point list and within the radius, yet that alone does not list it: the fleet
    // boxes still count.
    f.data.pointList = {{"ZERO", 0.2, 0.1}};
    {
        CorridorScan scan(f.options, f.data);
        scan.selectAround(0, 0.1, 100000, 0, 0);
        EXPECT_TRUE(scan.result().codes.empty());
    }
    // companyOnly and box 2 stay set. This box overrides both, so even NONE, on no list at all,
    // comes back.
    f.options.fleetBoxes[kAllFleetsBox] = true;
    {
        CorridorScan scan(f.options, f.data);
        scan.selectAround(0, 0.1, 100000, 0, 0);
        EXPECT_EQ(scan.result().codes, (std::vector<std::string>{"GOOD", "ZERO", "NONE"}));
    }
}

TEST(CorridorScan, EtopsTimesWriteRowsAtEachChange) {
    ScanFixture f({});
    f.data.pointList = {{"XXXX", 0, 0}};
    CorridorScan scan(f.options, f.data);
    // 500 Nm away needs 120', 1000 Nm 180'.
    const double at500 = 500.0 / 60, at1000 = 1000.0 / 60;
    std::vector<std::string> captions;
    // The caption keeps the longest time met so far, while a row is written whenever the time
    // differs from the previous point's: 120, 120, 180, 120, 180 gives four rows.
    for (double lat : {at500, at500, at1000, at500, at1000}) {
        scan.etopsAt(lat, 0);
        captions.push_back(scan.result().etopsCaption);
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"ETOPS 120'", "ETOPS 120'", "ETOPS 180'", "ETOPS 180'", "ETOPS 180'"}));
    std::vector<std::string> rows;
    for (const CorridorRow& row : scan.result().rows) {
        rows.push_back(row.left);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"- ETOPS 120' - ", "- ETOPS 180' - ", "- ETOPS 120' - ", "- ETOPS 180' - "}));
    EXPECT_EQ(scan.result().etopsPrevious, 180);
    EXPECT_EQ(scan.segmentColour(), 200 + 200 * 256 + 200 * 65536);
}

TEST(CorridorScan, EtopsCountsNamesAndTheExit) {
    ScanFixture f({});
    // Six within 420 Nm, one just beyond (counted from 120' on).
    for (int i = 0; i < 6; ++i) {
        f.data.pointList.push_back({"AA0" + std::to_string(i), i * 0.1, 0});
    }
    // 7° is 420 Nm, so this one lies 0.006 Nm (11 m) outside the first circle. The four circles
    // are nested, hence 6, then 7 three times.
    f.data.pointList.push_back({"EDGE", 7.0001, 0});
    CorridorScan scan(f.options, f.data);
    scan.etopsAt(0, 0);
    EXPECT_EQ(scan.result().etops.counts, (std::array<int, 4>{6, 7, 7, 7}));
    EXPECT_EQ(scan.result().etops.names[0], " AA00 AA01 AA02 AA03");
    EXPECT_EQ(scan.result().etops.colours[0], 65535);
    EXPECT_TRUE(scan.result().rows.empty()); // no ETOPS time needed
    EXPECT_EQ(scan.segmentColour(), 65535);
    // Nothing within 1449 Nm: the exit, kept as state, in red.
    scan.etopsAt(-60, 100);
    EXPECT_TRUE(scan.result().etopsExitReached);
    EXPECT_EQ(scan.result().etopsCaption, "Sortie ETOPS");
    EXPECT_TRUE(scan.result().etopsCaptionRed);
    EXPECT_EQ(scan.segmentColour(), 255);
    EXPECT_EQ(scan.result().rows.back().left, "- ETOPS 999' - ");
}

TEST(CorridorScan, CircleColoursByBandAndEndCircles) {
    ScanFixture f({});
    f.options.writeKml = true;
    CorridorScan scan(f.options, f.data);
    // 777840 m is 420 Nm and still belongs to the first band; one metre more changes the colour.
    // KML writes colours as alpha, blue, green, red, so FF00FFFF is opaque yellow.
    scan.circle(10, 10, 777840, false);
    scan.circle(10, 10, 777841, false);
    scan.circle(10, 10, 0, false); // numbered, not drawn
    scan.circle(10, 10, 5000000, true);
    const std::string kml = scan.kmlFile();
    EXPECT_NE(kml.find("<name>Cercle1</name><visibility>0</visibility><open>0</open><Style><LineStyle><color>FF00FFFF"),
              std::string::npos);
    EXPECT_NE(kml.find("<name>Cercle2</name><visibility>0</visibility><open>0</open><Style><LineStyle><color>FFFF00FF"),
              std::string::npos);
    EXPECT_EQ(kml.find("<name>Cercle3</name>"), std::string::npos);
    EXPECT_NE(kml.find("<name>Cercle4</name><visibility>0</visibility><open>0</open><Style><LineStyle><color>FFFF9900"),
              std::string::npos);
    EXPECT_NE(kml.find("<Icon><href>i4.png</href>"), std::string::npos);
    EXPECT_NE(kml.find("<Icon><href>i6.png</href>"), std::string::npos);
    // Two centre placemarks (route circles only), each with an empty description.
    EXPECT_NE(kml.find("<Placemark><name>\r\n2\r\n</name>\r\n<visibility>0</visibility>\r\n<description>\r\n\r\n</description>"),
              std::string::npos);
    EXPECT_EQ(kml.find("<Placemark><name>\r\n4\r\n"), std::string::npos);
    EXPECT_EQ(kml.rfind("<?xml version='1.0' encoding='UTF-8'?>", 0), 0u);
}

} // namespace
} // namespace orb
