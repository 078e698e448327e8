#include "aerodromes/RadiusSearch.h"

#include "common/Arinc.h"
#include "common/Geodesy.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace orb {
namespace {

// An aerodrome file holding one record per (code, position).
AerodromeIndex fileOf(const std::vector<std::pair<std::string, std::string>>& aerodromes) {
    std::string text = "Fichier terrains 2612\r\n";
    for (const auto& [code, position] : aerodromes) {
        text += "li" + code + "cy2612noX@1°Eal0'hoCA60Ylr9000po" + position + "\r\n";
    }
    return AerodromeIndex::parse(text);
}

std::vector<std::string> keys(const std::vector<RadiusResult>& results) {
    std::vector<std::string> out;
    for (const RadiusResult& r : results) {
        out.push_back(r.sortKey());
    }
    return out;
}

std::vector<std::string> codes(const std::vector<RadiusResult>& results) {
    std::vector<std::string> out;
    for (const RadiusResult& r : results) {
        out.push_back(r.icao);
    }
    return out;
}

TEST(RadiusSearch, EntriesReadAsThePanelShowsThem) {
    const RadiusResult r{"LFPG", 123, 45};
    EXPECT_EQ(r.sortKey(), "00000123 |045| LFPG");
    EXPECT_EQ(r.listEntry(), "LFPG 123 Nm");
    EXPECT_EQ(r.courseCaption(), " Cap Vrai: 045\u00B0");
    EXPECT_EQ((RadiusResult{"LFPO", 0, 360}).sortKey(), "00000000 |360| LFPO");
    EXPECT_EQ((RadiusResult{"LFPO", 0, 360}).listEntry(), "LFPO 0 Nm");
}

TEST(RadiusSearch, QuadrantsAreStrict) {
    struct Case {
        double course;
        std::set<Quadrant> in; // besides All
    };
    const Case cases[] = {
        {0, {Quadrant::North}},   {360, {Quadrant::North}}, {44.99, {Quadrant::North}}, {45, {}},
        {45.01, {Quadrant::East}}, {90, {Quadrant::East}},  {135, {}},                    {180, {Quadrant::South}},
        {225, {}},                 {270, {Quadrant::West}}, {315, {}},                    {315.01, {Quadrant::North}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(inQuadrant(Quadrant::All, c.course)) << c.course;
        for (Quadrant q : {Quadrant::North, Quadrant::East, Quadrant::South, Quadrant::West}) {
            EXPECT_EQ(inQuadrant(q, c.course), c.in.count(q) == 1) << c.course << " quadrant " << static_cast<int>(q);
        }
    }
}

TEST(RadiusSearch, RadiusAboveHalfTheEarthTakesEveryAerodrome) {
    EXPECT_EQ(searchRadiusNm(2000), 2000);
    EXPECT_EQ(searchRadiusNm(10800), 10800);
    EXPECT_EQ(searchRadiusNm(10800.5), 11800);
    EXPECT_EQ(searchRadiusNm(20000), 11800);
    // The antipode lies 10800 NM away: a radius a little short of it does not reach it.
    const auto index = PositionIndex::build(fileOf({{"AAAA", "N00000000E000000000"}, {"ZZZZ", "N00000000E180000000"},
                                                    {"NPOL", "N90000000W045000000"}}));
    EXPECT_EQ(codes(searchRadius(index, {0, 0, 10799})), (std::vector<std::string>{"AAAA", "NPOL"}));
    EXPECT_EQ(codes(searchRadius(index, {0, 0, searchRadiusNm(20000)})),
              (std::vector<std::string>{"AAAA", "NPOL", "ZZZZ"}));
}

TEST(RadiusSearch, TheReferenceComesFirstAtZeroAndOnlyInEveryDirection) {
    const auto index = PositionIndex::build(fileOf({{"LFPO", "N48433500E002222300"}, {"LFPG", "N49005900E002332800"}}));
    const double lat = ConvertLatARINC("N49005900E002332800");
    const double lon = ConvertLonARINC("N49005900E002332800");
    EXPECT_EQ(keys(searchRadius(index, {lat, lon, 2000})),
              (std::vector<std::string>{"00000000 |000| LFPG", "00000019 |203| LFPO"}));
    EXPECT_EQ(codes(searchRadius(index, {lat, lon, 2000, Quadrant::North})), std::vector<std::string>{});
    EXPECT_EQ(codes(searchRadius(index, {lat, lon, 2000, Quadrant::South})), std::vector<std::string>{"LFPO"});
}

TEST(RadiusSearch, OrderIsDistanceThenCourseThenCode) {
    // From 0°N 0°E: B and A one degree east (60 NM at 090), C one degree north (60 NM at 000),
    // D a little nearer to the south.
    const auto index = PositionIndex::build(fileOf({{"BBBB", "N00000000E001000000"},
                                                    {"CCCC", "N01000000E000000000"},
                                                    {"AAAA", "N00000000E001000000"},
                                                    {"DDDD", "S00590000E000000000"}}));
    EXPECT_EQ(keys(searchRadius(index, {0, 0, 100})),
              (std::vector<std::string>{"00000059 |180| DDDD", "00000060 |000| CCCC", "00000060 |090| AAAA",
                                        "00000060 |090| BBBB"}));
    // A course of exactly 90 lies in the East quadrant, 0 in the North one.
    EXPECT_EQ(codes(searchRadius(index, {0, 0, 100, Quadrant::East})), (std::vector<std::string>{"AAAA", "BBBB"}));
    EXPECT_EQ(codes(searchRadius(index, {0, 0, 100, Quadrant::North})), std::vector<std::string>{"CCCC"});
}

TEST(RadiusSearch, AcrossTheDateLineAndOverAPole) {
    const auto index = PositionIndex::build(fileOf({
        {"EAST", "S17000000E179300000"}, // 179.5°E
        {"WEST", "S17000000W179300000"}, // 179.5°W
        {"DATE", "S17000000E180000000"}, // on the date line
        {"FARW", "S17000000W175000000"},
        {"POLA", "N89300000E000000000"}, // either side of the North pole
        {"POLB", "N89300000E180000000"},
        {"POLC", "N89000000W090000000"},
        {"LOWP", "N88000000E045000000"},
    }));
    const double lat = -17.0;
    // 179.5°E finds 179.5°W one degree of longitude (57.4 NM) away, and the other way round.
    EXPECT_EQ(codes(searchRadius(index, {lat, 179.5, 60})), (std::vector<std::string>{"EAST", "DATE", "WEST"}));
    EXPECT_EQ(codes(searchRadius(index, {lat, -179.5, 60})), (std::vector<std::string>{"WEST", "DATE", "EAST"}));
    // A reference typed as 180°00'30" E lies a hair beyond the date line.
    EXPECT_EQ(codes(searchRadius(index, {lat, 180.0083, 40})), (std::vector<std::string>{"DATE", "WEST", "EAST"}));

    // 30' from the pole: the circle of 100 NM covers every longitude; POLB lies 60 NM away over it.
    const auto nearPole = searchRadius(index, {89.5, 0, 100});
    EXPECT_EQ(codes(nearPole), (std::vector<std::string>{"POLA", "POLB", "POLC"}));
    EXPECT_EQ(nearPole[1].distanceNm, 60);
    EXPECT_EQ(codes(searchRadius(index, {89.5, 0, 200})), (std::vector<std::string>{"POLA", "POLB", "POLC", "LOWP"}));
    // From the pole itself every course is a meridian: the three are there, in whatever course order.
    const auto fromPole = codes(searchRadius(index, {90, 0, 61}));
    EXPECT_EQ(std::set<std::string>(fromPole.begin(), fromPole.end()), (std::set<std::string>{"POLA", "POLB", "POLC"}));
    EXPECT_EQ(fromPole.size(), 3u);
}

TEST(RadiusSearch, OnlyTheGivenCodesAndNothingForANullRadius) {
    const auto index = PositionIndex::build(fileOf({{"LFPO", "N48433500E002222300"}, {"LFPG", "N49005900E002332800"}}));
    const std::unordered_set<std::string> documented{"LFPO"};
    EXPECT_EQ(codes(searchRadius(index, {49, 2.5, 2000, Quadrant::All, &documented})), std::vector<std::string>{"LFPO"});
    EXPECT_TRUE(searchRadius(index, {49, 2.5, 0}).empty());
    EXPECT_TRUE(searchRadius(index, {49, 2.5, -5}).empty());
}

// The index visits only some squares: whatever the reference and the radius, it must find
// exactly what a scan of every aerodrome finds.
TEST(RadiusSearch, TheIndexFindsWhatAFullScanFinds) {
    std::mt19937 random(16);
    std::uniform_real_distribution<double> latitude(-90, 90), longitude(-180, 180), unit(0, 1);
    std::vector<std::pair<std::string, std::string>> aerodromes;
    const auto arinc = [](double lat, double lon) {
        const auto part = [](double value, int degreeDigits, char positive, char negative) {
            const double a = std::fabs(value);
            const auto hundredths = static_cast<long>(a * 360000.0);
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%c%0*ld%02ld%02ld%02ld", value < 0 ? negative : positive,
                          degreeDigits, hundredths / 360000, hundredths / 6000 % 60, hundredths / 100 % 60,
                          hundredths % 100);
            return std::string(buffer);
        };
        return part(lat, 2, 'N', 'S') + part(lon, 3, 'E', 'W');
    };
    for (int i = 0; i < 3000; ++i) {
        // Denser near the poles and the date line, where the squares wrap.
        double lat = latitude(random);
        double lon = longitude(random);
        if (i % 3 == 0) {
            lat = (lat < 0 ? -1 : 1) * (85 + 5 * unit(random));
        } else if (i % 3 == 1) {
            lon = (lon < 0 ? -1 : 1) * (175 + 5 * unit(random));
        }
        aerodromes.emplace_back("A" + std::to_string(1000 + i), arinc(lat, lon));
    }
    const AerodromeIndex file = fileOf(aerodromes);
    const PositionIndex index = PositionIndex::build(file);
    ASSERT_EQ(index.size(), aerodromes.size());
    const double radii[] = {1, 59.9, 200, 700, 2000, 5399, 5401, 10000};
    for (int trial = 0; trial < 60; ++trial) {
        const double lat = trial % 4 == 0 ? 89.9 - unit(random) : latitude(random);
        const double lon = trial % 4 == 1 ? 179.9 + 0.2 * unit(random) : longitude(random);
        for (double radius : radii) {
            std::multiset<std::string> expected;
            for (const AerodromeRecord& r : file.records()) {
                const auto dc = DistVincenty(lat, lon, ConvertLatARINC(r.position), ConvertLonARINC(r.position));
                if (dc->distanceM < radius * kMetresPerNm) {
                    expected.insert(r.icao);
                }
            }
            const auto found = codes(searchRadius(index, {lat, lon, radius}));
            EXPECT_EQ(std::multiset<std::string>(found.begin(), found.end()), expected)
                << "reference " << lat << " " << lon << " radius " << radius;
        }
    }
}

} // namespace
} // namespace orb
