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
    // A stray Windows-1252 byte that is not UTF-8 passes through unchanged.
    EXPECT_EQ(encodeWindows1252("a\xB0z"), "a\xB0z");
    EXPECT_EQ(encodeWindows1252("\xC3"), "\xC3");
}

} // namespace
} // namespace orb
