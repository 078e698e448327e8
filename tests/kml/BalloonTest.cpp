// The three balloon pieces: runway lines (red LDA rule, surfaces, security, MSA), frequencies
// (service words, D-ATIS) and the fleet status table.
#include "kml/BalloonFrequencies.h"
#include "kml/BalloonRunways.h"
#include "kml/BalloonStatusTable.h"

#include <gtest/gtest.h>

namespace orb::kml {
namespace {

// The sd text starts with the displaced threshold in feet, followed by "revt" and the surface, and
// sometimes by "pcn" and a number. The tag is the same for each label because the lines under test
// do not show it.
RunwayLabel runway(const char* caption, const char* sd) {
    RunwayLabel label;
    label.caption = caption;
    label.tag = "N49011000E002310000";
    label.sdText = sd;
    return label;
}

TEST(BalloonRunways, RedWhenTheLengthThatCountsIsUnder2000) {
    struct Case {
        const char* caption;
        const char* sd;
        std::vector<std::string> minima;
        const char* line;
    };
    // The displaced threshold is converted to metres and taken off the length: 985 ft is about 300
    // m, so 2700 m leaves 2400 and stays black, while 2100 m leaves 1800 and turns red. Blanks are
    // part of the expected text, and they differ between the black and the red line with an LDA.
    const Case cases[] = {
        // 985 ft = 300 m displaced: the landing length is shown and decides.
        {"RW09L 2700m X 45m [086°]", "985revtASPHALTpcn80", {"ILS-200"}, "09L: 2700m x45(LDA: 2400m)  ILS-200\r\n"},
        {"RW18 1800m X 30m [180°]", "0revtTURF", {"NDB-600"},
         "<font color='#FF0000'>18: 1800m x30  <font color='#FF0000'><I><B> (Turf)</B></I></font> NDB-600</font>\r\n"},
        {"RW27 2100m X 45m", "985revtCONCRETE", {"M"}, "<font color='#FF0000'>27: 2100m x45 (LDA: 1800m)    M</font>\r\n"},
        {"RW36 2000m X 45m", "0revtasphalt", {"M"}, "36: 2000m x45  M\r\n"}, // exactly 2000: not red
        // The surface mark shows without approach line and with two.
        {"RW04 2500m X 45m", "0revtturf", {}, "04: 2500m x45 <font color='#FF0000'><I><B> (Turf)</B></I></font> \r\n"},
        {"RW22 2500m X 45m", "0revtGRASSpcn5", {"A", "B"},
         "22: 2500m x45 <font color='#FF0000'><I><B> (Grass)</B></I></font> A B\r\n"},
        {"RW45 4500m X 45m", "0revtASPHALT", {}, "45: 4500m x45  \r\n"}, // width equal to the number
        {"", "", {}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(balloonRunwayLine(runway(c.caption, c.sd), c.minima), c.line) << c.caption;
    }
}

TEST(BalloonRunways, SurfaceTable) {
    // Blanks at the ends and letter case do not matter, but the rest has to equal a table entry.
    // That is why "TURF-GAVEL" is marked and "TURF / GRASS" below is not.
    EXPECT_EQ(surfaceMark(" turf "), "<font color='#FF0000'><I><B> (Turf)</B></I></font>");
    EXPECT_EQ(surfaceMark("TURF-GAVEL"), "<font color='#FF0000'><I><B> (Turf)</B></I></font>");
    EXPECT_EQ(surfaceMark("MURRAM"), "<font color='#FF0000'><I><B> (Laterite)</B></I></font>");
    for (const char* paved : {"ASPHALT", "CONCRETE", "TURF / GRASS", ""}) {
        // A surface without a mark gives one blank, not an empty text.
        EXPECT_EQ(surfaceMark(paved), " ") << paved;
    }
}

// The name has a leading blank and an ampersand so that the tests see it trimmed and escaped.
AerodromeDisplay lfpg() {
    AerodromeDisplay display;
    display.header.icao = "LFPG";
    display.header.iata = "CDG";
    display.header.name = " Paris & Co";
    display.header.variationText = "1.0°W";
    display.header.elevationText = "392'";
    display.header.country = "France";
    display.header.hasUseAndZone = true;
    display.header.useAndZone.zoneText = "TU+1";
    display.header.useAndZone.summerTimeText = "Oui";
    // Degrees, minutes, seconds and hundredths run together. The balloon shows minutes with one
    // decimal: 00 minutes 59.00 seconds becomes 01.0, and 33 minutes 28.00 seconds becomes 33.5.
    display.position.arinc = "N49005900E002332800";
    display.runwayLabels = {runway("RW08L 4215m X 45m [086°]", "0revtASPHALT")};
    display.approachTypes.lines = {"RW08L: ILS "};
    display.highestMsaFt = 3400;
    display.highestMsaCentre = "CGN";
    return display;
}

TEST(BalloonRunways, WholePieceWithSecurityMsaAndReconnaissance) {
    const AerodromeDisplay display = lfpg();
    StatusPanelView status = noStatusPanelView();
    // The infrastructure value is set but does not occur in the expected text, so this piece
    // leaves it out; the reconnaissance letter closes the piece.
    status.infrastructure = "Infra:3";
    status.reconnaissance = "Reco:B";
    status.security = SecurityLevel::Red;
    const std::string text =
        balloonRunways({display, status, "D", [](const std::string& line) { return "MIN(" + line.substr(0, 5) + ")"; }});
    EXPECT_EQ(text, "LFPG (CDG)<br/>Paris &amp; Co France<br/>Var: 1.0°W Alti: 392'<br/>"
                    "<center><b>N49 01.0 E002 33.5</b><br/>"
                    "<font color='#FF0000'><B>SECURITY LEVEL : RED</B></font><br/>"
                    "</center><B>MSA: </B>3400' (CGN)<br/><B>Heure loc:</B> TU+1 (DST)<br/>"
                    "<B>Minima Cat D</B> (DH/MDH)<br/>08L: 4215m x45  MIN(RW08L)<br/>"
                    "<B>Reconnaissance type B</B>");
    // A single runway line ends with CR LF; in the whole piece those ends have become "<br/>".
    EXPECT_EQ(text.find("\r\n"), std::string::npos);
}

TEST(BalloonRunways, NoRunwayNoStatusNoMsa) {
    AerodromeDisplay display = lfpg();
    display.runwayLabels.clear();
    // Zero means that no MSA is known, and the centre left over from lfpg() is then not shown
    // either.
    display.highestMsaFt = 0;
    display.header.longestRunway = LongestRunway{4215, "", "4215", 0};
    // No minima function is passed. With no runway label the minima heading is missing too, and
    // the longest runway is given in place of the runway lines.
    const std::string text = balloonRunways({display, noStatusPanelView(), "C", {}});
    EXPECT_NE(text.find("</center>Pas de MSA publiée<br/>"), std::string::npos);
    EXPECT_EQ(text.find("Minima Cat"), std::string::npos);
    EXPECT_NE(text.find("Piste la plus longue= 4215m<br/>"), std::string::npos);
    StatusPanelView orange = noStatusPanelView();
    orange.security = SecurityLevel::Orange;
    EXPECT_NE(balloonRunways({display, orange, "C", {}}).find("SECURITY LEVEL : ORANGE"), std::string::npos);
}

TEST(BalloonFrequencies, ServiceWordsAreWholeWords) {
    // "ATI" is completed only as a word of its own; otherwise the next case would come out as
    // "ATISS". Letter case counts, so "twr" stays as it is.
    EXPECT_EQ(withServiceWords("ATI 127.125"), "ATIS 127.125");
    EXPECT_EQ(withServiceWords("ATIS 127.125"), "ATIS 127.125");
    EXPECT_EQ(withServiceWords("TWR 118.650 APP 121.150"), "Tower 118.650 Approche 121.150");
    EXPECT_EQ(withServiceWords("twr 118.650"), "twr 118.650");
    EXPECT_EQ(withServiceWords("ACC 132.000"), "Air Control Center 132.000");
}

TEST(BalloonFrequencies, PiecesAndTheDatisMark) {
    AerodromeDisplay display;
    // An aerodrome without frequencies, ILS or navaids gets this sentence alone, even when the
    // D-ATIS flag is set.
    EXPECT_EQ(balloonFrequencies(display, true), "Pas de données Frequences.");
    IlsLine ils;
    ils.text = "ILS RW09L (110.10/PGE) - 086° GP = 3.00°";
    display.ilsLines = {ils};
    // The navaid that starts with "ILS" is left out of the navaid part, which follows a separate
    // ILS part. The word "ILS" is also dropped from the ILS line, since the heading says it.
    display.chart.navaidLines = {"ILS/DME PGE", "VOR/DME <CGN>"};
    EXPECT_EQ(balloonFrequencies(display, false),
              "<b>ILS:</b><br/> RW09L (110.10/PGE) - 086° GP = 3.00°<br/><b>Navaids:</b><br/>VOR/DME &lt;CGN&gt;<br/>");
    FrequencyEntry atis;
    atis.text = "ATI 127.125";
    display.frequencies = {atis};
    const std::string marked = balloonFrequencies(display, true);
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // text begins with the frequencies. With the flag set, the ATIS word becomes the coloured
    // D-ATIS mark.
    EXPECT_EQ(marked.rfind("<br/><B>Frequences COM :</B><BR/><font color='#000099'><b>D-ATIS</b></font> 127.125<br/>"
                           "<b>ILS:</b>",
                           0),
              0u);
}

TEST(BalloonFrequencies, DatisListHoldsWholeWords) {
    const DatisList list = DatisList::fromText("ICAO;NAME\r\nLFPG;PARIS\r\nXLFPOX;x\r\n");
    EXPECT_TRUE(list.contains("LFPG"));
    // LFPO occurs inside "XLFPOX", which does not count as the code.
    EXPECT_FALSE(list.contains("LFPO"));
    // A folder that cannot be read gives an empty list and no error.
    EXPECT_FALSE(DatisList::read("/nonexistent-folder").contains("LFPG"));
}

TEST(BalloonStatusTable, CellsFromTheFinalColours) {
    StatusPanelView status = noStatusPanelView(); // every fleet and FMS label red
    std::string table = statusTable(status);
    std::size_t lines = 0;
    // Each table line ends with CR LF, so counting the pairs counts the lines; the step of 2 moves
    // past the pair just found.
    for (std::size_t at = table.find("\r\n"); at != std::string::npos; at = table.find("\r\n", at + 2)) {
        ++lines;
    }
    EXPECT_EQ(lines, 12u);
    EXPECT_NE(table.find("<TR><TD><div align='center'>B772</div></TD><TD bgcolor='#FF0000'><div align='center'>"
                         "Emergency</div></TD><TD bgcolor='#FF0000'><div align='center'><B>RIEN</B></div></TD></TR>"),
              std::string::npos);
    // The status cell is chosen by the final label colour: 49152 gives the STS word on green, and
    // white, which has no word, gives "?".
    status.fleets[0].backColour = 49152;
    status.fleets[2].backColour = statuscolour::kAdequate;
    status.fleets[12].backColour = 0xFFFFFF;
    // The A318 row reads the A320 label. That label has no word for this colour, so the row keeps
    // an empty cell and its three columns.
    status.fms[3].backColour = 65535; // unknown for the A320 key
    status.fms[2].backColour = 33023;
    table = statusTable(status);
    EXPECT_NE(table.find("<TD bgcolor='#00FF00'><div align='center'>STS772</div></TD>"), std::string::npos);
    EXPECT_NE(table.find("B773</div></TD><TD bgcolor='#FF00FF'><div align='center'>Adequat</div></TD>"
                         "<TD bgcolor='#FF9900'><div align='center'><B>No Sid/Star</B></div></TD>"),
              std::string::npos);
    EXPECT_NE(table.find("B77F</div></TD><TD bgcolor='#FFFFFF'><div align='center'>?</div></TD>"), std::string::npos);
    EXPECT_NE(table.find("A318</div></TD><TD bgcolor='#FF0000'><div align='center'>Emergency</div></TD><TD></TD></TR>"),
              std::string::npos);
    // With the second argument false the adequate colour no longer appears, although fleets[2]
    // still has it.
    EXPECT_EQ(statusTable(status, false).find("#FF00FF"), std::string::npos);
}

// The FMS cell's word and colour for every label colour and key group, and a colour next to one of
// the table's (65534) that no key shows.
TEST(BalloonStatusTable, FmsCellForEveryColourAndKey) {
    // Joins a key to the index of its label in the status view and to the column of Row::cells
    // that holds its expected cell.
    struct Key {
        const char* key;
        std::size_t label;
        int group; // 0 the 777s, 1 the 787 and the 350, 2 the A340, 3 the A320
    };
    const Key keys[] = {{"B772", 0, 0}, {"B773", 2, 0}, {"B787", 6, 1},
                        {"A350", 7, 1}, {"A340", 5, 2}, {"A320", 3, 3}};
    struct Row {
        int colour;
        const char* cells[4]; // "word on colour", "" for the empty text
    };
    // The cell colour is not a conversion of the label colour, and it depends on the key group:
    // 49152 gives #00CCCC for the 777s, the 787 and the 350, but #00FF00 for the A340 and the
    // A320.
    const Row rows[] = {
        {255, {"RIEN #FF0000", "RIEN #FF0000", "RIEN #FF0000", "RIEN #FF0000"}},
        {49152, {"Complet #00CCCC", "Complet #00CCCC", "Complet #00FF00", "Complet #00FF00"}},
        {12632064, {"Complet #00CCCC", "Complet #00CCCC", "", ""}},
        {12582912, {"Complet #00CCCC", "", "", ""}},
        {65280, {"", "Complet+AR #00CCCC", "", ""}},
        {65535, {"No Sid #FFFF00", "No Sid #FFFF00", "No Sid #FFFF00", ""}},
        {33023, {"No Sid/Star #FF9900", "Pistes only #FF9900", "Pistes only #FF9900", "Pistes only #FF9900"}},
        {16512, {"No Sid/Star #FF9900", "", "", ""}},
        {16728319, {"Pistes only #FF9900", "", "", ""}},
        {65534, {"", "", "", ""}},
    };
    for (const Row& row : rows) {
        for (const Key& key : keys) {
            // A fresh view leaves the other labels red, so a cell read from the wrong label would
            // show "RIEN" and fail in every row but the first.
            StatusPanelView status = noStatusPanelView();
            status.fms[key.label].backColour = row.colour;
            const std::string cell = row.cells[key.group];
            std::string expected;
            if (!cell.empty()) {
                // The words can contain blanks, so the split is at the last one: "No Sid/Star
                // #FF9900" gives the word "No Sid/Star" and the colour "#FF9900".
                const std::size_t space = cell.rfind(' ');
                expected = "<TD bgcolor='" + cell.substr(space + 1) + "'><div align='center'><B>" +
                           cell.substr(0, space) + "</B></div></TD>";
            }
            EXPECT_EQ(fmsCell(status, key.key), expected) << "colour " << row.colour << ", key " << key.key;
        }
    }
}

TEST(BalloonStatusTable, FmsCellKeys) {
    StatusPanelView status = noStatusPanelView();
    status.fms[6].backColour = 65280;
    status.fms[5].backColour = 33023;
    EXPECT_EQ(fmsCell(status, "B787"), "<TD bgcolor='#00CCCC'><div align='center'><B>Complet+AR</B></div></TD>");
    EXPECT_EQ(fmsCell(status, "A340"), "<TD bgcolor='#FF9900'><div align='center'><B>Pistes only</B></div></TD>");
    // The key is compared with its letter case, and the B77F has no FMS label of its own; such
    // keys give an empty text and not an empty table cell.
    for (const char* key : {"b772", "B77F", ""}) {
        EXPECT_EQ(fmsCell(status, key), "") << key;
    }
}

} // namespace
} // namespace orb::kml
