// The briefing page of one aerodrome: header rows, sections by box, names of the services,
// escaping, and a page that parses as HTML.
#include "reports/BriefingPage.h"

#include "support/Xmllint.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// Sample aerodrome for the tests below. It comes back by value, so each test changes its own copy,
// and no section box is set. T[2] keeps its leading space, which the header cells are expected to
// show.
BriefingPage lfpg() {
    BriefingPage page;
    page.T[0] = "LFPG";
    page.T[1] = "CDG";
    page.T[2] = " Paris Charles De Gaulle";
    page.T[3] = "2612";
    page.T[4] = "1.0°E";
    page.T[5] = "392'";
    page.T[8] = "France";
    page.T[9] = "Civil";
    page.T[10] = "N49°00' 53.50''     E002°32' 51.00''";
    page.T[11] = "TU+1";
    page.T[12] = "Oui";
    // The line breaks are part of the sample: the runway section has to flatten them when it falls
    // back on this text.
    page.T[13] = "\r\nPiste la plus longue: \r\n4215 mètres.";
    return page;
}

bool has(const std::string& html, const std::string& piece) {
    return html.find(piece) != std::string::npos;
}

TEST(BriefingPage, HeaderRowsFollowUseAndSummerTime) {
    struct Case {
        const char* use;
        const char* summer;
        const char* nameCell;
        const char* countryCell;
    };
    // A use of "Inconnu" adds nothing after the name, while the other two add "(Terrain ...)".
    // Summer time "Oui" adds "- D.S.T -" after the time zone.
    const Case cases[] = {
        {"Civil", "Oui", " Paris Charles De Gaulle (Terrain Civil)</td>", "France ( TU+1 ) - D.S.T -</td>"},
        {"Inconnu", "Non", " Paris Charles De Gaulle</td>", "France ( TU+1 )</td>"},
        {"Militaire", "Non", " Paris Charles De Gaulle (Terrain Militaire)</td>", "France ( TU+1 )</td>"},
    };
    for (const Case& c : cases) {
        BriefingPage page = lfpg();
        page.T[9] = c.use;
        page.T[12] = c.summer;
        const std::string html = briefingPageHtml(page);
        // The opening tag is joined to the expected text, so the match also proves that the text
        // starts its cell and that nothing precedes it.
        EXPECT_TRUE(has(html, std::string("<td colspan=\"4\">") + c.nameCell)) << c.use;
        EXPECT_TRUE(has(html, std::string("<td colspan=\"4\">") + c.countryCell)) << c.summer;
        EXPECT_TRUE(has(html, "<title>LFPG</title>"));
        EXPECT_TRUE(has(html, "LFPG ( CDG )"));
        EXPECT_TRUE(has(html, "<b>Cycle: 2612</b>"));
    }
}

TEST(BriefingPage, NoBoxGivesTheHeaderAloneAndNoPicture) {
    BriefingPage page = lfpg();
    // The list is filled but its box stays off: data alone must not bring up the Communication
    // section.
    page.frequencies = {"TWR 118.70"};
    const std::string html = briefingPageHtml(page);
    EXPECT_FALSE(has(html, "<img"));
    EXPECT_FALSE(has(html, "Communication:"));
    EXPECT_TRUE(has(html, "charset=utf-8"));
    // Nine characters are the seven of the closing tag plus CR LF, so nothing may follow the end
    // of the page.
    EXPECT_EQ(html.substr(html.size() - 9), "</html>\r\n");
    EXPECT_EQ(test::xmllintComplaints(html, true), "");
}

TEST(BriefingPage, PicturesNeedTheirBoxAndTheMsaPanel) {
    BriefingPage page = lfpg();
    // The MSA picture needs two flags, the section box and msaShown. The first page has only the
    // box, the second has both.
    page.sections[kSectionMsa] = true;
    page.msaShown = false; // no MSA centre: neither picture nor row
    EXPECT_FALSE(has(briefingPageHtml(page), "MSA-LFPG.jpg"));
    page.msaShown = true;
    page.sections[kSectionChart] = true;
    const std::string html = briefingPageHtml(page);
    EXPECT_TRUE(has(html, "<img src=\"MSA-LFPG.jpg\""));
    EXPECT_TRUE(has(html, "<img src=\"CarteLFPG.jpg\""));
    // Both pictures were found just above, so the two positions are real and the comparison checks
    // their order.
    EXPECT_LT(html.find("MSA-LFPG.jpg"), html.find("CarteLFPG.jpg"));
}

TEST(BriefingPage, ServiceCodesBecomeNamesAsWholeWords) {
    BriefingPage page = lfpg();
    page.sections[kSectionFrequencies] = true;
    // TWR and APP are replaced and ATIS stays as it is. XACCX has ACC inside a longer word and
    // must come through unchanged, as must the "(H24)" after a frequency.
    page.frequencies = {"TWR 118.70", "APP 120.85 (H24)", "ATIS 127.12", "XACCX 133.00"};
    const std::string html = briefingPageHtml(page);
    // One search over the four joined lines also checks their order and the single break after
    // each.
    EXPECT_NE(html.find("Tower 118.70<br>Approche 120.85 (H24)<br>ATIS 127.12<br>XACCX 133.00<br>"), std::string::npos)
        << html;
}

TEST(BriefingPage, SectionsAndTheirTextsForEmptyLists) {
    BriefingPage page = lfpg();
    // The loop counts on the section constants from frequencies to procedures having consecutive
    // values. A section added between them would be switched on here too.
    for (std::size_t i = kSectionFrequencies; i <= kSectionProcedures; ++i) {
        page.sections[i] = true;
    }
    std::string html = briefingPageHtml(page);
    EXPECT_TRUE(has(html, "Pas d'info de fréquences.<br>"));
    EXPECT_TRUE(has(html, "Pas de navaids sur la carte.<br>"));
    // With no runway list, the section shows T[13]. Its first CR LF disappears and the second
    // becomes a space, which gives two spaces before 4215. The page then adds its own full stop
    // after the one in the text.
    EXPECT_TRUE(has(html, "<center><b>Pistes:</b></center>Piste la plus longue:  4215 mètres..<br>"));
    EXPECT_TRUE(has(html, "Pas d'ILS.<br>"));

    page.frequencies = {"TWR 118.70"};
    page.navaids = {"ILS/DME - IGLE (109.1)"}; // only ILS lines: the title alone
    // The three strings of a runway become one line: the first two joined by a space, then ".
    // Minima: ", the third and a full stop.
    page.runways = {{"RW09L 4200m X 45m [086°]", "Asphalt   PCN: 85/F/B/W/T", "ILS-200ft-RVR550"}};
    page.ils = {"ILS RW09L (110.70/ILG) - 086° GP = 3.00°"};
    // The lists stand for approaches, STARs and SIDs, in that order. Approaches keep "-
    // (Conventionnelle)", while a STAR loses it but keeps the space before it, hence "MOPAR1A
    // <br>". The empty third list leaves only its title.
    page.procedures = {std::vector<std::string>{"ILS 09L - (Conventionnelle)"},
                       std::vector<std::string>{"MOPAR1A - (Conventionnelle)"}, std::vector<std::string>{}};
    html = briefingPageHtml(page);
    EXPECT_TRUE(has(html, "Communication:</b></center>Tower 118.70<br></td>"));
    EXPECT_TRUE(has(html, "Navaids:</b></center></td>"));
    EXPECT_TRUE(has(html, "RW09L 4200m X 45m [086°] Asphalt   PCN: 85/F/B/W/T. Minima: ILS-200ft-RVR550.<br>"));
    EXPECT_TRUE(has(html, "ILS RW09L (110.70/ILG) - 086° GP = 3.00°<br>"));
    EXPECT_TRUE(has(html, "Approches:</b></center>ILS 09L - (Conventionnelle)<br>")); // approaches keep it
    EXPECT_TRUE(has(html, "Stars:</b></center>MOPAR1A <br>"));
    EXPECT_TRUE(has(html, "SIDs:</b></center></td></tr>"));
    EXPECT_EQ(test::xmllintComplaints(html, true), "");
}

TEST(BriefingPage, FieldsAndLinesStayText) {
    BriefingPage page = lfpg();
    // A header field and a list line both carry markup, because each reaches the page by its own
    // route and both have to be escaped.
    page.T[2] = " <script>alert('x')</script> & Cie";
    page.sections[kSectionIls] = true;
    page.ils = {"<b>ILS</b>"};
    const std::string html = briefingPageHtml(page);
    EXPECT_FALSE(has(html, "<script>"));
    EXPECT_TRUE(has(html, "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; Cie"));
    // The text of the line is escaped, but the break the page adds after it stays a real tag.
    EXPECT_TRUE(has(html, "&lt;b&gt;ILS&lt;/b&gt;<br>"));
    EXPECT_EQ(test::xmllintComplaints(html, true), "");
}

} // namespace
} // namespace orb
