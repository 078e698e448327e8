/*
 * Checks the welcome banner as a sequence of timer ticks, with no window or real timer involved. A
 * helper plays a tick counter to its end and condenses the steps into the ticks where strips
 * appear, disappear and the timer stops, which two tests compare with fixed schedules. The other
 * tests cover the colour lookup alone and an early stop requested between two ticks.
 */
#include "welcome/BannerTicks.h"

#include <gtest/gtest.h>

#include <utility>

namespace orb {
namespace {

TEST(BannerTicks, ColourNumberRoundsHalvesToEvenInTheSixteenColourTable) {
    // The expected values agree with (n - 45) / 4 rounded half to even: 47 gives 0.5 and index 0,
    // 51 gives 1.5 and 2, 55 gives 2.5 and 2. 109 gives 16, which wraps to 0.
    const std::pair<int, int> cases[] = {{46, 0}, {47, 0}, {49, 1},   {51, 2},  {53, 2},
                                         {55, 2}, {57, 3}, {104, 15}, {109, 0}, {0, 11}};
    for (const auto& [n, index] : cases) {
        EXPECT_EQ(bannerColourIndex(n), index) << n;
    }
    // The table as red, green, blue; a Windows colour keeps red in its low byte.
    const int rgb[16][3] = {{0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                            {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                            {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                            {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(kBannerColours[i], rgb[i][0] + rgb[i][1] * 256 + rgb[i][2] * 65536) << i;
    }
}

// The tick (1-based) at which each strip is first hidden, and the ticks that show the banner.
struct BannerRun {
    // Ticks count from 1, so 0 in these fields means it never happened.
    int firstShown = 0;
    int lastShown = 0;
    // Indexed by strip number 1 to 7; entry 0 stays unused.
    int hiddenAt[8] = {};
    int stoppedAt = 0;
};

BannerRun runBanner(BannerTicks ticks) {
    BannerRun run;
    // The 400-tick bound ends the run even if the timer is never stopped, leaving stoppedAt at 0.
    for (int tick = 1; tick <= 400 && run.stoppedAt == 0; ++tick) {
        const BannerStep step = ticks.tick();
        if (step.showStripsIfBoxHidden) {
            EXPECT_TRUE(step.labelColour.has_value());
            run.firstShown = run.firstShown ? run.firstShown : tick;
            run.lastShown = tick;
        }
        for (int strip = 1; strip <= 7; ++strip) {
            // Only the first hide counts, since a later step may hide the same strip again.
            if (step.hide[static_cast<std::size_t>(strip)] && run.hiddenAt[strip] == 0) {
                run.hiddenAt[strip] = tick;
            }
        }
        if (step.stopTimer) {
            run.stoppedAt = tick;
        }
    }
    return run;
}

TEST(BannerTicks, ShownFromThe47thTickAndGoneAfterThe127th) {
    const BannerRun run = runBanner(BannerTicks(0));
    EXPECT_EQ(run.firstShown, 47);
    EXPECT_EQ(run.lastShown, 105);
    const int expectedHidden[8] = {0, 107, 110, 113, 116, 120, 123, 127};
    for (int strip = 1; strip <= 7; ++strip) {
        EXPECT_EQ(run.hiddenAt[strip], expectedHidden[strip]) << strip;
    }
    EXPECT_EQ(run.stoppedAt, 127);
}

TEST(BannerTicks, ChristmasShowsFromTheFirstTick) {
    const BannerRun run = runBanner(BannerTicks(BannerTicks::kChristmasStart));
    // The run ends 70 ticks earlier than one started from 0 (127 - 57).
    EXPECT_EQ(run.firstShown, 1);
    EXPECT_EQ(run.stoppedAt, 57);
}

TEST(BannerTicks, AMouseMoveEndsEverythingAtTheNextTick) {
    for (int ticksBefore : {3, 60}) { // before the banner shows, while it shows
        BannerTicks ticks;
        for (int i = 0; i < ticksBefore; ++i) {
            ticks.tick();
        }
        ticks.stopAtNextTick();
        const BannerStep step = ticks.tick();
        for (int strip = 1; strip <= 7; ++strip) {
            EXPECT_TRUE(step.hide[static_cast<std::size_t>(strip)]);
        }
        EXPECT_TRUE(step.stopTimer);
        EXPECT_FALSE(step.showStripsIfBoxHidden);
    }
}

} // namespace
} // namespace orb
