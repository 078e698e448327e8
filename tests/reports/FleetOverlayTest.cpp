// The fleet overlay of the e-RM product: symbol per fleet, blank lines, a well-formed ASCII file.
#include "reports/FleetOverlay.h"

#include "support/Xmllint.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

const SecurityList kSecurity = SecurityList::parse("LFPG\r\nLFMN-OR\r\n");

std::string line(const std::string& icao, const std::string& codes) {
    // codes: one character for each of ST318 ST319 ST320 ST321 ST330 ST340 ST350 ST380 ST772 ST773 ST220 ST77F ST787
    const char* keys[] = {"ST318", "ST319", "ST320", "ST321", "ST330", "ST340", "ST350",
                          "ST380", "ST772", "ST773", "ST220", "ST77F", "ST787"};
    std::string text = icao + "|XXX";
    for (std::size_t i = 0; i < codes.size(); ++i) {
        text += std::string("|") + keys[i] + "-" + codes[i];
    }
    return text + "|PPV2";
}

std::vector<std::string> symbols(const std::string& lines) {
    std::vector<std::string> out;
    for (std::size_t at = lines.find("symbolId=\""); at != std::string::npos; at = lines.find("symbolId=\"", at + 1)) {
        out.push_back(lines.substr(at + 10, 1));
    }
    return out;
}

TEST(FleetOverlay, SymbolByStatusAndSecurity) {
    struct Case {
        const char* name;
        std::string line;
        std::vector<std::string> symbols;
        const char* positiveColour;
    };
    const Case cases[] = {
        {"all 0", line("KJFK", "0000000000000"), std::vector<std::string>(10, "E"), nullptr},
        {"X, E, R count as not 0", line("KJFK", "XER1111111111"),
         std::vector<std::string>(10, "A"), "0,122,111"},
        {"orange list", line("LFMN", "1111011111111"),
         {"O", "O", "O", "O", "E", "O", "O", "O", "O", "O"}, "255,192,0"},
        {"red list stays green", line("LFPG", "1111111111111"), std::vector<std::string>(10, "A"), "0,122,111"},
        // No ST380 and no ST350 key: the other fleets keep theirs, A350 has no usable status.
        {"missing keys", "EGLL|LHR|ST318-1|ST319-1|ST320-1|ST321-1|ST330-2|ST772-3|ST773-3|ST77F-1|ST787-3",
         {"A", "A", "A", "A", "A", "E", "A", "A", "A", "A"}, "0,122,111"},
    };
    for (const Case& c : cases) {
        const std::string lines = fleetOverlayLines(statusRecordOf(c.line), kSecurity);
        EXPECT_EQ(symbols(lines), c.symbols) << c.name;
        if (c.positiveColour) {
            EXPECT_NE(lines.find(c.positiveColour), std::string::npos) << c.name;
        }
    }
    EXPECT_EQ(fleetOverlayLines(statusRecordOf(""), kSecurity), "");
}

TEST(FleetOverlay, FleetsInOrderAndTheWholeFile) {
    const std::string lines = fleetOverlayLines(statusRecordOf(line("LFPO", "1111111111111")), kSecurity);
    EXPECT_EQ(lines.substr(0, lines.find("\r\n")),
              "    <AirportInfo auxiliaryColor=\"0,122,111\" fleet=\"A318-1\" icao=\"LFPO\" symbolId=\"A\"/>");
    const char* fleets[] = {"A318-1", "A319-1", "A320-2", "A321-1", "A330-2",
                            "A350-9", "B777-2", "B777F",  "B777-3", "B787-9"};
    std::size_t from = 0;
    for (const char* fleet : fleets) {
        const std::size_t at = lines.find(std::string("fleet=\"") + fleet + "\"", from);
        ASSERT_NE(at, std::string::npos) << fleet;
        from = at;
    }

    // A blank line in the middle is skipped: the aerodromes after it are still there.
    const StatusFileIndex index = StatusFileIndex::parse(line("LFPO", "1111111111111") + "\r\n\r\n" +
                                                         line("KJFK", "0000000000000") + "\r\n");
    const std::string xml = fleetOverlayXml(index.keptRecords(), kSecurity);
    EXPECT_TRUE(xml.starts_with(
        "<?xml version='1.0' encoding='UTF-8'?>\r\n<AirportOverlay>\r\n  <FleetDefinedAirports>\r\n    <AirportInfo "));
    EXPECT_NE(xml.find("icao=\"KJFK\""), std::string::npos);
    EXPECT_NE(xml.find("prettyName=\"Emergency ONLY\""), std::string::npos);
    EXPECT_LT(xml.find("id=\"A\""), xml.find("id=\"O\""));
    EXPECT_LT(xml.find("id=\"O\""), xml.find("id=\"E\""));
    EXPECT_TRUE(xml.ends_with("  </Symbology>\r\n</AirportOverlay>\r\n"));
    for (const char c : xml) {
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    }
    EXPECT_EQ(test::xmllintComplaints(xml, false), "");
}

// The overlay holds the records the status reader keeps: a comment line, a lower-case code and a
// second record of a code give no line.
TEST(FleetOverlay, OnlyTheRecordsTheReaderKeeps) {
    const StatusFileIndex index = StatusFileIndex::parse(
        "# commentaire du service\r\n" + line("LFPO", "1111111111111") + "\r\n" +
        line("lfpg", "1111111111111") + "\r\n" + line("LFPO", "0000000000000") + "\r\n");
    const std::string xml = fleetOverlayXml(index.keptRecords(), kSecurity);
    EXPECT_EQ(xml.find("icao=\"#"), std::string::npos);
    EXPECT_EQ(xml.find("icao=\"lfpg\""), std::string::npos);
    EXPECT_EQ(symbols(xml.substr(0, xml.find("</FleetDefinedAirports>"))), std::vector<std::string>(10, "A"));
}

} // namespace
} // namespace orb
