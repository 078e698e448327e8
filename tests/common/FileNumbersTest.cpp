/*
 * Checks the bounds put on numbers read from text and on numbers computed in the program.
 * fileNumber and fileWholeNumber read the same text against the same NumberRange, and both answer
 * nullopt outside it. checkedWhole does this for a double already at hand, and also refuses what
 * an int cannot hold.
 */
#include "common/FileNumbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace orb {
namespace {

TEST(FileNumbers, RefusesWhatLiesOutsideItsRange) {
    const struct {
        const char* text;
        NumberRange range;
        std::optional<double> number;
        std::optional<int> whole;
    } cases[] = {
        {"13829", kLengthFtRange, 13829, 13829},
        {"13002335638", kLengthFtRange, std::nullopt, std::nullopt}, // 13 billion feet
        {"-50", kLengthFtRange, std::nullopt, std::nullopt},
        {"100000", kLengthFtRange, 100000, 100000}, // bounds included
        {" 392'", kElevationFtRange, 392, 392},
        {"-1401", kElevationFtRange, -1401, -1401},
        {"1e9", kDistanceNmRange, 1, 1}, // read as the files are: the leading number only
        {"abc", kDistanceNmRange, 0, 0}, // no number reads 0, as everywhere in the files
        {"360", kHeadingDegRange, 360, 360},
        {"361", kHeadingDegRange, std::nullopt, std::nullopt},
        {"118.70", kFrequencyRange, 118.70, 118},
        {"99999999999999999999999999999999", kCountRange, std::nullopt, std::nullopt},
    };
    // Comparing optionals tests presence and value together, so a refused number cannot pass for a
    // 0 that was read.
    for (const auto& c : cases) {
        EXPECT_EQ(fileNumber(c.text, c.range), c.number) << c.text;
        EXPECT_EQ(fileWholeNumber(c.text, c.range), c.whole) << c.text;
    }
}

TEST(FileNumbers, ComputedValuesBecomeIntsOnlyInRange) {
    EXPECT_EQ(checkedWhole(4215.9, kLengthMRange), 4215);
    // About 3.96e9 m, above the int maximum of 2147483647: converting it unchecked would be
    // undefined behaviour.
    EXPECT_EQ(checkedWhole(13002335638 * 0.3048, kLengthMRange), std::nullopt);
    EXPECT_EQ(checkedWhole(std::numeric_limits<double>::infinity(), {-1e300, 1e300}), std::nullopt);
    // Comparisons with NaN are false, so a test of only "below the minimum or above the maximum"
    // would let it through.
    EXPECT_EQ(checkedWhole(std::numeric_limits<double>::quiet_NaN(), kLengthMRange), std::nullopt);
    EXPECT_EQ(checkedWhole(3e9, {0, 1e10}), std::nullopt); // past what an int holds
    // The fraction is cut towards zero; rounding down would give -13.
    EXPECT_EQ(checkedWhole(-12.7, {-100, 100}), -12);
}

} // namespace
} // namespace orb
