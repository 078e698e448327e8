/*
 * Checks how approach items such as "09L A" become the names shown for a runway. One function
 * gathers the names for a single runway; the line and label builders apply it to the whole panel,
 * each with its own name table, and a lookup finds a runway's line again.
 */
#include "aerodromeinfo/ApproachTypes.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// The number before revt is the displaced threshold in feet; the default 0 adds nothing to the
// tooltip.
RunwayLabel labelOf(const char* caption, const char* runwayData = "0revtASPHALTpcn80") {
    RunwayLabel label;
    label.caption = caption;
    label.sdText = runwayData;
    return label;
}

TEST(ApproachTypes, TypesPerRunwayInBothNameTables) {
    // Names follow the order of the items, and a name already contained in the text so far is
    // skipped. That makes the order matter for labels: D then V gives VOR-D alone, V then D gives
    // both.
    const struct {
        std::vector<std::string> items;
        const char* key;
        const char* line;  // the lines' names
        const char* label; // the labels' names
    } cases[] = {
        {{"09L A", "09L V", "27R A"}, "09L", " ILS VOR ", " ILS VOR "},
        {{"27R A"}, "09L", " - ", " - "},
        {{"09L A", "09L A", "09L N", "09L Q"}, "09L", " ILS NDB ", " ILS NDB "}, // each name once
        {{"09L H"}, "09L", " H ", " RNP(AR) "},
        {{"09L D", "09L V"}, "09L", " V/D VOR ", " VOR-D "}, // VOR lies inside VOR-D
        {{"09L V", "09L D"}, "09L", " VOR V/D ", " VOR VOR-D "},
        {{"09L L", "09L R", "09L T", "09L B"}, "09L", " Loc Rnav Tac Back-CRS ", " LOC Rnav TAC Back-CRS "},
        {{"09L Z"}, "09L", " Z ", " Z "}, // unknown code keeps its letter
        {{"27 A", "27L A"}, "27 ", " ILS ", " ILS "},
        {{"27 A"}, "27L", " - ", " - "}, // two-character runway matches only "27 "
    };
    for (const auto& c : cases) {
        EXPECT_EQ(runwayApproachTypes(c.key, c.items, ApproachNames::Lines), c.line) << c.key;
        EXPECT_EQ(runwayApproachTypes(c.key, c.items, ApproachNames::Labels), c.label) << c.key;
    }
}

TEST(ApproachTypes, LinesAndLabelsOfThePanel) {
    const std::vector<RunwayLabel> labels = {labelOf("RW09L 2700m X 45m [086°]", "984revtASPHALT"),
                                             labelOf("RW27 2700m X 45m [266°]"), labelOf(""),
                                             labelOf("RW27R 2700m X 45m [266°]")};
    const std::vector<std::string> items = {"09L A", "09L V", "27 D"};
    EXPECT_EQ(approachTypeLines(labels, items),
              (std::vector<std::string>{"RW09L: ILS VOR ", "RW27 : V/D ", "RW27R: - "}));
    const std::vector<ApproachLabel> shown = approachTypeLabels(labels, items);
    // The empty label keeps its place here, so indexes match the panel's labels, whereas the lines
    // above leave it out and number three.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].caption, " RW09L: ILS VOR ");
    // 984 ft x 0.3048 is 299.9, shown as 300 m.
    EXPECT_EQ(shown[0].toolTip, " RW09L: ILS VOR Seuil décalé: 300 m");
    EXPECT_EQ(shown[1].caption, " RW27 : VOR-D ");
    EXPECT_EQ(shown[1].toolTip, shown[1].caption);
    EXPECT_TRUE(shown[2].caption.empty());
    EXPECT_TRUE(shown[2].toolTip.empty());
    EXPECT_EQ(shown[3].caption, " RW27R: - ");

    const std::vector<std::string> lines = approachTypeLines(labels, items);
    // The two-character designator is given without padding and must not pick the line of 27R.
    EXPECT_EQ(approachTypeLineOf(lines, "27"), "RW27 : V/D ");
    EXPECT_EQ(approachTypeLineOf(lines, "09L"), "RW09L: ILS VOR ");
    EXPECT_EQ(approachTypeLineOf(lines, "09R"), "");
}

} // namespace
} // namespace orb
