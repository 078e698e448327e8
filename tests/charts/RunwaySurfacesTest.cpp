/*
 * Checks how the surface word is cut out of a runway data text, which colour it gets from the
 * chart or thumbnail table, and how that colour becomes the two shades a runway is painted with.
 * The surface lies between "revt" and "pcn", and the pavement strength is whatever follows "pcn".
 * The tests share no state: the larger ones walk a local table and use EXPECT checks, so one run
 * reports every failing row. Colours stay as red, green and blue components until windowsColour
 * packs them into a single number.
 */
#include "charts/RunwaySurfaces.h"

#include <gtest/gtest.h>

#include <optional>

namespace orb {
namespace {

// Every row of the surface table, as the surface word of a runway data text: the chart colour and
// the thumbnail colour (none: the thumbnail does not know the word and paints 175, 0, 0).
TEST(ClasseRevetement, EveryRowOfTheTableOnBothCanvases) {
    struct Row {
        const char* surface;
        Rgb chart;
        std::optional<Rgb> thumbnail;
    };
    // The whole word decides, not its first part: "CONCRETE" gives 150, 150, 150 but "CONCRETE /
    // TURF" gives 0, 117, 0. Order matters too, since "ASPHALT / CONCRETE" takes the asphalt
    // colour and "CONCRETE / ASPHALT" the concrete one.
    const Row rows[] = {
        {"GREEN", {0, 255, 0}, std::nullopt},
        {"RED", {255, 0, 0}, std::nullopt},
        {"ICE", {10, 0, 250}, std::nullopt},
        {"PEM", {100, 120, 175}, Rgb{100, 120, 175}},
        {"ASPHALT", {100, 120, 175}, Rgb{100, 120, 175}},
        {"CONCRETE", {150, 150, 150}, Rgb{150, 150, 150}},
        {"CONCRETE / ASPHALT", {150, 150, 150}, Rgb{150, 150, 150}},
        {"ASPHALT / CONCRETE", {100, 120, 175}, Rgb{100, 120, 175}},
        {"ASPHALT / GRAVEL", {10, 100, 175}, Rgb{10, 100, 175}},
        {"CORAL", {10, 100, 175}, Rgb{10, 100, 175}},
        {"BITUMINOUS", {100, 110, 175}, Rgb{100, 110, 175}},
        {"BITUMEN", {100, 110, 175}, Rgb{100, 110, 175}},
        {"LATERITE / BITUMEN", {153, 52, 0}, Rgb{153, 52, 0}},
        {"META", {53, 2, 5}, std::nullopt},
        {"SEAL COAT", {100, 110, 175}, Rgb{100, 110, 175}},
        {"OTHER HARD SFC", {100, 110, 175}, Rgb{100, 110, 175}},
        {"TARMAC", {127, 144, 175}, Rgb{127, 144, 175}},
        {"TARMAC / CONCRETE", {127, 144, 175}, Rgb{127, 144, 175}},
        {"MACADAM", {127, 144, 175}, Rgb{127, 144, 175}},
        {"UNKNOWN", {175, 0, 0}, Rgb{100, 120, 175}},
        {"SILT", {255, 0, 0}, std::nullopt},
        {"TURF-GRAVEL", {0, 117, 0}, Rgb{0, 117, 0}},
        {"TURF-GAVEL", {0, 117, 0}, Rgb{0, 117, 0}},
        {"TURF-DIRT", {0, 117, 0}, Rgb{0, 117, 0}},
        {"TURF / GRAVEL", {0, 117, 0}, Rgb{0, 117, 0}},
        {"TURF / DIRT", {0, 117, 0}, Rgb{0, 117, 0}},
        {"TURF", {0, 117, 0}, Rgb{0, 117, 0}},
        {"SAND", {175, 175, 0}, Rgb{175, 175, 0}},
        {"MURRAM", {153, 52, 0}, Rgb{153, 52, 0}},
        {"MATS", {153, 52, 0}, Rgb{153, 52, 0}},
        {"LATERITE", {153, 52, 0}, Rgb{153, 52, 0}},
        {"GRAVEL-DIRT", {0, 100, 175}, Rgb{0, 100, 175}},
        {"GRAVEL / TURF", {0, 117, 0}, Rgb{0, 117, 0}},
        {"GRAVEL / SILTY CLAY", {0, 100, 175}, Rgb{0, 100, 175}},
        {"GRAVEL / DIRT", {0, 100, 175}, Rgb{0, 100, 175}},
        {"GRAVEL", {0, 100, 175}, Rgb{0, 100, 175}},
        {"GRASS", {0, 175, 0}, Rgb{0, 175, 0}},
        {"GRADED EARTH", {153, 52, 0}, Rgb{153, 52, 0}},
        {"DIRT", {153, 52, 0}, Rgb{153, 52, 0}},
        {"CONCRETE / TURF", {0, 117, 0}, Rgb{0, 117, 0}},
        {"COMPOSITE SOFT", {153, 52, 0}, Rgb{153, 52, 0}},
        {"COMPOSITE HARD", {100, 110, 175}, Rgb{100, 110, 175}},
        {"CLAY", {153, 52, 0}, Rgb{153, 52, 0}},
        {"ASPHALT-TURF", {0, 117, 0}, Rgb{0, 117, 0}},
        {"ASPHALT / TURF", {0, 117, 0}, Rgb{0, 117, 0}},
        {"PERMANENT", {100, 90, 165}, Rgb{100, 90, 165}},
        {"WATER", {255, 0, 0}, std::nullopt},
    };
    for (const Row& row : rows) {
        const std::string text = std::string("0revt") + row.surface + "pcn50/F/A/W/T";
        const SurfaceClass chart = ClasseRevetement(text, SurfaceTable::Chart, "LFPO");
        EXPECT_EQ(chart.colour, row.chart) << row.surface;
        // Checked apart from the colour because "UNKNOWN" is a listed word whose chart colour,
        // 175, 0, 0, is also what an unlisted word gets.
        EXPECT_TRUE(chart.listed) << row.surface;
        EXPECT_EQ(chart.logLine, "") << row.surface;

        const SurfaceClass thumbnail = ClasseRevetement(text, SurfaceTable::Thumbnail, "LFPO");
        EXPECT_EQ(thumbnail.colour, row.thumbnail.value_or(kUnlistedSurface)) << row.surface;
        EXPECT_EQ(thumbnail.listed, row.thumbnail.has_value()) << row.surface;
        EXPECT_EQ(thumbnail.logLine, "") << row.surface; // the thumbnail never logs
    }
}

TEST(ClasseRevetement, CuttingTheSurfaceOutOfTheRunwayData) {
    // surface is the trimmed upper-case word used for the lookup, and display is its title-case
    // form. logLine is the word, a blank and the aerodrome code, expected only when a non-empty
    // word is not in the table.
    struct Case {
        const char* data;
        const char* surface;
        const char* display;
        Rgb colour;
        const char* logLine;
    };
    // Blanks inside the word count: "TURF-GRAVEL" and "TURF / GRAVEL" are listed, "TURF - GRAVEL"
    // is not and gets logged. Without "revt" the cut starts at index 3, so "0GRASSpcn" loses "0GR"
    // and leaves "ASS". An empty surface takes the unlisted colour but logs nothing, as there is
    // no word to report.
    const Case cases[] = {
        {"0revtAsphaltpcn80/F/A/W/T", "ASPHALT", "Asphalt", {100, 120, 175}, ""},
        // Title case widens every "/" to " / " (so the blanks around it double).
        {"0revt CONCRETE / TURF pcn80/F/A/W/T", "CONCRETE / TURF", "Concrete  /  Turf", {0, 117, 0}, ""},
        {"984revtGRASS", "GRASS", "Grass", {0, 175, 0}, ""}, // no "pcn": to the end
        {"0revtTURF - GRAVELpcn", "TURF - GRAVEL", "Turf - Gravel", {175, 0, 0}, "TURF - GRAVEL LFPO"},
        {"0revtMETALpcn", "META", "Meta", {53, 2, 5}, ""}, // any META... word
        {"0revtSNOWpcn", "SNOW", "Snow", {175, 0, 0}, "SNOW LFPO"},
        {"0revtpcn44/F/C/W/T", "", "Non renseigné", {175, 0, 0}, ""}, // empty, no log
        {"0revtGREEN", "GREEN", "Green", {0, 255, 0}, ""},            // after the EGPWS check
        {"0GRASSpcn", "ASS", "Ass", {175, 0, 0}, "ASS LFPO"},         // no "revt": from the 4th
        {"pcn1revtGRASS", "", "Non renseigné", {175, 0, 0}, ""},      // "pcn" before the surface
        {"", "", "Non renseigné", {175, 0, 0}, ""},
    };
    for (const Case& c : cases) {
        const SurfaceClass s = ClasseRevetement(c.data, SurfaceTable::Chart, "LFPO");
        EXPECT_EQ(s.surface, c.surface) << c.data;
        EXPECT_EQ(s.displayText, c.display) << c.data;
        EXPECT_EQ(s.colour, c.colour) << c.data;
        EXPECT_EQ(s.logLine, c.logLine) << c.data;
    }
    // The thumbnail has no META rule and no log.
    const SurfaceClass metal = ClasseRevetement("0revtMETALpcn", SurfaceTable::Thumbnail, "LFPO");
    // The word stays whole here, while the chart shortens the same text to "META" and so finds 53,
    // 2, 5.
    EXPECT_EQ(metal.surface, "METAL");
    EXPECT_EQ(metal.colour, kUnlistedSurface);
    EXPECT_EQ(metal.logLine, "");
}

// A text that ends at "pcn" and one without it both give an empty string, so a caller cannot tell
// the two apart.
TEST(PavementStrength, IsWhatFollowsTheFirstPcn) {
    EXPECT_EQ(pavementStrength("0revtASPHALTpcn80/F/A/W/T"), "80/F/A/W/T");
    EXPECT_EQ(pavementStrength("0revtGRASSpcn"), "");
    EXPECT_EQ(pavementStrength("0revtGRASS"), "");
}

TEST(TeintesPiste, ShortRunwaysArePaler) {
    struct Case {
        Rgb colour;
        double lengthM;
        double thresholdM;
        Rgb base;
        Rgb light;
    };
    // Below the threshold, base adds 50 to each component and light adds 30 more: 150 becomes 200,
    // then 230. From the threshold upwards, base is the colour itself and light adds 15: 150
    // becomes 165. The comparison is strict, so 2000 against 2000 is not short.
    const Case cases[] = {
        {{150, 150, 150}, 1999, 2000, {200, 200, 200}, {230, 230, 230}}, // one metre short
        {{150, 150, 150}, 2000, 2000, {150, 150, 150}, {165, 165, 165}}, // exactly the threshold
        {{0, 255, 0}, 3000, 2000, {0, 255, 0}, {15, 255, 15}},           // components held at 255
        {{0, 175, 0}, 800, 2000, {50, 225, 50}, {80, 255, 80}},
        {{100, 120, 175}, 3000, 2000, {100, 120, 175}, {115, 135, 190}},
    };
    for (const Case& c : cases) {
        const RunwayShades shades = TeintesPiste(c.colour, c.lengthM, c.thresholdM);
        // The shades are already packed, so the expected components go through windowsColour as
        // well; the literals after the loop then pin down the packing itself.
        EXPECT_EQ(shades.base, windowsColour(c.base)) << c.lengthM;
        EXPECT_EQ(shades.light, windowsColour(c.light)) << c.lengthM;
    }
    // Red is the lowest byte, then green, then blue: 100 + 120 * 256 + 175 * 65536 = 11499620.
    EXPECT_EQ(windowsColour({100, 120, 175}), 11499620);
    EXPECT_EQ(windowsColour({153, 52, 0}), 13465);
    // Components are held to 0..255 before packing, so 300 becomes 255 and -4 becomes 0.
    // Unclamped, 300 would carry into the green byte.
    EXPECT_EQ(windowsColour({300, -4, 0}), 255);
}

} // namespace
} // namespace orb
