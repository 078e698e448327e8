/*
 * Checks the steps that lead from an aerodrome code to its local time: finding the country,
 * choosing one of the country's zones by standard offset, summer time and distance, reading the
 * zone table that supplies ids and positions, and applying the zone's summer hour to the time box.
 * The steps are tested separately on literal input, so a failure points to one of them.
 */
#include "aerodromeinfo/AerodromeZone.h"
#include "aerodromeinfo/AerodromeLocalTime.h"
#include "aerodromeinfo/DisplayColours.h"
#include "aerodromeinfo/ZoneTabFile.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// Prefixes of different length decide: K is enough for KJFK, while PANC and PHNL need two letters.
// EKVG, in the Faroe Islands, gives FO although EK is Denmark's prefix. An empty result means that
// no single country is known, and callers must expect it.
TEST(AerodromeZone, CountryOfAnAerodromeCode) {
    const struct {
        const char* icao;
        const char* iso;
    } cases[] = {
        {"LFPG", "FR"},
        {"KJFK", "US"},
        {"PANC", "US"},
        {"PHNL", "US"},
        {"CYUL", "CA"},
        {"YSSY", "AU"},
        {"SCEL", "CL"},
        {"SBGR", "BR"},
        {"EDDF", "DE"},
        {"ETAR", "DE"},
        {"EGLL", "GB"},
        {"UUEE", "RU"},
        {"NZAA", "NZ"},
        {"EKVG", "FO"},
        {"FMEE", "RE"},
        {"MMMX", "MX"},
        {"LLBG", "IL"},
        {"RKSI", "KR"},
        // No single country, or none at all.
        {"TFFR", ""},
        {"TNCM", ""},
        {"UTTT", ""},
        {"07FA", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isoCountryOfAerodrome(c.icao), c.iso) << c.icao;
    }
}

TEST(AerodromeZone, ChoosesAZoneOfTheRecordsStandardOffsetKeepingSummerTimeNearestFirst) {
    // The fields are zone id, standard offset in seconds, whether summer time is kept, whether a
    // position is known, then latitude and longitude.
    const std::vector<ZoneCandidate> us = {
        {"America/New_York", -5 * 3600, true, true, 40.71, -74.0},
        {"America/Chicago", -6 * 3600, true, true, 41.85, -87.65},
        {"America/Denver", -7 * 3600, true, true, 39.74, -104.98},
        {"America/Phoenix", -7 * 3600, false, true, 33.45, -112.07},
        {"America/Boise", -7 * 3600, true, true, 43.61, -116.20},
        {"America/Indiana/Indianapolis", -5 * 3600, true, true, 39.77, -86.16},
    };
    // Tucson is nearer Phoenix, which keeps no summer time: Denver or Boise, the nearer.
    EXPECT_EQ(chooseAerodromeZone(us, -7 * 3600, 32.12, -110.94), "America/Denver");
    EXPECT_EQ(chooseAerodromeZone(us, -7 * 3600, 43.56, -116.22), "America/Boise");
    EXPECT_EQ(chooseAerodromeZone(us, -5 * 3600, 39.72, -86.29), "America/Indiana/Indianapolis");
    EXPECT_EQ(chooseAerodromeZone(us, -5 * 3600, 40.64, -73.78), "America/New_York");
    // The offset is a strict condition: no candidate has -4 hours, so nothing is returned, however
    // near New York is. Summer time and distance only rank the zones that pass it.
    EXPECT_EQ(chooseAerodromeZone(us, -4 * 3600, 40.64, -73.78), std::nullopt);
    EXPECT_EQ(chooseAerodromeZone({}, 0, 0, 0), std::nullopt);
    // Only zones without summer time, or without position: still one of them.
    EXPECT_EQ(chooseAerodromeZone({{"Asia/Tehran", 12600, false, false, 0, 0}}, 12600, 35.7, 51.3),
              "Asia/Tehran");
}

TEST(AerodromeZone, ReadsTheZoneTable) {
    const char* text = "# comment\n"
                       "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
                       "FR\t+4852+00220\tEurope/Paris\n"
                       "CH,DE,LI\t+4723+00832\tEurope/Zurich\r\n"
                       "XX\tbad\tNowhere/Bad\n"
                       "YY\t+1234+01234\n"
                       "\n";
    const std::vector<ZoneTabEntry> zones = readZoneTab(text);
    // One entry for US, one for FR and three for the line shared by CH, DE and LI. The comment,
    // the unreadable position, the line without a zone id and the blank line add none.
    ASSERT_EQ(zones.size(), 5u);
    EXPECT_EQ(zones[0].countryIso, "US");
    EXPECT_EQ(zones[0].id, "America/New_York");
    // Six digits are degrees, minutes and seconds: +404251 is 40°42'51''. The shorter form stops
    // at minutes, so +00220 is 2°20'.
    EXPECT_NEAR(zones[0].latDeg, 40 + 42 / 60.0 + 51 / 3600.0, 1e-9);
    // The sign covers minutes and seconds too: the result is -74.0064, not -73.9936.
    EXPECT_NEAR(zones[0].lonDeg, -(74 + 0 / 60.0 + 23 / 3600.0), 1e-9);
    EXPECT_EQ(zones[1].id, "Europe/Paris");
    EXPECT_NEAR(zones[1].lonDeg, 2 + 20 / 60.0, 1e-9);
    EXPECT_EQ(zones[3].countryIso, "DE");
    // The id ends a CR LF line, so this also proves that the CR is removed.
    EXPECT_EQ(zones[4].id, "Europe/Zurich");
}

// What the zone database says replaces the fixed summer dates, in both directions.
TEST(AerodromeZone, TheDatabasesSummerHourReplacesTheFixedDates) {
    using namespace std::chrono;
    const LocalDateTime march20 = makeLocalDateTime(2026, 3, 20, 12, 0);
    // The United States changed on 8 March 2026, but the fixed dates do not yet count 20 March as
    // summer: 12 - 5 = 7.
    const LocalTimeBox fixed = aerodromeLocalTime(-5, true, 'N', march20, hours(0));
    EXPECT_EQ(fixed.text, "07:00");
    // The last argument is the summer hour taken from the zone: 12 - 5 + 1 = 8.
    const LocalTimeBox zone = aerodromeLocalTime(-5, true, 'N', march20, hours(0), 1.0);
    EXPECT_EQ(zone.text, "08:00");
    EXPECT_TRUE(zone.summerTimeAdded);
    EXPECT_EQ(zone.backColour, colour::kLightYellow);
    const LocalTimeBox none =
        aerodromeLocalTime(1, true, 'N', makeLocalDateTime(2026, 7, 1, 12, 0), hours(0), 0.0);
    // 0.0 is an answer, not a missing value: it suppresses the summer hour in July, leaving 12 + 1
    // = 13.
    EXPECT_EQ(none.text, "13:00");
    EXPECT_FALSE(none.summerTimeAdded);
    // A record without summer time ignores the database.
    EXPECT_EQ(aerodromeLocalTime(-5, false, 'N', march20, hours(0), 1.0).text, "07:00");
}

} // namespace
} // namespace orb
