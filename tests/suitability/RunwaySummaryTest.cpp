/*
 * Tests how a runway end is read from its displayed caption, threshold text and record line, and
 * how DescriptifPiste condenses a list of such ends into a three-figure summary. The LDA worked
 * out by the first step, together with width and surface, decides what the second step counts.
 */
#include "suitability/RunwaySummary.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// The defaults describe a paved end without displacement, so a case spells out only what it
// changes.
struct End {
    const char* caption;
    const char* threshold = "0revtASPHALT";
    const char* line = "RW";
};

// A caption that readRunwayEnd rejects is dropped silently, so a mistyped case would show up only
// as a wrong summary.
std::vector<RunwayEnd> endsOf(std::initializer_list<End> ends) {
    std::vector<RunwayEnd> out;
    for (const End& e : ends) {
        if (auto end = readRunwayEnd(e.caption, e.threshold, e.line)) {
            out.push_back(*end);
        }
    }
    return out;
}

TEST(RunwayEnd, ReadsTheCaptions) {
    const auto end = readRunwayEnd("RW27R 3200m X 45m [266°]", "1000revtCONCRETE", "RW27R 3200X45sd1000revtgrass");
    ASSERT_TRUE(end);
    EXPECT_EQ(end->designator, "27R");
    EXPECT_EQ(end->lengthM, 3200);
    // Feet become whole metres by dropping the fraction: 1000 ft is 304.8 m, kept as 304, which
    // leaves 3200 - 304 = 2896.
    EXPECT_EQ(end->displacedM, 304);
    EXPECT_EQ(end->ldaM, 2896);
    EXPECT_EQ(end->widthM, 45);
    // The surface comes from the record line, in either case of letters: it says grass although
    // the threshold text says CONCRETE.
    EXPECT_TRUE(end->unpaved);
    EXPECT_EQ(readRunwayEnd("RW09 2000m X 45m [x]", "200revt", "")->displacedM, 60);
    // A negative displacement must not lengthen the runway beyond its 2000 m.
    EXPECT_EQ(readRunwayEnd("RW09 2000m X 45m [x]", "-200revt", "")->ldaM, 2000);
    EXPECT_FALSE(readRunwayEnd("", "0revt", "RW09"));
    // A caption without its markers reads 0 for what it lacks.
    const auto bare = readRunwayEnd("RW09", "", "");
    EXPECT_EQ(bare->designator, "09");
    EXPECT_EQ(bare->lengthM, 0);
    EXPECT_EQ(bare->widthM, 0);
}

// The figures are half the number of usable ends, rounded down; the shortest LDA among usable
// ends, or 9999 if there are none; and the best reciprocal pair, measured by its shorter LDA, or 0
// without a pair. Usable means paved, at least 30 m wide and an LDA above the threshold. Pairing
// ignores those conditions: ends of 3200 and 3000 m that are 29 m wide give 00|9999|3000.
TEST(DescriptifPiste, SumsUpTheRunways) {
    const struct {
        const char* name;
        std::vector<RunwayEnd> ends;
        const char* summary;
    } cases[] = {
        {"no runway", {}, "00|9999|0"},
        {"one runway", endsOf({{"RW09L 3200m X 45m [086°]"}, {"RW27R 3200m X 45m [266°]"}}), "01|3200|3200"},
        {"displaced threshold at 27R",
         endsOf({{"RW09L 3200m X 45m [086°]"}, {"RW27R 3200m X 45m [266°]", "1000revtCONCRETE"}}),
         "01|2896|2896"},
        {"one end of a second runway usable",
         endsOf({{"RW09 3200m X 45m [x]"},
                 {"RW27 3200m X 45m [x]"},
                 {"RW18 1400m X 45m [x]"},
                 {"RW36 2000m X 45m [x]"}}),
         "01|2000|3200"},
        {"29 m wide: not usable, still paired", endsOf({{"RW09 3200m X 29m [x]"}, {"RW27 3000m X 29m [x]"}}),
         "00|9999|3000"},
        {"30 m wide", endsOf({{"RW09 3200m X 30m [x]"}, {"RW27 3000m X 30m [x]"}}), "01|3000|3000"},
        {"LDA equal to the threshold", endsOf({{"RW09 1500m X 45m [x]"}, {"RW27 1500m X 45m [x]"}}),
         "00|9999|1500"},
        {"grass anywhere in the line",
         endsOf({{"RW09 2500m X 45m [x]", "0revtASPHALT", "RW09 2500X45 GRASS"}, {"RW27 2500m X 45m [x]"}}),
         "00|2500|2500"},
        {"18/36 and 01C/19C pair",
         endsOf({{"RW18 2500m X 45m [x]"},
                 {"RW36 2600m X 45m [x]"},
                 {"RW01C 2800m X 45m [x]"},
                 {"RW19C 2900m X 45m [x]"}}),
         "02|2500|2800"},
        {"reciprocal missing", endsOf({{"RW09L 3200m X 45m [x]"}, {"RW27L 3100m X 45m [x]"}}), "01|3100|0"},
        // Figures no runway has are neither counted nor paired (99999999 m less 99999999 ft
        // would make an LDA of 69520000 m).
        {"figures out of range",
         endsOf({{"RW09 99999999m X 99999m [x]", "99999999revt"},
                 {"RW27 99999999m X 99999m [x]"},
                 {"RW18 2500m X 45m [x]"},
                 {"RW36 2500m X 45m [x]", "8500revt"}}),
         "00|2500|0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DescriptifPiste(c.ends, 1500).text(), c.summary) << c.name;
    }
}

} // namespace
} // namespace orb
