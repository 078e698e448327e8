#include "corridor/CorridorReport.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// The count must not pass 10, or a code would have more than four characters. The distance row has
// no key, so rows are one longer than keys.
CorridorResult resultWithKeys(int count) {
    CorridorResult r;
    r.departure = "LFPG";
    r.destination = "KJFK";
    r.rows.push_back({"Distance: 3150 Nm", " "});
    for (int i = 0; i < count; ++i) {
        const std::string code = "AA0" + std::to_string(i);
        r.rows.push_back({"     " + code, "Name " + std::to_string(i)});
        // A key is eight digits and then the code; the photo's file name is the code alone.
        r.keys.push_back("0000010" + std::to_string(i) + code);
    }
    return r;
}

TEST(CorridorReport, OddAndEvenKeyCounts) {
    CorridorOptions o;
    o.fleetBoxes[0] = true;
    // Photos stand two to a row, so the third closes its row alone.
    const std::string odd = corridorReportHtml(resultWithKeys(3), o);
    EXPECT_NE(odd.find("<a name='0'><div align='center'><font face='Arial, Helvetica, sans-serif' color='#000033'>"
                       "Terrains disponibles dans le couloir autour de<br>l'orthodromie reliant <B>LFPG</b> &agrave; "
                       "<B>KJFK</B><BR>"),
              std::string::npos);
    EXPECT_NE(odd.find("Filtre appliqu&eacute; : <br>Tous les terrains.<BR><a href='#0'>Distance: 3150 Nm  </A><br>\r\n"
                       "<a href='#1'> AA00 Name 0</a><br><a href='#2'> AA01 Name 1</a><br>"),
              std::string::npos);
    EXPECT_NE(odd.find("  <TR>    <TD><a name='1' href='#0'><img border = '0' src='AA00.jpg'></TD>    <TD><a name='2' "
                       "href='#0'><img  border = '0' src='AA01.jpg'></TD>  </TR>  <TR>    <TD><a name='3' href='#0'>"
                       "<img border = '0' src='AA02.jpg'></TD>  </TR></table><p id='bobo'>Page 2</p><Table> </TABLE></HTML>"),
              std::string::npos);
    // An even count leaves an empty row after the last page heading, and so does a count of zero.
    const std::string even = corridorReportHtml(resultWithKeys(4), o);
    EXPECT_NE(even.find("src='AA03.jpg'></TD>  </TR></table><p id='bobo'>Page 2</p><Table>  <TR>  </TR> </TABLE></HTML>"),
              std::string::npos);
    const std::string none = corridorReportHtml(resultWithKeys(0), o);
    EXPECT_NE(none.find("Page 1</p><Table>  <TR>  </TR> </TABLE></HTML>"), std::string::npos);
}

TEST(CorridorReport, TitlesAndFilter) {
    CorridorOptions o;
    o.companyOnly = true;
    o.fleetBoxes[11] = o.fleetBoxes[2] = true;
    CorridorResult r = resultWithKeys(1);
    // The title follows fields set in turn: criteria on with no previous value gives non Etops, a
    // previous value brings in the caption, and criteria off with the exit reached gives the red
    // warning although the caption is still set.
    r.etopsCriteriaAtEnd = true;
    EXPECT_NE(corridorReportHtml(r, o).find("Terrains disponibles sur la route non Etops<br>autour de"), std::string::npos);
    r.etopsPrevious = 180;
    r.etopsCaption = "ETOPS 180'";
    EXPECT_NE(corridorReportHtml(r, o).find("sur la route ETOPS 180'<br>autour"), std::string::npos);
    r.etopsCriteriaAtEnd = false;
    r.etopsExitReached = true;
    EXPECT_NE(corridorReportHtml(r, o).find("<font color = red>SANS AEROPORT ADEQUAT ETOPS</font>"), std::string::npos);
    // The flag is all that differs between the two calls, and it changes the PPV wording.
    EXPECT_EQ(reportFilterText(o, false), "Terrains Manex, Ad&eacute;quat B772, Statut PPV 1, 2, ou 3.");
    EXPECT_EQ(reportFilterText(o, true), "Terrains Manex, Ad&eacute;quat B772, Statut PPV positif.");
    r.rows[1].right = "A & B <x>";
    EXPECT_NE(corridorReportHtml(r, o).find("AA00 A &amp; B &lt;x&gt;"), std::string::npos);
}

TEST(CorridorReport, TubeReportHasItsTopAnchorAndDescribedLines) {
    CorridorOptions o;
    o.fleetBoxes[8] = true;
    CorridorResult r;
    r.departure = "LFPG";
    r.destination = "KJFK";
    // Tube rows hold the bare code, and the callback supplies the text shown for it.
    r.rows = {{"Distance: 3150 Nm", " "}, {"EGLL", "EGLL"}};
    r.keys = {"00123456EGLL"};
    const std::string html = tubeReportHtml(r, o, [](const std::string& code) { return code + " (LHR) Heathrow"; });
    EXPECT_NE(html.find("<a name='0'><div align='center'><font face='Arial, Helvetica, sans-serif' color='#000033'>"
                        "Terrains dans le tube de la route <B>LFPG</b>"),
              std::string::npos);
    EXPECT_NE(html.find("Tous les terrains, Ad&eacute;quat A380.<BR><a href='#0'>Distance: 3150 Nm</A><br>\r\n"
                        "<a href='#1'> EGLL (LHR) Heathrow</a><br>"),
              std::string::npos);
    EXPECT_NE(html.find("<a name='1' href='#0'><img border = '0' src='EGLL.jpg'>"), std::string::npos);
}

} // namespace
} // namespace orb
