#include "common/AtomicFile.h"

#include "common/TextFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace orb
