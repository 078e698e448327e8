/*
 * Covers the passage between the degree and minute boxes a user types and a fixed-width position
 * text. typedPositionText builds the text from the boxes, readTypedPosition turns the same boxes
 * into two text halves and signed degrees or refuses them, and typedPositionOf goes from text
 * halves back to boxes. The boxes hold no seconds, so the text points at the middle of the minute.
 */
#include "aerodromes/TypedPosition.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(TypedPosition, TextIsTheMiddleOfTheTypedMinute) {
    // Minute 5 becomes 05 30 00, half a minute on. Spaces around a number go, and zeros fill it to
    // two digits, or three for the degrees of longitude.
    EXPECT_EQ(typedPositionText({true, "48", "5", true, "2", "20"}), "N48053000E002203000");
    EXPECT_EQ(typedPositionText({false, " 7 ", "00", false, "73", "46"}), "S07003000W073463000");
    // Text that is not a whole number stays as typed, and the text is then not 19 characters.
    EXPECT_EQ(typedPositionText({true, "---", "05", true, "4a", "20"}), "N---053000E4a203000");
}

TEST(TypedPosition, ValidPositionsReadAsSignedDegrees) {
    struct Case {
        TypedPosition typed;
        double latDeg;
        double lonDeg;
    };
    // The half minute is added before the sign is applied: south 33°56' gives -(33 + 56.5/60).
    // Longitude is not held as the pole is: west 180°00' gives -(180 + 0.5/60), a little beyond
    // the date line.
    const Case cases[] = {
        {{true, "48", "5", true, "2", "20"}, 48 + 5.5 / 60, 2 + 20.5 / 60},
        {{false, "33", "56", false, "151", "10"}, -(33 + 56.5 / 60), -(151 + 10.5 / 60)},
        {{true, "0", "0", true, "0", "0"}, 0.5 / 60, 0.5 / 60},
        {{true, "90", "00", true, "000", "00"}, 90, 0.5 / 60},      // the pole: the half minute is held at 90
        {{false, "89", "59", false, "180", "00"}, -(89 + 59.5 / 60), -(180 + 0.5 / 60)},
        {{true, "048", "05", true, "0002", "20"}, 48 + 5.5 / 60, 2 + 20.5 / 60}, // leading zeros
    };
    for (const Case& c : cases) {
        const auto point = readTypedPosition(c.typed);
        ASSERT_TRUE(point.has_value()) << typedPositionText(c.typed);
        EXPECT_EQ(point->latitude + point->longitude, typedPositionText(c.typed));
        EXPECT_EQ(point->latitude.size(), 9u);
        EXPECT_EQ(point->longitude.size(), 10u);
        EXPECT_NEAR(point->latDeg, c.latDeg, 1e-5) << point->latitude;
        EXPECT_NEAR(point->lonDeg, c.lonDeg, 1e-4) << point->longitude;
    }
}

TEST(TypedPosition, WhatIsNotAPositionIsRefused) {
    // The rows go over the limit of 90 or 180 degrees, if only by one minute, reach 60 minutes, or
    // hold text that is empty, signed, decimal or split by a space. The last one, 4800000000, is
    // more than a 32-bit int can hold.
    const TypedPosition refused[] = {
        {true, "91", "00", true, "002", "20"},  {true, "90", "01", true, "002", "20"},
        {true, "48", "60", true, "002", "20"},  {true, "48", "05", true, "181", "00"},
        {true, "48", "05", true, "180", "01"},  {true, "48", "05", true, "002", "60"},
        {true, "---", "05", true, "002", "20"}, {true, "48", "", true, "002", "20"},
        {true, "4a", "05", true, "002", "20"},  {true, "-4", "05", true, "002", "20"},
        {true, "48.5", "05", true, "002", "20"}, {true, "48", "05", true, "2 0", "20"},
        {true, "4800000000", "05", true, "002", "20"},
    };
    for (const TypedPosition& typed : refused) {
        EXPECT_FALSE(readTypedPosition(typed).has_value()) << typedPositionText(typed);
    }
}

TEST(TypedPosition, BoxesOfAnAerodromePosition) {
    const TypedPosition boxes = typedPositionOf("S33563300", "E151103800");
    EXPECT_FALSE(boxes.north);
    EXPECT_TRUE(boxes.east);
    EXPECT_EQ(boxes.latDegrees, "33");
    EXPECT_EQ(boxes.latMinutes, "56");
    EXPECT_EQ(boxes.lonDegrees, "151");
    EXPECT_EQ(boxes.lonMinutes, "10");
    EXPECT_FALSE(typedPositionOf("N40382300", "W073464400").east);
    // Seconds are cut, not rounded: 46'44" keeps minute 46, and the text comes back as 46'30". The
    // way through the boxes can thus move a position by up to half a minute on each axis.
    EXPECT_EQ(typedPositionText(typedPositionOf("N40382300", "W073464400")), "N40383000W073463000");
}

} // namespace
} // namespace orb
