// The greeting of the day on fixed dates, and the banner's tick-by-tick rules.
#include "welcome/Greetings.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(Greetings, TableOnFixedDates) {
    struct Case {
        LocalDateTime at;
        const char* message; // nullptr: no greeting
        int startCount;
    };
    const Case cases[] = {
        {makeLocalDateTime(2026, 3, 6, 17, 10), "C'est vendredi, bon weekend !", 0}, // a Friday evening
        {makeLocalDateTime(2026, 3, 6, 17, 0), "C'est vendredi, bon weekend !", 0},
        {makeLocalDateTime(2026, 3, 6, 23, 29), "C'est vendredi, bon weekend !", 0},
        {makeLocalDateTime(2026, 3, 6, 17, 40), nullptr, 0}, // second half of the hour
        {makeLocalDateTime(2026, 3, 6, 17, 30), nullptr, 0},
        {makeLocalDateTime(2026, 3, 6, 16, 50), nullptr, 0}, // not yet evening
        {makeLocalDateTime(2026, 3, 5, 17, 10), nullptr, 0}, // a Thursday
        {makeLocalDateTime(2026, 12, 21, 10, 5), nullptr, 0},
        {makeLocalDateTime(2026, 12, 22, 10, 5), "Joyeuses fêtes !", 70},
        {makeLocalDateTime(2026, 12, 31, 23, 29), "Joyeuses fêtes !", 70},
        {makeLocalDateTime(2026, 12, 22, 10, 30), nullptr, 0},
        {makeLocalDateTime(2027, 1, 6, 9, 29), "Bonne Année !", 0},
        {makeLocalDateTime(2027, 1, 1, 0, 0), "Bonne Année !", 0},
        {makeLocalDateTime(2027, 1, 7, 9, 29), nullptr, 0},
        {makeLocalDateTime(2027, 1, 6, 9, 31), nullptr, 0},
        {makeLocalDateTime(2024, 12, 27, 17, 10), "Joyeuses fêtes !", 70}, // a Friday: the later rule wins
        {makeLocalDateTime(2027, 1, 1, 17, 10), "Bonne Année !", 0},       // a Friday too
        {makeLocalDateTime(2026, 6, 29, 10, 45), "Bonne fête aux Pierre et aux Paul !", 0}, // any minute
        {makeLocalDateTime(2026, 6, 30, 10, 5), nullptr, 0},
    };
    for (const Case& c : cases) {
        const auto greeting = MessageDuJour(c.at);
        SCOPED_TRACE(std::chrono::floor<std::chrono::days>(c.at).time_since_epoch().count());
        if (c.message == nullptr) {
            EXPECT_FALSE(greeting.has_value());
            continue;
        }
        ASSERT_TRUE(greeting.has_value());
        EXPECT_EQ(greeting->message, c.message);
        EXPECT_EQ(greeting->bannerStartCount, c.startCount);
    }
}

TEST(Greetings, EveryPersonalRowAppliesAtAnyMinute) {
    for (const PersonalGreeting& row : personalGreetings()) {
        for (int minute : {0, 45, 59}) {
            const auto greeting = MessageDuJour(makeLocalDateTime(2031, row.month, row.day, 12, minute));
            ASSERT_TRUE(greeting.has_value()) << row.message;
            EXPECT_EQ(greeting->message, row.message);
        }
    }
}

TEST(Greetings, ColourNumberRoundsHalvesToEvenInTheSixteenColourTable) {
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
    int firstShown = 0;
    int lastShown = 0;
    int hiddenAt[8] = {};
    int stoppedAt = 0;
};

BannerRun runBanner(BannerTicks ticks) {
    BannerRun run;
    for (int tick = 1; tick <= 400 && run.stoppedAt == 0; ++tick) {
        const BannerStep step = ticks.tick();
        if (step.showStripsIfBoxHidden) {
            EXPECT_TRUE(step.labelColour.has_value());
            run.firstShown = run.firstShown ? run.firstShown : tick;
            run.lastShown = tick;
        }
        for (int strip = 1; strip <= 7; ++strip) {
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
