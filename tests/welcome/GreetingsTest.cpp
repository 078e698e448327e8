// The greeting of the day on fixed dates, and the banner's tick-by-tick rules.
#include "welcome/Greetings.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(Greetings, TableOnFixedDates) {
    struct Case {
        LocalDateTime at;
        const char* message; // nullptr: no greeting
        // Compared only when a greeting is expected; rows with nullptr leave it at 0.
        int startCount;
    };
    // Rows sit on both sides of each limit. The Friday, year-end and New Year greetings hold in
    // the first half of an hour, so minute 29 is in and minute 30 is out. The date ranges are
    // probed the same way: 21 December gives nothing while 22 December does, and 6 January does
    // while 7 January does not.
    const Case cases[] = {
        {makeLocalDateTime(2026, 3, 6, 17, 10), "C'est vendredi, bon weekend !", 0}, // a Friday evening
        {makeLocalDateTime(2026, 3, 6, 17, 0), "C'est vendredi, bon weekend !", 0},
        {makeLocalDateTime(2026, 3, 6, 23, 29), "C'est vendredi, bon weekend !", 0},
        {makeLocalDateTime(2026, 3, 6, 17, 40), nullptr, 0}, // second half of the hour
        {makeLocalDateTime(2026, 3, 6, 17, 30), nullptr, 0},
        {makeLocalDateTime(2026, 3, 6, 16, 50), nullptr, 0}, // not yet evening
        {makeLocalDateTime(2026, 3, 6, 16, 10), nullptr, 0}, // hour 16 is not above 16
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
        // The trace shows whole days since the epoch, so the time of day is lost: the seven rows
        // of 6 March 2026 all print the same number.
        SCOPED_TRACE(std::chrono::floor<std::chrono::days>(c.at).time_since_epoch().count());
        if (c.message == nullptr) {
            EXPECT_FALSE(greeting.has_value());
            continue;
        }
        // Guards the dereferences below; a failure here ends the test and leaves the later rows
        // unchecked.
        ASSERT_TRUE(greeting.has_value());
        EXPECT_EQ(greeting->message, c.message);
        EXPECT_EQ(greeting->bannerStartCount, c.startCount);
    }
}

// The expected text comes from the table itself, so two rows for one date with different messages
// would fail. Noon keeps the Friday evening rule out of play, and minutes 45 and 59 fall in the
// half hour where the seasonal greetings are silent.
TEST(Greetings, EveryPersonalRowAppliesAtAnyMinute) {
    for (const PersonalGreeting& row : personalGreetings()) {
        for (int minute : {0, 45, 59}) {
            const auto greeting = MessageDuJour(makeLocalDateTime(2031, row.month, row.day, 12, minute));
            ASSERT_TRUE(greeting.has_value()) << row.message;
            EXPECT_EQ(greeting->message, row.message);
        }
    }
}

} // namespace
} // namespace orb
