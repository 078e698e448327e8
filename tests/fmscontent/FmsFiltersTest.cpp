/*
 * Checks how FMS categories become filter files and captioned code lists. A filter data set is
 * looked up by caption and picks categories by key; its text is built from their codes, and its
 * file name from a cycle. The second test builds data sets from categories and performance lines,
 * then feeds two of them to the working list.
 */
#include "fleetstatus/FmsDataSets.h"
#include "fmscontent/FmsFilters.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// Several keys differ by little, to show which ones a set takes: DATABASE_777 takes "772-Des" and
// "772-De1" but not "772-TecDiv2", so EGLL stays out of its text.
const std::vector<FmsCategory> kCategories = {
    {"772-Des", {"LFML", "LFPG", "LFPO"}, {}, false}, {"772-De1", {"LFPG"}, {}, false},
    {"772-TecDiv2", {"EGLL"}, {}, false},             {"787-Desti", {"KJFK"}, {}, false},
    {"787-DestiAR", {"KLAX"}, {}, false},             {"340-Div", {"LFBO"}, {}, false},
    {"320-All", {"LFLL"}, {}, false},                 {"320-RWY", {"LFMN"}, {}, false},
};

const FilterDataSet& set(const char* caption) {
    for (const FilterDataSet& s : kFilterDataSets) {
        if (std::string_view(s.caption) == caption) {
            return s;
        }
    }
    // There is no set to refer to for an unknown caption, so a mistyped case fails here by
    // exception.
    throw std::logic_error(caption);
}

TEST(FmsFilters, EachDataSetWritesItsCategories) {
    const struct {
        const char* set;
        const char* text;
    } cases[] = {
        {"DATABASE_777", "LFML\r\nLFPG\r\nLFPO\r\nLFPG\r\n\r\n"}, // a code under two categories twice
        {"DATABASE_787", "KJFK\r\n\r\n"},                        // not the DestiAR category
        {"DATABASE_320", "LFLL\r\n\r\n"},                        // never the runway category
        {"DATABASE_340", "\r\n"},                                // "340-Div" is not "340-DIV"
        {"DATABASE_KIV", "\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(filterFileText(kCategories, set(c.set)), c.text) << c.set;
    }
    EXPECT_FALSE(filterTakes(set("DATABASE_777"), "772-De")); // whole keys only
    EXPECT_EQ(filterFileName(set("DATABASE_777"), "2611"), "DATABASE_777_2611.Fil");
    EXPECT_EQ(filterFileName(set("DATABASE_777"), "2609"), "DATABASE_777_2609.Fil");
    // A cycle has to be four digits: "../1" has the right length and is still refused.
    for (const char* cycle : {"---", "", "26111", "../1"}) {
        EXPECT_FALSE(filterFileName(set("DATABASE_777"), cycle)) << cycle;
    }
    EXPECT_TRUE(isFilterFileName("DATABASE_777_2611.Fil"));
    EXPECT_TRUE(isFilterFileName("x.FIL"));
    EXPECT_FALSE(isFilterFileName("x.fil.txt"));
    // The empty entry is dropped, and "LFP" counts as outside although "LFPG" begins with it.
    EXPECT_EQ(codesOutside({"LFPG", "", "ZZZZ", "LFP"}, {"LFPG", "LFPO"}), (std::vector<std::string>{"ZZZZ", "LFP"}));
}

TEST(FmsDataSets, CategoriesThenPerformanceFleets) {
    FmsLists content;
    content.categories = {{"787-Desti", {"KJFK"}, {"; note", ""}, false}, {"320-All", {"LFPG", "LFPO"}, {}, false}};
    // Two categories and three fleet lines make the five sets; the blank line adds none.
    const auto sets = fmsDataSets(content, "A320|LFPG|LFPO|LFML\r\n\r\nB777|KJFK\r\nB787|KLAX");
    ASSERT_EQ(sets.size(), 5u); // the last line counts without its CR LF
    EXPECT_EQ(sets[0].caption, "787-Desti");
    EXPECT_EQ(sets[0].codes, (std::vector<std::string>{"KJFK"})); // coded entries only
    EXPECT_EQ(sets[2].caption, "ZIRPEL A320");
    EXPECT_EQ(sets[2].codes, (std::vector<std::string>{"LFPG", "LFPO", "LFML"}));
    EXPECT_EQ(sets[3].caption, "ZIRPEL B777");
    EXPECT_EQ(sets[4].caption, "ZIRPEL B787");
    EXPECT_EQ(sets[4].codes, (std::vector<std::string>{"KLAX"}));
    // With true the set is appended: LFPO is already listed and not repeated, while LFPGX does not
    // count as LFPG. With false the set replaces the list, so EGLL goes.
    EXPECT_EQ(workingListWith("LFPGX\r\nLFPO", sets[1], true), "LFPGX\r\nLFPO\r\nLFPG\r\n");
    EXPECT_EQ(workingListWith("EGLL\r\n", sets[2], false), "LFPG\r\nLFPO\r\nLFML\r\n");
}

} // namespace
} // namespace orb
