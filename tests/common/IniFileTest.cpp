#include "common/IniFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

constexpr const char* kProfile = "; FMS content\r\n"
                                  "[A320]\r\n"
                                  "LFPG=1\r\n"
                                  "  lfpo  =  1  \r\n"
                                  "EMPTY=\r\n"
                                  "QUOTED=\"a b\"\r\n"
                                  "LFPG=2\r\n"
                                  "[a320]\r\n"
                                  "LFLL=1\r\n"
                                  "[B777]\r\n"
                                  "KJFK=1\r\n";

TEST(LitINI, FollowsTheProfileRules) {
    const test::TempDir tmp;
    const auto ini = tmp.write("FMS2612.ini", kProfile);
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string_view> def;
        const char* value;
    };
    const Case cases[] = {
        {"A320", "LFPG", "0", "1"},          // first match wins
        {"a320", "LFPO", "0", "1"},          // case and blanks ignored
        {"A320", "LFLL", "0", "0"},          // only the first section of a name is read
        {"A320", "MISSING", "0", "0"},       //
        {"A320", "EMPTY", "0", "0"},         // an empty value takes the default
        {"A320", "MISSING", std::nullopt, ""},
        {"A320", "QUOTED", "0", "a b"},
        {"B777", "KJFK", "0", "1"},
        {"A380", "KJFK", "0", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LitINI(ini, c.section, c.key, c.def), c.value) << c.section << "/" << c.key;
    }
    EXPECT_EQ(LitINI(tmp.path() / "fms2612.INI", "B777", "KJFK", "0"), "1");
    EXPECT_EQ(LitINI(tmp.path() / "none.ini", "A320", "LFPG", "0"), "0");
    EXPECT_EQ(LitINI("", "A320", "LFPG"), "");
}

TEST(LitINI, CutsLongValuesTo254Characters) {
    const std::string longValue(300, 'x');
    EXPECT_EQ(IniProfile::parse("[S]\nK=" + longValue + "\n").value("S", "K"), std::string(254, 'x'));
    const std::string accented = "[S]\nK=" + std::string(253, 'a') + "éé\n";
    EXPECT_EQ(IniProfile::parse(accented).value("S", "K"), std::string(253, 'a') + "é");
}

} // namespace
} // namespace orb

namespace orb {
namespace {

// Lookups in a profile with repeated sections, a comment, an empty key, a quoted value and a
// section line without "]".
TEST(IniProfile, AnswersLookupsOnOddLines) {
    const std::string text = std::string(kProfile) + "[ Spaced ]\r\n ; note = 1\r\nk = ' q '\r\n=empty key\r\n"
                                                     "[B777]\r\nLFPG=1\r\nno equals\r\n[\r\nX=1\r\n";
    const IniProfile profile = IniProfile::parse(text);
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"A320", "LFPG", "1"},   {"a320", "lfpo", "1"},     {"A320", "EMPTY", ""},  {"A320", "QUOTED", "a b"},
        {"A320", "LFLL", ""},    // in the second [a320], which lookups skip
        {"B777", "KJFK", "1"},   {" b777 ", "KJFK", "1"},
        {"B777", "LFPG", ""},    // in the second [B777]
        {"Spaced", "k", " q "},  // quotes removed, the blanks inside them kept
        {"Spaced", "", "empty key"},
        {"Spaced", "; note", ""}, // a comment, even after blanks
        {"", "X", "1"},          // "[" alone names the empty section
        {"", "none", ""},        {"A380", "KJFK", ""},      {"[B777]", "KJFK", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(profile.value(c.section, c.key), c.value) << c.section << "/" << c.key;
    }
    ASSERT_EQ(profile.sections().size(), 6u);
    EXPECT_TRUE(profile.sections()[1].shadowed);
    EXPECT_TRUE(profile.sections()[4].shadowed);
    EXPECT_EQ(profile.leadingLines(), std::vector<std::string>{"; FMS content"});
}

} // namespace
} // namespace orb
