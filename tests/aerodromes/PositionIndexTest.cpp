/*
 * Exercises a grid of one-degree squares that offers the aerodromes near a point. The helper
 * gathers the codes a visit hands to its callback, so the tests can compare which were offered, in
 * what order, or just how many. One test fixes what gets into the index, the other how much of the
 * earth a radius makes it visit.
 */
#include "aerodromes/PositionIndex.h"

#include <gtest/gtest.h>

#include <vector>

namespace orb {
namespace {

std::vector<std::string> candidates(const PositionIndex& index, double lat, double lon, double radiusNm) {
    std::vector<std::string> out;
    index.forEachCandidate(lat, lon, radiusNm, [&](const IndexedPosition& p) { out.push_back(p.icao); });
    return out;
}

TEST(PositionIndex, KeepsEveryReadablePositionAndOnlyThose) {
    const auto file = AerodromeIndex::parse("Fichier terrains 2612\r\n"
                                            "liLFPGcy2612noA@poN49005900E002332800\r\n"
                                            "liLFPGcy2612noA BIS@poN49005900E002332800\r\n" // a duplicate stays
                                            "liXXXXcy2612noNO POSITION@\r\n"
                                            "liYYYYcy2612noBAD@poN4900xx00E002332800\r\n"
                                            "liLFPOcy2612noB@poN48433500E002222300\r\n"
                                            "liZZZZcy2612noW180@poS16000000W180000000\r\n");
    const PositionIndex index = PositionIndex::build(file);
    EXPECT_EQ(index.size(), 4u);
    // LFPO stands after both LFPG records in the file but lies in the square of latitude 48, below
    // their 49, and is offered first: the order is not the file's.
    EXPECT_EQ(candidates(index, 49, 2.5, 60), (std::vector<std::string>{"LFPO", "LFPG", "LFPG"}));
    EXPECT_TRUE(candidates(index, 49, 2.5, -1).empty());
    // 180°W stands in the square east of 179°E.
    EXPECT_EQ(candidates(index, -16.5, 179.9, 40), std::vector<std::string>{"ZZZZ"});
}

TEST(PositionIndex, VisitsOnlyTheSquaresTheCircleReaches) {
    // One aerodrome at the middle of every other square of the earth.
    std::string text = "Fichier terrains 2612\r\n";
    // The loops run over 90 latitudes and 180 longitudes, so n ends at 16200.
    int n = 0;
    for (int lat = -89; lat < 90; lat += 2) {
        for (int lon = -179; lon < 180; lon += 2) {
            char position[32];
            // A square is named by its south-west corner, so south and west need a shift of one
            // degree: lat -89 is written S88°30', the middle of the square from -89 to -88.
            std::snprintf(position, sizeof position, "%c%02d300000%c%03d300000", lat < 0 ? 'S' : 'N', std::abs(lat < 0 ? lat + 1 : lat),
                          lon < 0 ? 'W' : 'E', std::abs(lon < 0 ? lon + 1 : lon));
            // The codes run from A100 to A999 and start again; the count still holds because the
            // index keeps duplicates.
            text += "liA" + std::to_string(100 + n++ % 900) + "cy2612noX@po" + position + "\r\n";
        }
    }
    const PositionIndex index = PositionIndex::build(AerodromeIndex::parse(text));
    ASSERT_EQ(index.size(), static_cast<std::size_t>(n));
    const auto visited = [&](double lat, double lon, double radiusNm) { return candidates(index, lat, lon, radiusNm).size(); };
    // 200 NM are 3.3° of latitude and about 5.1° of longitude at 49°N. That spans squares 45 to 52
    // by -3 to 7, of which the odd ones are filled: 4 × 6 = 24.
    EXPECT_LE(visited(49, 2.5, 200), 30u);          // a few squares around Paris
    EXPECT_LE(visited(-17, 179.5, 200), 30u);       // across the date line too
    // The circle reaches down to 88.48°, but square 88 is even and so empty, which leaves the 180
    // aerodromes of the band at 89.
    EXPECT_EQ(visited(89.5, 0, 61), 180u);          // round the pole: the whole top band
    EXPECT_EQ(visited(0, 0, 10800), static_cast<std::size_t>(n));
    EXPECT_LT(visited(49, 2.5, 2000), static_cast<std::size_t>(n) / 4);
}

} // namespace
} // namespace orb
