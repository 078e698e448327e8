/*
 * Checks how a landing distance is painted onto a copy of the status panel. AffLDA picks the
 * table, colours the type labels from the judgement, then sums up those labels into family cells
 * and returns the new view with its captions. Two lengths are special: 9999 stands for no usable
 * runway and is judged as 1 m, and 0 leaves the type labels alone but still sums them up.
 */
#include "suitability/LandingDistanceDisplay.h"

#include "suitability/LandingDistanceCheck.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

constexpr int kGreen = ldacolour::kLongEnough;
constexpr int kRed = ldacolour::kTooShort;
constexpr int kYellow = ldacolour::kMixed;

TEST(AffLDA, ColoursTheTypeLabelsAndWritesTheCaptions) {
    StatusPanelView before = noStatusPanelView();
    before.fleets[6].backColour = 0x123456; // the A340 label is never written
    // The arguments after the view are the length in metres, whether 2019 is forced, the altitude
    // in feet and whether the 2016 algorithm is ticked.
    const LandingDistanceDisplay d = AffLDA(before, 2400, false, 392, true);
    EXPECT_EQ(d.judgement.table, LengthTable::Algo2016);
    EXPECT_EQ(d.view.fleets[7].backColour, kGreen); // A318
    EXPECT_EQ(d.view.fleets[7].toolTip, "mini 1510m");
    EXPECT_EQ(d.view.fleets[4].backColour, kRed); // B744 2525
    EXPECT_EQ(d.view.fleets[14].backColour, kRed); // A350 2434
    EXPECT_EQ(d.view.fleets[6].backColour, 0x123456);
    EXPECT_EQ(d.view.fleets[7].caption, "318"); // captions of the type labels stay
    EXPECT_EQ(d.statusRowCaption, "2400m:");
    EXPECT_EQ(d.fmsRowCaption, "LDA =");
    EXPECT_EQ(d.algorithmCaption, "Nouvel Algo");
    EXPECT_EQ(d.noticeLda, "2400");
    EXPECT_EQ(d.view.fms[3].caption, "LDA");
    // Family summary: the A320 family all green, the 777 family all green, A330 copied.
    EXPECT_EQ(d.view.fms[3].backColour, kGreen);
    EXPECT_EQ(d.view.fms[0].backColour, kGreen);
    EXPECT_EQ(d.view.fms[2].backColour, kGreen);
    EXPECT_EQ(d.view.fms[1].backColour, kYellow);
    EXPECT_EQ(d.view.fms[5].backColour, kGreen);
    EXPECT_EQ(d.view.fms[7].backColour, kRed);
    EXPECT_EQ(d.view.fms[8].backColour, ldacolour::kGrey);
    // Cell 4 belongs to no summary and must come back as it was passed in.
    EXPECT_EQ(d.view.fms[4].backColour, before.fms[4].backColour);
}

TEST(AffLDA, NoUsableRunwayJudgesOneMetre) {
    const LandingDistanceDisplay d = AffLDA(noStatusPanelView(), 9999, false, 0, true);
    EXPECT_TRUE(d.noUsableRunway);
    EXPECT_EQ(d.noticeLda, "1");
    for (std::size_t t = 0; t < kLengthTypeCount; ++t) {
        // A negative entry marks a type without a label; cast to size_t it would index far outside
        // the labels.
        if (kFleetLabelOfType[t] >= 0) {
            EXPECT_EQ(d.view.fleets[std::size_t(kFleetLabelOfType[t])].backColour, kRed) << t;
        }
    }
    // The tool tip still gives the real minimum, not the 1 m used for judging.
    EXPECT_EQ(d.view.fleets[7].toolTip, "mini 1510m");
    EXPECT_EQ(d.view.fms[3].backColour, kRed);
}

TEST(AffLDA, FamilyTurnsYellowWhenItsTypesDiffer) {
    // 1800 m at sea level with 2016: A318, A319, A320 long enough, A321 (1965) not.
    const LandingDistanceDisplay d = AffLDA(noStatusPanelView(), 1900, false, 0, true);
    // With 1900 m, label 3 is green and label 10 red, so the family cell can take neither colour.
    EXPECT_EQ(d.view.fleets[3].backColour, kGreen);
    EXPECT_EQ(d.view.fleets[10].backColour, kRed);
    EXPECT_EQ(d.view.fms[3].backColour, kYellow);
}

TEST(AffLDA, The2019TableWhenForcedOrUnticked) {
    // The first pair shows that forcing wins over a ticked box, the second that an unticked box is
    // enough by itself.
    for (const auto& [force, ticked] : {std::pair{true, true}, std::pair{false, false}}) {
        const LandingDistanceDisplay d = AffLDA(noStatusPanelView(), 2650, force, 0, ticked);
        EXPECT_EQ(d.judgement.table, LengthTable::Algo2019);
        EXPECT_EQ(d.algorithmCaption, "Ancien Algo");
        EXPECT_EQ(d.view.fms[3].caption, "2019");
        EXPECT_EQ(d.view.fms[1].caption, "19");
        EXPECT_EQ(d.view.fleets[13].backColour, kRed); // B787 2664 in 2019
        EXPECT_EQ(d.view.fleets[13].toolTip, "mini 2664m");
    }
}

TEST(AffLDA, NoLdaColoursNothingButSumsUp) {
    StatusPanelView before = noStatusPanelView();
    before.fms[3].caption = "320-";
    // This differs from the red of the other labels, so the summary below can only be green if it
    // reads the labels passed in.
    before.fleets[13].backColour = kGreen; // B787 green in the status view
    const LandingDistanceDisplay d = AffLDA(before, 0, false, 0, true);
    EXPECT_EQ(d.view.fms[3].caption, "320-");
    EXPECT_TRUE(d.statusRowCaption.empty());
    EXPECT_TRUE(d.algorithmCaption.empty());
    EXPECT_EQ(d.noticeLda, "0");
    EXPECT_EQ(d.view.fleets[7].toolTip, "");
    EXPECT_EQ(d.view.fms[3].backColour, kRed); // all four red in the status view
    EXPECT_EQ(d.view.fms[6].backColour, kGreen); // the B787 cell copies the B787 label
}

} // namespace
} // namespace orb
