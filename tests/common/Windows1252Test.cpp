#include "common/Windows1252.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(Windows1252, KnownCharacters) {
    EXPECT_EQ(decodeWindows1252("087\xB0"), "087°");
    EXPECT_EQ(decodeWindows1252("\x80\x9C\xE9"), "€œé");
    EXPECT_EQ(encodeWindows1252("087°"), "087\xB0");
    EXPECT_EQ(encodeWindows1252("Zürich – Œ"), "Z\xFCrich \x96 \x8C");
}

TEST(Windows1252, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    const std::string utf8 = decodeWindows1252(all);
    EXPECT_EQ(encodeWindows1252(utf8), all);
}

TEST(Windows1252, UnmappableAndMalformedInput) {
    EXPECT_EQ(encodeWindows1252("北京"), "??");
    // The C1 controls U+0080 and U+009F are none of the page's characters (its bytes 0x80 and
    // 0x9F are "€" and "Ÿ").
    EXPECT_EQ(encodeWindows1252("\u0080|\u009F"), "?|?");
    // A stray Windows-1252 byte that is not UTF-8 passes through unchanged.
    EXPECT_EQ(encodeWindows1252("a\xB0z"), "a\xB0z");
    EXPECT_EQ(encodeWindows1252("\xC3"), "\xC3");
}

// The encoder's edges: a character of the code page is its byte; one the page lacks is its nearest
// character where it has one (the spaces French puts before ":" and in numbers as the no-break
// space, the other spaces as a space, the zero-width marks as nothing, the signs as the plain
// characters that write them) or its base letter, "?" otherwise, also for the neighbours of those
// that have one; a malformed byte passes as it is.
TEST(Windows1252, WritesACharacterTheCodePageLacksAsItsNearest) {
    struct Case {
        const char* name;
        std::string text;
        std::string written;
    };
    const Case cases[] = {
        {"a character of the code page", "\u00E9", "\xE9"},
        {"the no-break space, the page's own", "\u00A0", "\xA0"},
        {"the narrow no-break space before a colon",
         "ferm\u00E9"
         "e\u202F: consulter",
         "ferm\xE9"
         "e\xA0: consulter"},
        {"the thin space in a number",
         "1\u2009"
         "000 ft",
         "1\xA0"
         "000 ft"},
        {"the minus sign",
         "\u2212"
         "5\u00B0C",
         "-5\xB0"
         "C"},
        {"the arrow", "RWY 09 \u2192 27", "RWY 09 -> 27"},
        {"greater than or equal", "\u2265 3 km", ">= 3 km"},
        {"less than or equal", "\u2264 200 ft", "<= 200 ft"},
        {"each of them at the very end", "x\u202F\u2192", "x\xA0->"},
        {"the en dash and the ellipsis, the page's own", "\u2013\u2026", "\x96\x85"},
        {"the left arrow, beside the arrow", "\u2190", "?"},
        {"the not-equal sign, beside the two signs", "\u2260", "?"},
        {"infinity", "\u221E", "?"},
        {"a letter without a near one", "\u5317", "?"},
        {"a malformed sequence", "\xE2\x86", "\xE2\x86"},
        // The typesetter's spaces, the separators, the zero-width marks and the hyphen.
        {"the first and the last of the spaces", "a\u2000b\u200Ac", "a b c"},
        {"the em space and the punctuation space", "a\u2003b\u2008c", "a b c"},
        {"the figure space in a number, a no-break one",
         "1\u2007"
         "000",
         "1\xA0"
         "000"},
        {"the medium mathematical space", "2\u205F+\u205F2", "2 + 2"},
        {"the line and the paragraph separators", "fin\u2028suite\u2029fin", "fin suite fin"},
        {"the zero-width space, non-joiner and joiner", "AB\u200BCD\u200CEF\u200DGH", "ABCDEFGH"},
        {"the word joiner", "Saint\u2060-Denis", "Saint-Denis"},
        {"the non-breaking hyphen", "Saint\u2011Exup\u00E9ry", "Saint-Exup\xE9ry"},
        {"the neighbours of those ranges", "\u200E\u2010\u2012\u2027\u202A\u205E\u2061", "???????"},
        // A letter the page lacks as its base letter, itself taken the same way.
        {"a capital with a dot above", "\u0130zmir", "Izmir"},
        {"a letter with an acute, small and capital", "Pozna\u0144 \u0143", "Poznan N"},
        {"a stroke, which no decomposition gives", "\u0141\u00F3d\u017A \u0142",
         "L\xF3"
         "dz l"},
        {"the other letters with a stroke or a bar", "\u0110\u0111\u0126\u0127\u0166\u0167\u0131", "DdHhTti"},
        {"a base letter the page has with its accent", "\u01D8 \u1EBF", "\xFC \xEA"},
        {"two marks over a letter the page lacks", "\u1EDD", "o"},
        {"the first and the last letter of the table", "\u0100\U0001DF1E", "As"},
        {"Greek and Cyrillic, whose base letters the page lacks", "\u03AC\u0439", "??"},
        {"letters between two of the table", "\u0138\u0149", "??"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeWindows1252(c.text), c.written) << c.name;
    }
}

// Text saved decomposed (a letter, then its combining marks) is composed before it is written; a
// character the page lacks whose compatibility form is letters and digits of the page is written
// as that form; no character of a file's syntax is ever made from another: the fullwidth "<" and
// ";" stay "?", and in markup the nearest forms that would write one ("<=", "->") are references.
TEST(Windows1252, ComposesFirstThenTakesACompatibilityFormButNeverASyntaxCharacter) {
    struct Case {
        const char* name;
        std::string text;
        std::string plain;
        std::string markup;
    };
    const Case cases[] = {
        {"an acute after its letter", "Se\u0301rie", "S\xE9rie", "S\xE9rie"},
        {"a capital, then the end of the text", "CAF\u0045\u0301", "CAF\xC9", "CAF\xC9"},
        {"a cedilla and a diaeresis", "c\u0327a y\u0308", "\xE7" "a \xFF", "\xE7" "a \xFF"},
        {"two marks, the result a base letter", "u\u0308\u0301", "\xFC", "\xFC"},
        {"a composed letter the page lacks", "Poznan\u0301 N\u0301", "Poznan N", "Poznan N"},
        {"a mark after a letter it does not go with", "x\u0301", "x?", "x?"},
        {"a mark after an accented letter", "\u00E9\u0301", "\xE9?", "\xE9?"},
        {"a mark at the start", "\u0301a", "?a", "?a"},
        {"a mark after a character the page lacks", "\u221E\u0301", "??", "??"},
        {"a mark after a sign of the syntax", "<b>\u0338x=\u0338</b>", "<b>?x=?</b>", "<b>?x=?</b>"},
        {"fullwidth letters and digits", "\uFF21\uFF13\uFF11\uFF18", "A318", "A318"},
        {"a ligature and a roman numeral", "\uFB01n \u216B", "fin XII", "fin XII"},
        {"degrees Celsius in one sign", "\u2103", "\xB0" "C", "\xB0" "C"},
        {"fullwidth syntax characters", "\uFF1C\uFF1E\uFF06\uFF02\uFF07\uFF1B\uFF5C", "???????", "???????"},
        {"the small less-than sign", "\uFE64", "?", "?"},
        {"the signs that write syntax characters", "\u2264 200 \u2192 \u2265", "<= 200 -> >=",
         "&#8804; 200 &#8594; &#8805;"},
        {"the page's own syntax characters", "<a href=\"x\">&amp;</a>", "<a href=\"x\">&amp;</a>",
         "<a href=\"x\">&amp;</a>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeWindows1252(c.text), c.plain) << c.name;
        EXPECT_EQ(encodeWindows1252(c.text, Windows1252Text::Markup), c.markup) << c.name;
    }
}

// The lines the encoder changes, numbered from 1 whatever ends them, as they are and as they will
// read; lines of the code page's characters, and bytes that are no UTF-8, change nothing.
TEST(Windows1252, LinesTheEncoderChanges) {
    const std::string text = "[320-All]\r\n"
                             "; \u0141\u00F3d\u017A\r\n"
                             "; d\u00E9j\u00E0 \u00AB vu \u00BB \u20AC\n"
                             "\n"
                             "; x\u200By \u221E\r\n"
                             "; caf\xE9\r\n"
                             "; \u2212" "5";
    const std::vector<Windows1252Change> changes = linesChangedByWindows1252(text);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].lineNumber, 2u);
    EXPECT_EQ(changes[0].line, "; \u0141\u00F3d\u017A");
    EXPECT_EQ(changes[0].written, "; L\u00F3dz");
    EXPECT_EQ(changes[1].lineNumber, 5u);
    EXPECT_EQ(changes[1].line, "; x\u200By \u221E");
    EXPECT_EQ(changes[1].written, "; xy ?");
    EXPECT_EQ(changes[2].lineNumber, 7u);
    EXPECT_EQ(changes[2].written, "; -5");
    EXPECT_TRUE(linesChangedByWindows1252("").empty());
    EXPECT_TRUE(linesChangedByWindows1252("[320-All]\r\nLFPG = 1\r\n; \u00C9t\u00E9 \u2026\r\n").empty());
}

// The five bytes the code page leaves undefined, and no other of the 256.
TEST(Windows1252, UndefinedBytes) {
    std::string undefined;
    for (int b = 0; b < 256; ++b) {
        if (isUndefinedWindows1252Byte(static_cast<unsigned char>(b))) {
            undefined.push_back(static_cast<char>(b));
        }
    }
    EXPECT_EQ(undefined, "\x81\x8D\x8F\x90\x9D");
}

} // namespace
} // namespace orb
