#include "common/VbText.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(VbText, PositionsAreOneBasedAndNeverOutOfBounds) {
    EXPECT_EQ(Mid("LFPGCDG", 5, 3), "CDG");
    EXPECT_EQ(Mid("LFPG", 3), "PG");
    EXPECT_EQ(Mid("LFPG", 9, 2), "");
    EXPECT_EQ(Mid("LFPG", 0, 2), "LF");
    EXPECT_EQ(Left("LFPG", 10), "LFPG");
    EXPECT_EQ(Right("LFPG", 2), "PG");
    EXPECT_EQ(Right("LFPG", -1), "");
    EXPECT_EQ(InStr("liLFPGiaCDG", "ia"), 7u);
    EXPECT_EQ(InStr("liLFPGiaCDG", "ia", 8), 0u);
    EXPECT_EQ(InStr("ab", "b", 9), 0u);
}

TEST(VbText, SplitAndFieldAccess) {
    EXPECT_TRUE(Split("", "|").empty());
    const auto parts = Split("a||b|", "|");
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[1], "");
    EXPECT_EQ(parts[3], "");
    EXPECT_EQ(fieldAt(parts, 2), "b");
    EXPECT_EQ(fieldAt(parts, 9), "");
}

TEST(VbText, RoundingAndNumberPatterns) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(2999.84), 3000);
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {7, "00", "07"},       {87, "000", "087"},    {3, "0.00", "3.00"},   {2.345, "0.00", "2.35"},
        {-0.001, "0.00", "0.00"}, {1234.5, "##0", "1235"}, {0.4, "##0", "0"}, {12.25, "0.0", "12.3"},
        {-3.14159, "0.00", "-3.14"},
        // Literal blanks stand even where no digit is left of them.
        {123.4, "### ### ###.0", "  123.4"}, {1111.2, "### ### ###.0", " 1 111.2"},
        {600.0, "### ### ###.0", "  600.0"}, {1234567.25, "### ### ###.0", "1 234 567.3"}, {123456, "# ##0", "123 456"},
        // Large values round on their own digits, not up by a nudge that grows with them.
        {123456789.45, "0", "123456789"}, {987654321.4, "0", "987654321"}, {1.005, "0.00", "1.01"},
        {4.35e9 + 0.25, "0.0", "4350000000.3"},
        // Without a "0" place in the whole part, a value below one is written without its zero.
        {0.5, "#.00", ".50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
    }
    EXPECT_EQ(formatDoubleShort(48.7263888888889), "48.7263888888889");
    EXPECT_EQ(formatDoubleShort(-2.0), "-2");
}

// A sorted list box: ASCII case ignored, a shorter entry before its longer form, bytes above 127
// after the ASCII ones, equal entries in the order they were added; entries that agree on their
// first eight letters and differ only after them, or end inside them.
TEST(VbText, SortedListBoxOrder) {
    const struct {
        std::vector<std::string> added;
        std::vector<std::string> sorted;
    } cases[] = {
        {{"b", "A", "a", "B"}, {"A", "a", "b", "B"}},
        {{"ABCDEFGHz", "abcdefghY", "ABCDEFGH", "abcdefg"}, {"abcdefg", "ABCDEFGH", "abcdefghY", "ABCDEFGHz"}},
        {{"4541709300 |ZQ 12", "4541709300 |zq 11", "4541709300 |ZQ 11", "454170930"},
         {"454170930", "4541709300 |zq 11", "4541709300 |ZQ 11", "4541709300 |ZQ 12"}},
        {{"\xc9" "CRINS", "ZURICH", "_X", "[X", "", "ab"}, {"", "ab", "ZURICH", "[X", "_X", "\xc9" "CRINS"}},
        {{std::string("A\0B", 3), "A", std::string("A\0", 2)}, {"A", std::string("A\0", 2), std::string("A\0B", 3)}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> entries = c.added;
        sortListBox(entries);
        EXPECT_EQ(entries, c.sorted) << c.added.front();
    }
}

// Only the 26 ASCII letters change case: accented letters, in UTF-8 or Windows-1252, and every
// other byte stay as they are.
TEST(VbText, AsciiCaseLeavesOtherBytes) {
    struct Case {
        std::string text;
        std::string upper;
        std::string lower;
    };
    const Case cases[] = {
        {"InfoPERFO", "INFOPERFO", "infoperfo"},
        {"", "", ""},
        {"@[`{ 09_", "@[`{ 09_", "@[`{ 09_"},
        {"\xc3\xa9t\xc3\x89", "\xc3\xa9T\xc3\x89", "\xc3\xa9t\xc3\x89"}, // "étÉ" in UTF-8
        {"\xc9Zone\xe9", "\xc9ZONE\xe9", "\xc9zone\xe9"},                // "ÉZoneé" in Windows-1252
        {std::string("a\0B", 3), std::string("A\0B", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toUpperAscii(c.text), c.upper) << c.text;
        EXPECT_EQ(toLowerAscii(c.text), c.lower) << c.text;
    }
}

TEST(VbText, ValReadsTheLeadingNumberWithAFullStop) {
    EXPECT_DOUBLE_EQ(Val("  12.5abc"), 12.5);
    EXPECT_DOUBLE_EQ(Val("-3"), -3);
    EXPECT_DOUBLE_EQ(Val("1,5"), 1);
    EXPECT_DOUBLE_EQ(Val("x1"), 0);
    EXPECT_DOUBLE_EQ(parseDecimal("1e-3"), 0.001);
}

} // namespace
} // namespace orb
