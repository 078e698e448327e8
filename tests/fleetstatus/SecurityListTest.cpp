/*
 * Checks two readers of plain text lists: the security list, which gives an aerodrome a red,
 * orange or absent level, and the performance file, which colours and captions the status panel
 * for one aerodrome. The security level and presence on the red list are separate questions, since
 * a code can stand on both lists.
 */
#include "fleetstatus/SecurityList.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using namespace statuscolour;

TEST(SecurityList, RedOrangeOrNone) {
    // The match is strict: " lfmn" with its blank and small letters, and "KJFK -OR" with a blank
    // before the suffix, both give no level. EDDF shows that a bare line feed also ends a line.
    const SecurityList list = SecurityList::parse("LFPG\r\nEGLL-OR\r\n lfmn\r\nKJFK -OR\nEDDF\nLFBO-OR\r\nLFBO");
    const struct {
        const char* icao;
        SecurityLevel level;
    } cases[] = {{"LFPG", SecurityLevel::Red},    {"EGLL", SecurityLevel::Orange}, {"LFMN", SecurityLevel::None},
                 {"KJFK", SecurityLevel::None},   {"EDDF", SecurityLevel::Red},    {"LFBO", SecurityLevel::Orange},
                 {"LFPO", SecurityLevel::None},   {"", SecurityLevel::None}};
    for (const auto& c : cases) {
        EXPECT_EQ(list.levelOf(c.icao), c.level) << c.icao;
    }
    EXPECT_EQ(SecurityList::parse("").levelOf("LFPG"), SecurityLevel::None);
    // LFBO stands on both lists: orange as a level, and on the red list too (both icons show).
    for (const auto& [icao, red] : {std::pair{"LFPG", true}, std::pair{"LFBO", true}, std::pair{"EGLL", false},
                                    std::pair{"LFPO", false}}) {
        EXPECT_EQ(list.onRedList(icao), red) << icao;
    }
}

TEST(SecurityList, PerformanceView) {
    // LFPO stands on the A320, a330 and A321 lines but not on the B777 line, so some fleets turn
    // green and others stay silver. The lower-case "a330" is there on purpose.
    const PerformanceView view = performanceView("A320|LFPG|LFPO\r\na330|LFPO\r\nA321|LFPO\r\nB777|LFPB\r\n", "LFPO",
                                                 noStatusPanelView());
    EXPECT_EQ(view.panel.fms[3].caption, "Perfo: OK");
    EXPECT_EQ(view.panel.fms[3].backColour, kGreen);
    for (std::size_t fleet : {3u, 7u, 9u, 10u}) {
        EXPECT_EQ(view.panel.fleets[fleet].backColour, kGreen) << fleet;
    }
    // Pairs a cell with its caption: cells without performance data are captioned too, and must be
    // silver.
    const std::pair<std::size_t, const char*> silver[] = {{5, "No Perfo"}, {7, "No"}, {6, "No"}, {0, "Perfo:"}, {2, "No"}, {8, "No"}};
    for (const auto& [cell, caption] : silver) {
        EXPECT_EQ(view.panel.fms[cell].caption, caption) << cell;
        EXPECT_EQ(view.panel.fms[cell].backColour, kSilver) << cell;
    }
    for (std::size_t fleet : {0u, 2u, 12u, 5u, 13u, 14u}) {
        EXPECT_EQ(view.panel.fleets[fleet].backColour, kSilver) << fleet;
    }
    EXPECT_EQ(view.fmsCaption, "ZIRPEL:");
    EXPECT_EQ(view.statusCaption, "Perfos");
    EXPECT_EQ(performanceFileName("2612"), "ACMS2612.txt");
}

} // namespace
} // namespace orb
