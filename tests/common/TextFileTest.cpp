#include "common/TextFile.h"
#include "common/TextLines.h"
#include "common/TextNotices.h"
#include "common/Windows1252.h"

#include "support/LinkedFolders.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// After the mark the text is UTF-8 when every character is well-formed, up to the edges of the
// ranges; a surrogate or a code past U+10FFFF makes it Windows-1252.
TEST(TextFile, AMarkedTextIsUtf8OnlyWhenWellFormed) {
    struct Case {
        const char* name;
        std::string form;
        std::string text; // what the form reads as
    };
    const Case cases[] = {
        {"the last character of two bytes, U+07FF", "\xDF\xBF", "\xDF\xBF"},
        {"the last character before the surrogates, U+D7FF", "\xED\x9F\xBF", "\xED\x9F\xBF"},
        {"the last character, U+10FFFF", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"a surrogate, U+D800", "\xED\xA0\x80", "\u00ED\u00A0\u20AC"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\u00F4\xC2\x90\u20AC\u20AC"},
        {"a lead byte past F4", "\xF5\x80\x80\x80", "\u00F5\u20AC\u20AC\u20AC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeTextBytes("\xEF\xBB\xBF" "RW09 " + c.form + " x"), "RW09 " + c.text + " x") << c.name;
    }
}

// Each line in its own encoding, whatever the lines around it (CR LF, LF or a lone CR end a line),
// and a file of both says where each begins. A line that is no UTF-8 is Windows-1252; a UTF-8
// line whose bytes alone do not show it is UTF-8 ("İ" is C4 B0, which Windows-1252 also reads
// as "Ä°") follows the rest of its file: UTF-8 after the mark, or when another line shows UTF-8
// and no line is anything but UTF-8; Windows-1252 otherwise.
TEST(TextFile, DecodesEachLineInItsOwnEncoding) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
        bool utf8Lines;
        bool windows1252Lines;
        std::size_t firstUtf8Line; // in a text of both
        std::size_t firstWindows1252Line;
    };
    const std::string istanbul = "LTBA|REM\xC4\xB0STANBUL";
    const Case cases[] = {
        {"ASCII", "LFPG|PPV3\r\nLFPO|PPV1", "LFPG|PPV3\r\nLFPO|PPV1", false, false, 0, 0},
        {"Windows-1252", "LFPG|REMarriv\xE9" "e\r\nLFPO|REM\xB0", "LFPG|REMarriv\u00E9" "e\r\nLFPO|REM\u00B0", false, true, 0, 0},
        {"UTF-8", "LFPG|REMarriv\xC3\xA9" "e\r\nLFPO|REM\xC2\xB0", "LFPG|REMarriv\u00E9" "e\r\nLFPO|REM\u00B0", true,
         false, 0, 0},
        {"UTF-8 with its mark", "\xEF\xBB\xBFLFPG|REMarriv\xC3\xA9" "e", "LFPG|REMarriv\u00E9" "e", true, false, 0, 0},
        {"a UTF-8 line then a Windows-1252 line, CR LF",
         "LFPG|PPV3\r\nLFPO|REMarriv\xC3\xA9" "e\r\nEGLL|REMarriv\xE9" "e\r\n",
         "LFPG|PPV3\r\nLFPO|REMarriv\u00E9" "e\r\nEGLL|REMarriv\u00E9" "e\r\n", true, true, 2, 3},
        {"a Windows-1252 line then a UTF-8 line, lone CR and LF",
         "LFPG|REM\xB0\rx\nLFPO|REM\xC2\xB0", "LFPG|REM\u00B0\rx\nLFPO|REM\u00B0", true, true, 3, 1},
        // A line holding a UTF-8 character and a Windows-1252 byte is no UTF-8: it is Windows-1252
        // whole; so is a line whose last character is cut short.
        {"a line of both", "LFPO|REM\xC3\xA9t\xE9\r\nLFPG|REM\xC3\xA9",
         "LFPO|REM\u00C3\u00A9t\u00E9\r\nLFPG|REM\u00E9", true, true, 2, 1},
        {"a character cut short", "LFPO|REM\xC3\xA9\xC3", "LFPO|REM\u00C3\u00A9\u00C3", false, true, 0, 0},
        // The mark does not make the other lines UTF-8.
        {"a mark, then a Windows-1252 line", "\xEF\xBB\xBFLFPG|REM\xC2\xB0\nLFPO|REM\xB0",
         "LFPG|REM\u00B0\nLFPO|REM\u00B0", true, true, 1, 2},
        // Bytes that only look like UTF-8 are Windows-1252: an overlong form ("\xC1\xA3" would be
        // "c") and a three-byte lead whose third byte is no continuation ("\xE2\x80\"" would be
        // a bullet).
        {"an overlong form", "LFPO|REMPISTE FERM\xC1\xA3" "CONSULTER", "LFPO|REMPISTE FERM\u00C1\u00A3" "CONSULTER",
         false, true, 0, 0},
        {"a three-byte form cut short by a plain byte", "LFPO|REM\xE2\x80\"x", "LFPO|REM\u00E2\u20AC\"x", false, true, 0,
         0},
        // A UTF-8 line that does not show it on its own.
        {"alone", istanbul, "LTBA|REM\u00C4\u00B0STANBUL", false, true, 0, 0},
        {"after the mark", "\xEF\xBB\xBF" + istanbul, "LTBA|REM\u0130STANBUL", true, false, 0, 0},
        {"after the mark, in a file that also holds a Windows-1252 line",
         "\xEF\xBB\xBF" + istanbul + "\r\nEGLL|REMd\xE9part", "LTBA|REM\u0130STANBUL\r\nEGLL|REMd\u00E9part", true,
         true, 1, 2},
        {"in a UTF-8 file, after a line that shows it",
         "LFPG|REMarriv\xC3\xA9" "e\r\n" + istanbul + "\r\n",
         "LFPG|REMarriv\u00E9" "e\r\nLTBA|REM\u0130STANBUL\r\n", true, false, 0, 0},
        {"in a UTF-8 file, before a line that shows it", istanbul + "\nLFPG|REM\xE2\x86\x92",
         "LTBA|REM\u0130STANBUL\nLFPG|REM\u2192", true, false, 0, 0},
        {"in a file that also holds a Windows-1252 line",
         "LFPG|REMarriv\xC3\xA9" "e\r\n" + istanbul + "\r\nEGLL|REMd\xE9part\r\n",
         "LFPG|REMarriv\u00E9" "e\r\nLTBA|REM\u00C4\u00B0STANBUL\r\nEGLL|REMd\u00E9part\r\n", true, true, 1,
         2},
        {"beside other lines that do not show it either", istanbul + "\r\nLFPO|REMPISTE FERM\xC9\x85",
         "LTBA|REM\u00C4\u00B0STANBUL\r\nLFPO|REMPISTE FERM\u00C9\u2026", false, true, 0, 0},
        {"empty", "", "", false, false, 0, 0},
    };
    const test::TempDir tmp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LineByLineText decoded = decodeLineByLine(c.bytes);
        EXPECT_EQ(decoded.text, c.text);
        const auto expectFound = [&c](const LineEncodings& found) {
            EXPECT_EQ(found.utf8Lines, c.utf8Lines);
            EXPECT_EQ(found.windows1252Lines, c.windows1252Lines);
            EXPECT_EQ(found.mixed(), c.utf8Lines && c.windows1252Lines);
            EXPECT_EQ(found.firstUtf8Line, c.firstUtf8Line);
            EXPECT_EQ(found.firstWindows1252Line, c.firstWindows1252Line);
        };
        expectFound(decoded);
        expectFound(lineEncodingsOf(c.bytes));
        // Every door of the text reader reads the lines by the same rule: the text reader owning
        // the bytes, viewing them, or reading the file (decoded in the buffer it was read into).
        EXPECT_EQ(decodeTextBytes(c.bytes), c.text);
        tmp.write("f.txt", c.bytes);
        const std::optional<TextFile> read = TextFile::read(tmp.path() / "f.txt");
        ASSERT_TRUE(read);
        for (const TextFile& file : {TextFile(c.bytes), TextFile::ofBytes(c.bytes), *read}) {
            EXPECT_EQ(file.text(), c.text);
            expectFound(file.encodings());
            EXPECT_EQ(file.encoding(), c.utf8Lines && c.windows1252Lines ? TextEncoding::Mixed
                                       : c.windows1252Lines              ? TextEncoding::Windows1252
                                       : c.utf8Lines                     ? TextEncoding::Utf8
                                                                         : TextEncoding::Ascii);
        }
    }
}

// The text reader's own walks, a step of eight or sixteen bytes at a time, read each line by the
// rule whatever the runs of plain bytes around its characters, its control characters and its line
// end: forwards (the bytes handed over) and backwards (a file decoded in the buffer it was read
// into).
TEST(TextFile, EveryRunLengthReadsEachLineAsTheRuleDoes) {
    const test::TempDir tmp;
    for (std::size_t n = 0; n < 40; ++n) {
        const std::string run(n, 'x');
        const std::string utf8 = run +
                                 "ferm\xC3\xA9"
                                 "e" +
                                 run;                       // shows it is UTF-8
        const std::string unshown = run + "\xC4\xB0" + run; // UTF-8 that does not show it
        const std::string windows1252 = run +
                                        "ferm\xE9"
                                        "e" +
                                        run; // no UTF-8
        const std::string files[] = {
            utf8 + "\r\n" + windows1252 + "\n" + run + "\r" + unshown + "\r\n" + utf8,
            windows1252 + "\r" + utf8 + "\r\n\r\n" + windows1252 + "\xB0",
            "\xEF\xBB\xBF" + unshown + "\n" + windows1252 + "\n" + utf8 + "\n",
            unshown + "\r\n" + utf8,
            run + "\n" + unshown + "\r\n" + windows1252,
            // Control characters other than line ends, which some walks stop at and pass over.
            windows1252 + "\t" + run + "\x0B\xE9\x01\r\n" + run + "\x0C\x1F",
        };
        for (const std::string& bytes : files) {
            SCOPED_TRACE(::testing::Message() << n << " " << bytes);
            const LineByLineText decoded = decodeLineByLine(bytes);
            tmp.write("f.txt", bytes);
            const std::optional<TextFile> read = TextFile::read(tmp.path() / "f.txt");
            ASSERT_TRUE(read);
            for (const TextFile& file : {TextFile::ofBytes(bytes), *read}) {
                EXPECT_EQ(file.text(), decoded.text);
                EXPECT_EQ(Lines(file.lines().begin(), file.lines().end()), splitLines(decoded.text));
                EXPECT_EQ(file.encodings().firstUtf8Line, decoded.firstUtf8Line);
                EXPECT_EQ(file.encodings().firstWindows1252Line, decoded.firstWindows1252Line);
            }
        }
    }
}

// Long runs of one kind of byte, longer than a byte counter of the sizing pass can hold in one
// step of 16 bytes (255 steps of one byte each in every counter): every byte above 127 is counted,
// every line end too, so the text is as long as its characters.
TEST(TextFile, LongRunsOfOneKindOfByteAreCountedWhole) {
    const test::TempDir tmp;
    const std::string accents(5000, '\xE9'); // Windows-1252 "é", two bytes each in UTF-8
    const std::string lineEnds(5000, '\n');
    const std::string crLfs = [] {
        std::string text;
        for (int i = 0; i < 2500; ++i) {
            text += "\r\n";
        }
        return text;
    }();
    const struct {
        const char* what;
        std::string bytes;
        std::size_t textSize;
        std::size_t lines;
    } cases[] = {
        {"bytes above 127", accents, 10000, 1},
        {"LFs", "x" + lineEnds + "y", 5002, 5001},
        {"CR LFs", "x" + crLfs + "y", 5002, 2501},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tmp.write("f.txt", c.bytes);
        const std::optional<TextFile> read = TextFile::read(tmp.path() / "f.txt");
        ASSERT_TRUE(read);
        for (const TextFile& file : {TextFile::ofBytes(c.bytes), *read}) {
            EXPECT_EQ(file.text().size(), c.textSize);
            EXPECT_EQ(file.lines().size(), c.lines);
        }
    }
}

// Lines as their writers saved them, each read in the encoding it was written in, alone, among
// lines of its own file, and after the mark for a UTF-8 line. UTF-8 holding characters the code
// page lacks: the narrow no-break space French puts before ":", an arrow, mathematical signs,
// Polish and Turkish capitals. Windows-1252 whose accented capital or small letter and the
// symbols after it form UTF-8 of some other character, or no UTF-8 at all.
TEST(TextFile, ReadsUtf8AndWindows1252LinesAsTheyWereWritten) {
    struct Row {
        const char* name;
        std::string bytes;
        std::string text; // what the line reads
        bool utf8;
    };
    const Row rows[] = {
        // "é" is a character of the code page; the narrow no-break space is E2 80 AF.
        {"fermée and a narrow no-break space", "ferm\xC3\xA9" "e\xE2\x80\xAF: travaux",
         "ferm\u00E9" "e\u202F: travaux", true},
        {"an arrow, E2 86 92", "RWY 09 \xE2\x86\x92 27", "RWY 09 \u2192 27", true},
        {"minus and greater-or-equal, E2 88 92 and E2 89 A5", "TEMP \xE2\x88\x92" "5 \xE2\x89\xA5 3",
         "TEMP \u2212" "5 \u2265 3", true},
        // "Ó" is the code page's; "Ł" is C5 81, and 81 is undefined in the code page.
        {"Ł, Ó and Ź", "VOIR \xC5\x81\xC3\x93" "D\xC5\xB9", "VOIR \u0141\u00D3" "D\u0179", true},
        {"Ł alone", "\xC5\x81" "ODZ", "\u0141" "ODZ", true},
        {"İ and é", "\xC4\xB0STANBUL ferm\xC3\xA9", "\u0130STANBUL ferm\u00E9", true},
        // "É£" is C9 A3, the bytes of "ɣ"; "É…" C9 85, those of "Ʌ"; "é£«" E9 A3 AB, those of
        // U+98EB, and the "»" after "voir" is no UTF-8; "«" in front is no UTF-8 either.
        {"É and £", "FERM\xC9\xA3" "CONSULTER", "FERM\u00C9\u00A3" "CONSULTER", false},
        {"É and an ellipsis", "PISTE FERM\xC9\x85", "PISTE FERM\u00C9\u2026", false},
        {"guillemets around FERMÉ", "\xAB FERM\xC9\xBB", "\u00AB FERM\u00C9\u00BB", false},
        {"é, £ and guillemets", "ferm\xE9\xA3\xAB" "voir\xBB", "ferm\u00E9\u00A3\u00AB" "voir\u00BB", false},
    };
    // Lines of each file around the row: French in UTF-8 or in Windows-1252.
    const std::string utf8Before = "LFPG|PPV3\r\nLFPO|REMPr\xC3\xA9" "avis 24 h\r\n";
    const std::string utf8After = "\r\nLFPB|REMd\xC3\xA9part\r\n";
    const std::string windows1252Before = "LFPG|PPV3\r\nLFPO|REMPr\xE9" "avis 24 h\r\n";
    const std::string windows1252After = "\r\nLFPB|REMd\xE9part\r\n";
    const std::string textBefore = "LFPG|PPV3\r\nLFPO|REMPr\u00E9" "avis 24 h\r\n";
    const std::string textAfter = "\r\nLFPB|REMd\u00E9part\r\n";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string line = "EDLV|REM" + row.bytes;
        const std::string text = "EDLV|REM" + row.text;
        const LineByLineText alone = decodeLineByLine(line);
        EXPECT_EQ(alone.text, text);
        EXPECT_EQ(alone.utf8Lines, row.utf8);
        EXPECT_EQ(alone.windows1252Lines, !row.utf8);
        const std::string file =
            row.utf8 ? utf8Before + line + utf8After : windows1252Before + line + windows1252After;
        const LineByLineText among = decodeLineByLine(file);
        EXPECT_EQ(among.text, textBefore + text + textAfter);
        EXPECT_EQ(among.utf8Lines, row.utf8);
        EXPECT_EQ(among.windows1252Lines, !row.utf8);
        if (row.utf8) {
            const std::pair<std::string, std::string> markedFiles[] = {
                {"\xEF\xBB\xBF" + line, text},
                {"\xEF\xBB\xBF" + utf8Before + line + utf8After, textBefore + text + textAfter}};
            for (const auto& [file, fileText] : markedFiles) {
                const LineByLineText marked = decodeLineByLine(file);
                EXPECT_EQ(marked.text, fileText);
                EXPECT_TRUE(marked.utf8Lines);
                EXPECT_FALSE(marked.windows1252Lines);
            }
        }
    }
}

// The code points of bytes 0x80 to 0x9F in Windows-1252, from the code page's own table; the five
// bytes it leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the C1 control of their value.
constexpr char32_t kCodePage80To9F[32] = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

char32_t codePageCharacter(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kCodePage80To9F[byte - 0x80] : byte;
}

bool undefinedInCodePage(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// Whether the code point is one of the 251 characters the code page's defined bytes stand for.
bool inCodePage(char32_t cp) {
    for (int byte = 0; byte < 256; ++byte) {
        if (!undefinedInCodePage(static_cast<unsigned char>(byte)) &&
            codePageCharacter(static_cast<unsigned char>(byte)) == cp) {
            return true;
        }
    }
    return false;
}

std::string utf8Of(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// Bytes read as Windows-1252, each byte its character.
std::string asCodePage(std::string_view bytes) {
    std::string out;
    for (const char b : bytes) {
        out += utf8Of(codePageCharacter(static_cast<unsigned char>(b)));
    }
    return out;
}

// Every pair an accented capital À to ß (C2 to DF) makes with a byte 80 to BF, every three-byte
// form of a small letter à to ï (E0 to EF) and two of them, and every four-byte form of ð to ÷
// (F0 to F7), two of them and "°" (B0), in a Windows-1252 line ("FERMÉ£" is the bytes of
// "FERMɣ"). Alone, or after a Windows-1252 line, the line reads as UTF-8 only when it is UTF-8
// whose bytes show it: a character the code page has (a Windows-1252 reading of an accented
// capital and a symbol, "Ã©", which French never writes), one of U+2000 to U+2FFF ("â" and two
// symbols), or a byte the code page leaves undefined; after a UTF-8 line that shows it, and after
// the mark, whenever it is UTF-8. Any other line reads as Windows-1252, and a file of both is
// mixed.
TEST(TextFile, ReadsALineAsUtf8WhenItsBytesShowIt) {
    const std::string before = "ESSA|PPV3|REMPISTE 05 FERM";
    const std::string after = "CONSULTER LE NOTAM.";
    // The lines the row comes after, and whether the row is then UTF-8 whenever it is well-formed.
    const struct Context {
        const char* name;
        std::string bytes;
        std::string text;
        bool utf8; // the line is UTF-8; otherwise Windows-1252, or none
        bool windows1252;
        bool everyUtf8Line;
    } contexts[] = {
        {"alone", "", "", false, false, false},
        {"after a Windows-1252 line", "LFPG|REMarriv\xE9" "e\r\n", "LFPG|REMarriv\u00E9" "e\r\n", false, true,
         false},
        {"after a UTF-8 line", "LFPG|REMarriv\xC3\xA9" "e\r\n", "LFPG|REMarriv\u00E9" "e\r\n", true, false,
         true},
        {"after the mark", "\xEF\xBB\xBF", "", false, false, true},
        {"after the mark and a Windows-1252 line", "\xEF\xBB\xBF" "LFPG|REMarriv\xE9" "e\r\n",
         "LFPG|REMarriv\u00E9" "e\r\n", false, true, true},
    };
    std::vector<std::string> wrong;
    std::size_t shownRows = 0;
    std::size_t wellFormedRows = 0;
    const auto check = [&](const std::string& form, std::optional<char32_t> utf8Character) {
        bool undefinedByte = false;
        for (const char b : form) {
            undefinedByte = undefinedByte || undefinedInCodePage(static_cast<unsigned char>(b));
        }
        const bool wellFormed = utf8Character.has_value();
        const bool shown = wellFormed && (inCodePage(*utf8Character) || undefinedByte ||
                                          (*utf8Character >= 0x2000 && *utf8Character <= 0x2FFF));
        shownRows += shown ? 1 : 0;
        wellFormedRows += wellFormed ? 1 : 0;
        const std::string line = before + form + after;
        for (const Context& c : contexts) {
            const bool utf8 = c.everyUtf8Line ? wellFormed : shown;
            const std::string expected = utf8 ? before + utf8Of(*utf8Character) + after : asCodePage(line);
            const LineByLineText decoded = decodeLineByLine(c.bytes + line + "\r\n");
            const bool right = decoded.text == c.text + expected + "\r\n" &&
                               decoded.utf8Lines == (utf8 || c.utf8) &&
                               decoded.windows1252Lines == (!utf8 || c.windows1252);
            if (!right && wrong.size() < 20) {
                std::string hex;
                for (const char b : form) {
                    hex += " " + std::to_string(static_cast<unsigned char>(b));
                }
                wrong.push_back(hex + " " + c.name + (utf8 ? " (UTF-8)" : " (Windows-1252)") + ": read " +
                                decoded.text);
            }
        }
    };
    for (unsigned lead = 0xC2; lead <= 0xDF; ++lead) {
        for (unsigned next = 0x80; next <= 0xBF; ++next) {
            check({static_cast<char>(lead), static_cast<char>(next)}, ((lead & 0x1F) << 6) | (next & 0x3F));
        }
    }
    for (unsigned lead = 0xE0; lead <= 0xEF; ++lead) {
        for (unsigned b1 = 0x80; b1 <= 0xBF; ++b1) {
            for (unsigned b2 = 0x80; b2 <= 0xBF; ++b2) {
                const char32_t cp = ((lead & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (b2 & 0x3F);
                // Below U+0800 the form is overlong, U+D800 to U+DFFF are surrogates: no UTF-8.
                const bool valid = cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF);
                check({static_cast<char>(lead), static_cast<char>(b1), static_cast<char>(b2)},
                      valid ? std::optional<char32_t>(cp) : std::nullopt);
            }
        }
    }
    for (unsigned lead = 0xF0; lead <= 0xF7; ++lead) {
        for (unsigned b1 = 0x80; b1 <= 0xBF; ++b1) {
            for (unsigned b2 = 0x80; b2 <= 0xBF; ++b2) {
                const char32_t cp = ((lead & 0x07) << 18) | ((b1 & 0x3F) << 12) | ((b2 & 0x3F) << 6) | 0x30;
                // Below U+10000 the form is overlong; past U+10FFFF there is no character.
                const bool valid = cp >= 0x10000 && cp <= 0x10FFFF;
                check({static_cast<char>(lead), static_cast<char>(b1), static_cast<char>(b2), '\xB0'},
                      valid ? std::optional<char32_t>(cp) : std::nullopt);
            }
        }
    }
    EXPECT_EQ(wrong, std::vector<std::string>{});
    // Well-formed: every pair of two bytes; of three bytes all but E0 80-9F and ED A0-BF; of four,
    // F0 90-BF, F1 to F3, F4 80-8F.
    EXPECT_EQ(wellFormedRows, 30u * 64u + (16u * 64u - 64u) * 64u + (48u + 3u * 64u + 16u) * 64u);
    // Shown: of two bytes, the code page's U+00A0 to U+00FF (C2 A0 to C3 BF) and Œ œ Š š Ÿ Ž ž ƒ ˆ
    // ˜, and the 30 leads with one of the five undefined bytes, five of which (C3 81, 8D, 8F, 90,
    // 9D) are the code page's Á Í Ï Ð Ý; of three, every E2 form, and the other leads' forms that
    // hold an undefined byte (of 64 by 64 bytes, 64² - 59² = 615; E0 A0-BF: 32 × 5; ED 80-9F,
    // which holds all five: 32 × 64 - 27 × 59); of four, those that hold an undefined byte (F0
    // 90-BF, with 90 and 9D: 48 × 64 - 46 × 59; F1 to F3: 615 each; F4 80-8F, with 81, 8D and 8F:
    // 16 × 64 - 13 × 59).
    EXPECT_EQ(shownRows, (96u + 10u + 30u * 5u - 5u) +
                             (64u * 64u + 13u * 615u + 32u * 5u + (32u * 64u - 27u * 59u)) +
                             ((48u * 64u - 46u * 59u) + 3u * 615u + (16u * 64u - 13u * 59u)));

    // The very line: "FERMÉ" and "£", the remark's line break.
    const LineByLineText closed = decodeLineByLine("ESSA|REMPISTE 05 FERM\xC9\xA3" "CONSULTER LE NOTAM.\r\n");
    EXPECT_EQ(closed.text, "ESSA|REMPISTE 05 FERM\u00C9\u00A3" "CONSULTER LE NOTAM.\r\n");
    EXPECT_FALSE(closed.utf8Lines);

    // French saved as UTF-8 reads as UTF-8, alone, after a Windows-1252 line, and after the mark.
    const std::string plainLine = "LFPG|REMarriv\xE9" "e"; // a Windows-1252 line that is no UTF-8
    const std::string french =
        "LFPG|REMPr\u00E9avis \u00E8 \u00E0 \u00E7 \u0153 \u20AC \u2019 \u00AB \u00BB 12\u00B0";
    for (const std::string& bytes : {french, plainLine + "\r\n" + french, "\xEF\xBB\xBF" + french}) {
        SCOPED_TRACE(bytes);
        const LineByLineText decoded = decodeLineByLine(bytes);
        EXPECT_TRUE(decoded.utf8Lines);
        EXPECT_EQ(decoded.text.substr(decoded.text.size() - french.size()), french);
    }
}

// A file read by its mark, whatever mark it has: after FF FE (low byte first) or FE FF (high byte
// first) its UTF-16 units are its characters, every line UTF-8, through every door (a schedule's
// columns included); so is UTF-16 without its mark, known by the NUL bytes on alternate bytes of
// its start. A unit that makes no character and any other NUL byte are dropped, and the file named:
// each file reads as its clean twin. A file with no character left is refused: no text, and
// nullopt through every door that reads a path.
TEST(TextFile, ReadsUtf16ByItsMarkOrShapeDropsNulBytesAndRefusesAFileOfNothing) {
    // "Fermé → 𝄞" in UTF-16: 𝄞 (U+1D11E) is the surrogate pair D834 DD1E.
    using namespace std::string_literals; // the bytes hold NULs
    const std::string units = "F\0e\0r\0m\0\xE9\0 \0\x92\x21 \0\x34\xD8\x1E\xDD\r\0\n\0x\0"s;
    std::string swapped = units;
    for (std::size_t i = 0; i + 1 < swapped.size(); i += 2) {
        std::swap(swapped[i], swapped[i + 1]);
    }
    const std::string utf8 = "\xEF\xBB\xBF" "Ferm\u00E9 \u2192 \U0001D11E\r\nx";
    enum Said { Nothing = 0, WithoutMark = 1, NulDropped = 2, Broken = 4 };
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<std::string> twin; // the clean file it reads as; nullopt: refused
        int said;
        const char* why = ""; // the refusal's reason
    };
    const Case cases[] = {
        {"UTF-16, low byte first", "\xFF\xFE" + units, utf8, Nothing},
        {"UTF-16, high byte first", "\xFE\xFF" + swapped, utf8, Nothing},
        {"UTF-16 without its mark, low byte first", units, utf8, WithoutMark},
        {"UTF-16 without its mark, high byte first", swapped, utf8, WithoutMark},
        {"the mark alone", "\xFF\xFE", "", Nothing},
        {"a lone high surrogate, then a letter", "\xFF\xFE\x34\xD8" "A\0"s, "\xEF\xBB\xBF" "A", Broken},
        {"a lone low surrogate", "\xFE\xFF\xDD\x1E\0" "A"s, "\xEF\xBB\xBF" "A", Broken},
        {"a high surrogate last", "\xFF\xFE" "A\0\x34\xD8"s, "\xEF\xBB\xBF" "A", Broken},
        {"an odd last byte", "\xFF\xFE" "A\0\r\0\n\0B"s, "\xEF\xBB\xBF" "A\r\n", Broken},
        {"a NUL character after the mark", "\xFF\xFE" "A\0\0\0B\0"s, "\xEF\xBB\xBF" "AB", NulDropped},
        {"the UTF-32 mark, low byte first", "\xFF\xFE\0\0" "A\0\0\0"s, "\xEF\xBB\xBF" "A", NulDropped},
        {"a NUL byte inside a Windows-1252 line", "LFPG ferm\xE9\r\nLF\0PO ferm\xE9\r\n"s,
         "LFPG ferm\xE9\r\nLFPO ferm\xE9\r\n", NulDropped},
        {"a NUL byte after the last line", "LFPG ferm\xE9\r\nLFPO ferm\xE9\r\n\0"s,
         "LFPG ferm\xE9\r\nLFPO ferm\xE9\r\n", NulDropped},
        {"a NUL byte in a UTF-8 line", "LFPG ferm\xC3\xA9\0 \r\n"s, "LFPG ferm\xC3\xA9 \r\n", NulDropped},
        {"a NUL byte in a plain line", "LFPG|REM\0ferme\r\nLFPO|REM ouvert\r\n"s,
         "LFPG|REMferme\r\nLFPO|REM ouvert\r\n", NulDropped},
        {"a NUL byte far into a plain line", std::string(4500, 'A') + "\0"s + std::string(500, 'B') + "\r\n",
         std::string(4500, 'A') + std::string(500, 'B') + "\r\n", NulDropped},
        {"a NUL byte after the UTF-8 mark", "\xEF\xBB\xBF" "LFPG\0"s, "\xEF\xBB\xBF" "LFPG", NulDropped},
        {"one NUL byte", "\0"s, std::nullopt, NulDropped, "il ne contient que des octets nuls"},
        {"NUL bytes only", std::string(600, '\0'), std::nullopt, NulDropped, "il ne contient que des octets nuls"},
        {"NUL bytes and line ends", "\0\0\0\0\r\n\0\0\0\0\r\n"s, std::nullopt, NulDropped,
         "il ne contient que des octets nuls"},
        {"NUL characters after the mark", "\xFF\xFE\0\0\0\0"s, std::nullopt, NulDropped,
         "il ne contient que des octets nuls"},
        {"an odd byte alone after the mark", "\xFE\xFF" "A"s, std::nullopt, Broken,
         "aucune de ses unités UTF-16 ne forme un caractère"},
    };
    const test::TempDir tmp;
    const auto columnsOf = [](std::string_view bytes) {
        Lines columns;
        forEachColumnLine(bytes, [&](std::size_t, std::string_view line) { columns.emplace_back(line); });
        return columns;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string twin = c.twin.value_or("");
        const LineByLineText decoded = decodeLineByLine(c.bytes);
        const LineByLineText expected = decodeLineByLine(twin);
        ASSERT_FALSE(expected.noted());
        EXPECT_EQ(decoded.text, expected.text);
        EXPECT_EQ(decoded.utf8Lines, expected.utf8Lines);
        EXPECT_EQ(decoded.windows1252Lines, expected.windows1252Lines);
        EXPECT_EQ(decoded.utf16WithoutMark, (c.said & WithoutMark) != 0);
        EXPECT_EQ(decoded.nulBytesDropped, (c.said & NulDropped) != 0);
        EXPECT_EQ(decoded.brokenUtf16, (c.said & Broken) != 0);
        EXPECT_EQ(decoded.refused(), !c.twin);
        EXPECT_EQ(decoded.noted(), c.said != Nothing);
        EXPECT_EQ(refusalReason(decoded), c.why);
        const LineEncodings looked = lineEncodingsOf(c.bytes);
        EXPECT_EQ(looked.refused(), !c.twin);
        EXPECT_EQ(mixedLinesText(looked), mixedLinesText(decoded));
        EXPECT_EQ(decodeTextFile(c.bytes), decodeTextFile(twin));
        EXPECT_EQ(columnsOf(c.bytes), columnsOf(twin));
        for (const TextFile& file : {TextFile(c.bytes), TextFile::ofBytes(c.bytes)}) {
            EXPECT_EQ(file.text(), expected.text);
            EXPECT_EQ(Lines(file.lines().begin(), file.lines().end()), splitLines(expected.text));
            EXPECT_EQ(file.encodings().refused(), !c.twin);
            EXPECT_EQ(mixedLinesText(file.encodings()), mixedLinesText(decoded));
        }
        tmp.write("f.txt", c.bytes);
        const std::filesystem::path path = tmp.path() / "f.txt";
        const std::optional<TextFile> read = TextFile::read(path);
        EXPECT_EQ(read.has_value(), c.twin.has_value());
        EXPECT_EQ(readTextBytes(path).has_value(), c.twin.has_value());
        EXPECT_EQ(readTextFile(path), c.twin ? std::optional(decodeTextFile(twin)) : std::nullopt);
        EXPECT_EQ(readTextLines(path), c.twin ? std::optional(splitLines(expected.text)) : std::nullopt);
        if (read) {
            EXPECT_EQ(read->text(), expected.text);
        }
        EXPECT_EQ(refusedFileMessage(path), c.twin ? "" : "Fichier f.txt illisible : " + std::string(c.why) + ".");
    }
}

// A line the rule reads as UTF-8 gives one column per character, so that the fixed fields after
// it keep their places: its Windows-1252 byte, or "?" for a character the code page lacks, even
// one whose nearest character is two ("→") or none (a zero-width space).
TEST(TextFile, ColumnsAreOnePerCharacter) {
    const std::string file = "3 ZÉ\u2192A\u200BB\u20AC12\r\n3 Z\u00E9AB12\r\n";
    Lines columns;
    forEachColumnLine(file, [&](std::size_t, std::string_view line) { columns.emplace_back(line); });
    EXPECT_EQ(columns, (Lines{"3 Z\xC9?A?B\x80" "12", "3 Z\xE9" "AB12"}));
    EXPECT_EQ(columnText(std::string_view(columns[0]).substr(9, 2)), "12");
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
    };
    const Case cases[] = {
        {"CR LF", "RW09 [087\xB0]\r\nLFPG\r\n\r\nlast", TextEncoding::Windows1252},
        {"LF only", "RW09 [087\xB0]\nLFPG\n\nlast\n", TextEncoding::Windows1252},
        {"lone CR", "RW09 [087\xB0]\rLFPG\r\rlast\r", TextEncoding::Windows1252},
        {"mixed", "RW09 [087\xB0]\nLFPG\r\n\rlast", TextEncoding::Windows1252},
        {"byte order mark, Windows-1252 after it", "\xEF\xBB\xBFRW09 [087\xB0]\r\nLFPG\r\n\r\nlast",
         TextEncoding::Windows1252},
        {"byte order mark, UTF-8 after it", "\xEF\xBB\xBFRW09 [087\xC2\xB0]\nLFPG\n\nlast",
         TextEncoding::Utf8},
        {"UTF-8 without the mark", "RW09 [087\xC2\xB0]\nLFPG\n\nlast", TextEncoding::Utf8},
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
            EXPECT_EQ(other.text(), decodeTextBytes(c.bytes));
            EXPECT_EQ(Lines(other.lines().begin(), other.lines().end()), Lines(file.lines().begin(), file.lines().end()));
        }
        EXPECT_EQ(file.encoding(), c.encoding);
        const Lines expected = {"RW09 [087\u00B0]", "LFPG", "", "last"};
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

// A file whose lines mix both encodings is named once, with the first line of each, by every
// door that reads a file, and so are a file read as UTF-16 without its mark, one whose NUL bytes
// were dropped and one refused (which no door gives); a file in one encoding, whichever, UTF-16 by
// its mark included, is not named.
TEST(TextFile, SaysOncePerFileThatItsLinesMixBothEncodings) {
    const test::TempDir tmp;
    tmp.write("mixed.txt", "LFPG|PPV3\r\nLFPG|REMferm\xE9"
                           "e\r\nLFPO|REMferm\xC3\xA9"
                           "e\r\n");
    tmp.write("utf8.txt", "LFPG|REMferm\xC3\xA9\r\n");
    tmp.write("cp1252.txt", "LFPG|REMferm\xE9\r\n");
    tmp.write("marked.txt", "\xEF\xBB\xBFLFPG|REMferm\xC3\xA9\r\n");
    tmp.write("ascii.txt", "LFPG|REM\r\n");
    using namespace std::string_literals; // the bytes hold NULs
    tmp.write("utf16.txt", "\xFF\xFE" "L\0F\0P\0G\0|\0\xE9\0"s);
    tmp.write("nomark.txt", "L\0F\0P\0G\0"s);
    tmp.write("stray.txt", "LFPG|REMferm\xE9\r\n\0"s);
    tmp.write("nul.txt", "\0\0\0\0"s);
    const std::string notice =
        "mixed.txt : lignes en UTF-8 (dès la ligne 3) et en Windows-1252 (dès la ligne 2) "
        "mêlées : chaque ligne est lue dans son codage.";
    const std::string noMarkNotice = "nomark.txt : lu en UTF-16 sans marque.";
    const std::string strayNotice = "stray.txt : octets nuls ignorés.";
    const std::string nulNotice = "nul.txt : octets nuls, fichier illisible.";
    using Door = std::function<bool(const std::filesystem::path&)>;
    const std::pair<const char*, Door> doors[] = {
        {"TextFile::read", [](const auto& path) { return TextFile::read(path).has_value(); }},
        {"readTextBytes", [](const auto& path) { return readTextBytes(path).has_value(); }},
        {"readTextLines", [](const auto& path) { return readTextLines(path).has_value(); }},
        {"readTextFile", [](const auto& path) { return readTextFile(path).has_value(); }},
    };
    for (const auto& [name, door] : doors) {
        SCOPED_TRACE(name);
        forgetTextNotices();
        std::vector<std::string> heard;
        setTextNoticeHandler([&heard](const std::string& said) { heard.push_back(said); });
        for (int pass = 0; pass < 2; ++pass) {
            for (const std::string file : {"mixed.txt", "utf8.txt", "cp1252.txt", "marked.txt", "ascii.txt",
                                           "utf16.txt", "nomark.txt", "stray.txt", "nul.txt"}) {
                ASSERT_EQ(door(tmp.path() / file), file != "nul.txt") << file;
            }
        }
        setTextNoticeHandler({});
        EXPECT_EQ(heard, (std::vector<std::string>{notice, noMarkNotice, strayNotice, nulNotice}));
    }
    // Said before anyone hears: kept for the first to listen.
    forgetTextNotices();
    ASSERT_TRUE(readTextBytes(tmp.path() / "mixed.txt"));
    std::vector<std::string> heard;
    setTextNoticeHandler([&heard](const std::string& said) { heard.push_back(said); });
    setTextNoticeHandler({});
    EXPECT_EQ(heard, std::vector<std::string>{notice});
    forgetTextNotices();
}

// Once per file on the system: the file read through a link to its folder, ".." after a link or a
// relative name is the same file; the namesake where the text of "<root>/lnk/../<name>" reads is
// another file, with a notice of its own.
TEST(TextFile, SaysOncePerFileHoweverItIsNamed) {
    const test::TempDir tmp;
    const std::string mixed = "LFPG|REMferm\xC3\xA9\r\nLFPO|REMferm\xE9\r\n";
    tmp.write("Surete.txt", mixed);
    const test::LinkedFolders links(tmp.path());
    links.writeInNamesake("Surete.txt", mixed);
    const test::CurrentFolder here(links.root());
    forgetTextNotices();
    std::vector<std::string> heard;
    setTextNoticeHandler([&heard](const std::string& notice) { heard.push_back(notice); });
    ASSERT_TRUE(readTextBytes(links.namesake() / "Surete.txt"));
    EXPECT_EQ(heard.size(), 1u);
    for (const auto& name : links.names()) {
        ASSERT_TRUE(readTextBytes(name.path / "Surete.txt")) << name.form;
        EXPECT_EQ(heard.size(), 2u) << name.form;
    }
    ASSERT_TRUE(readTextBytes(tmp.path() / "Surete.txt"));
    setTextNoticeHandler({});
    forgetTextNotices();
    EXPECT_EQ(heard.size(), 2u);
}

// A file named for what its read dropped or refused is named again when a later read finds
// something else, and its notice is taken back once a read finds it clean (mended while the
// program runs); a refusal's reason lasts as long as the refusal. A namesake in another folder
// keeps its own notice.
TEST(TextFile, AMendedFileTakesItsNoticeBack) {
    using namespace std::string_literals; // the bytes hold NULs
    const test::TempDir tmp;
    std::filesystem::create_directory(tmp.path() / "autre");
    const std::filesystem::path path = tmp.path() / "Surete.txt";
    const std::filesystem::path namesake = tmp.path() / "autre" / "Surete.txt";
    forgetTextNotices();
    std::vector<std::string> heard;
    std::vector<std::string> takenBack;
    setTextNoticeHandler([&heard](const std::string& notice) { heard.push_back(notice); },
                         [&takenBack](const TextNotice& notice) { takenBack.push_back(notice.line); });
    const std::string refused = "Fichier Surete.txt illisible : il ne contient que des octets nuls.";
    tmp.write("Surete.txt", "\0\0"s);
    tmp.write("autre/Surete.txt", "LFPG\r\n\0"s);
    EXPECT_FALSE(TextFile::read(path));
    EXPECT_TRUE(TextFile::read(namesake));
    EXPECT_EQ(refusedFileMessage(path), refused);
    EXPECT_EQ(refusedFileMessage(namesake), "");
    tmp.write("Surete.txt", "LFPG\r\n\0"s); // half mended
    EXPECT_TRUE(readTextBytes(path));
    EXPECT_EQ(refusedFileMessage(path), "");
    tmp.write("Surete.txt", "LFPG\r\n"); // mended
    EXPECT_TRUE(readTextLines(path));
    EXPECT_TRUE(readTextFile(path));
    EXPECT_EQ(takenBack, (std::vector<std::string>{"Surete.txt : octets nuls, fichier illisible.",
                                                   "Surete.txt : octets nuls ignorés."}));
    tmp.write("Surete.txt", "\0"s); // broken again, then gone
    EXPECT_FALSE(readTextFile(path));
    EXPECT_EQ(refusedFileMessage(path), refused);
    std::filesystem::remove(path);
    EXPECT_FALSE(TextFile::read(path));
    EXPECT_EQ(refusedFileMessage(path), "");
    setTextNoticeHandler({});
    forgetTextNotices();
    EXPECT_EQ(heard, (std::vector<std::string>{"Surete.txt : octets nuls, fichier illisible.",
                                               "Surete.txt : octets nuls ignorés.", "Surete.txt : octets nuls ignorés.",
                                               "Surete.txt : octets nuls, fichier illisible."}));
    EXPECT_EQ(takenBack, (std::vector<std::string>{"Surete.txt : octets nuls, fichier illisible.",
                                                   "Surete.txt : octets nuls ignorés."}));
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
