/*
 * Checks how one packed runway line becomes a label and how impossible figures are refused.
 * describeRunway decodes the line; runwayLabel turns the result into a caption, a position tag,
 * the runway data text, a weight and a colour, and marks in the caller's legend which styles were
 * met. The tooltip and the refusal text are then derived from the label, in metres, although the
 * line gives the displaced threshold in feet. The last test looks at the decoded fields directly.
 */
#include "aerodromeinfo/RunwayLabels.h"

#include "aerodromeinfo/DisplayColours.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// The caption is rebuilt from the decoded figures with their units, while the position goes to the
// tag and what follows "sd" goes to sdText without that marker. A part missing from the line
// leaves its text empty and does not disturb the others.
TEST(RunwayLabel, CaptionTagAndCompanion) {
    struct Case {
        const char* line;
        const char* caption;
        const char* tag;
        const char* sd;
    };
    const Case cases[] = {
        // The five characters of the ILS class are not part of the caption.
        {"RW08L 4215X45ILSC3poN48594452E002330986[086°]sd0revtASPHALTpcn85/F/B/W/T",
         "RW08L 4215m X 45m [086°]", "N48594452E002330986", "0revtASPHALTpcn85/F/B/W/T"},
        {"RW27 2828X45poN49261571E007371092[266°]sd0revtASPHALTpcn44/F/C/W/T", "RW27 2828m X 45m [266°]",
         "N49261571E007371092", "0revtASPHALTpcn44/F/C/W/T"},
        // Missing markers: no bearing group, no position, no runway data.
        {"RW27 2828X45poN49261571E007371092sd0revtGRASSpcn", "RW27 2828m X 45m", "N49261571E007371092",
         "0revtGRASSpcn"},
        {"RW27 2828X45[266°]", "RW27 2828m X 45m [266°]", "", ""},
        {"RW27 2828X45", "RW27 2828m X 45m", "", ""},
    };
    // The length limit and the legend are needed for the call but have no bearing on the three
    // texts compared here.
    for (const Case& c : cases) {
        RunwayLegend legend{};
        const RunwayLabel label = runwayLabel(describeRunway(c.line), 2000, legend);
        EXPECT_EQ(label.caption, c.caption) << c.line;
        EXPECT_EQ(label.tag, c.tag) << c.line;
        EXPECT_EQ(label.sdText, c.sd) << c.line;
    }
}

TEST(RunwayLabel, BoldAndColourAgainstTheThreshold) {
    struct Case {
        const char* line;
        // Length in metres from which a runway is bold, the limit itself included: 2000 m against
        // 2000 is bold, 2000 m against 2001 is not.
        int seuil;
        bool bold;
        int colour;
        // Marks in order: long enough, ILS class 1, class 2, class 3, too short. The class mark is
        // set even when the runway is too short to be drawn in the class colour, as the case with
        // limit 2001 shows.
        RunwayLegend legend;
    };
    // Colour of a runway that is long enough but has no ILS class; the lighter grey below is for
    // the short ones.
    const int grey = colour::rgb(150, 150, 150);
    const int shortGrey = colour::rgb(180, 180, 180);
    const Case cases[] = {
        {"RW09 2000X45poN00000000E000000000[090°]sd0", 2000, true, grey, {true, false, false, false, false}},
        {"RW09 2000X45ILSC1poN00000000E000000000[090°]sd0",
         2000,
         true,
         colour::kOrange,
         {true, true, false, false, false}},
        {"RW09 2000X45ILSC2poN00000000E000000000[090°]sd0",
         2000,
         true,
         colour::kBlue,
         {true, false, true, false, false}},
        {"RW09 2000X45ILSC3poN00000000E000000000[090°]sd0",
         2000,
         true,
         colour::kDarkGreen,
         {true, false, false, true, false}},
        // One metre short of the threshold: not bold and light grey whatever the class.
        {"RW09 2000X45ILSC3poN00000000E000000000[090°]sd0",
         2001,
         false,
         shortGrey,
         {false, false, false, true, true}},
        {"RW09 1999X45poN00000000E000000000[090°]sd0",
         2000,
         false,
         shortGrey,
         {false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        // A new legend for each case: runwayLabel writes its marks into it, and one shared by the
        // loop could carry marks over from earlier lines.
        RunwayLegend legend{};
        const RunwayLabel label = runwayLabel(describeRunway(c.line), c.seuil, legend);
        EXPECT_EQ(label.bold, c.bold) << c.line << " / " << c.seuil;
        EXPECT_EQ(label.foreColour, c.colour) << c.line << " / " << c.seuil;
        EXPECT_EQ(legend, c.legend) << c.line << " / " << c.seuil;
    }
}

// Feet are turned into metres and rounded to the nearest: 1000 ft x 0.3048 = 304.8 shows as 305,
// and 1969 ft = 600.15 shows as 600. A displacement of zero, or no runway data, gives no tooltip.
TEST(RunwayLabel, DisplacedThresholdToolTip) {
    struct Case {
        const char* line;
        const char* toolTip;
    };
    const Case cases[] = {
        {"RW09 2000X45poN00000000E000000000[090°]sd0revtX", ""},
        {"RW09 2000X45poN00000000E000000000[090°]sd1000revtX", "Seuil décalé: 305 m"},
        {"RW26R 4215X45ILSC1poN48595407E002360711[266°]sd1969revtASPHALTpcn84/F/B/W/T",
         "Seuil décalé: 600 m"},
        {"RW09 2000X45poN00000000E000000000[090°]", ""}, // no runway data
    };
    for (const Case& c : cases) {
        RunwayLegend legend{};
        EXPECT_EQ(displacedThresholdToolTip(runwayLabel(describeRunway(c.line), 2000, legend)), c.toolTip)
            << c.line;
    }
}

// The length is judged first, then the width, then the displaced threshold, and one reason is
// given: the line with both 99999999 m and 99999 m reports its length alone. The threshold is
// compared after rounding to metres, so that the refusal never shows a figure that seems to fit.
TEST(RunwayLabel, FiguresNoRunwayHasAreRefusedByName) {
    struct Case {
        const char* caption;
        const char* sd;
        // Empty when the figures are accepted.
        const char* refusal;
    };
    const Case cases[] = {
        {"RW09 3200m X 45m [090°]", "0revtASPHALT", ""},
        {"RW09 20000m X 20000m", "0revt", ""}, // the bounds are included
        {"RW09 20001m X 45m", "0revt", "longueur 20001 m hors limites (0 à 20000 m)"},
        {"RW09 99999999m X 99999m [090°]", "99999999revtASPHALT",
         "longueur 99999999 m hors limites (0 à 20000 m)"},
        {"RW09 -50m X 45m", "0revt", "longueur -50 m hors limites (0 à 20000 m)"},
        {"RW09 3000m X 99999m", "0revt", "largeur 99999 m hors limites (0 à 20000 m)"},
        // 9843 ft are 3000.1 m: nothing would be left to land on; 9839 ft leave 2 m. 9842 ft
        // (2999.84 m) and 9841 ft (2999.54 m) show as 3000 m, the whole runway, and are refused
        // alike; 9840 ft (2999.23 m) show as 2999 m.
        {"RW09 3000m X 45m", "9843revt",
         "seuil décalé de 9843 ft (3000 m) pas inférieur à la longueur de 3000 m"},
        {"RW09 3000m X 45m", "9842revt",
         "seuil décalé de 9842 ft (3000 m) pas inférieur à la longueur de 3000 m"},
        {"RW09 3000m X 45m", "9841revt",
         "seuil décalé de 9841 ft (3000 m) pas inférieur à la longueur de 3000 m"},
        {"RW09 3000m X 45m", "9840revt", ""},
        {"RW09 3000m X 45m", "9839revt", ""},
        {"RW09 3000m X 45m", "-99999999revt", ""}, // a negative threshold is none
        {"RW09", "200revt", "seuil décalé de 200 ft (61 m) pas inférieur à la longueur de 0 m"},
        {"", "99999999revt", ""}, // no label
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runwayFiguresRefusal(c.caption, c.sd), c.refusal) << c.caption << " / " << c.sd;
    }
    RunwayLegend legend{};
    // The same refusal reached from a raw line, to hold runwayLabel to storing it in
    // figureRefusal.
    const RunwayLabel label = runwayLabel(
        describeRunway("RW09 99999999X99999poN49000000E002000000[090°]sd99999999revtASPHALT"), 2000, legend);
    EXPECT_EQ(label.figureRefusal, "longueur 99999999 m hors limites (0 à 20000 m)");
    // The log line keeps the designator from the caption and leaves out its dimensions and
    // bearing, which the reason already covers where it matters.
    EXPECT_EQ(refusedRunwayLogLine("ZZAA", label.caption, label.figureRefusal),
              "ZZAA RW09 : longueur 99999999 m hors limites (0 à 20000 m) : piste non jugée");
}

// One displaced threshold, one length in metres: the tooltip and the refusal round the feet alike
// (to the nearest metre), where the whole part would give a metre less.
TEST(RunwayLabel, TheTooltipAndTheRefusalGiveAThresholdTheSameMetres) {
    // Each value has a fractional part above one half, so rounding and truncation differ: 9900 ft
    // = 3017.52 m must read 3018, not 3017.
    const struct {
        const char* feet;
        const char* metres; // feet x 0.3048, to the nearest metre
    } cases[] = {{"99999", "30480"}, {"9900", "3018"}, {"200", "61"}};
    for (const auto& c : cases) {
        RunwayLegend legend{};
        // A 50 m runway is shorter than the smallest threshold in the table, 61 m, so each case
        // yields a refusal as well as a tooltip.
        const RunwayLabel label = runwayLabel(
            describeRunway(std::string("RW09 50X45poN00000000E000000000[090°]sd") + c.feet + "revtX"), 2000, legend);
        EXPECT_EQ(displacedThresholdToolTip(label), std::string("Seuil décalé: ") + c.metres + " m");
        EXPECT_EQ(label.figureRefusal, std::string("seuil décalé de ") + c.feet + " ft (" + c.metres +
                                           " m) pas inférieur à la longueur de 50 m");
    }
}

// Covers a line with every part present, then one without ILS class or pavement strength, then
// malformed input.
TEST(RunwayDescriptor, DecodesEveryPart) {
    const RunwayDescriptor r = describeRunway(
        "RW26R 4215X45ILSC1poN48595407E002360711[266°]sd1969revtASPHALT / CONCRETEpcn84/F/B/W/T");
    EXPECT_EQ(r.designatorWithRw, "RW26R");
    EXPECT_EQ(r.designator, "26R");
    EXPECT_EQ(r.lengthM, 4215);
    EXPECT_EQ(r.widthM, 45);
    EXPECT_EQ(r.ilsClass, 1);
    EXPECT_TRUE(r.hasIls);
    EXPECT_EQ(r.thresholdArinc, "N48595407E002360711");
    // The position packs degrees, minutes, seconds and hundredths: N48595407 is 48° 59' 54.07".
    // The tolerance is tight enough to notice lost hundredths, as 0.07" is about 1.9e-5 degree.
    EXPECT_NEAR(r.thresholdLatDeg, 48 + 59.0 / 60 + 54.07 / 3600, 1e-5);
    EXPECT_EQ(r.bearingGroup, "[266°]");
    EXPECT_EQ(r.bearingDeg, 266);
    EXPECT_EQ(r.displacedThresholdFt, 1969);
    EXPECT_EQ(r.surface, "ASPHALT / CONCRETE");
    EXPECT_EQ(r.pcn, "84/F/B/W/T");

    const RunwayDescriptor unpaved =
        describeRunway("RW11 985X23poS16411850W179525252[107°]sd0revtUNKNOWNpcn");
    EXPECT_EQ(unpaved.designator, "11");
    EXPECT_EQ(unpaved.ilsClass, 0);
    EXPECT_FALSE(unpaved.hasIls);
    EXPECT_EQ(unpaved.surface, "UNKNOWN");
    EXPECT_EQ(unpaved.pcn, "");
    // West longitudes are negative, so the W must reach the sign of the decoded value.
    EXPECT_LT(unpaved.thresholdLonDeg, 0);

    // A line without a blank has no length figure rather than the previous runway's.
    EXPECT_EQ(describeRunway("RW092000X45poN00000000E000000000[090°]").lengthM, 0);
    // A line with nothing after the RW prefix must give an empty designator and not fail.
    EXPECT_EQ(describeRunway("RW").designator, "");
}

} // namespace
} // namespace orb
