// The company-info blocks of the aerodromes outside the Manex, from their displays.
#include "reports/OutsideManex.h"

#include "support/Xmllint.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// Builds the smallest display the tests need: one runway, with no approach line, MSA, ILS or
// frequency. A test adds those it checks, so what else appears in a block comes from its own
// settings.
AerodromeDisplay runwayDisplay(const std::string& icao, const std::string& caption, const std::string& sd) {
    AerodromeDisplay display;
    display.header.icao = icao;
    display.header.cycleIndicator.toolTip = "Du 11/12/2026 au 07/01/2027";
    RunwayLabel label;
    label.caption = caption;
    label.tag = "N49005900E002332800";
    label.sdText = sd;
    display.runwayLabels.push_back(label);
    return display;
}

bool has(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

TEST(OutsideManex, CodesAreThoseTheStatusFileLacks) {
    // The codes left keep the order of the first list.
    EXPECT_EQ(outsideManexCodes({"LFPG", "LFPO", "KDAL", "LFOA"}, {"LFPG", "LFOA"}),
              (std::vector<std::string>{"LFPO", "KDAL"}));
    EXPECT_TRUE(outsideManexCodes({}, {"LFPG"}).empty());
}

TEST(OutsideManex, RunwayItems) {
    struct Case {
        const char* name;
        std::string icao;
        std::string caption;
        std::string sd;
        const char* item;
    };
    // The length limit is exclusive and the width limit inclusive: outside Europe 1500 m is
    // refused, while 1600 m by 30 m passes. LFOB passes with 1300 m, shorter than the length
    // refused for KDAL. For the displaced threshold, the 1000 before "revt" takes 304 m off the
    // length: 3000 - 304 = 2696.
    const Case cases[] = {
        {"plain", "KDAL", "RW09L 3000m X 45m [086°]", "0revtASPHALT", "<Text label='RWY 09L' text='3000mx45: ()'/>"},
        {"displaced threshold", "KDAL", "RW09L 3000m X 45m [086°]", "1000revtASPHALT",
         "<Text label='RWY 09L' text='3000mx45: ()( LDA 2696)'/>"},
        {"exactly at the length threshold", "KDAL", "RW09L 1500m X 45m", "0revt",
         "<Text label='Pistes' text='Pas de piste ad&#233;quate'/>"},
        {"exactly at the width threshold", "KDAL", "RW09L 1600m X 30m", "0revt",
         "<Text label='RWY 09L' text='1600mx30: ()'/>"},
        {"Europe takes the lower threshold", "LFOB", "RW09L 1300m X 45m", "0revt",
         "<Text label='RWY 09L' text='1300mx45: ()'/>"},
    };
    for (const Case& c : cases) {
        // Without a minima function the parentheses after the width stay empty.
        const std::string block = outsideManexBlock(runwayDisplay(c.icao, c.caption, c.sd), {}, nullptr);
        EXPECT_TRUE(has(block, c.item)) << c.name << "\n" << block;
    }
    // The function answers only for the exact approach line, its final blank included; another
    // text would give "?" and fail the check. Its answer is cut at the first blank, so " x" does
    // not reach the item.
    const std::string withMinima = outsideManexBlock(
        [] {
            AerodromeDisplay d = runwayDisplay("KDAL", "RW13L 2700m X 45m", "0revt");
            d.approachTypes.lines = {"RW13L: ILS "};
            return d;
        }(),
        {}, [](const std::string& line) { return line == "RW13L: ILS " ? std::string("ILS-200ft-RVR550 x") : "?"; });
    EXPECT_TRUE(has(withMinima, "<Text label='RWY 13L' text='2700mx45: (ILS-200ft-RVR550)'/>")) << withMinima;
}

TEST(OutsideManex, ListsMsaRemarkAndValidity) {
    AerodromeDisplay display = runwayDisplay("KDAL", "RW13L 2700m X 45m", "0revt");
    display.highestMsaFt = 2500;
    // The padding after the centre's code is trimmed, which gives "(CDG)".
    display.highestMsaCentre = "CDG  ";
    IlsLine ils;
    ils.text = "ILS RW13L (110.30/IDAL) - 134° GP = 3.00°";
    display.ilsLines = {ils};
    // The decimal comma becomes a point. The ILS/DME line is left out of the block, where the ILS
    // already has its own item.
    display.chart.navaidLines = {"DME - DAL (114,00)", "ILS/DME - IDAL (110.30)"};
    display.frequencies = {FrequencyEntry{"ATI 120,15", "ATI", "120,15", false},
                           FrequencyEntry{"TWR 118.70 (H24)", "TWR", "118.70", true}};
    OutsideManexOptions options;
    options.remarkIcao = "KDAL";
    // The "e" is written \x65 because a hexadecimal escape takes in every hexadecimal digit that
    // follows, so "\xA9es" would be read as one larger value. In the remark "&" becomes "et" and
    // the degree sign "Deg", whereas the ILS course keeps its degree sign as a reference.
    options.remarkText = "Pont & Chauss\xC3\xA9\x65s 3\xC2\xB0 <b>";
    const std::string block = outsideManexBlock(display, options, nullptr);
    const char* expected[] = {
        "<AirportInfo icao='KDAL' dayColor='180,180,180' nightColor='180,180,180'>\r\n",
        "<Text label='Et au fait...' labelColor='0,255,0' textColor='0,255,0' text='Pont et Chauss&#233;es 3Deg &lt;b&gt;'/>",
        "<Text label='MSA' text='2500 (CDG)'/>",
        "<Text label='ILS RW13L' text='110.30 IDAL crs=134&#176; GP=3.00&#176;'/>",
        "<Text label='DME - DAL' text='114.00'/>",
        "<Text label='ATIS' text='120.15'/>",
        "<Text label='TWR' text='118.70 (H24)'/>",
        "<Text label='Validit&#233;' text='Du 11/12/2026 au 07/01/2027'/>\r\n</AirportInfo>\r\n",
    };
    // Each piece is looked for on its own, so the order of the items is not checked, except that
    // the validity must close the block.
    for (const char* piece : expected) {
        EXPECT_TRUE(has(block, piece)) << piece << "\n" << block;
    }
    EXPECT_FALSE(has(block, "IDAL (110.30)"));
    // The added root makes a single document of the block, whatever stands at its top level.
    EXPECT_EQ(test::xmllintComplaints("<r>" + block + "</r>", false), "");
}

TEST(OutsideManex, PlaceholderCodeWritesNoRemarkAndNoRunwayIsSaid) {
    AerodromeDisplay display;
    display.header.icao = "KDAL";
    OutsideManexOptions options;
    options.remarkIcao = "OACI";
    const std::string block = outsideManexBlock(display, options, nullptr);
    EXPECT_FALSE(has(block, "Et au fait"));
    // A display without runways gives both texts, while a runway that is too short is only
    // required to give the second.
    EXPECT_TRUE(has(block, "<Text label='Pistes' text='Pas de piste publi&#233;e'/>"));
    EXPECT_TRUE(has(block, "<Text label='Pistes' text='Pas de piste ad&#233;quate'/>"));
    EXPECT_FALSE(has(block, "label='MSA'"));
}

} // namespace
} // namespace orb
