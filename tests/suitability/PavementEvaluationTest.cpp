// Every aircraft judged on one runway: verdict colours, legend, programme marks and banner.
#include "suitability/PavementEvaluation.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// ACN 40 at 70 t and 20 at 40 t, flexible and rigid B; the MRW and the OEW vary.
AircraftPavement aircraft(const std::string& name, const std::string& mrw, const std::string& oew,
                          const std::string& tyre = "1.4") {
    // Both pavement types get the same ACN figures, so between the two rows one ACN point is worth
    // (70 - 40) / (40 - 20) = 1.5 t on either. PCN 30 gives 40 + 10 × 1.5 = 55 t, and PCN 15
    // follows the same line below the second row, to 32.5 t. The figures expected below depend on
    // this slope. at(0) throws if the text yields no aircraft.
    return parseAircraftPavement(name + ";" + mrw + ";" + tyre + ";70;0;40;0;0;0;40;0;0;" + oew +
                                 "\r\n;;;40;0;20;0;0;0;20;0;0\r\n")
        .aircraft.at(0);
}

// The limit cell is judged on the mass the PCN itself allows, the margin cell on the mass for a
// PCN raised by 10 % on flexible pavement. The two can therefore take different colours in one
// row.
TEST(PavementEvaluation, VerdictColoursOfTheTwoMassCells) {
    struct Case {
        const char* what;
        const char* mrw;
        const char* oew;
        const char* pcn;
        const char* evaluation;
        int limitColour;
        int marginColour;
        const char* marginTag;
    };
    // PCN 20 gives a limit of 40 t, which is not above the lower mass 40, hence yellow, while ACN
    // 22 gives a margin of 43 t, hence cyan. PCN 15 gives 32.5 and 34.8 t, both under the OEW of
    // 35, but the tolerance at ACN 15 × 1.5 = 22.5 is 43.8 t: with letter T the cell turns orange
    // and its tag is 43.8 - 35 = 8.8. PCN 10 has a tolerance of only 32.5 t, under the OEW, so T
    // no longer helps.
    const Case cases[] = {
        {"MRW equal to the limit", "70", "30", "40", "T", kCoulVert, kCoulVert, ""},
        {"above the lower mass", "80", "30", "30", "T", kCoulCyan, kCoulCyan, ""},
        {"limit equal to the lower mass", "80", "30", "20", "T", kCoulJaune, kCoulCyan, ""},
        {"below OEW, technical evaluation", "80", "35", "15", "T", kCoulOrange, kCoulOrange, "8.8"},
        {"below OEW, by experience", "80", "35", "15", "U", kCoulRouge, kCoulRouge, ""},
        {"below OEW, no evaluation letter", "80", "35", "15", "", kCoulRouge, kCoulRouge, ""},
        {"tolerance below OEW", "80", "35", "10", "T", kCoulRouge, kCoulRouge, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunwayEvaluation e =
            evaluateRunway({aircraft("A", c.mrw, c.oew)}, {c.pcn, "F", "B", "W", c.evaluation}, "", "", '.');
        ASSERT_EQ(e.rows.size(), 1u);
        EXPECT_EQ(e.rows[0].cells[2].backColour, c.limitColour);
        EXPECT_EQ(e.rows[0].cells[3].backColour, c.marginColour);
        EXPECT_EQ(e.rows[0].cells[3].tag, c.marginTag);
        EXPECT_EQ(e.rows[0].cells[3].textColour, c.marginColour == kCoulRouge ? kPavementWhite : kPavementBlack);
        // The banner text is empty here, so no aircraft counts as flown: even a red verdict leaves
        // the name black and the banner blue.
        EXPECT_EQ(e.rows[0].cells[0].backColour, kPavementWhite);
        EXPECT_EQ(e.rows[0].nameColour, kPavementBlack);
        EXPECT_EQ(e.bannerColour, kPavementBlue);
    }
}

TEST(PavementEvaluation, AnAircraftNotGivenWholeShowsNoMass) {
    // Without its second row the aircraft would be judged with a 0 t, ACN 0 line: here it is
    // listed by name only and changes nothing else of the grid.
    const std::vector<AircraftPavement> read =
        parseAircraftPavement("777-300ER;80;1.9;70;0;40;0;0;0;40;0;0;30\r\n"
                              "A320;80;1.4;70;0;40;0;0;0;40;0;0;35\r\n;;;40;0;20;0;0;0;20;0;0\r\n")
            .aircraft;
    // The parser keeps the incomplete aircraft in its place, so rows of the grid still match the
    // order of the file.
    ASSERT_EQ(read.size(), 2u);
    // The banner names 77W and the category is X, so a judged 777-300ER would get a tyre mark and
    // a coloured name. Their absence below shows that it was skipped altogether.
    const RunwayEvaluation e = evaluateRunway(read, {"15", "F", "B", "X", "T"}, "Destinations: 77W ", "", '.');
    ASSERT_EQ(e.rows.size(), 2u);
    const PavementGridRow& missing = e.rows[0];
    EXPECT_EQ(missing.cells[0].caption, "777-300ER");
    for (std::size_t c = 1; c < 4; ++c) {
        EXPECT_EQ(missing.cells[c].caption, "") << c;
        EXPECT_EQ(missing.cells[c].backColour, kPavementWhite) << c;
    }
    EXPECT_FALSE(missing.tyreMark); // 1.9 MPa would be marked on category X
    EXPECT_EQ(missing.nameColour, kPavementBlack);
    EXPECT_EQ(e.bannerColour, kPavementBlue);
    EXPECT_EQ(e.rows[1].cells[3].backColour, kCoulOrange); // the A320 is judged as before
    // Index 3 is the orange entry, set by the A320 alone; the aircraft that was not judged adds no
    // verdict.
    EXPECT_EQ(e.legend, (std::array<bool, 5>{false, false, false, true, false}));
}

TEST(PavementEvaluation, LegendShowsTheVerdictsPresent) {
    const RunwayEvaluation none = evaluateRunway({}, {"30", "F", "B", "W", "T"}, "Destinations: 772 ", "", '.');
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.legend, (std::array<bool, 5>{}));

    // The legend gathers the verdicts of all rows, so one yellow and one orange aircraft light two
    // entries.
    const RunwayEvaluation e = evaluateRunway({aircraft("A", "70", "30"), aircraft("B", "80", "35")},
                                              {"15", "F", "B", "W", "T"}, "", "", '.');
    // A: 32.5 and 34.8 above OEW 30 and below the lower mass 40: yellow; B: orange.
    EXPECT_EQ(e.legend, (std::array<bool, 5>{false, false, true, true, false}));
}

TEST(PavementEvaluation, ProgrammeTypesAreBoldAndAProblemTurnsTheBannerOrange) {
    const std::vector<AircraftPavement> fleet = {
        aircraft("A320-200", "70", "30"),       // green: flown (32A), no problem
        aircraft("777-300ER", "80", "35"),      // orange margin: flown (77W), a problem
        aircraft("787-9", "70", "30", "1.9"),   // green but tyres above X: flown (789), a problem
        aircraft("A330-200", "80", "35"),       // orange but not flown
    };
    const std::string banner = "Destinations: 32A 77W 789 ";
    // PCN 40 allows 70 t, and 76 t with the margin, so the 777-300ER is above its OEW and raises
    // no problem here. The 787-9 is the one that turns the banner orange, through tyres of 1.9 MPa
    // against 1.75.
    const RunwayEvaluation green = evaluateRunway(fleet, {"40", "F", "B", "X", "T"}, banner, "", '.');
    EXPECT_EQ(green.rows[0].cells[3].backColour, kCoulVert);
    EXPECT_TRUE(green.rows[0].cells[0].bold && green.rows[0].cells[2].bold && green.rows[0].cells[3].bold);
    EXPECT_EQ(green.rows[0].nameColour, kPavementBlue);
    EXPECT_TRUE(green.rows[2].tyreMark);
    EXPECT_EQ(green.rows[2].nameColour, kCoulOrange);
    EXPECT_EQ(green.bannerColour, kCoulOrange);
    EXPECT_EQ(green.tyreLimitText, "1.75");

    // PCN 15 brings the 777-300ER below its OEW, while category W stops the 787-9 tyres from
    // counting. The A330-200 is just as orange but not flown, so its name stays black.
    const RunwayEvaluation low = evaluateRunway(fleet, {"15", "F", "B", "W", "T"}, banner, "", '.');
    EXPECT_EQ(low.rows[1].cells[3].backColour, kCoulOrange);
    EXPECT_EQ(low.rows[1].nameColour, kCoulOrange);
    EXPECT_FALSE(low.rows[3].cells[0].bold);
    EXPECT_EQ(low.rows[3].nameColour, kPavementBlack);
    EXPECT_EQ(low.bannerColour, kCoulOrange);

    // A hidden banner marks nothing.
    const RunwayEvaluation hidden = evaluateRunway(fleet, {"15", "F", "B", "W", "T"}, "", "", '.');
    for (const auto& row : hidden.rows) {
        EXPECT_FALSE(row.cells[0].bold);
        EXPECT_EQ(row.nameColour, kPavementBlack);
    }
    EXPECT_EQ(hidden.bannerColour, kPavementBlue);
}

TEST(PavementEvaluation, EveryRowGetsItsNameColourBeyondTheTwentyFourth) {
    std::vector<AircraftPavement> fleet(30, aircraft("A320", "80", "35"));
    const RunwayEvaluation e = evaluateRunway(fleet, {"15", "F", "B", "W", "T"}, "Destinations: 320 ", "", '.');
    // The thirtieth row must be coloured like the first ones, as the fleet's length comes from the
    // data.
    EXPECT_EQ(e.rows[29].nameColour, kCoulOrange);
}

TEST(PavementEvaluation, CompleteClassification) {
    // The number and the evaluation letter are both required: leaving either one empty makes the
    // classification incomplete.
    EXPECT_TRUE(completeClassification({"80", "F", "A", "W", "T"}));
    EXPECT_FALSE(completeClassification({"", "F", "A", "W", "T"}));
    EXPECT_FALSE(completeClassification({"80", "F", "A", "W", ""}));
}

} // namespace
} // namespace orb
