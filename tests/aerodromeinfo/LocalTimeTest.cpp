#include "aerodromeinfo/AerodromeLocalTime.h"
#include "aerodromeinfo/DisplayColours.h"
#include "aerodromeinfo/UtcFromLocal.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using namespace std::chrono;

UtcDateTime utc(int y, int mo, int d, int h, int mi, int s = 0) {
    return UtcDateTime{makeLocalDateTime(y, mo, d, h, mi, s).time_since_epoch()};
}

// The computer at UTC+1 with summer time (UTC+2) in July, at UTC+1 in January.
TEST(AerodromeLocalTime, ZoneOffsetAndSummerHour) {
    struct Case {
        double zoneHours;
        bool summerTime;
        char hemisphere;
        LocalDateTime now;
        int computerOffsetH;
        const char* text;
        bool summerAdded;
    };
    const Case cases[] = {
        {1, true, 'N', makeLocalDateTime(2026, 7, 15, 12, 0), 2, "12:00", true},
        {1, true, 'N', makeLocalDateTime(2026, 1, 15, 12, 0), 1, "12:00", false},
        {1, false, 'N', makeLocalDateTime(2026, 7, 15, 12, 0), 2, "11:00", false},
        {10, true, 'S', makeLocalDateTime(2026, 7, 15, 12, 0), 2, "20:00", false},
        {10, true, 'S', makeLocalDateTime(2026, 1, 15, 12, 0), 1, "22:00", true},
        {1, true, '\0', makeLocalDateTime(2026, 7, 15, 12, 0), 2, "11:00", false}, // no hemisphere
        {5.5, false, 'N', makeLocalDateTime(2026, 7, 15, 12, 0), 2, "15:30", false},
        {-3.5, false, 'S', makeLocalDateTime(2026, 7, 15, 12, 0), 2, "06:30", false},
        {12.75, false, 'S', makeLocalDateTime(2026, 7, 15, 12, 0), 2, "22:45", false},
        {-5, true, 'N', makeLocalDateTime(2026, 7, 15, 12, 0), 2, "06:00", true},
    };
    for (const Case& c : cases) {
        const LocalTimeBox box =
            aerodromeLocalTime(c.zoneHours, c.summerTime, c.hemisphere, c.now, hours(c.computerOffsetH));
        EXPECT_EQ(box.text, c.text) << c.zoneHours << " " << c.hemisphere;
        EXPECT_EQ(box.summerTimeAdded, c.summerAdded) << c.zoneHours << " " << c.hemisphere;
        EXPECT_EQ(box.backColour, c.summerAdded ? colour::kLightYellow : colour::kWhite);
    }
}

TEST(AerodromeLocalTime, SummerBoundsOfTheComputerCalendar) {
    struct Case {
        LocalDateTime now;
        bool north;
    };
    const Case cases[] = {
        {makeLocalDateTime(2026, 3, 30, 0, 0, 0), false},
        {makeLocalDateTime(2026, 3, 30, 0, 0, 1), true},
        {makeLocalDateTime(2026, 10, 29, 23, 59, 59), true},
        {makeLocalDateTime(2026, 10, 30, 0, 0, 0), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(aerodromeLocalTime(1, true, 'N', c.now, hours(1)).summerTimeAdded, c.north);
        // The southern rule is the other side of the same dates, the dates themselves excluded.
        const bool onABound =
            c.now == makeLocalDateTime(2026, 3, 30) || c.now == makeLocalDateTime(2026, 10, 30);
        EXPECT_EQ(aerodromeLocalTime(1, true, 'S', c.now, hours(1)).summerTimeAdded, !c.north && !onABound);
    }
}

TEST(AerodromeLocalTime, DayTooltipUtcAndIcons) {
    // 23:30 UTC at UTC+1 is 00:30 on the next day.
    const LocalTimeBox box =
        aerodromeLocalTime(1, false, 'N', makeLocalDateTime(2026, 7, 15, 23, 30), hours(0));
    EXPECT_EQ(box.text, "00:30");
    EXPECT_EQ(box.toolTip, "16 juillet");
    EXPECT_EQ(box.utcNow, utc(2026, 7, 15, 23, 30));
    EXPECT_EQ(box.aerodromeNow, makeLocalDateTime(2026, 7, 16, 0, 30));
    EXPECT_DOUBLE_EQ(
        aerodromeLocalTime(0, false, 'N', makeLocalDateTime(2026, 7, 15), hours(2)).computerOffsetDays,
        2.0 / 24);
    EXPECT_EQ(dayAndMonthFrench(local_days{2026y / August / 1}), "01 août");

    struct Case {
        int hour;
        int minute;
        bool sun;
    };
    for (const Case c :
         {Case{7, 59, false}, Case{8, 0, true}, Case{19, 59, true}, Case{20, 0, false}, Case{0, 0, false}}) {
        const LocalTimeBox b =
            aerodromeLocalTime(0, false, 'N', makeLocalDateTime(2026, 7, 15, c.hour, c.minute), hours(0));
        EXPECT_EQ(b.sunIcon, c.sun) << c.hour << ":" << c.minute;
        EXPECT_EQ(b.moonIcon, !c.sun);
    }
    // Seconds are dropped, not rounded.
    EXPECT_EQ(aerodromeLocalTime(0, false, 'N', makeLocalDateTime(2026, 7, 15, 9, 59, 59), hours(0)).text,
              "09:59");
}

// A zone one hour east with the European rule: daylight saving from 01:00 UTC on the last Sunday
// of March to 01:00 UTC on the last Sunday of October.
LocalDateTime europeanLocal(UtcDateTime t) {
    const year y = year_month_day{floor<days>(t)}.year();
    const UtcDateTime start = sys_days{y / March / Sunday[last]} + hours(1);
    const UtcDateTime end = sys_days{y / October / Sunday[last]} + hours(1);
    const hours offset = (t >= start && t < end) ? hours(2) : hours(1);
    return LocalDateTime{t.time_since_epoch() + offset};
}

TEST(UtcFromLocal, ReadingsOfALocalTime) {
    const ComputerZoneSettings european{-60, -60, true};
    struct Case {
        LocalDateTime local;
        std::vector<UtcDateTime> readings;
    };
    const Case cases[] = {
        {makeLocalDateTime(2026, 7, 15, 12, 0), {utc(2026, 7, 15, 10, 0)}},
        {makeLocalDateTime(2026, 1, 15, 12, 0), {utc(2026, 1, 15, 11, 0)}},
        // The hour repeated on the last Sunday of October: the daylight reading first.
        {makeLocalDateTime(2026, 10, 25, 2, 30), {utc(2026, 10, 25, 0, 30), utc(2026, 10, 25, 1, 30)}},
        // The hour skipped on the last Sunday of March has no reading.
        {makeLocalDateTime(2026, 3, 29, 2, 30), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecalageHeureLocale(c.local, european, europeanLocal), c.readings);
    }
    // Without a daylight rule the standard reading alone; a failed query (all zero) is the identity.
    const ComputerZoneSettings plain{-60, 0, false};
    EXPECT_EQ(DecalageHeureLocale(makeLocalDateTime(2026, 7, 15, 12, 0), plain, europeanLocal),
              std::vector<UtcDateTime>{utc(2026, 7, 15, 11, 0)});
    EXPECT_EQ(DecalageHeureLocale(makeLocalDateTime(2026, 7, 15, 12, 0), {}, europeanLocal),
              std::vector<UtcDateTime>{utc(2026, 7, 15, 12, 0)});
}

} // namespace
} // namespace orb
