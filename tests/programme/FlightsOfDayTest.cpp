/*
 * Checks which flights of a schedule operate on a given day, how they are ordered, and how many
 * days remain until the next one. Each test describes legs as specs, turns them into schedule text
 * and loads that into an index. The queries take the index with a list of leg positions, here the
 * whole schedule.
 */
#include "programme/FlightsOfDay.h"
#include "programme/SsimFile.h"

#include "programme/ScheduleFixture.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using test::LegSpec;
using test::ssimLeg;
using namespace std::chrono;

ScheduleIndex indexOf(const std::vector<LegSpec>& specs) {
    std::string text;
    for (const auto& s : specs) {
        text += ssimLeg(s) + "\n";
    }
    return loadSchedule(text, {}).index;
}

// The positions 0 to n-1 select each leg, so only the date can exclude one.
std::vector<std::size_t> all(const ScheduleIndex& s) {
    std::vector<std::size_t> out(s.legs().size());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = i;
    return out;
}

TEST(FlightsOfDay, PeriodBoundsWeekdaysAndTimeOrder) {
    // 2 December 2026 is a Wednesday (3).
    const ScheduleIndex s = indexOf({
        {.number = "1", .first = "01DEC26", .last = "02DEC26", .days = "1 3 5 7", .departure = "0715"},
        {.number = "2", .first = "03DEC26", .last = "31DEC26", .days = "1234567", .departure = "0600"}, // starts the day after
        {.number = "3", .first = "01NOV26", .last = "31DEC26", .days = "12 4567", .departure = "0500"}, // not on Wednesdays
        {.number = "4", .first = "01NOV26", .last = "31DEC26", .days = "  3    ", .departure = "0650", .arrival = "2300"},
    });
    // Flight 1 ends on this very day and still counts: the last date is inclusive.
    const auto day = flightsOfDay(s, all(s), false, 2026y / December / 2);
    ASSERT_EQ(day.size(), 2u);
    EXPECT_TRUE(day[0].starts_with("ZQ   4")) << day[0]; // 0650 before 0715
    EXPECT_TRUE(day[1].starts_with("ZQ   1")) << day[1];
    // A list of arrivals is ordered by arrival time.
    const auto arrivals = flightsOfDay(s, all(s), true, 2026y / December / 2);
    EXPECT_TRUE(arrivals[0].starts_with("ZQ   1")) << arrivals[0];
    EXPECT_EQ(longFrenchDay(2026y / December / 13), "dimanche 13 déc. 26");
}

TEST(FlightsOfDay, NextFlightWithinThreeHundredDays) {
    const ScheduleIndex s = indexOf({{.first = "16DEC26", .last = "16DEC26", .days = "  3    "}}); // a Wednesday
    EXPECT_EQ(daysToNextFlight(s, all(s), false, 2026y / December / 13), 3);
    // A flight on the day asked gives 0, which differs from the empty result below.
    EXPECT_EQ(daysToNextFlight(s, all(s), false, 2026y / December / 16), 0);
    EXPECT_FALSE(daysToNextFlight(s, all(s), false, 2026y / December / 17));
    // 10 October 2027 is 301 days after 13 December 2026, one beyond the limit.
    const ScheduleIndex far = indexOf({{.first = "10OCT27", .last = "31OCT27"}});
    EXPECT_FALSE(daysToNextFlight(far, all(far), false, 2026y / December / 13));
}

} // namespace
} // namespace orb
