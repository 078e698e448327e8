// The cycle KML: header, runway text, ILS list, remark and fleets from the aerodrome's own status
// record, the placemark with its escaped name and CDATA fields, and a file a viewer reads.
#include "kml/CycleKml.h"
#include "support/KmlChecks.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace orb::kml {
namespace {

// The two hosts differ so that a test can tell which one a link was built from.
MapHosts hosts() {
    MapHosts h;
    h.weatherHost = "https://wx.example";
    h.infoIconHost = "https://icons.example";
    return h;
}

TEST(CycleKml, HeaderOf35Lines) {
    const std::string header = cycleKmlHeader("2612", hosts());
    // The last line has no CR LF after it, so the count starts at 1: 34 line ends make 35 lines.
    std::size_t lines = 1;
    for (std::size_t at = 0; (at = header.find("\r\n", at)) != std::string::npos; at += 2) {
        ++lines;
    }
    EXPECT_EQ(lines, 35u);
    EXPECT_EQ(header.substr(0, 40), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
    EXPECT_NE(header.find("<Schema name=\"Orbelin_Data_2612.kml\" id=\"schema0\">"), std::string::npos);
    EXPECT_NE(header.find("<href>https://icons.example/mapfiles/kml/shapes/info-i.png</href>"), std::string::npos);
    EXPECT_EQ(header.substr(header.size() - 8), "</Style>");
}

TEST(CycleKml, RunwayText) {
    struct Case {
        int count;
        double retainedM;
        const char* text;
    };
    // Lengths are rounded to whole hundreds, and a half goes to the even one: 2450 is 24.5
    // hundreds and gives 2400, while 2550 is 25.5 and gives 2600. The plural starts at two
    // runways, so zero takes "Rwy".
    const Case cases[] = {
        {2, 2450, "2400m  2 Rwys "}, {1, 2550, "2600m  1 Rwy "}, {3, 2449, "2400m  3 Rwys "}, {0, 0, "0m  0 Rwy "},
    };
    for (const Case& c : cases) {
        RunwaySummary summary;
        summary.usableRunways = c.count;
        summary.retainedLdaM = c.retainedM;
        EXPECT_EQ(cycleRunwayText(summary), c.text) << c.retainedM;
    }
}

TEST(CycleKml, IlsList) {
    EXPECT_EQ(cycleIlsList({}), "No ILS");
    // Only ILS entries count, and at most three characters of the runway are kept, so "08RWYLONG"
    // gives "08R". A second ILS 26L adds nothing, and neither does "ILS 26" once ILS26L is listed.
    EXPECT_EQ(cycleIlsList({"VOR 09", "ILS 26L - Z", "ILS 26L - Y", "ILS 26 - X", "ILS 08RWYLONG"}), "ILS26L ILS08R");
}

TEST(CycleKml, OwnRecordGivesRemarkAndFleets) {
    // The first record names AYPY inside its remark, which must not be taken for the record of
    // AYPY itself.
    const StatusFileIndex index = StatusFileIndex::parse(
        "AYNZ|---|PPV2|REMDégagement de AYPY.\r\n"
        "AYPY|POM|ST330-R|ST340-X|ST350-0|ST772-E|ST318-3|PPV3|REMVent\xC2\xA3travers|O2 fort\r\nsuite\r\n"
        "BGTL|THU|ST773-1|ST77F-2\r\n");
    const StatusRecord* aypy = index.find("AYPY");
    ASSERT_NE(aypy, nullptr);
    // The letters R and E count as a usable status here, X and 0 do not. The A318 is left out
    // although its status is 3, a value that does list the B787 in the placemark test.
    EXPECT_EQ(cycleFleets(aypy), "A330  B772");
    // The pound sign stands for a blank, the "O2" after the bar is removed, and the remark ends at
    // the line break, so "suite" is not part of it.
    EXPECT_EQ(cycleRemark(aypy), "Vent travers fort");
    EXPECT_EQ(cycleFleets(index.find("BGTL")), "B773  B77F");
    EXPECT_EQ(cycleFleets(index.find("AYNZ")), "");
    EXPECT_EQ(cycleRemark(nullptr), "");
    // Single precision keeps about seven significant digits, so 49.0097222 is cut to 49.00972;
    // -2.5 gets no trailing zeros.
    EXPECT_EQ(singlePrecisionText(49.0097222), "49.00972");
    EXPECT_EQ(singlePrecisionText(-2.5), "-2.5");
}

AerodromeDisplay display(const char* position) {
    AerodromeDisplay d;
    d.header.icao = "LFQA";
    d.header.name = " R&D <Nord>";
    d.header.elevationText = "1'200'";
    d.header.variationText = "1.0°W";
    d.position.arinc = position;
    d.highestMsaFt = 4500;
    d.procedures.pages[0].entries = {"ILS 10 - Z"};
    return d;
}

TEST(CycleKml, PlacemarkEscapesAndSkipsWithoutPosition) {
    // The remark contains the sequence that ends a CDATA section. It has to be split over two
    // sections, or the rest of the description would be read as markup.
    const StatusFileIndex index = StatusFileIndex::parse("LFQA|---|ST787-3|REMvoir ]]> ici\r\n");
    RunwaySummary runways;
    runways.usableRunways = 1;
    runways.retainedLdaM = 1400;
    const AerodromeDisplay shown = display("N48300000W002150000");
    const auto text = cyclePlacemark({"LFQA", shown, index.find("LFQA"), runways}, hosts());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("<Placemark><name>LFQA  R&amp;D &lt;Nord&gt;  alt:1200  msa:4500</name>"), std::string::npos);
    // The order is runway text, remark, ILS list, variation and fleets.
    EXPECT_NE(text->find("<![CDATA[1400m  1 Rwy  voir ]]]]><![CDATA[> ici ILS10  var:1.0°W  B787]]>"),
              std::string::npos);
    EXPECT_NE(text->find("station_ids=LFQA&std_trans"), std::string::npos);
    // KML puts the longitude first. West is negative, so W002 15 gives -2.25, and N48 30 gives
    // 48.5.
    EXPECT_NE(text->find("<coordinates>-2.25,48.5 </coordinates>"), std::string::npos);
    // Without a position there is nothing to place, so no placemark is returned.
    EXPECT_FALSE(cyclePlacemark({"LFQA", display(""), nullptr, runways}, hosts()));
    AerodromeDisplay noMsa = display("N48300000W002150000");
    noMsa.highestMsaFt = 0;
    EXPECT_NE(cyclePlacemark({"LFQA", noMsa, nullptr, runways}, hosts())->find("msa:N/A</name>"), std::string::npos);
    // The document checks need the xmllint program and are skipped on a machine without it.
    if (test::haveXmllint()) {
        test::TempDir tmp;
        test::expectViewerReady(tmp.write("cycle.kml", cycleDocument(cycleKmlHeader("2612", hosts()), *text)));
        // An empty list: the header and the end, still well-formed.
        EXPECT_EQ(std::system(("xmllint --noout '" +
                               tmp.write("empty.kml", cycleDocument(cycleKmlHeader("2612", hosts()), "")).string() +
                               "' 2>/dev/null")
                                  .c_str()),
                  0);
    }
}

} // namespace
} // namespace orb::kml
