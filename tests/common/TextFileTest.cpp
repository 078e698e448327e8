#include "common/TextFile.h"
#include "common/TextLines.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using Lines = std::vector<std::string>;

TEST(TextFile, SplitsOnAnyLineEndAndKeepsTheLastLine) {
    EXPECT_EQ(splitLines("a\r\nb\r\n"), (Lines{"a", "b"}));
    EXPECT_EQ(splitLines("a\nb"), (Lines{"a", "b"}));
    EXPECT_EQ(splitLines("a\r\n\r\nb"), (Lines{"a", "", "b"}));
    EXPECT_EQ(splitLines(""), Lines{});
    EXPECT_EQ(splitLines("\n"), (Lines{""}));
    EXPECT_EQ(splitLines("x\ry\n"), (Lines{"x", "y"})); // a lone CR ends a line
    EXPECT_EQ(splitLines("a\rb\r"), (Lines{"a", "b"}));
    EXPECT_EQ(splitLines("a\r\rb"), (Lines{"a", "", "b"}));
    EXPECT_EQ(splitLines("a\n\rb"), (Lines{"a", "", "b"})); // LF then CR: two line ends
}

TEST(TextFile, WalksTheSameLinesAsItSplits) {
    for (const char* text : {"a\r\nb\r\n", "a\nb", "x\ry\n", "a\r\rb", "", "\n", "a\n\rb\r\n\r\n"}) {
        Lines walked;
        const std::size_t count = forEachLine(text, [&](std::size_t, std::string_view line) { walked.emplace_back(line); });
        EXPECT_EQ(walked, splitLines(text)) << text;
        EXPECT_EQ(count, walked.size());
    }
    // The walk takes bytes as they are, a byte order mark in front left out.
    Lines walked;
    forEachLine("\xEF\xBB\xBF" "2AF\r\n3AF", [&](std::size_t, std::string_view line) { walked.emplace_back(line); });
    EXPECT_EQ(walked, (Lines{"2AF", "3AF"}));
}

TEST(TextFile, DecodesEveryFormOfAFileToTheSameText) {
    // The text every reader starts from: Windows-1252 decoded, one line end (CR LF).
    const std::string expected = "RW09 [087°]\r\nLFPG\r\n\r\nlast";
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"CR LF", "RW09 [087\xB0]\r\nLFPG\r\n\r\nlast"},
        {"LF only", "RW09 [087\xB0]\nLFPG\n\nlast"},
        {"lone CR", "RW09 [087\xB0]\rLFPG\r\rlast"},
        {"mixed", "RW09 [087\xB0]\nLFPG\r\n\rlast"},
        {"byte order mark, Windows-1252 after it", "\xEF\xBB\xBFRW09 [087\xB0]\r\nLFPG\r\n\r\nlast"},
        {"byte order mark, UTF-8 after it", "\xEF\xBB\xBFRW09 [087\xC2\xB0]\nLFPG\n\nlast"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeTextFile(c.bytes), expected) << c.name;
    }
    EXPECT_EQ(decodeTextFile(""), "");
    EXPECT_EQ(decodeTextFile("\xEF\xBB\xBF"), "");
    // Only a mark in front is dropped; without it, its bytes are Windows-1252 like any others.
    EXPECT_EQ(decodeTextFile("a\xEF\xBB\xBF"), "a\u00EF\u00BB\u00BF");
    EXPECT_EQ(decodeTextBytes("\xEF\xBB\xBF" "a\nb\r"), "a\nb\r"); // line ends left as they are
    EXPECT_EQ(withoutUtf8Bom("\xEF\xBB\xBF" "1AIRLINE"), "1AIRLINE");
    EXPECT_EQ(withoutUtf8Bom("\xEF\xBB" "1"), "\xEF\xBB" "1");
}

TEST(TextFile, SplitsRecordsAtTheFilesOwnLineEnd) {
    struct Case {
        const char* text;
        Lines records;
    };
    const Case cases[] = {
        {"A|REMx\ny|O2\r\nB\r\n", {"A|REMx\ny|O2", "B"}}, // CR LF file: a bare LF stays in its record
        {"A|REMx\ry\r\nB", {"A|REMx\ry", "B"}},
        {"A\nB\n", {"A", "B"}},                                // LF only
        {"A\rx\nB\nC", {"A\rx", "B", "C"}},                    // LF file: a lone CR stays
        {"A\rB\r", {"A", "B"}},                                // lone CR
        {"A\nx\rB\rC\r", {"A\nx", "B", "C"}},                 // CR file: a bare LF stays
        {"", {}},
        {"A", {"A"}},
        {"\r\n\r\n", {"", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(splitRecords(c.text), c.records) << c.text;
    }
}

TEST(TextFile, ReadsWindows1252Lines) {
    const test::TempDir tmp;
    const auto dir = tmp.path();
    tmp.write("f.txt", "RW09 [087\xB0]\r\nlast");
    const auto lines = readTextLines(dir / "f.txt");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"RW09 [087°]", "last"}));
    tmp.write("g.txt", "\xEF\xBB\xBF" "LFPG\rLFPO");
    EXPECT_EQ(readTextLines(dir / "g.txt"), (std::vector<std::string>{"LFPG", "LFPO"}));
    EXPECT_EQ(readTextFile(dir / "g.txt"), std::string("LFPG\r\nLFPO"));
    EXPECT_FALSE(readTextLines(dir / "missing.txt"));
    EXPECT_FALSE(readTextLines(dir)); // a folder is no file
}

} // namespace
} // namespace orb
