/*
 * Checks the texts and file names made for exporting FMS status tables and type lists. Tables are
 * held in a map by position, each a column whose first cell is its heading, and the same map feeds
 * both the CSV and the HTML builder. Type lists start from FMS categories instead, with the
 * caption and the display name of each code supplied as functions. Expected texts are spelled out
 * with their line ends, so a change in padding, escaping or trailing blank lines fails here.
 */
#include "fleetstatus/FmsTableExport.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// The heading goes in first, marked by the true flag, and the data rows follow it; a column built
// from no rows therefore still has its heading and counts as a table.
StatusColumn levelColumn(const char* key, std::vector<StatusCell> rows) {
    StatusColumn column{StatusTableMode::Level, {{"", key, "", "", true}}};
    column.cells.insert(column.cells.end(), rows.begin(), rows.end());
    return column;
}

// The ";" that opens a level cell's first text separates the two CSV fields: "LFPG", "A318" and
// ";2" give "LFPG-->A318;2;". A mark such as "-RCF" is joined to the code without the arrow.
TEST(FmsTableExport, CsvPadsTheShorterColumnAndEndsWithABlankRow) {
    std::map<int, StatusColumn> tables;
    tables[0] = levelColumn("320-All", {{";2", "LFPG", "A318", "", false}, {";3 RCF", "LFPO", "", "-RCF", false}});
    tables[3] = levelColumn("320-Rwy", {});
    tables[5] = StatusColumn{}; // an empty table is no column
    EXPECT_EQ(statusTablesCsv(tables), "320-All;Statut;320-Rwy;Statut;\r\n"
                                       "LFPG-->A318;2;;;\r\n"
                                       "LFPO-RCF;3 RCF;;;\r\n"
                                       ";;;;\r\n"
                                       "\r\n");
    EXPECT_EQ(statusTablesCsv({}), "\r\n\r\n");
}

TEST(FmsTableExport, HtmlIsAWholeEscapedPageWithEveryRow) {
    std::map<int, StatusColumn> tables;
    StatusColumn colour{StatusTableMode::Colour, {{kHeadingColour, "772-Des", "", "", true}}};
    // The codes run from L1000 to L1599, so finding L1599 below proves that the last of the 600
    // rows was written.
    for (int i = 0; i < 600; ++i) { // no row limit
        colour.cells.push_back({"RGB(50,100,255)", "L" + std::to_string(1000 + i), "", "", false});
    }
    colour.cells.push_back({"RGB(255,0,0)", "<b>&", "B77F", "-RCF", false});
    tables[0] = colour;
    const std::string html = statusTablesHtml(tables, "ZQ2612 & co");
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.find("<title>ZQ2612 &amp; co</title>"), std::string::npos);
    EXPECT_NE(html.find(">772<br>Des</td>"), std::string::npos);
    EXPECT_NE(html.find("L1599"), std::string::npos);
    EXPECT_NE(html.find(">&lt;b&gt;&amp;<br>B77F-RCF</td>"), std::string::npos);
    EXPECT_EQ(html.find("<b>&"), std::string::npos);
    EXPECT_NE(html.find("</table>\r\n</body>\r\n</html>\r\n"), std::string::npos);
}

TEST(FmsTableExport, FileNames) {
    EXPECT_EQ(statusTableFileName("ZQ2612.ini", true), "ZQ2612.htm");
    EXPECT_EQ(statusTableFileName("ZQ2612.INI", false), "ZQ2612.csv");
    // The 772 list shares the file name of the 777, whereas 320 keeps its own.
    EXPECT_EQ(typeListFileName("772"), "777.csv");
    EXPECT_EQ(typeListFileName("320"), "320.csv");
    // The name goes into a file path, so an empty code, separators, dots and blanks give no name
    // at all.
    for (const char* unsafe : {"", "../x", "a/b", "7 7", "..", "KIVO.ini"}) {
        EXPECT_FALSE(typeListFileName(unsafe)) << unsafe;
    }
}

TEST(FmsTableExport, TypeListBlocksAndRepeats) {
    const std::vector<FmsCategory> categories = {{"772-Des", {"LFPG", "LFPO"}, {}, false},
                                                 {"772-De1", {"LFPG", "LFPO", "LFML"}, {}, false},
                                                 {"320-All", {"LFPG"}, {}, false},
                                                 {"AMM772", {"LFML"}, {}, false}};
    // LFML stands in 772-De1 and again in AMM772, yet is not reported; LFPG and LFPO are, being in
    // both 772 categories.
    EXPECT_EQ(typeListRepeats(categories, "772"),
              (std::vector<std::string>{"LFPG", "LFPO"})); // the AMM category is not checked
    EXPECT_EQ(typeListRepeats(categories, "320"), std::vector<std::string>{});
    const auto caption = [](const std::string& key) { return "<" + key + ">"; };
    // With an empty naming function the codes are written bare.
    EXPECT_EQ(typeListText(categories, "320", caption, {}), "\r\n**** <320-All> ****\r\nLFPG\r\n");
    const std::string named =
        typeListText(categories, "772", caption, [](const std::string& code) { return code + " (x) y"; });
    // Searching backwards from position 0 can match only at the start, so this checks how the text
    // begins.
    EXPECT_EQ(named.rfind("\r\n**** <772-Des> ****\r\nLFPG (x) y\r\nLFPO (x) y\r\n", 0), 0u);
    EXPECT_NE(named.find("**** <AMM772> ****\r\nLFML (x) y\r\n"), std::string::npos);
    // A key without caption in the chosen set ("777-Des" in "Admin FMS") is captioned with itself.
    const std::vector<FmsCategory> whole777 = {{"777-Des", {"KJFK"}, {}, false}};
    EXPECT_EQ(typeListText(whole777, "777", [](const std::string&) { return std::string(); }, {}),
              "\r\n**** 777-Des ****\r\nKJFK\r\n");
}

} // namespace
} // namespace orb
