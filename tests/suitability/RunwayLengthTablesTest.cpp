/*
 * Tests the tables of required runway lengths: the altitude picks a row, the row gives one length
 * per aircraft type, and the whole table can be written as CSV. The two editions, Algo2016 and
 * Algo2019, share the altitude bands but differ in some figures.
 */
#include "suitability/RunwayLengthTables.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace orb {
namespace {

using test::readFile;

// Bands are 500 ft wide and include their upper limit, so 1000 is in row 1 and 1000.5 in row 2.
// The first band is the exception: 500 already belongs to row 1. Altitudes below zero use row 0,
// and above 9500 there is no row.
TEST(RunwayLengthTables, LooksUpTheBandOfTheAltitude) {
    const struct {
        double altitudeFt;
        std::optional<std::size_t> row; // 0-based
    } cases[] = {{-300, 0}, {0, 0},    {499.9, 0}, {500, 1},  {1000, 1},           {1000.5, 2},
                 {1500, 2}, {9000, 17}, {9500, 18}, {9500.5, std::nullopt}, {1e6, std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(lengthTableRow(c.altitudeFt), c.row) << c.altitudeFt;
    }
}

TEST(RunwayLengthTables, RowsHoldTheFiguresOfEachTable) {
    // At 8600 ft only the A340 and (2016) the B787 have figures.
    const RequiredLengths r2016 = requiredLengths(LengthTable::Algo2016, 8600);
    const RequiredLengths r2019 = requiredLengths(LengthTable::Algo2019, 8600);
    for (std::size_t i = 0; i < kLengthTypeCount; ++i) {
        // 0 means the type has no figure at this altitude, not that it needs no runway.
        EXPECT_EQ(r2016[i], i == lengthtype::A340 ? 2920 : i == lengthtype::B787 ? 2690 : 0) << i;
        EXPECT_EQ(r2019[i], i == lengthtype::A340 ? 2920 : 0) << i;
    }
    // The A320 family has no figure above 5500 ft (2019) and 6500 ft (2016).
    EXPECT_EQ(requiredLengths(LengthTable::Algo2019, 5500)[lengthtype::A318], 1664);
    EXPECT_EQ(requiredLengths(LengthTable::Algo2019, 5501)[lengthtype::A318], 0);
    EXPECT_EQ(requiredLengths(LengthTable::Algo2016, 6500)[lengthtype::A321], 2215);
    EXPECT_EQ(requiredLengths(LengthTable::Algo2016, 6501)[lengthtype::A321], 0);
    // Above the last band the result is all zeros rather than an error.
    EXPECT_EQ(requiredLengths(LengthTable::Algo2016, 9501), RequiredLengths{});
    EXPECT_EQ(requiredLengths(LengthTable::Algo2019, -300)[lengthtype::A350], 2385);
}

TEST(RunwayLengthTables, CsvMatchesTheGoldenFiles) {
    const std::filesystem::path folder = std::filesystem::path(ORBELINS_FIXTURE_DIR) / "suitability";
    EXPECT_EQ(tableLdaCsv(LengthTable::Algo2016), readFile(folder / "TableLDA-2016.CSV"));
    EXPECT_EQ(tableLdaCsv(LengthTable::Algo2019), readFile(folder / "TableLDA-2019.CSV"));
}

} // namespace
} // namespace orb
