#include "common/TextFile.h"
#include "common/TextLines.h"
#include "common/TextNotices.h"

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
        {"byte order mark, UTF-8 after it, CR LF", "\xEF\xBB\xBFRW09 [087\xC2\xB0]\r\nLFPG\r\n\r\nlast"},
        {"byte order mark, not UTF-8 after it, CR LF", "\xEF\xBB\xBFRW09 [087\xB0]\r\nLFPG\r\n\r\nlast"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeTextFile(c.bytes), expected) << c.name;
        EXPECT_EQ(decodeTextFile(c.bytes + "\r\n"), expected + "\r\n") << c.name;
    }
    EXPECT_EQ(decodeTextFile("LFPG\r\nLFPO\r\n"), "LFPG\r\nLFPO\r\n");
    EXPECT_EQ(decodeTextFile("LFPG\r\nLFPO\n"), "LFPG\r\nLFPO\r\n");
    EXPECT_EQ(decodeTextFile(""), "");
    EXPECT_EQ(decodeTextFile("\xEF\xBB\xBF"), "");
    // Only a mark in front is dropped; without it, its bytes are Windows-1252 like any others.
    EXPECT_EQ(decodeTextFile("a\xEF\xBB\xBF"), "a\u00EF\u00BB\u00BF");
    EXPECT_EQ(decodeTextBytes("\xEF\xBB\xBF" "a\nb\r"), "a\nb\r"); // line ends left as they are
    EXPECT_EQ(withoutUtf8Bom("\xEF\xBB\xBF" "1AIRLINE"), "1AIRLINE");
    EXPECT_EQ(withoutUtf8Bom("\xEF\xBB" "1"), "\xEF\xBB" "1");
}

// A UTF-8 text into which a Windows-1252 tool typed a few letters: its well-formed characters and
// its stray bytes counted, the first stray byte's line found (CR LF, LF or a lone CR end a line),
// and its text read with each stray byte as its Windows-1252 character.
TEST(TextFile, FindsAndReadsTheStrayBytesOfAUtf8Text) {
    struct Case {
        const char* bytes;
        std::size_t characters;
        std::size_t strayBytes;
        std::size_t firstStrayLine;
        const char* text;
    };
    const Case cases[] = {
        {"LFPG|REMarriv\xC3\xA9"
         "e",
         1, 0, 0, "LFPG|REMarriv\u00E9e"},
        {"LFPG\r\nREMarriv\xE9"
         "e",
         0, 1, 2, "LFPG\r\nREMarriv\u00E9e"},
        {"\xC3\xA9\rx\n\xC3\xA9\r\n\xE9\xC3\xA9\xB0", 3, 2, 4, "\u00E9\rx\n\u00E9\r\n\u00E9\u00E9\u00B0"},
        {"\xC3\xA9\xC3", 1, 1, 1, "\u00E9\u00C3"},       // a character cut short at the end
        {"\xED\xA0\x80", 0, 3, 1, "\u00ED\u00A0\u20AC"}, // a surrogate is no character
        {"", 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        const Utf8Survey found = surveyUtf8(c.bytes);
        EXPECT_EQ(found.characters, c.characters) << c.bytes;
        EXPECT_EQ(found.strayBytes, c.strayBytes) << c.bytes;
        EXPECT_EQ(found.firstStrayLine, c.firstStrayLine) << c.bytes;
        EXPECT_EQ(decodeUtf8WithStrayBytes(c.bytes), c.text) << c.bytes;
    }
}

TEST(TextFile, SplitsRecordsAtTheFilesOwnLineEnd) {
    struct Case {
        const char* text;
        Lines records;
    };
    const Case cases[] = {
        {"A|REMx\ny|O2\r\nB\r\n", {"A|REMx\ny|O2", "B"}}, // CR LF file: a bare LF stays in its record
        {"A|REMx\ry\r\nB", {"A|REMx\ry", "B"}},
        {"A\nB\n", {"A", "B"}},               // LF only
        {"A\rx\nB\nC", {"A\rx", "B", "C"}},   // LF file: a lone CR stays
        {"A\rB\r", {"A", "B"}},               // lone CR
        {"A\nx\rB\rC\r", {"A\nx", "B", "C"}}, // CR file: a bare LF stays
        {"", {}},
        {"A", {"A"}},
        {"\r\n\r\n", {"", ""}},
        // The form the text mostly uses wins; a CR LF also ends an LF or CR text's record.
        {"A\nB\r\nC\nD\n", {"A", "B", "C", "D"}},
        {"A\r\nB\nx\r\nC\r\n", {"A", "B\nx", "C"}},
        {"A\rB\r\nC\rD", {"A", "B", "C", "D"}},
        {"A\nB\rC\r\n", {"A\nB\rC"}}, // one of each: CR LF
        {"A\nB\rC", {"A", "B\rC"}},   // LF on a tie with CR
    };
    for (const Case& c : cases) {
        EXPECT_EQ(splitRecords(c.text), c.records) << c.text;
    }
}

TEST(TextFile, OneReadGivesTheSameLinesAsViewsWithoutCopyingPlainText) {
    struct Case {
        const char* name;
        std::string bytes;
        TextEncoding encoding;
        bool utf8WithoutMark;
    };
    const Case cases[] = {
        {"CR LF", "RW09 [087\xB0]\r\nLFPG\r\n\r\nlast", TextEncoding::Windows1252, false},
        {"LF only", "RW09 [087\xB0]\nLFPG\n\nlast\n", TextEncoding::Windows1252, false},
        {"lone CR", "RW09 [087\xB0]\rLFPG\r\rlast\r", TextEncoding::Windows1252, false},
        {"mixed", "RW09 [087\xB0]\nLFPG\r\n\rlast", TextEncoding::Windows1252, false},
        {"byte order mark, Windows-1252 after it", "\xEF\xBB\xBFRW09 [087\xB0]\r\nLFPG\r\n\r\nlast",
         TextEncoding::Windows1252, false},
        {"byte order mark, UTF-8 after it", "\xEF\xBB\xBFRW09 [087\xC2\xB0]\nLFPG\n\nlast",
         TextEncoding::Utf8, false},
        {"UTF-8 without the mark: read as Windows-1252", "RW09 [087\xC2\xB0]\nLFPG\n\nlast",
         TextEncoding::Windows1252, true},
    };
    const test::TempDir tmp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same text whether the reader owns the bytes, only views them, or reads the file.
        tmp.write("f.txt", c.bytes);
        const std::optional<TextFile> read = TextFile::read(tmp.path() / "f.txt");
        ASSERT_TRUE(read);
        const TextFile file(c.bytes);
        for (const TextFile& other : {TextFile::ofBytes(c.bytes), *read}) {
            EXPECT_EQ(other.encoding(), c.encoding);
            EXPECT_EQ(other.utf8WithoutMark(), c.utf8WithoutMark);
            EXPECT_EQ(other.text(), decodeTextBytes(c.bytes));
            EXPECT_EQ(Lines(other.lines().begin(), other.lines().end()), Lines(file.lines().begin(), file.lines().end()));
        }
        EXPECT_EQ(file.encoding(), c.encoding);
        EXPECT_EQ(file.utf8WithoutMark(), c.utf8WithoutMark);
        EXPECT_EQ(isUtf8WithoutMark(c.bytes), c.utf8WithoutMark);
        const std::string degree = c.utf8WithoutMark ? "\u00C2\u00B0" : "\u00B0";
        const Lines expected = {"RW09 [087" + degree + "]", "LFPG", "", "last"};
        EXPECT_EQ(Lines(file.lines().begin(), file.lines().end()), expected);
        EXPECT_EQ(splitLines(decodeTextBytes(c.bytes)), expected);
        // The text keeps its line ends as written.
        EXPECT_EQ(file.text(), decodeTextBytes(c.bytes));
        EXPECT_EQ(file.line(3), "last");
        EXPECT_EQ(file.line(4), "");
        // A copy shares the text: its views stay valid when the first goes.
        TextFile copy;
        {
            const TextFile original(c.bytes);
            copy = original;
        }
        EXPECT_EQ(copy.line(0), expected[0]);
    }
    // Plain text is not copied: the lines are views into the bytes handed over.
    std::string ascii = "3 ZQ  12\r\n3 ZQ  13\r\n";
    const TextFile plain(ascii);
    EXPECT_EQ(plain.encoding(), TextEncoding::Ascii);
    EXPECT_EQ(plain.lineCount(), 2u);
    EXPECT_EQ(plain.text().data(), plain.line(0).data());
    EXPECT_EQ(TextFile().lineCount(), 0u);
    EXPECT_EQ(TextFile(std::string("\xEF\xBB\xBF")).lineCount(), 0u);
    // Every run length around the steps of eight and sixteen bytes finds the same line ends and
    // decodes the same characters, a line end or a high byte last included.
    for (std::size_t n = 0; n < 40; ++n) {
        const std::string run(n, 'x');
        const Lines want = n == 0 ? Lines{"", "\u00E9"} : Lines{run, run + "\u00E9", run};
        for (const TextFile& f : {TextFile(run + "\r" + run + "\xE9\n" + run), TextFile::ofBytes(run + "\r" + run + "\xE9\n" + run)}) {
            EXPECT_EQ(Lines(f.lines().begin(), f.lines().end()), want) << n;
        }
        const TextFile ending = TextFile::ofBytes(run + "\x80\r\n" + run + "\xE9");
        EXPECT_EQ(Lines(ending.lines().begin(), ending.lines().end()), (Lines{run + "\u20AC", run + "\u00E9"})) << n;
        EXPECT_EQ(ending.text(), run + "\u20AC\r\n" + run + "\u00E9") << n;
        const TextFile plain = TextFile::ofBytes(run + "\r\n" + run + "\r");
        EXPECT_EQ(Lines(plain.lines().begin(), plain.lines().end()), (Lines{run, run})) << n;
    }
    // A text given as UTF-8 is only split.
    const TextFile given = TextFile::ofText("\u00E9t\u00E9\r\nx");
    EXPECT_EQ(Lines(given.lines().begin(), given.lines().end()), (Lines{"\u00E9t\u00E9", "x"}));
}

TEST(TextFile, AFileReadDecodesAsItsBytesDo) {
    // A file read is decoded in the buffer it was read into when the characters fit there, in a
    // buffer of its own when they do not (a text of accents only): the same text either way.
    const test::TempDir tmp;
    const std::string accents(300, '\xE9');
    const std::string cases[] = {
        "\x80 euro \x81 \x9F\xFF\r\nl\xE0\nfin\x80",            // three- and two-byte characters
        "\xEF\xBB\xBF\x80\r\n" + std::string(40, 'x') + "\xB0\r\n", // a byte order mark before them
        accents + "\r\n" + accents,
        std::string(70, 'a') + "\xB0" + std::string(70, 'b') + "\r" + std::string(33, 'c') + "\xB0",
    };
    for (const std::string& bytes : cases) {
        tmp.write("f.txt", bytes);
        const auto read = TextFile::read(tmp.path() / "f.txt");
        ASSERT_TRUE(read);
        const TextFile owned(bytes);
        EXPECT_EQ(read->encoding(), TextEncoding::Windows1252);
        EXPECT_EQ(read->text(), decodeTextBytes(bytes));
        EXPECT_EQ(Lines(read->lines().begin(), read->lines().end()), Lines(owned.lines().begin(), owned.lines().end()));
    }
}

TEST(TextFile, SaysOncePerFileThatAFileIsUtf8WithoutTheMark) {
    const test::TempDir tmp;
    tmp.write("utf8.txt", "LFPG|REMferm\xC3\xA9\r\n");
    tmp.write("cp1252.txt", "LFPG|REMferm\xE9\r\n");
    tmp.write("marked.txt", "\xEF\xBB\xBFLFPG|REMferm\xC3\xA9\r\n");
    tmp.write("ascii.txt", "LFPG|REM\r\n");
    forgetTextNotices();
    std::vector<std::string> heard;
    setTextNoticeHandler([&heard](const std::string& notice) { heard.push_back(notice); });
    for (int pass = 0; pass < 2; ++pass) {
        for (const char* name : {"utf8.txt", "cp1252.txt", "marked.txt", "ascii.txt"}) {
            ASSERT_TRUE(TextFile::read(tmp.path() / name));
            ASSERT_TRUE(readTextBytes(tmp.path() / name));
            ASSERT_TRUE(readTextLines(tmp.path() / name));
        }
    }
    setTextNoticeHandler({});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], "utf8.txt : fichier en UTF-8 sans marque d'ordre des octets, lu en Windows-1252 (les "
                        "caractères accentués peuvent être mal lus).");
    // Said before anyone hears: kept for the first to listen.
    forgetTextNotices();
    ASSERT_TRUE(readTextBytes(tmp.path() / "utf8.txt"));
    setTextNoticeHandler([&heard](const std::string& notice) { heard.push_back(notice); });
    setTextNoticeHandler({});
    EXPECT_EQ(heard.size(), 2u);
    forgetTextNotices();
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
