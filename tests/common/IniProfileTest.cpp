/*
 * Parses a profile held in a string, with no file, and looks up values by section and key. Case is
 * ignored, the first of two sections or keys of the same name answers, and whatever is absent or
 * empty gives an empty string.
 */
#include "common/IniFile.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// Repeated sections and keys, quotes, a comment and lines before the first section.
TEST(IniProfile, AnswersAsTheProfileReaderOnRepeatsAndOddValues) {
    // The first line stands before any section and must not answer for 772-Des; the last has no
    // line end and still counts.
    const char* text = "LFPG=1\r\n"
                       "[340-DIV]\r\n"
                       "LFPG = 1 \r\n"
                       "lfpo=\"1\"\r\n"
                       "; LFBO=1\r\n"
                       "LFPG=2\r\n"
                       "[772-Des]\r\n"
                       "KJFK=01\r\n"
                       "LFMN=\r\n"
                       "[340-Div]\r\n"
                       "LFBO=1\r\n"
                       "[AMM77Lin]\n"
                       "LFPG=2";
    const IniProfile index = IniProfile::parse(text);
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {{"340-Div", "LFPG", "1"},  {"340-div", "LFPO", "1"},  {"340-Div", "LFBO", ""},
                 {"772-Des", "KJFK", "01"}, {"772-DES", "LFMN", ""},   {"AMM77Lin", "LFPG", "2"},
                 {"Absent", "LFPG", ""},    {"772-Des", "LFPG", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(index.value(c.section, c.key), c.value) << c.section << " " << c.key;
    }
}

} // namespace
} // namespace orb
