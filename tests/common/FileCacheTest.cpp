// The cache of a value parsed from one file: parsed once while the file stays as it is, parsed
// again when it is changed or replaced, gone with the file; a value handed out outlives a reload.
#include "common/FileCache.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orb {
namespace {

TEST(FileCache, ParsesAgainOnlyWhenTheFileChangesOrIsReplaced) {
    test::TempDir tmp;
    const auto file = tmp.write("minima.txt", "AAAA");
    int parses = 0;
    FileCache<std::string> cache;
    const FileCache<std::string>::Parse parse = [&parses](std::string bytes) {
        ++parses;
        return bytes;
    };

    const auto first = cache.share(file, parse);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, "AAAA");
    EXPECT_EQ(*cache.get(file, parse), "AAAA");
    EXPECT_EQ(parses, 1);

    // Another file of the same size and date put in its place by a rename, as every write of the
    // program and every update does.
    const auto date = std::filesystem::last_write_time(file);
    const auto next = tmp.write("minima.txt.new", "BBBB");
    std::filesystem::last_write_time(next, date);
    std::filesystem::rename(next, file);
    EXPECT_EQ(*cache.get(file, parse), "BBBB");
    EXPECT_EQ(parses, 2);
    EXPECT_EQ(*first, "AAAA"); // the holder of the first value still reads it

    tmp.write("minima.txt", "CCCCC"); // rewritten in place, longer
    EXPECT_EQ(*cache.get(file, parse), "CCCCC");

    std::filesystem::remove(file);
    EXPECT_EQ(cache.get(file, parse), nullptr);
    EXPECT_EQ(cache.get(std::nullopt, parse), nullptr);
    EXPECT_EQ(parses, 3);
}

} // namespace
} // namespace orb
