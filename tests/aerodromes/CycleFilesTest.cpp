/*
 * Checks the cache that reads the aerodrome and navaid files of a cycle, and the functions that
 * find which cycles a folder holds. Each test writes small files into a temporary folder, asks for
 * a cycle, then rewrites the files and asks again. An unchanged file must give the very same
 * object, a changed one its new content, and a missing file or a malformed cycle an empty result.
 * Files read ahead must follow the same rules.
 */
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
    // Comparing addresses shows that the index was kept; equal content alone would also pass after
    // a second parse.
    EXPECT_EQ(&files.aerodromes(tmp.path(), "2612"), first); // not parsed again
    EXPECT_EQ(files.navaids(tmp.path(), "2612").size(), 1u);

    // From here on first is not used again: the rewritten file calls for a new index.
    tmp.write("apt2612.TXT", "liLFPGcy2612noA@\r\nliLFPOcy2612noB@\r\n");
    EXPECT_EQ(files.aerodromes(tmp.path(), "2612").size(), 2u);
    EXPECT_TRUE(files.aerodromes(tmp.path(), "2613").empty());
    // A cycle that is not four digits gives an empty index, so it cannot lead to a path outside
    // the folder.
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

    // The positions come from the aerodrome file, so rewriting that file must renew them too,
    // without a call to reload.
    tmp.write("APT2612.txt", "liLFPGcy2612noA@poN49005900E002332800\r\nliLFPOcy2612noB@poN48433500E002222300\r\n");
    EXPECT_EQ(files.positions(tmp.path(), "2612").size(), 2u);
    files.reload();
    // After reload the file is still there, so the next call gives both positions again.
    EXPECT_EQ(files.positions(tmp.path(), "2612").size(), 2u);
    EXPECT_EQ(files.positions(tmp.path(), "2613").size(), 0u);
}

// A file read ahead is what the next call gives, unless that call asks for another file or the
// file changed since the reading began.
TEST(CycleFiles, WhatWasReadAheadIsTakenOnlyWhileItIsTheFileAskedFor) {
    struct Case {
        const char* name;
        const char* readAheadCycle;
        bool rewriteAfterReadAhead; // APT2612 gains an aerodrome, navaids a line
        bool reloadAfterReadAhead;
        const char* askedCycle;
        std::size_t aerodromes;
        std::size_t navaidLines;
    };
    // The last two columns are the counts for the cycle asked for: APT2613 has three aerodromes,
    // and with no Navaids2613 file the navaid count is 0.
    const Case cases[] = {
        {"same cycle", "2612", false, false, "2612", 1, 1},
        {"file rewritten since", "2612", true, false, "2612", 2, 2},
        {"another cycle asked for", "2612", false, false, "2613", 3, 0},
        {"reload after the read-ahead", "2612", true, true, "2612", 2, 2},
        {"no file for the cycle read ahead", "2701", false, false, "2612", 1, 1},
        {"not a cycle code", "../x", false, false, "2612", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempDir tmp;
        tmp.write("APT2612.txt", "liLFPGcy2612noA@\r\n");
        tmp.write("Navaids2612.txt", "CGN|N49000000|E002000000|115.35|VD|x|y\r\n");
        tmp.write("APT2613.txt", "liLFPGcy2613noA@\r\nliLFPOcy2613noB@\r\nliLFOBcy2613noC@\r\n");
        // A new cache and folder for each case, so nothing read in one case can answer in the
        // next.
        CycleFiles files;
        files.readAhead(tmp.path(), c.readAheadCycle);
        if (c.rewriteAfterReadAhead) {
            tmp.write("APT2612.txt", "liLFPGcy2612noA@\r\nliLFPOcy2612noB@\r\n");
            tmp.write("Navaids2612.txt",
                      "CGN|N49000000|E002000000|115.35|VD|x|y\r\nBT|N49000000|E002000000|114.70|VD|x|y\r\n");
        }
        if (c.reloadAfterReadAhead) {
            files.reload();
        }
        EXPECT_EQ(files.aerodromes(tmp.path(), c.askedCycle).size(), c.aerodromes);
        EXPECT_EQ(files.navaids(tmp.path(), c.askedCycle).lines().size(), c.navaidLines);
        // The cycle read ahead, asked for afterwards, is its file as it is now.
        const std::size_t now2612 = c.rewriteAfterReadAhead ? 2 : 1;
        // In the "2613" case this is the first request for 2612, made after another cycle was
        // asked for; what was read ahead must not spoil it.
        EXPECT_EQ(files.aerodromes(tmp.path(), "2612").size(), now2612);
        EXPECT_EQ(files.navaids(tmp.path(), "2612").lines().size(), now2612);
    }
}

TEST(CycleFiles, NewestCycleIgnoresOtherNames) {
    const test::TempDir tmp;
    EXPECT_EQ(newestAerodromeCycle(tmp.path()), "");
    // Only "APT", four digits and ".txt" count, in either case. XAPT2701 and APT26123 would beat
    // 2612 if the name were matched loosely.
    for (const char* name : {"APT2511.txt", "apt2612.TXT", "APTold.txt", "APT26123.txt", "APT9a01.txt", "XAPT2701.txt"}) {
        tmp.write(name, "x");
    }
    // A folder with a fitting name and a newer cycle must not count as a file.
    std::filesystem::create_directories(tmp.path() / "APT2613.txt");
    EXPECT_EQ(newestAerodromeCycle(tmp.path()), "2612");
    // A folder that does not exist gives the same empty answer as one without aerodrome files.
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
    // Folders are read in no fixed order, so the ascending order has to come from the function
    // itself.
    EXPECT_EQ(cyclesWithAerodromeFile(tmp.path()), (std::vector<std::string>{"2404", "2405", "2406"}));
}

} // namespace
} // namespace orb
