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
