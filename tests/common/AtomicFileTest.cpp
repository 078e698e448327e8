#include "common/AtomicFile.h"

#include "common/TextFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <thread>
#include <vector>

namespace orb {
namespace {

using test::fileCount;

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
    const test::TempDir tmp;
    const auto target = tmp.write("Info.txt", "old");
    ASSERT_TRUE(writeFileAtomically(target, "new content"));
    EXPECT_EQ(*readFileBytes(target), "new content");
    EXPECT_EQ(fileCount(tmp.path()), 1u);
}

TEST(AtomicFile, FailureKeepsThePreviousFile) {
    const test::TempDir tmp;
    std::string error;
    EXPECT_FALSE(writeFileAtomically(tmp.path() / "missing" / "x.txt", "data", &error));
    EXPECT_FALSE(error.empty());

    // A folder in the way of the rename: the write fails and the folder is untouched.
    std::filesystem::create_directories(tmp.path() / "busy");
    tmp.write("busy/keep.txt", "kept");
    EXPECT_FALSE(writeFileAtomically(tmp.path() / "busy", "data", &error));
    EXPECT_EQ(*readFileBytes(tmp.path() / "busy" / "keep.txt"), "kept");
    EXPECT_EQ(fileCount(tmp.path()), 1u);
}

// Walks write from several threads at once with the flush left to the end: every file is whole and
// gets the permissions of an ordinary new file under the process's mask, whatever the others do.
TEST(AtomicFile, ConcurrentDeferredWritesAreWholeWithOrdinaryPermissions) {
    const test::TempDir tmp;
    const mode_t mask = ::umask(027);
    std::vector<std::thread> writers;
    for (int t = 0; t < 8; ++t) {
        writers.emplace_back([&tmp, t] {
            for (int i = 0; i < 50; ++i) {
                const std::string name = "f" + std::to_string(t) + "-" + std::to_string(i) + ".jpg";
                writeFileAtomically(tmp.path() / name, std::string(1000, static_cast<char>('a' + t)), nullptr,
                                    FileFlush::Deferred);
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    const mode_t during = ::umask(mask);
    EXPECT_EQ(during, 027) << "the process's mask was changed by the writes";
    EXPECT_TRUE(flushFolder(tmp.path()));
    EXPECT_EQ(fileCount(tmp.path()), 400u);
    for (int t = 0; t < 8; ++t) {
        const auto file = tmp.path() / ("f" + std::to_string(t) + "-49.jpg");
        EXPECT_EQ(*readFileBytes(file), std::string(1000, static_cast<char>('a' + t)));
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0640u); // 0666 under the mask 027
    }

    std::string error;
    EXPECT_FALSE(flushFolder(tmp.path() / "missing", &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

} // namespace
} // namespace orb
