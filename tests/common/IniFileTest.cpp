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
    EXPECT_EQ(profileValue("[S]\nK=" + longValue + "\n", "S", "K"), std::string(254, 'x'));
    const std::string accented = "[S]\nK=" + std::string(253, 'a') + "éé\n";
    EXPECT_EQ(profileValue(accented, "S", "K"), std::string(253, 'a') + "é");
}

} // namespace
} // namespace orb

namespace orb {
namespace {

// The parsed profile answers every lookup as the line-by-line reader does on the same text.
TEST(IniProfile, AnswersAsTheLineReader) {
    const std::string text = std::string(kProfile) + "[ Spaced ]\r\n ; note = 1\r\nk = ' q '\r\n=empty key\r\n"
                                                     "[B777]\r\nLFPG=1\r\nno equals\r\n[\r\nX=1\r\n";
    const IniProfile profile = IniProfile::parse(text);
    const char* sections[] = {"A320", "a320", "B777", " b777 ", "Spaced", "", "A380", "[B777]"};
    const char* keys[] = {"LFPG", "lfpo", "EMPTY", "QUOTED", "LFLL", "KJFK", "k", "", "; note", "X", "none"};
    for (const char* section : sections) {
        for (const char* key : keys) {
            EXPECT_EQ(profile.value(section, key), profileValue(text, section, key)) << section << "/" << key;
        }
    }
    ASSERT_EQ(profile.sections().size(), 6u);
    EXPECT_TRUE(profile.sections()[1].shadowed);
    EXPECT_TRUE(profile.sections()[4].shadowed);
    EXPECT_EQ(profile.leadingLines(), std::vector<std::string>{"; FMS content"});
}

} // namespace
} // namespace orb
