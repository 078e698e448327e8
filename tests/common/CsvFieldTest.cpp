#include "common/CsvField.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// What a spreadsheet would run as a formula starts with "=", "+", "-", "@", a tab or a CR; numbers
// and the tables' own dashes ("-" long enough, "---" no IATA code) stay as they are.
TEST(CsvField, QuotingAndFormulaGuard) {
    const struct {
        const char* text;
        const char* spreadsheet;
        const char* quoted;
    } cases[] = {
        {"", "", ""},
        {"Paris", "Paris", "Paris"},
        {"a;b", "\"a;b\"", "\"a;b\""},
        {"ligne 1\nligne 2", "\"ligne 1\nligne 2\"", "\"ligne 1\nligne 2\""},
        {"a\rb", "\"a\rb\"", "\"a\rb\""},
        {"dit \"non\"", "\"dit \"\"non\"\"\"", "\"dit \"\"non\"\"\""},
        {"=SOMME(A1)", "'=SOMME(A1)", "=SOMME(A1)"},
        {"+33 1", "'+33 1", "+33 1"},
        {"-voir", "'-voir", "-voir"},
        {"@x;y", "\"'@x;y\"", "\"@x;y\""},
        {"-2.359444", "-2.359444", "-2.359444"},
        {"+3", "+3", "+3"},
        {"---", "---", "---"},
        {"-", "-", "-"},
        {"-2+3+cmd|' /C calc'!A0", "'-2+3+cmd|' /C calc'!A0", "-2+3+cmd|' /C calc'!A0"},
        {"\tcmd", "'\tcmd", "\tcmd"},
        {"\r=1", "\"'\r=1\"", "\"\r=1\""},
        {"--1", "'--1", "--1"},
        {"-A1", "'-A1", "-A1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spreadsheetCsvField(c.text), c.spreadsheet) << c.text;
        EXPECT_EQ(quotedCsvField(c.text), c.quoted) << c.text;
    }
}

} // namespace
} // namespace orb
