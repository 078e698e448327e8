/*
 * Checks the splash caption's two CRLF-separated lines, the second kept even without a data
 * version.
 */
#include "welcome/SplashText.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(SplashText, ProgramAndDataVersions) {
    EXPECT_EQ(splashText("0.1", "2101"), "Orbelins V.0.1\r\nCycle: 2101");
    EXPECT_EQ(splashText("0.1", ""), "Orbelins V.0.1\r\nCycle: ");
}

} // namespace
} // namespace orb
