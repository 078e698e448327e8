// The weight limits of an aircraft on a runway's pavement classification.
#include "suitability/PavementLimit.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// MRW 70 is above the tolerance masses below; ACN 40 at 70 t and 20 at 40 t on flexible and
// rigid subgrade B; tyres 1.4 MPa; OEW 30.
AircraftPavement twoRowAircraft() {
    // The first line gives MRW 80, tyres 1.4 and OEW 30 around the ACN row at 70 t, and the second
    // gives the row at 40 t. The slope is again 1.5 t per ACN point.
    return parseAircraftPavement("Test;80;1.4;70;0;40;0;0;0;40;0;0;30\r\n;;;40;0;20;0;0;0;20;0;0\r\n").aircraft.at(0);
}

// Three rows, flexible A: ACN 60 at 100 t, 40 at the row-2 mass 80 t (flexible A), 20 at 50 t.
AircraftPavement threeRowAircraft() {
    // The second row holds one mass for each of the eight ACN columns, four flexible then four
    // rigid. Flexible A must pick 80; the seven other masses differ, so reading the wrong column
    // changes the results.
    return parseAircraftPavement("Big;110;1.5;100;60;0;0;0;0;0;0;0;45\r\n"
                                 ";;;80|81|82|83|84|85|86|87;40;0;0;0;0;0;0;0\r\n"
                                 ";A;;50;20;0;0;0;0;0;0;0\r\n")
        .aircraft.at(0);
}

TEST(PavementLimit, MassesOnTheStraightLineBetweenTwoRows) {
    struct Case {
        const char* what;
        AircraftPavement aircraft;
        PavementClassification runway;
        char separator;
        std::string limit, margin, tolerance, lowerMass, notice;
    };
    const std::string atMrw = "Une tolérance peut être demandée pour opérer à la MRW.";
    // Limit, margin and tolerance are read on one line at the PCN, the PCN plus 10 % (5 % on
    // rigid) and 1.5 times the PCN. Flexible PCN 30 gives ACN 30, 33 and 45, so 55, 59.5 and 77.5
    // t; rigid gives 31.5, so 57.25 t. With three rows the PCN picks the segment once: PCN 40
    // takes the lower one, and its margin at ACN 44 is 50 + 24 × 1.5 = 86 t, although 86 lies
    // beyond that segment's end at 80.
    const Case cases[] = {
        {"flexible B, PCN 30", twoRowAircraft(), {"30", "F", "B", "W", "T"}, '.', "55", "59.5", "77.5", "40", atMrw},
        {"rigid B: 57.25 goes to the even digit", twoRowAircraft(), {"30", "R", "B", "W", "T"}, ',', "55", "57,2",
         "77,5", "40", atMrw},
        {"PCN 20: the limit is the lower mass", twoRowAircraft(), {"20", "F", "B", "W", "T"}, '.', "40", "43", "55",
         "40", "Une tolérance peut être demandée pour une masse inférieure à 55 T."},
        {"three rows, PCN equal to ACN2: lower segment", threeRowAircraft(), {"40", "F", "A", "W", "T"}, '.', "80",
         "86", "110", "50", atMrw},
        {"three rows, PCN above ACN1: upper segment extended", threeRowAircraft(), {"70", "F", "A", "W", "T"}, '.',
         "110", "117", "145", "80", atMrw},
        {"no pavement type: nothing can be drawn", twoRowAircraft(), {"30", "", "B", "W", "T"}, '.', "0", "0", "0",
         "40", "Une tolérance peut être demandée pour une masse inférieure à 0 T."},
        {"unknown subgrade", twoRowAircraft(), {"30", "F", "E", "W", "T"}, '.', "0", "0", "0", "40",
         "Une tolérance peut être demandée pour une masse inférieure à 0 T."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WeightLimit w = CalculeLimitePCN(c.aircraft, c.runway, "999", c.separator);
        EXPECT_EQ(w.limitText, c.limit);
        EXPECT_EQ(w.marginLimitText, c.margin);
        EXPECT_EQ(w.toleranceText, c.tolerance);
        EXPECT_EQ(w.segmentLowerMassText, c.lowerMass);
        EXPECT_EQ(w.notice, c.notice);
    }
}

TEST(PavementLimit, SummaryBoldMarksAndRoundedValues) {
    const WeightLimit w = CalculeLimitePCN(twoRowAircraft(), {"30", "R", "B", "W", "T"}, "", ',');
    EXPECT_EQ(w.summary, "Limitation à 55 tonnes. Limitation avec marge OACI à 57,2 tonnes.\r\nOEW (Masse Mini) = 30 tonnes.");
    // The numeric field carries the rounded 57.2 and not 57.25, so comparisons made with it agree
    // with the text shown.
    EXPECT_DOUBLE_EQ(w.marginLimitT, 57.2);
    EXPECT_DOUBLE_EQ(w.segmentLowerMassT, 40);
    EXPECT_EQ(w.boldPavement, 1);
    EXPECT_EQ(w.boldSubgrade, 1);

    // Without a pavement type neither mark is set, even though subgrade B is valid on its own.
    const WeightLimit none = CalculeLimitePCN(twoRowAircraft(), {"30", "", "B", "W", "T"}, "", '.');
    EXPECT_EQ(none.boldPavement, -1);
    EXPECT_EQ(none.boldSubgrade, -1);
}

TEST(PavementLimit, TyrePressureAgainstTheRunwayCategory) {
    struct Case {
        const char* category;
        const char* previous;
        const char* limit;
        bool warning;
    };
    // The tyres are at 1.4 MPa: below the 1.75 of X, above the 1.25 of Y and the 0.5 of Z. Against
    // an empty limit read as 0, the same tyres raise the warning.
    const Case cases[] = {
        {"W", "", "999", false}, {"X", "", "1.75", false}, {"Y", "", "1.25", true}, {"Z", "", "0.5", true},
        {"", "1.75", "1.75", false}, // no category keeps the previous limit
        {"Q", "", "", true},         // an empty limit reads 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        const WeightLimit w = CalculeLimitePCN(twoRowAircraft(), {"30", "F", "B", c.category, "T"}, c.previous, '.');
        EXPECT_EQ(w.tyreLimitText, c.limit);
        EXPECT_EQ(w.tyreWarning, c.warning);
    }
}

TEST(PavementLimit, MassTextsRoundHalvesToEven) {
    // 57.25, 57.75 and -3.25 are exact in binary, so they are true ties and test the rounding rule
    // itself. A whole mass is written without a decimal part.
    EXPECT_EQ(massText(57.25, '.'), "57.2");
    EXPECT_EQ(massText(57.75, ','), "57,8");
    EXPECT_EQ(massText(55.0, ','), "55");
    EXPECT_EQ(massText(-3.25, '.'), "-3.2");
}

} // namespace
} // namespace orb
