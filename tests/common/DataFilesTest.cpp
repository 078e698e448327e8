/*
 * Checks how a file name asked for in one letter case finds an entry on disk spelled in another,
 * and where that search stops. Tests that need files build them in a temporary folder of their
 * own, then ask for them under other spellings. resolveDataFile answers with an empty result when
 * nothing fits, while dataFilePath still gives a path. globMatchIgnoreCase is tried on plain
 * strings, with no disk involved.
 */
#include "common/DataFiles.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(DataFiles, ResolvesNamesWithoutRegardToCase) {
    const test::TempDir tmp;
    tmp.write("Apt2612.txt", "x");
    for (const char* name : {"APT2612.txt", "apt2612.TXT", "Apt2612.txt"}) {
        const auto found = resolveDataFile(tmp.path(), name);
        ASSERT_TRUE(found) << name;
        EXPECT_EQ(found->filename(), "Apt2612.txt");
    }
    EXPECT_FALSE(resolveDataFile(tmp.path(), "APT2613.txt"));
    // With no match, dataFilePath keeps the name as asked, which gives a file still to be created
    // its path; an existing file keeps its spelling on disk.
    EXPECT_EQ(dataFilePath(tmp.path(), "new.txt"), tmp.path() / "new.txt");
    EXPECT_EQ(dataFilePath(tmp.path(), "APT2612.TXT"), tmp.path() / "Apt2612.txt");
}

TEST(DataFiles, RefusesNamesThatLeaveTheFolder) {
    const test::TempDir tmp;
    tmp.write("sub/a.txt", "x");
    // The file exists at both of the paths below, so the refusal comes from the form of the name
    // and not from a missing file.
    EXPECT_FALSE(resolveDataFile(tmp.path(), "sub/a.txt"));
    EXPECT_FALSE(resolveDataFile(tmp.path() / "sub", "../sub/a.txt"));
    EXPECT_FALSE(resolveDataFile(tmp.path(), ".."));
    EXPECT_FALSE(resolveDataFile(tmp.path(), ""));
}

TEST(DataFiles, ExactNameWinsOverAnotherCase) {
    const test::TempDir tmp;
    tmp.write("info.txt", "a");
    // Needs a file system that tells case apart; elsewhere this write would replace info.txt. 'I'
    // (0x49) sorts before 'i' (0x69), which settles the INFO.TXT lookup.
    tmp.write("Info.txt", "b");
    EXPECT_EQ(resolveDataFile(tmp.path(), "Info.txt")->filename(), "Info.txt");
    EXPECT_EQ(resolveDataFile(tmp.path(), "INFO.TXT")->filename(), "Info.txt"); // first in byte order
}

TEST(FileExiste, NormalFilesOnlyWithWildcards) {
    const test::TempDir tmp;
    tmp.write("Export1.kml", "x");
    tmp.write(".hidden.txt", "x");
    std::filesystem::create_directories(tmp.path() / "folder");
    struct Case {
        std::filesystem::path path;
        bool exists;
    };
    // "*.txt" finds nothing because the one .txt file present is hidden: a wildcard does not bring
    // back what the plain name is refused.
    const Case cases[] = {
        {tmp.path() / "Export1.kml", true},
        {tmp.path() / "EXPORT1.KML", true},
        {tmp.path() / "*.kml", true},
        {tmp.path() / "*.KML", true},
        {tmp.path() / "Export?.kml", true},
        {tmp.path() / "*.html", false},
        {tmp.path() / "folder", false},
        {tmp.path() / ".hidden.txt", false},
        {tmp.path() / "*.txt", false},
        {tmp.path() / "nowhere" / "a.txt", false},
        {"/no/such/drive/a.txt", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileExiste(c.path), c.exists) << c.path;
    }
}

TEST(DataFiles, GlobMatching) {
    EXPECT_TRUE(globMatchIgnoreCase("FIRs*.txt", "firs2612.TXT"));
    EXPECT_TRUE(globMatchIgnoreCase("*", ""));
    // The first star takes "XX", the second "Y"; without the final "c", the next pattern fails.
    EXPECT_TRUE(globMatchIgnoreCase("a*b*c", "aXXbYc"));
    EXPECT_FALSE(globMatchIgnoreCase("a*b*c", "aXXbY"));
    EXPECT_FALSE(globMatchIgnoreCase("?", ""));
}

TEST(DataFiles, FmsContentFileOfACycle) {
    EXPECT_EQ(fmsContentPath("/data", "2101"), std::filesystem::path("/data/ZQ2101.ini"));
}

} // namespace
} // namespace orb
