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
// space, the signs as the plain characters that write them), "?" otherwise, also for the
// neighbours of those that have one; a malformed byte passes as it is.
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
        {"the hair space, beside the thin space", "\u200A", "?"},
        {"the not-equal sign, beside the two signs", "\u2260", "?"},
        {"a letter without a near one", "\u5317", "?"},
        {"a malformed sequence", "\xE2\x86", "\xE2\x86"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeWindows1252(c.text), c.written) << c.name;
    }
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
