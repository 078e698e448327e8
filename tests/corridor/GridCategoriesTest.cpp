/*
 * Tests how a category number picks aerodrome codes: gridCategoryQuestion words the choices,
 * gridCategory gives the entry for a number, and gridCategoryCodes applies that number's rule to a
 * parsed status file. Codes typed by hand go through typedListCodes, which takes no status file.
 */
#include "corridor/GridCategories.h"

#include "fleetstatus/StatusFile.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(GridCategories, QuestionTagsAndNumbers) {
    const std::string question = gridCategoryQuestion();
    EXPECT_TRUE(question.starts_with("Pour B772 choix 1\r\n"));
    EXPECT_NE(question.find("Pour A340 choix 12\r\nPour A350 choix 18\r\nPour A380 choix 13\r\n"), std::string::npos);
    EXPECT_TRUE(question.ends_with("Liste KML Orbelin Choix 17\r\n"));
    EXPECT_EQ(gridCategory(4)->tag, "Fam777");
    EXPECT_EQ(gridCategory(15)->tag, "ADQ");
    EXPECT_EQ(gridCategory(18)->tag, "350");
    // Just outside 1 to 18 the result is a null pointer, so a caller must test it before reading
    // the tag.
    EXPECT_EQ(gridCategory(19), nullptr);
    EXPECT_EQ(gridCategory(0), nullptr);
    EXPECT_EQ(gridCategory(-1), nullptr);
}

TEST(GridCategories, SelectionRulesOverTheStatusFile) {
    const StatusFileIndex status = StatusFileIndex::parse("AAAA|ST772-0|ST773-2|ST320-0|PPV0|CI50\r\n"
                                                          "BBBB|ST772-1|ST330-0|ST340-0|ETOY|PPV3\r\n"
                                                          "CCCC|ST772-R|ST773-0|ST77F-0|ST318-E|PPV1\r\n"
                                                          "DDDD|PPV2\r\n");
    struct Case {
        int number;
        std::vector<std::string> codes;
    };
    // A missing tag counts in two ways. Choice 1 drops only a 0, so DDDD passes without an ST tag;
    // choice 4 adds up the numbers and needs more than 0, so DDDD falls out. Choice 15 loses AAAA,
    // the one line with PPV0.
    const Case cases[] = {
        {1, {"BBBB", "CCCC", "DDDD"}},         // no ST772-0; no tag counts as taken
        {2, {"AAAA", "BBBB", "DDDD"}},
        {4, {"AAAA", "BBBB"}},                 // 0+2, 1, R+0+0 (a letter counts 0)
        {10, {}},                              // only E and 0
        {11, {"AAAA", "CCCC", "DDDD"}},        // no ST330-0
        {12, {"AAAA", "CCCC", "DDDD"}},        // no ST340-0
        {13, {"AAAA", "BBBB", "CCCC", "DDDD"}},
        {14, {"BBBB"}},
        {15, {"BBBB", "CCCC", "DDDD"}},
        {16, {"AAAA", "BBBB", "CCCC", "DDDD"}},
        {17, {}},
        {18, {"AAAA", "BBBB", "CCCC", "DDDD"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gridCategoryCodes(c.number, status), c.codes) << c.number;
    }
}

TEST(GridCategories, TypedListTakesEveryNonBlankLine) {
    EXPECT_EQ(typedListCodes("LFPG\r\nKJFK"), (std::vector<std::string>{"LFPG", "KJFK"}));
    // A bare line feed also ends a line, and blanks around a code are removed.
    EXPECT_EQ(typedListCodes(" LFPG \n\n  \nEGLL\n"), (std::vector<std::string>{"LFPG", "EGLL"}));
    EXPECT_TRUE(typedListCodes("").empty());
}

} // namespace
} // namespace orb
