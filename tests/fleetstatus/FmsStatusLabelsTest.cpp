/*
 * Works out the coloured labels that sum up what the FMS holds for one aerodrome. Each test writes
 * a small FMS text in which chosen sections hold LFPG, then reads the coverage labels by position
 * or the five AMM labels. Coverage gives a caption, colours and a tool tip per fleet, and decides
 * between one 777 label and a 772 and 773 pair. The AMM labels are hidden or stacked according to
 * which of them are shown.
 */
#include "fleetstatus/FmsStatusLabels.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using namespace statuscolour;

// The categories holding LFPG: each "section=value" pair becomes a section with LFPG's value.
FmsContent profileOf(std::initializer_list<std::pair<const char*, const char*>> sections) {
    std::string text;
    for (const auto& [section, value] : sections) {
        text += std::string("[") + section + "]\r\nLFPG=" + value + "\r\n";
    }
    return FmsContent(text);
}

TEST(FmsCoverage, NoCategoryHoldsTheAerodrome) {
    // None of these values counts as holding the aerodrome: "01", "2" and "true" are all refused
    // where the other tests use "1".
    const FmsContent fms = profileOf({{"772-Des", "01"}, {"320-All", "2"}, {"340-All", "true"}});
    // A null source must give the same labels as a profile that holds nothing. The cast is needed
    // because a bare nullptr has another type and the list would not compile.
    for (const FmsContent* source : {&fms, static_cast<const FmsContent*>(nullptr)}) {
        const auto labels = fmsCoverage(source, "LFPG");
        for (std::size_t i : {0u, 1u, 2u, 5u, 6u, 7u}) {
            EXPECT_EQ(labels[i].caption, "Rien") << i;
            EXPECT_EQ(labels[i].backColour, kRed) << i;
            EXPECT_EQ(labels[i].toolTip, "Rien en FMS") << i;
        }
        // The 320 label carries an "FMS: " prefix that the others lack.
        EXPECT_EQ(labels[3].caption, "FMS: Rien");
        // The 220 label is the exception: with nothing held it stays silver and blank instead of
        // red.
        EXPECT_EQ(labels[8].backColour, kSilver);
        EXPECT_EQ(labels[8].caption, "");
        EXPECT_EQ(labels[8].toolTip, "");
        EXPECT_FALSE(labels[1].shown);
        EXPECT_TRUE(labels[0].shown && labels[2].shown);
        for (const AmmLabel& amm : ammLabels(source, "LFPG")) {
            EXPECT_FALSE(amm.shown);
        }
    }
}

TEST(FmsCoverage, LastHoldingCategoryWins) {
    // The label numbers follow from the sections: 0 is the 772, 1 the 777, 2 the 773, 3 the 320, 5
    // the 340, 6 the 787 and 8 the 220. When two sections hold LFPG, the one written last gives
    // the caption. Not every property follows it: 787-All after 787-DestiAR changes caption and
    // colour but leaves the RNP-AR tool tip. 777-Des sets colour and tool tip while its caption
    // stays "Rien".
    const struct {
        std::initializer_list<std::pair<const char*, const char*>> held;
        std::size_t label;
        const char* caption;
        int colour;
        const char* toolTip;
        int textColour;
    } cases[] = {
        {{{"787-DestiAR", "1"}}, 6, "[AR]", kLightGreen, "Toutes procédures+RNP-AR", kBlack},
        {{{"787-DestiAR", "1"}, {"787-All", "1"}}, 6, "Tout", kGreen, "Toutes procédures+RNP-AR", kBlack},
        {{{"772-TecDiv2", "1"}, {"772-TecDiv3", "1"}}, 0, "TD3", kPink, "Pistes Seulement (TecDiv3)", kWhite},
        {{{"772-SpeNeed1", "1"}, {"772-DestiRCF", "1"}}, 0, "RCF", kTeal,
         "Destination RCF = toutes procédures sauf SIDs opposées", kWhite},
        {{{"773-TecDiv1", "1"}}, 2, "TD1", kOrange, "1 PA + 1 NPA/QFU No Sid No Star (TecDiv1)", kBlack},
        {{{"220-All", "1"}, {"220-Rwy", "1"}}, 8, "Rwy", kOrange, "Pistes et fréquences ILS seulement", kBlack},
        {{{"340-DIV", "1"}}, 5, "Div", kYellow, "Stars et Approches (Pas de Sids)", kBlack},
        {{{"320-RWY", "1"}}, 3, "FMS: Runways", kOrange, "Pistes et fréquences ILS seulement", kBlack},
        {{{"777-Des", "1"}}, 1, "Rien", kGreen, "Toutes procédures", kBlack},
    };
    for (const auto& c : cases) {
        const FmsContent fms = profileOf(c.held);
        const StatusLabel label = fmsCoverage(&fms, "LFPG")[c.label];
        EXPECT_EQ(label.caption, c.caption) << c.caption;
        EXPECT_EQ(label.backColour, c.colour) << c.caption;
        EXPECT_EQ(label.toolTip, c.toolTip) << c.caption;
        EXPECT_EQ(label.textColour, c.textColour) << c.caption;
    }
}

TEST(FmsCoverage, WholeOrSplit777Labels) {
    // Any 777 section selects the single label, even next to a 772 one. A 772 or 773 section alone
    // selects the pair. With neither, the pair is marked as shown but also as keeping its earlier
    // visibility, so the caller must look at that flag before applying the other.
    const struct {
        std::initializer_list<std::pair<const char*, const char*>> held;
        bool split, whole, kept; // kept: the split labels stay as the previous refresh left them
    } cases[] = {{{{"777-Des", "1"}}, false, true, false},
                 {{{"772-Des", "1"}, {"777-Des", "1"}}, false, true, false},
                 {{{"772-Des", "1"}}, true, false, false},
                 {{{"773-Des", "1"}}, true, false, false},
                 {{}, true, false, true}};
    for (const auto& c : cases) {
        const FmsContent fms = profileOf(c.held);
        const auto labels = fmsCoverage(&fms, "LFPG");
        EXPECT_EQ(labels[0].shown, c.split);
        EXPECT_EQ(labels[2].shown, c.split);
        EXPECT_EQ(labels[1].shown, c.whole);
        EXPECT_EQ(labels[0].keepsVisibility, c.kept);
        EXPECT_EQ(labels[2].keepsVisibility, c.kept);
        // The single label never defers to the previous refresh.
        EXPECT_FALSE(labels[1].keepsVisibility);
    }
}

TEST(FmsCoverage, AmmLabelsAndTheirStacking) {
    const struct {
        std::initializer_list<std::pair<const char*, const char*>> held;
        // Shown labels are stacked upwards from 4770 in steps of 225, without gaps for hidden
        // ones. With two shown, the later one sits at 4770 and the earlier at 4545; with all five,
        // the first reaches 4770 - 4 * 225 = 3870.
        std::array<int, 5> tops; // -1: hidden
        // In these cases the Lin and Win values of the 77 act like a sum: 1 gives yellow, 2 gives
        // green whether from 1 and 1 or from a single 2, and 2 with 1 hides the label.
        int colour0;
    } cases[] = {
        {{{"AMM77Lin", "1"}, {"AMM77Win", "1"}}, {4770, -1, -1, -1, -1}, kGreen},
        {{{"AMM77Win", "1"}}, {4770, -1, -1, -1, -1}, kYellow},
        {{{"AMM77Lin", "2"}}, {4770, -1, -1, -1, -1}, kGreen},
        {{{"AMM77Lin", "2"}, {"AMM77Win", "1"}}, {-1, -1, -1, -1, -1}, kGreen},
        {{{"AMM787", "1"}, {"AMMLIDO", "1"}}, {-1, 4545, -1, -1, 4770}, kGreen},
        {{{"AMM787", "1"}, {"AMMLIDO", "1"}, {"KIVO", "1"}, {"AMM380", "1"}, {"AMM77Lin", "1"}},
         {3870, 4095, 4320, 4545, 4770}, kYellow},
    };
    for (const auto& c : cases) {
        const FmsContent fms = profileOf(c.held);
        const auto labels = ammLabels(&fms, "LFPG");
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(labels[i].shown, c.tops[i] >= 0) << i;
            // A hidden label's position is not compared, since -1 in the table is only a marker.
            if (labels[i].shown) {
                EXPECT_EQ(labels[i].topTwips, c.tops[i]) << i;
            }
        }
        // Where the first label is hidden, the colour in the table is a filler and must not be
        // compared.
        if (labels[0].shown) {
            EXPECT_EQ(labels[0].colour, c.colour0);
        }
    }
}

} // namespace
} // namespace orb
