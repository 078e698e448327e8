// What a request to show an aerodrome's runway changes of what the pavement window shows.
#include "suitability/PavementShown.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// EGEO of two cycles: runway 01 published 21/F/A/Y/T, then 28/F/A/Y/T; runway 19 33/F/A/Y/T in
// both. Listed by PCN text, reversed: RW19 (row 0), RW01 (row 1).
PavementAerodrome egeo(const char* rw01Pcn) {
    // The header stays at 2612 for both variants, so the aerodromes differ only in the PCN of
    // RW01; the cycle compared by the tests is the text given beside them. Both 21 and 28 are
    // below 33, which keeps RW19 in row 0 and RW01 in row 1. The EGEP record after them closes the
    // EGEO one.
    const std::string file = std::string("Fichier terrains 2612\r\n"
                                         "liEGEOiaOBNcy2612noNORTH CONNEL OBAN@5.2\r\n"
                                         "RW01 1264X30poN56273309W005240243[011]sd400revtASPHALTpcn") +
                             rw01Pcn +
                             "\r\n"
                             "RW19 1264X30poN56280324W005235706[191]sd670revtASPHALTpcn33/F/A/Y/T\r\n"
                             "liEGEPiaPPWcy2612noPAPA WESTRAY@4.6\r\n";
    return pavementAerodrome(AerodromeIndex::parse(file), "EGEO");
}

TEST(PavementShown, RequestsForWhatIsShownChangeNothingUnlessTheFieldsWereEdited) {
    const PavementAerodrome current = egeo("21/F/A/Y/T");
    const PavementAerodrome next = egeo("28/F/A/Y/T");
    ASSERT_EQ(current.designatorList(), (std::vector<std::string>{"RW19", "RW01"}));
    // Row 1 is chosen as the row shown because a fallback to the first runway would give row 0, so
    // keeping the row and resetting it cannot be confused.
    const PavementShown rw01{"EGEO", "2612", current, 1, false};
    const PavementShown rw01Typed{"EGEO", "2612", current, 1, true};
    const PavementShown none{};

    struct Case {
        const char* what;
        // This is a reference, so the states must be named variables that outlive the table; a
        // temporary written into a case would not be the object compared.
        const PavementShown& shown;
        PavementRequest request;
        PavementLoad load;
        int row; // the row then chosen
    };
    // A different code, cycle or content loads the whole aerodrome, and content counts even when
    // code and cycle are equal. Otherwise a runway is loaded when the row changes, or when the
    // same row is asked for by name or number over typed figures, which are then replaced. AsShown
    // keeps typed figures. An unknown designator falls back to row 0, whereas an unknown row
    // number chooses nothing (-1) and leaves the typed figures alone.
    const Case cases[] = {
        {"the first request",
         none,
         {"EGEO", "2612", current, RunwayWanted::AsShown},
         PavementLoad::Aerodrome,
         0},
        {"the same, as shown",
         rw01,
         {"EGEO", "2612", current, RunwayWanted::AsShown},
         PavementLoad::Nothing,
         1},
        {"the same, typed figures kept",
         rw01Typed,
         {"EGEO", "2612", current, RunwayWanted::AsShown},
         PavementLoad::Nothing,
         1},
        {"the same from the other cycle",
         rw01,
         {"EGEO", "2613", next, RunwayWanted::AsShown},
         PavementLoad::Aerodrome,
         0},
        {"the same, its file rewritten",
         rw01,
         {"EGEO", "2612", next, RunwayWanted::AsShown},
         PavementLoad::Aerodrome,
         0},
        {"another code", rw01, {"EGEP", "2612", current, RunwayWanted::AsShown}, PavementLoad::Aerodrome, 0},
        {"the first runway", rw01, {"EGEO", "2612", current, RunwayWanted::First}, PavementLoad::Runway, 0},
        {"the runway shown",
         rw01,
         {"EGEO", "2612", current, RunwayWanted::Designator, "RW01"},
         PavementLoad::Nothing,
         1},
        {"the runway shown, figures typed",
         rw01Typed,
         {"EGEO", "2612", current, RunwayWanted::Designator, "RW01"},
         PavementLoad::Runway,
         1},
        {"a designator the list lacks",
         rw01,
         {"EGEO", "2612", current, RunwayWanted::Designator, "RW27"},
         PavementLoad::Runway,
         0},
        {"the row shown",
         rw01,
         {"EGEO", "2612", current, RunwayWanted::Row, {}, 1},
         PavementLoad::Nothing,
         1},
        {"the row shown, figures typed",
         rw01Typed,
         {"EGEO", "2612", current, RunwayWanted::Row, {}, 1},
         PavementLoad::Runway,
         1},
        {"another row", rw01, {"EGEO", "2612", current, RunwayWanted::Row, {}, 0}, PavementLoad::Runway, 0},
        {"a row the list lacks",
         rw01Typed,
         {"EGEO", "2612", current, RunwayWanted::Row, {}, 2},
         PavementLoad::Nothing,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PavementLoad load = pavementLoad(c.shown, c.request);
        EXPECT_EQ(load, c.load);
        // Once an aerodrome is loaded the old row means nothing, so -1 is passed. That is why "the
        // same from the other cycle" ends on row 0 although RW01 in row 1 was shown.
        const int shownRow = load == PavementLoad::Aerodrome ? -1 : c.shown.runway;
        EXPECT_EQ(
            requestedRunwayRow(load == PavementLoad::Aerodrome ? c.request.aerodrome : c.shown.aerodrome,
                               c.request, shownRow),
            c.row);
    }
}

// An aerodrome without runway lines (or one the file lacks) has no row to choose: typed figures
// stay, whatever runway is asked for.
TEST(PavementShown, AnAerodromeWithoutRunwaysHasNoRowToChoose) {
    const PavementAerodrome bare = pavementAerodrome(
        AerodromeIndex::parse("Fichier terrains 2612\r\nliEGEPiaPPWcy2612noPAPA WESTRAY@4.6\r\n"), "EGEP");
    ASSERT_TRUE(bare.found);
    // Row -1 stands for no runway chosen, and the last value says that figures were typed.
    const PavementShown typed{"EGEP", "2612", bare, -1, true};
    for (RunwayWanted wanted : {RunwayWanted::AsShown, RunwayWanted::First, RunwayWanted::Designator}) {
        // The designator matters only for RunwayWanted::Designator. Unlike a list that has
        // runways, where an unknown name falls back to row 0, an empty list must give -1, as row 0
        // does not exist.
        const PavementRequest request{"EGEP", "2612", bare, wanted, "RW04"};
        EXPECT_EQ(pavementLoad(typed, request), PavementLoad::Nothing);
        EXPECT_EQ(requestedRunwayRow(bare, request, -1), -1);
    }
}

} // namespace
} // namespace orb
