// The synthesis site's pages and the thumbnail album: escaped, valid, three thumbnails a row.
#include "reports/SynthesisSite.h"

#include "support/Xmllint.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(SynthesisSite, IndexRowsLinkToThePagesInTheMainFrame) {
    // The blank before the name is kept in the cell, as the expected row shows.
    const std::string html =
        synthesisIndexHtml({{"LFPG", "CDG", " Paris Charles De Gaulle"}, {"KXYZ", "---", " <script>x</script>"}});
    EXPECT_NE(html.find("<tr><td><a href=\"LFPG.html\" target=\"Main\">LFPG</a></td><td>CDG</td>"
                        "<td> Paris Charles De Gaulle</td></tr>"),
              std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;x&lt;/script&gt;"), std::string::npos);
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    // The braced list holds copies of the pages for the whole loop, so the reference stays valid.
    for (const std::string& page : {html, synthesisBannerHtml(), synthesisEmptyPageHtml(),
                                    synthesisFramesetHtml("2612"), albumHtml({"LFPG"})}) {
        EXPECT_EQ(test::xmllintComplaints(page, true), "") << page;
        EXPECT_NE(page.find("charset=utf-8"), std::string::npos);
    }
    // The frame's name must equal the target of the index links. Otherwise a click would open the
    // page in another window instead of this frame.
    EXPECT_NE(synthesisFramesetHtml("2612").find("<frame name=\"Main\" src=\"vide.html\">"), std::string::npos);
}

// The caption is padded to two digits before the point, so 7.5 gives "07.5 %", and 100 keeps its
// three digits.
TEST(SynthesisSite, ProgressCaptionHasTwoDigitsAndOneDecimal) {
    EXPECT_EQ(walkProgressCaption(0), "00.0 %");
    EXPECT_EQ(walkProgressCaption(7.5), "07.5 %");
    EXPECT_EQ(walkProgressCaption(100), "100.0 %");
    EXPECT_EQ(synthesisFolderName("2612"), "EXP2612");
}

TEST(SynthesisSite, AlbumMatchesItsGoldenFile) {
    const std::string golden = test::readFile(std::filesystem::path(ORBELINS_FIXTURE_DIR) / "reports" / "Images-golden.html");
    // An empty golden text stops the test before the comparison.
    ASSERT_FALSE(golden.empty());
    // Five codes and the legend make six pictures, which is two full rows of three.
    EXPECT_EQ(albumHtml({"LFPG", "LFPO", "LFPB", "LFOB", "LFML"}), golden);
    // Only the legend: one row, one cell.
    const std::string alone = albumHtml({});
    EXPECT_NE(alone.find("<tr><td><img src=\"legende.jpg\" alt=\"Légende\"></td></tr></table>"), std::string::npos);
}

} // namespace
} // namespace orb
