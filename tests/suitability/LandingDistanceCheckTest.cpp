/*
 * Checks how an available landing distance is compared with the length each aircraft type needs,
 * for the 2016 and 2019 tables. The table and the altitude select the required lengths; the same
 * comparison then comes out as a semicolon-separated verdict or as a colour and tool tip per type.
 * The family captions depend on the table alone.
 */
#include "suitability/LandingDistanceCheck.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(LandingVerdict, MarksEachTypeAndTheFlag) {
    // The text has 14 type fields and a final flag. The flag is X when no type is NO and at least
    // one was judged: missing figures for four types still allow it, missing figures for all 14 do
    // not.
    const struct {
        LengthTable table;
        double altitudeFt;
        double ldaM;
        const char* text;
    } cases[] = {
        // Row 2 (392 + 500 ft): the B744, B74F, A380 and A350 need more than 2400 m.
        {LengthTable::Algo2016, 392, 2400, "-;-;-;-;-;-;NO;NO;-;-;-;NO;-;NO;-"},
        // Row 1 below sea level; an LDA equal to the A320's length is long enough.
        {LengthTable::Algo2016, -100, 1800, "-;-;-;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;-"},
        {LengthTable::Algo2016, -100, 5000, "-;-;-;-;-;-;-;-;-;-;-;-;-;-;X"},
        // Row 13 of 2019: no figure for the A320 family.
        {LengthTable::Algo2019, 5600, 4000,
         "Pas de calcul;Pas de calcul;Pas de calcul;Pas de calcul;-;-;-;-;-;-;-;-;-;-;X"},
        // Above 9,000 ft nothing is judged: not all right.
        {LengthTable::Algo2016, 9001, 4000,
         "Pas de calcul;Pas de calcul;Pas de calcul;Pas de calcul;Pas de calcul;Pas de calcul;Pas de calcul;"
         "Pas de calcul;Pas de calcul;Pas de calcul;Pas de calcul;Pas de calcul;Pas de calcul;Pas de calcul;-"},
        {LengthTable::Algo2019, 0, 0, "NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;-"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(landingVerdict(c.table, c.altitudeFt, c.ldaM).text(), c.text) << c.altitudeFt << " " << c.ldaM;
    }
}

TEST(LandingDisplay, ColoursAndToolTips) {
    // 1800 m equals the A320 minimum and is accepted, while the A321 needs 1945 m and is refused.
    const auto equal = landingDisplay(LengthTable::Algo2016, -100, 1800);
    EXPECT_EQ(equal[lengthtype::A320].colour, ldacolour::kLongEnough);
    EXPECT_EQ(equal[lengthtype::A320].toolTip, "mini 1800m");
    EXPECT_EQ(equal[lengthtype::A321].colour, ldacolour::kTooShort);
    EXPECT_EQ(equal[lengthtype::A321].toolTip, "mini 1945m");

    const auto high = landingDisplay(LengthTable::Algo2019, 5600, 4000);
    // A missing figure gets the too-short colour, so only the tool tip tells it from a real
    // shortfall.
    EXPECT_EQ(high[lengthtype::A318].colour, ldacolour::kTooShort);
    EXPECT_EQ(high[lengthtype::A318].toolTip, "LDA non determinée");
    EXPECT_EQ(high[lengthtype::A330].colour, ldacolour::kLongEnough);
}

TEST(FamilyCaptions, DependOnTheTable) {
    const FamilyCaptions f2016 = familyCaptions(LengthTable::Algo2016);
    const FamilyCaptions f2019 = familyCaptions(LengthTable::Algo2019);
    const std::array<std::string, 9> c2016 = {"LDA", "LDA", "LDA", "LDA", "", "LDA", "LDA", "LDA", "LDA"};
    const std::array<std::string, 9> c2019 = {"LDA", "19", "LDA", "2019", "", "2019", "LDA", "LDA", "2019"};
    EXPECT_EQ(f2016.captions, c2016);
    EXPECT_EQ(f2019.captions, c2019);
    EXPECT_EQ(f2016.colours, (std::array<int, 9>{}));
    // Colour and caption do not change together: cells 0 and 2 are coloured but keep LDA, while
    // cell 8 reads 2019 without a colour.
    EXPECT_EQ(f2019.colours, (std::array<int, 9>{65535, 65535, 65535, 65535, 0, 65535, 0, 0, 0}));
}

} // namespace
} // namespace orb
