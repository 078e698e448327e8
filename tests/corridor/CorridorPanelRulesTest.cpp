/*
 * Applies the corridor panel's rules to a plain state. A test sets the boxes as a click leaves
 * them, calls the release or the criteria function, then reads back the boxes, criteria, width and
 * frame that result. Two further rules, on the deviation angle and on result lines, need no state.
 */
#include "corridor/CorridorPanelRules.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// Indices come out in ascending order, so the expected lists are written that way.
std::vector<int> ticked(const CorridorPanelState& s) {
    std::vector<int> out;
    for (int i = 0; i < kFleetBoxCount; ++i) {
        if (s.fleetBoxes[i]) {
            out.push_back(i);
        }
    }
    return out;
}

TEST(CorridorPanelRules, FleetBoxesAreExclusiveAndSetTheEtopsCriteria) {
    struct Case {
        int box;
        bool companyLists;
        std::vector<int> ticked;
        bool etops;
        std::string width;
        bool frameShown;
    };
    const Case cases[] = {
        {9, true, {5, 9}, true, "840", false},   // 330 ticks ZQ5 and the criteria
        {10, true, {5, 10}, false, "250", true}, // 340 ticks ZQ5, drops the criteria
        {11, true, {11}, true, "840", false},
        {3, true, {3}, false, "250", true},
        {0, false, {0}, false, "250", true},
        {11, false, {11}, true, "840", false},   // "Tout" ticked, then unticked as any other box
    };
    for (const Case& c : cases) {
        CorridorPanelState s;
        s.companyListsShown = c.companyLists;
        // With all boxes ticked beforehand, the result shows which ones the release clears.
        s.fleetBoxes.fill(true);
        // The width handed in is the one expected where the criteria end off; 840 takes its place
        // where they end on.
        fleetBoxReleased(s, c.box, "250");
        EXPECT_EQ(ticked(s), c.ticked) << c.box;
        EXPECT_EQ(s.etopsCriteria, c.etops) << c.box;
        EXPECT_EQ(s.widthNm, c.width) << c.box;
        EXPECT_EQ(s.widthFrameShown, c.frameShown) << c.box;
    }
}

// "Tout" unticked by its own click: the release ticks it again while the lists are the whole
// world's, and leaves it unticked while they hold the company's aerodromes.
TEST(CorridorPanelRules, ToutUntickedByItsClickIsTickedAgainOnlyForTheWholeWorld) {
    for (const bool companyLists : {false, true}) {
        CorridorPanelState s;
        s.companyListsShown = companyLists;
        s.fleetBoxes[3] = true;
        fleetBoxReleased(s, 0, "250");
        // Box 3 is cleared either way, even where box 0 ends unticked.
        EXPECT_EQ(ticked(s), companyLists ? std::vector<int>{} : std::vector<int>{0}) << companyLists;
    }
}

TEST(CorridorPanelRules, PpvAfter777KeepsTheCriteria) {
    CorridorPanelState s;
    s.companyListsShown = true;
    s.fleetBoxes[1] = true;
    fleetBoxReleased(s, 1, "");
    // Box 1 is not touched again by the test, so its clearing comes from the next release, which
    // leaves the criteria on.
    s.fleetBoxes[2] = true;
    fleetBoxReleased(s, 2, "");
    EXPECT_EQ(ticked(s), std::vector<int>{2});
    EXPECT_TRUE(s.etopsCriteria);
    EXPECT_EQ(s.widthNm, "840");
}

TEST(CorridorPanelRules, UntickingWithTheTubeLeavesTheFrameAlone) {
    CorridorPanelState s;
    s.etopsCriteria = true;
    etopsCriteriaChanged(s, "");
    EXPECT_FALSE(s.widthFrameShown);
    s.circlesTrack = true;
    s.etopsCriteria = false;
    etopsCriteriaChanged(s, "");
    // The empty text makes the width 100. With circlesTrack set the frame stays hidden, unlike the
    // table above, where it shows when the criteria are off.
    EXPECT_EQ(s.widthNm, "100");
    EXPECT_FALSE(s.widthFrameShown);
}

TEST(CorridorPanelRules, AngleChoiceAndResultLines) {
    EXPECT_TRUE(deviationAngleShown(0));
    EXPECT_TRUE(deviationAngleShown(1));
    EXPECT_FALSE(deviationAngleShown(2));
    EXPECT_FALSE(deviationAngleShown(4));
    // The blanks before the code are dropped; a distance or ETOPS heading gives no code.
    EXPECT_EQ(resultLineCode("     LFPG"), "LFPG");
    EXPECT_FALSE(resultLineCode("Distance: 3150 Nm"));
    EXPECT_FALSE(resultLineCode("- ETOPS 120' - "));
}

} // namespace
} // namespace orb
