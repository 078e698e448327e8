#include "aerodromes/CycleFiles.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>


namespace orb {
namespace {

TEST(CycleFiles, ReadsOnceAndAgainWhenTheFileChanges) {
    const test::TempDir tmp;
    tmp.write("apt2612.TXT", "liLFPGcy2612noA@\r\n");
    tmp.write("Navaids2612.txt", "CGN|N49000000|E002000000|115.35|VD|x|y\r\n");
    CycleFiles files;
    const AerodromeIndex* first = &files.aerodromes(tmp.path(), "2612");
    EXPECT_EQ(first->size(), 1u);
    EXPECT_EQ(&files.aerodromes(tmp.path(), "2612"), first); // not parsed again
    EXPECT_EQ(files.navaids(tmp.path(), "2612").size(), 1u);

    tmp.write("apt2612.TXT", "liLFPGcy2612noA@\r\nliLFPOcy2612noB@\r\n");
    EXPECT_EQ(files.aerodromes(tmp.path(), "2612").size(), 2u);
    EXPECT_TRUE(files.aerodromes(tmp.path(), "2613").empty());
    EXPECT_TRUE(files.aerodromes(tmp.path(), "../x").empty());
    EXPECT_TRUE(files.navaids(tmp.path(), "2613").lines().empty());
}

TEST(CycleFiles, PositionsAreBuiltOnceAndFollowTheFile) {
    const test::TempDir tmp;
    tmp.write("APT2612.txt", "liLFPGcy2612noA@poN49005900E002332800\r\n");
    CycleFiles files;
    const PositionIndex* first = &files.positions(tmp.path(), "2612");
    EXPECT_EQ(first->size(), 1u);
    EXPECT_EQ(&files.positions(tmp.path(), "2612"), first);

    tmp.write("APT2612.txt", "liLFPGcy2612noA@poN49005900E002332800\r\nliLFPOcy2612noB@poN48433500E002222300\r\n");
    EXPECT_EQ(files.positions(tmp.path(), "2612").size(), 2u);
    files.reload();
    EXPECT_EQ(files.positions(tmp.path(), "2612").size(), 2u);
    EXPECT_EQ(files.positions(tmp.path(), "2613").size(), 0u);
}

TEST(CycleFiles, NewestCycleIgnoresOtherNames) {
    const test::TempDir tmp;
    EXPECT_EQ(newestAerodromeCycle(tmp.path()), "");
    for (const char* name : {"APT2511.txt", "apt2612.TXT", "APTold.txt", "APT26123.txt", "APT9a01.txt", "XAPT2701.txt"}) {
        tmp.write(name, "x");
    }
    std::filesystem::create_directories(tmp.path() / "APT2613.txt");
    EXPECT_EQ(newestAerodromeCycle(tmp.path()), "2612");
    EXPECT_EQ(newestAerodromeCycle(tmp.path() / "missing"), "");
}

} // namespace
} // namespace orb

namespace orb {
namespace {

TEST(CycleFiles, CycleListOfTheFolder) {
    const test::TempDir tmp;
    for (const char* name : {"APT2406.txt", "apt2404.TXT", "APT2405.txt", "APTold.txt", "APT24051.txt"}) {
        tmp.write(name, "x");
    }
    EXPECT_EQ(cyclesWithAerodromeFile(tmp.path()), (std::vector<std::string>{"2404", "2405", "2406"}));
}

} // namespace
} // namespace orb
