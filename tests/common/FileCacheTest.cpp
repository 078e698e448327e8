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

// A value tagged with the parse that made it: the cache's own or the read-ahead's.
struct Tagged {
    std::string text;
    bool readAhead = false;
};

// A file read ahead is what the first cache asking for it gets, once, unless the file changed
// since the reading began; any other file is read by the cache itself.
TEST(FileCache, WhatWasReadAheadIsTakenOnceWhileTheFileIsUnchanged) {
    struct Case {
        const char* name;
        const char* readAheadFile;
        const char* rewriteAfterwards; // new content of a.txt, or null
        const char* askedFile;
        std::string expectedText;
        bool expectedFromReadAhead;
    };
    const Case cases[] = {
        {"unchanged file", "a.txt", nullptr, "a.txt", "AAAA", true},
        {"rewritten since, longer", "a.txt", "AAAAA", "a.txt", "AAAAA", false},
        {"another file asked for", "a.txt", nullptr, "b.txt", "BB", false},
        {"no file when read ahead", "missing.txt", nullptr, "a.txt", "AAAA", false},
    };
    const FileReadAhead<Tagged>::Parse readAheadParse = [](std::string bytes) { return Tagged{std::move(bytes), true}; };
    const FileCache<Tagged>::Parse ownParse = [](std::string bytes) { return Tagged{std::move(bytes), false}; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir tmp;
        tmp.write("a.txt", "AAAA");
        tmp.write("b.txt", "BB");
        FileReadAhead<Tagged>::start(tmp.path() / c.readAheadFile, readAheadParse);
        if (c.rewriteAfterwards) {
            tmp.write("a.txt", c.rewriteAfterwards);
        }
        FileCache<Tagged> cache;
        const Tagged* value = cache.get(tmp.path() / c.askedFile, ownParse);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->text, c.expectedText);
        EXPECT_EQ(value->readAhead, c.expectedFromReadAhead);

        // A second cache reads the file itself: what was read ahead was taken once, or dropped
        // when the file had changed.
        FileCache<Tagged> second;
        const Tagged* again = second.get(tmp.path() / "a.txt", ownParse);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->text, c.rewriteAfterwards ? c.rewriteAfterwards : "AAAA");
        const bool aStillPending = std::string(c.readAheadFile) == "a.txt" && std::string(c.askedFile) != "a.txt";
        EXPECT_EQ(again->readAhead, aStillPending);
    }
}

} // namespace
} // namespace orb
