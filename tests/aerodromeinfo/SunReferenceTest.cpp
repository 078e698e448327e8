// The sun computations against an almanac: sun_reference.csv holds, for a dozen aerodromes from
// the equator to 70° in both hemispheres and on both sides of the date line, every week of
// 2024 to 2028, the crossings of -0°50' and -6° by the centre of the sun with no refraction, and
// the sun's place at one instant (written once by tools/sun_reference.py with PyEphem).
#include "aerodromeinfo/SunPosition.h"
#include "aerodromeinfo/SunTimes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace orb {
namespace {

constexpr double kDeg = 3.14159265358979323846 / 180;

std::vector<std::string> splitCsv(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ',')) {
        fields.push_back(field);
    }
    if (!line.empty() && line.back() == ',') {
        fields.emplace_back();
    }
    return fields;
}

std::optional<double> hoursField(const std::string& field) {
    return field.empty() ? std::nullopt : std::optional<double>(std::stod(field));
}

struct Place {
    double latDeg = 0, lonDeg = 0;
};

// One altitude on one day: the almanac's crossings and by how much the sun clears the altitude.
struct ReferenceCrossings {
    std::optional<double> morningH, eveningH;
    double marginDeg = 0;
};

struct ReferenceDay {
    std::string icao, date; // "2024-01-03"
    int day = 0, month = 0;
    ReferenceCrossings rise, civil;
};

struct ReferencePosition {
    std::string icao, instant; // "2024-01-03T05:22"
    UtcDateTime at;
    double subsolarLat = 0, subsolarLon = 0, altitude = 0, azimuth = 0;
};

struct Reference {
    std::map<std::string, Place> places;
    std::vector<ReferenceDay> days;
    std::vector<ReferencePosition> positions;
};

Reference readReference() {
    Reference ref;
    std::ifstream in(std::filesystem::path(ORBELINS_FIXTURE_DIR) / "aerodromeinfo" / "sun_reference.csv");
    std::string line;
    while (std::getline(in, line)) {
        const auto f = splitCsv(line);
        if (f.empty() || f[0].empty() || f[0][0] == '#') {
            continue;
        }
        if (f[0] == "A" && f.size() == 4) {
            ref.places[f[1]] = Place{std::stod(f[2]), std::stod(f[3])};
        } else if (f[0] == "T" && f.size() == 9) {
            ReferenceDay d;
            d.icao = f[1];
            d.date = f[2];
            d.month = std::stoi(f[2].substr(5, 2));
            d.day = std::stoi(f[2].substr(8, 2));
            d.rise = {hoursField(f[3]), hoursField(f[4]), std::stod(f[5])};
            d.civil = {hoursField(f[6]), hoursField(f[7]), std::stod(f[8])};
            ref.days.push_back(d);
        } else if (f[0] == "P" && f.size() == 7) {
            ReferencePosition p;
            p.icao = f[1];
            p.instant = f[2];
            p.at = UtcDateTime{makeLocalDateTime(std::stoi(f[2].substr(0, 4)), std::stoi(f[2].substr(5, 2)),
                                                 std::stoi(f[2].substr(8, 2)), std::stoi(f[2].substr(11, 2)),
                                                 std::stoi(f[2].substr(14, 2)))
                                   .time_since_epoch()};
            p.subsolarLat = std::stod(f[3]);
            p.subsolarLon = std::stod(f[4]);
            p.altitude = std::stod(f[5]);
            p.azimuth = std::stod(f[6]);
            ref.positions.push_back(p);
        }
    }
    return ref;
}

const Reference& reference() {
    static const Reference ref = readReference();
    return ref;
}

// The difference a - b of two readings on a circle of `period` (24 h, 360°), from -period/2 to
// period/2: 23:58 and 00:01 are 3 minutes apart.
double onCircle(double a, double b, double period) {
    double d = std::fmod(a - b, period);
    if (d > period / 2) {
        d -= period;
    } else if (d < -period / 2) {
        d += period;
    }
    return d;
}

double clockMinutes(double computedH, double referenceH) {
    return onCircle(computedH, referenceH, 24) * 60;
}

TEST(SunReference, FixtureCoversTheAerodromesAndTheWeeks) {
    const Reference& ref = reference();
    EXPECT_GE(ref.places.size(), 12u);
    EXPECT_EQ(ref.days.size(), ref.places.size() * 261);
    EXPECT_EQ(ref.positions.size(), ref.days.size());
}

// Times within 4 minutes up to 60° of latitude; beyond, within 15 minutes on the days when the
// sun clears the altitude by more than 1°. A time is "---" on exactly the almanac's days without
// a crossing, but for the days within 0.25° of the limit, where a day's worth of declination
// decides.
TEST(SunReference, TimesAgreeWithTheAlmanac) {
    const Reference& ref = reference();
    ASSERT_FALSE(ref.days.empty());
    int timesChecked = 0;
    for (const ReferenceDay& d : ref.days) {
        const Place place = ref.places.at(d.icao);
        const SunDayTimes t = sunDayTimes(d.day, d.month, -place.lonDeg, place.latDeg);
        struct Altitude {
            const char* name;
            const ReferenceCrossings& reference;
            std::optional<double> morningH, eveningH;
        };
        for (const Altitude& a : {Altitude{"sunrise and sunset", d.rise, t.sunriseH, t.sunsetH},
                                  Altitude{"civil twilight", d.civil, t.civilDawnH, t.civilDuskH}}) {
            SCOPED_TRACE(testing::Message() << d.icao << " " << d.date << " " << a.name << ", margin "
                                            << a.reference.marginDeg << "°");
            const bool referenceCrosses = a.reference.morningH.has_value();
            if (std::fabs(a.reference.marginDeg) >= 0.25) {
                EXPECT_EQ(a.morningH.has_value(), referenceCrosses);
                EXPECT_EQ(a.eveningH.has_value(), referenceCrosses);
            }
            if (!referenceCrosses || !a.morningH || !a.eveningH) {
                continue;
            }
            double toleranceMin = 4;
            if (std::fabs(place.latDeg) > 60) {
                if (a.reference.marginDeg <= 1) {
                    continue;
                }
                toleranceMin = 15;
            }
            EXPECT_LE(std::fabs(clockMinutes(*a.morningH, *a.reference.morningH)), toleranceMin);
            EXPECT_LE(std::fabs(clockMinutes(*a.eveningH, *a.reference.eveningH)), toleranceMin);
            ++timesChecked;
        }
    }
    EXPECT_GT(timesChecked, 6000);
}

// The sub-solar point, the altitude and the direction of the sun within 0.1°. The direction is
// held as an angle on the sky: near the zenith a small step of the sun swings the azimuth a lot.
TEST(SunReference, PositionAgreesWithTheAlmanac) {
    const Reference& ref = reference();
    ASSERT_FALSE(ref.positions.empty());
    for (const ReferencePosition& p : ref.positions) {
        SCOPED_TRACE(testing::Message() << p.icao << " " << p.instant);
        const Place place = ref.places.at(p.icao);
        const SunPosition sun = SOLEIL(p.at, place.latDeg, -place.lonDeg);
        EXPECT_NEAR(sun.subsolarLatDeg, p.subsolarLat, 0.1);
        EXPECT_NEAR(onCircle(sun.subsolarLonDeg, p.subsolarLon, 360), 0, 0.1);
        EXPECT_NEAR(sun.altitudeDeg, p.altitude, 0.1);
        const double cosSeparation = std::sin(sun.altitudeDeg * kDeg) * std::sin(p.altitude * kDeg) +
                                     std::cos(sun.altitudeDeg * kDeg) * std::cos(p.altitude * kDeg) *
                                         std::cos((sun.azimuthDeg - p.azimuth) * kDeg);
        EXPECT_LE(std::acos(std::min(1.0, cosSeparation)) / kDeg, 0.1);
    }
}

} // namespace
} // namespace orb
