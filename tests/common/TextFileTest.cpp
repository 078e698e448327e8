#include "common/TextFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(TextFile, SplitsOnEitherLineEndAndKeepsTheLastLine) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(splitLines("a\r\nb\r\n"), (Lines{"a", "b"}));
    EXPECT_EQ(splitLines("a\nb"), (Lines{"a", "b"}));
    EXPECT_EQ(splitLines("a\r\n\r\nb"), (Lines{"a", "", "b"}));
    EXPECT_EQ(splitLines(""), Lines{});
    EXPECT_EQ(splitLines("\n"), (Lines{""}));
    EXPECT_EQ(splitLines("x\ry\n"), (Lines{"x\ry"}));
}

TEST(TextFile, ReadsWindows1252Lines) {
    const test::TempDir tmp;
    const auto dir = tmp.path();
    tmp.write("f.txt", "RW09 [087\xB0]\r\nlast");
    const auto lines = readTextLines(dir / "f.txt");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"RW09 [087°]", "last"}));
    EXPECT_FALSE(readTextLines(dir / "missing.txt"));
    EXPECT_FALSE(readTextLines(dir)); // a folder is no file
}

} // namespace
} // namespace orb
