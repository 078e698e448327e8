#include "platform/TimeZone.h"
#include "platform/ZoneDatabase.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using namespace std::chrono;

UtcDateTime utc(int y, int mo, int d, int h, int mi, int s = 0) {
    return UtcDateTime{makeLocalDateTime(y, mo, d, h, mi, s).time_since_epoch()};
}

TEST(TimeZone, EuropeanRuleSettingsAndOffsets) {
    const TimeZone paris = TimeZone::named("Europe/Paris");
    ASSERT_TRUE(paris.isValid());
    const ComputerZoneSettings s = paris.settings(utc(2026, 7, 15, 10, 0));
    EXPECT_EQ(s.biasMin, -60);
    EXPECT_EQ(s.daylightBiasMin, -60);
    EXPECT_TRUE(s.hasDaylightRule);

    const ZoneOffset july = paris.offsetAt(utc(2026, 7, 15, 10, 0));
    EXPECT_EQ(july.fromUtc, hours(2));
    EXPECT_TRUE(july.daylight);
    const ZoneOffset january = paris.offsetAt(utc(2026, 1, 15, 10, 0));
    EXPECT_EQ(january.fromUtc, hours(1));
    EXPECT_FALSE(january.daylight);

    EXPECT_EQ(paris.GMTVersLocale(utc(2025, 12, 31, 23, 30)), makeLocalDateTime(2026, 1, 1, 0, 30));
}

TEST(TimeZone, UtcReadingsOfLocalTimes) {
    const TimeZone paris = TimeZone::named("Europe/Paris");
    struct Case {
        LocalDateTime local;
        std::vector<UtcDateTime> readings;
    };
    const Case cases[] = {
        {makeLocalDateTime(2026, 7, 15, 12, 0), {utc(2026, 7, 15, 10, 0)}},
        {makeLocalDateTime(2026, 1, 15, 12, 0), {utc(2026, 1, 15, 11, 0)}},
        {makeLocalDateTime(2026, 10, 25, 2, 30), {utc(2026, 10, 25, 0, 30), utc(2026, 10, 25, 1, 30)}},
        {makeLocalDateTime(2026, 3, 29, 2, 30), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paris.DecalageHeureLocale(c.local), c.readings);
    }
    // The skipped hour has no reading: the offset falls back to the standard one.
    EXPECT_EQ(paris.utcOffsetAtLocal(makeLocalDateTime(2026, 3, 29, 2, 30)), hours(1));
    EXPECT_EQ(paris.utcOffsetAtLocal(makeLocalDateTime(2026, 10, 25, 2, 30)), hours(2));
    EXPECT_EQ(paris.utcOffsetAtLocal(makeLocalDateTime(2026, 7, 15, 12, 0)), hours(2));
}

TEST(TimeZone, ZonesWithoutDaylightSavingAndFailedQueries) {
    // One hour east all year (the POSIX sign of Etc zones is reversed).
    const TimeZone east = TimeZone::named("Etc/GMT-1");
    ASSERT_TRUE(east.isValid());
    EXPECT_FALSE(east.settings(utc(2026, 7, 15, 10, 0)).hasDaylightRule);
    EXPECT_EQ(east.DecalageHeureLocale(makeLocalDateTime(2026, 7, 15, 12, 0)),
              std::vector<UtcDateTime>{utc(2026, 7, 15, 11, 0)});
    // A zone that practised daylight saving long ago has no rule now.
    EXPECT_FALSE(TimeZone::named("Asia/Tokyo").settings(utc(2026, 7, 15, 10, 0)).hasDaylightRule);

    const TimeZone unknown = TimeZone::named("Nowhere/Atlantis");
    EXPECT_FALSE(unknown.isValid());
    EXPECT_EQ(unknown.utcOffsetAtLocal(makeLocalDateTime(2026, 7, 15, 12, 0)), seconds(0));
    EXPECT_EQ(unknown.GMTVersLocale(utc(2026, 7, 15, 12, 0)), makeLocalDateTime(2026, 7, 15, 12, 0));
}

TEST(TimeZone, ComputerZoneAgreesWithItsOwnOffset) {
    const TimeZone computer = TimeZone::computer();
    const UtcDateTime at = utc(2026, 7, 15, 10, 0);
    const LocalDateTime local = computer.GMTVersLocale(at);
    EXPECT_EQ(computer.utcOffsetAtLocal(local), computer.offsetAt(at).fromUtc);
}

} // namespace
} // namespace orb

namespace orb {
namespace {

// Summer time at aerodromes from the system's zone database, where the fixed 30 March - 30
// October dates are wrong, and the cases the database cannot answer.
TEST(ZoneDatabase, SummerHourOfTheAerodromesZone) {
    const ZoneDatabaseDaylightSaving database;
    const struct {
        const char* icao;
        double offsetHours, latDeg, lonDeg;
        UtcDateTime at;
        std::optional<double> added;
    } cases[] = {
        {"KJFK", -5, 40.64, -73.78, utc(2026, 3, 20, 12, 0), 1.0},  // US summer time from 8 March
        {"KJFK", -5, 40.64, -73.78, utc(2026, 11, 3, 12, 0), 0.0},  // and to 1 November
        {"KPHX", -7, 33.43, -112.01, utc(2026, 7, 1, 12, 0), 1.0},  // flagged: a zone keeping it
        {"SCEL", -4, -33.39, -70.79, utc(2026, 10, 5, 12, 0), 1.0}, // Chile from 6 September
        {"SCEL", -4, -33.39, -70.79, utc(2026, 4, 10, 12, 0), 0.0}, // to 5 April
        {"YSSY", 10, -33.95, 151.18, utc(2026, 4, 2, 12, 0), 1.0},  // Sydney to 5 April
        {"LFPG", 1, 49.01, 2.55, utc(2026, 3, 29, 12, 0), 1.0},     // Europe from the last Sunday
        {"LFPG", 3, 49.01, 2.55, utc(2026, 7, 1, 12, 0), std::nullopt}, // no French zone at +3
        {"TFFR", -4, 16.27, -61.53, utc(2026, 7, 1, 12, 0), std::nullopt}, // no single country
    };
    for (const auto& c : cases) {
        const AerodromeZoneQuery query{isoCountryOfAerodrome(c.icao), c.offsetHours, c.latDeg, c.lonDeg};
        EXPECT_EQ(database.addedHours(query, c.at), c.added) << c.icao;
    }
}

// Without the zone table the country's zones still answer, without their positions.
TEST(ZoneDatabase, AnswersWithoutTheZoneTable) {
    const ZoneDatabaseDaylightSaving database("/nonexistent-zone-folder");
    const AerodromeZoneQuery paris{"FR", 1, 49.01, 2.55};
    EXPECT_EQ(database.addedHours(paris, utc(2026, 7, 1, 12, 0)), 1.0);
    EXPECT_EQ(database.addedHours(paris, utc(2026, 1, 1, 12, 0)), 0.0);
}

} // namespace
} // namespace orb
