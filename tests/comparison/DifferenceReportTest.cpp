// The per-aerodrome report's field texts and the two-column line view.
#include "comparison/DifferenceReport.h"
#include "comparison/LineView.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// Hands over the tagged form, so FormateDMS has to step over the two characters "po" before it
// slices by fixed place.
TEST(DifferenceReport, FormateDMSSlicesThePosition) {
    // After "po" the slices are one letter, two digits, two and four, then one letter, three
    // digits, two and four: N 48 43 2400 and E 002 22 1100. The four-digit group is split by a
    // point, 2400 giving 24.00, and the text ends in a blank that the comparison must keep.
    EXPECT_EQ(FormateDMS("poN48432400E002221100"), "N48° 43' 24.00'' E 002° 22' 11.00'' ");
    // A text too short for its slices gives empty pieces while the signs between them stay, so a
    // damaged position yields a gapped text and no exception.
    EXPECT_EQ(FormateDMS("poS3"), "S3° ' .'' " " ° ' .'' ");
}

TEST(DifferenceReport, WordsAndMetres) {
    // Feet to metres: 11811 x 0.3048 is 3599.99, shown as 3600. A result that merely dropped the
    // decimals would read 3599.
    EXPECT_EQ(longestRunwayText("11811"), "Piste la plus longue: 3600 m");
    EXPECT_EQ(longestRunwayText("625"), "Piste la plus longue: 190 m"); // 190.5 to the even 190
    EXPECT_EQ(longestRunwayText("627"), "Piste la plus longue: 191 m"); // 191.1
    // The piece is matched as it stands: "A" is Abandonné but " A" with its leading blank is
    // Inconnu, so trimming before the call would change the word. An unknown letter and an empty
    // piece both give an empty word.
    const std::pair<const char*, const char*> types[] = {{"CA00Y", "Civil"}, {"J", "Militaire/Civil"}, {" A", "Inconnu"},
                                                         {"X", ""}, {"", ""}, {"P", "Privé"}, {"A", "Abandonné"}};
    for (const auto& [piece, word] : types) {
        EXPECT_EQ(typeWord(piece), word) << piece;
    }
}

TEST(DifferenceReport, RunwayBlockIsRewrittenForReading) {
    const std::string block = "RW08L 4215X45ILSC3poN48594452E002330986[086°]sd0revtASPHALTpcn85/F/B/X/T\r\n"
                              "RW26R 4215X45poN48595407E002360711[266°]sd1969revtCONCRETEpcn\r\n";
    // Each runway line becomes three lines and a rule of dashes. "ILSC3" is written out as a
    // class, "sd0" leaves only a blank before the surface while "sd1969" becomes a displaced
    // threshold, and an empty "pcn" leaves the blank after CONCRETE. The eight figures 48594452
    // read as 48, 59 and 44.52.
    EXPECT_EQ(rewriteRunwayBlock(block), "RW08L 4215 x 45 ILS class 3\r\nN48° 59' 44.52'' E 002° 33' 09.86'' [086°]\r\n ASPHALT 85/F/B/X/T"
                                         "\r\n----------------\r\n"
                                         "RW26R 4215 x 45\r\nN48° 59' 54.07'' E 002° 36' 07.11'' [266°]\r\nSeuil décalé: 1969 CONCRETE "
                                         "\r\n----------------\r\n");
    // A "po" within the designator and length is no threshold.
    EXPECT_EQ(rewriteRunwayBlock("RWpoN 1X1\r\n"), "RWpoN 1 x 1\r\n----------------\r\n");
}

TEST(DifferenceReport, FieldTextsPerSide) {
    // One set of fields serves both sides here; the last argument of reportFieldText, 0 or 1, says
    // which side the text is for.
    RecordFields f;
    f[FieldFrequencies] = "ATI 127.125H|GND 118.10|THR 119.2|\r\n";
    f[FieldApproaches] = "D08R|R08L|\r\n";
    f[FieldIls] = "RW08L|IZFG|086|3.00|111.50\r\n";
    f[FieldRunways] = "RW08L 4215X45poN48594452E002330986\r\nRW26R 4215X45poN48595407E002360711\r\n";
    // Each "|" ends a line, and an "H" closing a frequency turns into " (H24)". The CRLF already
    // in the field adds no empty line of its own.
    EXPECT_EQ(reportFieldText(FieldFrequencies, f, 0), "ATI 127.125 (H24)\r\nGND 118.10\r\nTHR 119.2\r\n");
    EXPECT_EQ(reportFieldText(FieldApproaches, f, 1), "D08R\r\nR08L\r\n");
    // In the ILS field the same "|" separates values of one line, so it becomes " - " instead of a
    // line end.
    EXPECT_EQ(reportFieldText(FieldIls, f, 0), "RW08L - IZFG - 086 - 3.00 - 111.50\r\n");
    // FieldRunwayCount is never filled above: its text is built from the designators in
    // FieldRunways, so a change to that field's form shows up here too.
    EXPECT_EQ(reportFieldText(FieldRunwayCount, f, 0), "RW08L\r\nRW26R\r\n");
    // The MSA text is a fixed sentence given for side 0 alone. It does not depend on the field,
    // which is empty here.
    EXPECT_EQ(reportFieldText(FieldMsa, f, 0), "MSA modifiées");
    EXPECT_EQ(reportFieldText(FieldMsa, f, 1), "");
}

// The aerodrome's position is shown where it reads, and said to be no position where it does not:
// no place is made of the first 19 characters of a text the rule refuses.
TEST(DifferenceReport, PositionShownOnlyWhereItReads) {
    // The second case would read well if cut to 19 characters, but the blank and the name after it
    // make the whole field unreadable, and the whole field is quoted. An empty field has its own
    // wording, so the reader can tell a missing position from a damaged one.
    const std::pair<const char*, const char*> cases[] = {
        {"N52420720W008552935", "N52° 42' 07.20'' W 008° 55' 29.35'' "},
        {"N53251668W006161225 DUBLIN", "Position illisible : « N53251668W006161225 DUBLIN »"},
        {"N48000000E0", "Position illisible : « N48000000E0 »"},
        {"", "Position absente"},
    };
    for (const auto& [field, shown] : cases) {
        RecordFields f;
        f[FieldPosition] = field;
        EXPECT_EQ(reportFieldText(FieldPosition, f, 0), shown) << field;
    }
}

TEST(LineView, ColoursLinesTheOtherSideLacks) {
    // Lines are looked up across the whole other side, not row by row: D08R stands second on the
    // left and first on the right and still counts as held by both.
    const LineViewRows rows = layOutLines("R08L\r\nD08R\r\nR26\r\n", "D08R\r\nR26R\r\nH27\r\n");
    ASSERT_GE(rows.left.size(), 3u);
    EXPECT_EQ(rows.left[0].foreColour, kViewRed);
    EXPECT_EQ(rows.left[1].foreColour, kViewBlack);
    // "R26" is part of the longer "R26R": not coloured.
    EXPECT_EQ(rows.left[2].foreColour, kViewBlack);
    // The containment works one way. The left "R26" is found inside "R26R", but "R26R" is not
    // found in "R26", so the right line is coloured.
    EXPECT_EQ(rows.right[1].foreColour, kViewBlue);
    EXPECT_EQ(rows.right[2].foreColour, kViewBlue);
    // Three lines a side: the CRLF that closes the text adds no fourth one.
    EXPECT_EQ(rows.leftCount, "(3)");
    EXPECT_EQ(rows.rightCount, "(3)");
    // markApproachKinds changes the rows it is given, so it works on a copy and the colours
    // checked above stay as layOutLines set them.
    LineViewRows marked = rows;
    markApproachKinds(marked);
    EXPECT_EQ(marked.left[0].backColour, kViewYellow);
    EXPECT_EQ(marked.right[2].backColour, kViewYellow);
    // D08R stands on both sides, so it keeps the white ground.
    EXPECT_EQ(marked.left[1].backColour, kViewWhite);

    const LineViewRows same = layOutLines("A\r\nB", "A\r\nB");
    EXPECT_EQ(same.left[0].foreColour, kViewBlack);
    // A line of blanks keeps its row but loses its text. lastRow counts from zero, so three lines
    // give 2, and an empty side shows no count at all instead of "(0)".
    const LineViewRows oneSide = layOutLines("A\r\n   \r\nB", "");
    EXPECT_EQ(oneSide.left[0].foreColour, kViewRed);
    EXPECT_EQ(oneSide.rightCount, "");
    EXPECT_EQ(oneSide.lastRow, 2);
    EXPECT_EQ(oneSide.left[1].text, "");
}

// An approach absent from the other side is yellow when its first letter is an approach type of
// the three ("R", "P", "H"), on either side; the same letter further in, or a line both sides
// hold, is not.
TEST(LineView, YellowForEachApproachTypeAbsentFromTheOtherSide) {
    struct Case {
        const char* line;
        bool yellow;
    };
    const Case cases[] = {
        {"R08L", true}, {"P26R", true}, {"H27", true},
        {"D08P", false}, {"IPH08", false}, {"LOC26", false},
    };
    for (const Case& c : cases) {
        // The same line is tried as a left and as a right line, since the two columns carry
        // different foreground colours but must take the same yellow.
        for (int side = 0; side < 2; ++side) {
            // P09 is on both sides and starts with one of the three letters, so it shows that the
            // letter alone is not enough. The tried line comes first and is always row 0 of its
            // column.
            LineViewRows rows = side == 0 ? layOutLines(std::string(c.line) + "\r\nP09\r\n", "P09\r\n")
                                          : layOutLines("P09\r\n", std::string(c.line) + "\r\nP09\r\n");
            markApproachKinds(rows);
            const std::vector<ViewCell>& column = side == 0 ? rows.left : rows.right;
            ASSERT_GE(column.size(), 2u);
            EXPECT_EQ(column[0].backColour, c.yellow ? kViewYellow : kViewWhite) << c.line << " side " << side;
            EXPECT_EQ(column[1].backColour, kViewWhite) << "P09, held by both sides, side " << side;
        }
    }
}

// Gives n lines numbered from L0, each closed by a CRLF, so the last row of the layout is n - 1.
std::string linesOf(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += "L" + std::to_string(i) + "\r\n";
    }
    return text;
}

TEST(LineView, ScrollsUntilTheLastRowStandsWhereRow13Does) {
    LineViewScroll scroll;
    // Fourteen lines end at row 13, which needs no scrolling; the fifteenth line is the first that
    // does.
    scroll.reset(layOutLines(linesOf(14), "").lastRow);
    EXPECT_FALSE(scroll.upEnabled());
    EXPECT_FALSE(scroll.hintShown());
    scroll.reset(layOutLines(linesOf(15), "").lastRow);
    EXPECT_TRUE(scroll.upEnabled());
    EXPECT_TRUE(scroll.hintShown());

    scroll.reset(layOutLines(linesOf(20), "").lastRow);
    std::vector<int> tops;
    for (int i = 0; i < 7; ++i) {
        scroll.scrollUp();
        tops.push_back(scroll.top());
    }
    // The top starts at 45 and moves 200 a step. With 20 lines the last row is 19, so 19 - 13 = 6
    // steps bring it to 45 - 1200 = -1155, and the seventh call changes nothing.
    EXPECT_EQ(tops, (std::vector<int>{-155, -355, -555, -755, -955, -1155, -1155}));
    EXPECT_FALSE(scroll.upEnabled());
    EXPECT_TRUE(scroll.downEnabled());
    for (int i = 0; i < 6; ++i) {
        scroll.scrollDown();
    }
    // Six steps bring the top back to 45, yet scrolling down is still enabled: it is switched off
    // by the next call, which finds nothing left to move. Code that reads downEnabled must not
    // take it as "not at the start".
    EXPECT_EQ(scroll.top(), 45);
    EXPECT_TRUE(scroll.downEnabled());
    scroll.scrollDown();
    EXPECT_FALSE(scroll.downEnabled());
    EXPECT_TRUE(scroll.upEnabled());

    // Past the 101st line nothing is cut.
    EXPECT_EQ(layOutLines(linesOf(150), "").lastRow, 149);
}

} // namespace
} // namespace orb
