// The printable thumbnail folder: codes from the list, two pictures a row, four a page.
#include "reports/DestinationFolder.h"

#include "support/Xmllint.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// The search resumes one character after each hit, so overlapping matches would be counted too.
// The pieces searched for here cannot overlap themselves.
std::size_t count(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        ++n;
    }
    return n;
}

TEST(DestinationFolder, EveryCodeOfTheListIsShown) {
    EXPECT_EQ(destinationFolderCodes("LFPG|LFPO|"), (std::vector<std::string>{"LFPG", "LFPO"}));
    // The lower-case "lfpo" comes back in upper case.
    EXPECT_EQ(destinationFolderCodes("LFPG|lfpo"), (std::vector<std::string>{"LFPG", "LFPO"})); // no final "|"
    // Line ends separate codes as "|" does. The blanks around KDAL are trimmed and the empty line
    // gives no code.
    EXPECT_EQ(destinationFolderCodes("LFPG\r\n\r\n KDAL \r\n"), (std::vector<std::string>{"LFPG", "KDAL"}));
    EXPECT_TRUE(destinationFolderCodes("").empty());
}

TEST(DestinationFolder, PagesOfFourAndThePlotPage) {
    struct Case {
        std::vector<std::string> codes;
        bool plot;
        std::size_t pictures;
        std::size_t pageBreaks;
    };
    // With the plot, the first page holds the plot and two alternates, so three codes give 1 + 3 =
    // 4 pictures and the third alternate starts a second page. Without it, the break comes after
    // the fourth code.
    const Case cases[] = {
        {{"A001", "A002", "A003", "A004"}, false, 4, 0}, // no empty table after the last page
        {{"A001", "A002", "A003", "A004", "A005"}, false, 5, 1},
        {{"A001"}, true, 2, 0}, // the plot and its one alternate
        {{"A001", "A002"}, true, 3, 0}, // the plot's page takes two alternates
        {{"A001", "A002", "A003"}, true, 4, 1},
        {{}, false, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string html = destinationFolderHtml(c.codes, "Degagements de LFPG en 320", c.plot, {});
        EXPECT_EQ(count(html, "<img "), c.pictures) << c.codes.size();
        EXPECT_EQ(count(html, "class=\"saut\""), c.pageBreaks) << c.codes.size();
        // An empty result means xmllint had no complaint. The page for an empty list must pass as
        // well.
        EXPECT_EQ(test::xmllintComplaints(html, true), "");
    }
}

TEST(DestinationFolder, AMissingCodeIsNamedAndTheTitleIsText) {
    const std::string html = destinationFolderHtml({"LFPG", "ZZZZ"}, "<b>Dossier</b>", false, {"ZZZZ"});
    EXPECT_NE(html.find("<td class=\"absent\">ZZZZ : absent du cycle</td>"), std::string::npos);
    // A missing code must not leave a link to a picture, which would show as a broken image.
    EXPECT_EQ(html.find("ZZZZ.jpg"), std::string::npos);
    EXPECT_NE(html.find("<img border=\"0\" src=\"LFPG.jpg\" alt=\"LFPG\">"), std::string::npos);
    EXPECT_NE(html.find("&lt;b&gt;Dossier&lt;/b&gt;"), std::string::npos);
}

} // namespace
} // namespace orb
