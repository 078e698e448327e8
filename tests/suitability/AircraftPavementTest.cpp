// The aircraft pavement file read into aircraft blocks.
#include "suitability/AircraftPavement.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// Column order shared by all rows: name, MRW, tyre pressure, mass, four F and four R ACN values,
// then the OEW, which these files give on the first row alone. The messages call F souple and R
// rigide, so an empty FB reads as ACN souple B.
const char* kHeader = "Avion;MRW;Press;Masse;FA;FB;FC;FD;RA;RB;RC;RD;OEW\r\n";

// A line with a name opens a block and a line with an empty first field continues it: the next one
// is row 2, and one marked A in its second field is row 3. The first block is ended by the next
// name, the second by a name after a blank line, the third by the end of the file.
TEST(AircraftPavementFile, BlocksAreReadInTheirTwoAndThreeRowForms) {
    const std::string file = std::string(kHeader) +
                             "A320;78.4;1.44;78;41;43;46;50;46;48;50;52;42.6\r\n"
                             ";;;42;20;21;23;26;23;25;26;28\r\n"
                             "777-200;297.6;1.48;297;60;66;78;100;55;65;78;90;138.1\r\n"
                             ";;;170|171|172|173|174|175|176|177;40;44;50;60;38;44;52;60\r\n"
                             ";A;;138;30;33;37;45;28;33;38;44\r\n"
                             "\r\n"
                             "777-200ER;297.6;1.48;297;61;67;79;101;56;66;79;91;142\r\n"
                             ";;;142;30;33;38;46;29;34;39;45";
    const AircraftPavementFile read = parseAircraftPavement(file);
    ASSERT_EQ(read.aircraft.size(), 3u);
    EXPECT_TRUE(read.skipped.empty());

    const AircraftPavement& a320 = read.aircraft[0];
    EXPECT_EQ(a320.name, "A320");
    EXPECT_EQ(a320.mrwT, "78.4");
    EXPECT_EQ(a320.tyrePressureMpa, "1.44");
    EXPECT_EQ(a320.oewT, "42.6");
    EXPECT_EQ(a320.row1.massT, "78");
    EXPECT_EQ(a320.row2.massT, "42");
    EXPECT_FALSE(a320.threeRows); // the next aircraft's line is not a third row
    // The arguments are the row, counted from 1, then the pavement (0 for F, 1 for R) and the
    // category, both counted from 0. Row 2, pavement 1, category 2 is the seventh ACN of
    // 20;21;23;26;23;25;26;28, which is 26.
    EXPECT_EQ(acnAt(a320, 2, 1, 2), "26");
    // Asking for a row that the block lacks gives an empty text.
    EXPECT_EQ(acnAt(a320, 3, 0, 0), "");

    const AircraftPavement& b772 = read.aircraft[1];
    EXPECT_EQ(b772.name, "777-200"); // the exact name: its block, not the -ER's
    EXPECT_TRUE(b772.threeRows);
    // The eight masses stay one text here, bars included.
    EXPECT_EQ(b772.row2.massT, "170|171|172|173|174|175|176|177");
    EXPECT_EQ(b772.row3.massT, "138");
    EXPECT_EQ(acnAt(b772, 3, 1, 3), "44");

    // The empty line between blocks breaks nothing; the last block has no line end.
    const AircraftPavement& er = read.aircraft[2];
    EXPECT_EQ(er.name, "777-200ER");
    EXPECT_EQ(er.row1.massT, "297");
    // The flat index is pavement times four plus category, so 7 is RD, the last field of a file
    // that stops without a line end.
    EXPECT_EQ(er.row2.acn[7], "45");
    EXPECT_FALSE(er.threeRows);
}

// Line numbers count from 1 and include the header. A continuation line with no place in a block
// is reported as skipped, while headers and blank lines are passed over silently.
TEST(AircraftPavementFile, HeadersEmptyLinesAndStrayLines) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> names;
        std::vector<std::size_t> skippedLines;
    };
    const Case cases[] = {
        {"header only", kHeader, {}, {}},
        {"nothing at all", "", {}, {}},
        {"lower-case avion is an aircraft", "avion;1;1;1\r\n;;;1\r\n", {"avion"}, {}},
        {"continuation before any aircraft", std::string(kHeader) + ";;;40;1\r\nA;1;1;1\r\n;;;1\r\n", {"A"}, {2}},
        {"a fourth row and a non-marker third", "A;1\r\n;;;1\r\n;B;;1\r\nC;1\r\n;;;1\r\n;A;;1\r\n;A;;1\r\n",
         {"A", "C"}, {3, 7}},
        {"blank lines inside a block", "A;1\r\n\r\n   \r\n;;;5\r\n\r\n;A;;2\r\n", {"A"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AircraftPavementFile read = parseAircraftPavement(c.file);
        std::vector<std::string> names;
        for (const auto& a : read.aircraft) {
            names.push_back(a.name);
        }
        EXPECT_EQ(names, c.names);
        std::vector<std::size_t> skipped;
        for (const auto& s : read.skipped) {
            skipped.push_back(s.lineNumber);
        }
        EXPECT_EQ(skipped, c.skippedLines);
    }
    // The block with blank lines inside keeps its rows.
    const auto read = parseAircraftPavement("A;1\r\n\r\n;;;5\r\n;A;;2\r\n");
    EXPECT_EQ(read.aircraft[0].row2.massT, "5");
    EXPECT_TRUE(read.aircraft[0].threeRows);
}

TEST(AircraftPavementFile, ABlockNotGivenWholeIsNamedByLineAndNotJudged) {
    // Each file holds aircraft X (the one in question) and a whole A320 after it, which must stay
    // judged; X keeps its place in the list so that the grid rows do not shift.
    struct Case {
        const char* what;
        std::string x;
        // The message expected for X: the line in the file, then the first thing wrong there. An
        // empty text means a whole block.
        const char* unreadable;
    };
    const std::string a320 = "A320;80;1.4;70;0;40;0;0;0;40;0;0;35\r\n;;;40;0;20;0;0;0;20;0;0\r\n";
    // A 0 is a real ACN, but an empty field is an error. Row 2 must hold one mass in the two-row
    // form and eight once an A row follows: 40|41 alone gives 2 au lieu de 1, and 427|429 before
    // an A row gives 2 au lieu de 8. When row 2 stops after FB, the message names FC, the first
    // missing column.
    const Case cases[] = {
        {"no second row before the next aircraft", "X;80;1.4;70;0;40;0;0;0;40;0;0;35\r\n",
         "ligne 2 : pas de deuxième ligne (masse de référence et ACN)"},
        {"letter O in the mass", "X;80;1.4;7O;0;40;0;0;0;40;0;0;35\r\n;;;40;0;20;0;0;0;20;0;0\r\n",
         "ligne 2 : valeur «7O» illisible"},
        {"signed MRW", "X;-80;1.4;70;0;40;0;0;0;40;0;0;35\r\n;;;40;0;20;0;0;0;20;0;0\r\n",
         "ligne 2 : valeur «-80» illisible"},
        {"exponent in a second-row ACN", "X;80;1.4;70;0;40;0;0;0;40;0;0;35\r\n;;;40;0;2E1;0;0;0;20;0;0\r\n",
         "ligne 3 : valeur «2E1» illisible"},
        {"a word among the eight masses",
         "X;80;1.4;70;0;40;0;0;0;40;0;0;35\r\n;;;40|40|abc|40|40|40|40|40;0;20;0;0;0;20;0;0\r\n;A;;30;0;10;0;"
         "0;0;10;0;0\r\n",
         "ligne 3 : valeur «40|40|abc|40|40|40|40|40» illisible"},
        {"two decimal separators in the third row",
         "X;80;1.4;70;0;40;0;0;0;40;0;0;35\r\n;;;40|40|40|40|40|40|40|40;0;20;0;0;0;20;0;0\r\n"
         ";A;;30.5.1;0;10;0;0;0;10;0;0\r\n",
         "ligne 4 : valeur «30.5.1» illisible"},
        // A value the rows of the block's form need is missing: never read as 0.
        {"three-row mass list cut to two masses",
         "X;80;1.4;70;0;40;0;0;0;40;0;0;35\r\n;;;427|429;0;20;0;0;0;20;0;0\r\n;A;;30;0;10;0;0;0;10;0;0\r\n",
         "ligne 3 : 2 masses au lieu de 8"},
        {"an empty mass among the eight",
         "X;80;1.4;70;0;40;0;0;0;40;0;0;35\r\n;;;40||40|40|40|40|40|40;0;20;0;0;0;20;0;0\r\n;A;;30;0;10;0;0;"
         "0;10;0;0\r\n",
         "ligne 3 : masse vide dans «40||40|40|40|40|40|40»"},
        {"two masses in the two-row form",
         "X;80;1.4;70;0;40;0;0;0;40;0;0;35\r\n;;;40|41;0;20;0;0;0;20;0;0\r\n",
         "ligne 3 : 2 masses au lieu de 1"},
        {"empty first-row ACN", "X;80;1.4;70;0;;0;0;0;40;0;0;35\r\n;;;40;0;20;0;0;0;20;0;0\r\n",
         "ligne 2 : ACN souple B vide"},
        {"empty first-row mass", "X;80;1.4; ;0;40;0;0;0;40;0;0;35\r\n;;;40;0;20;0;0;0;20;0;0\r\n",
         "ligne 2 : masse de référence vide"},
        {"no OEW", "X;80;1.4;70;0;40;0;0;0;40;0;0\r\n;;;40;0;20;0;0;0;20;0;0\r\n", "ligne 2 : OEW vide"},
        {"empty second-row ACN", "X;80;1.4;70;0;40;0;0;0;40;0;0;35\r\n;;;40;0;20;0;0;0;;0;0\r\n",
         "ligne 3 : ACN rigide B vide"},
        {"second row cut short", "X;80;1.4;70;0;40;0;0;0;40;0;0;35\r\n;;;40;0;20\r\n",
         "ligne 3 : ACN souple C vide"},
        {"third row without its last ACN",
         "X;80;1.4;70;0;40;0;0;0;40;0;0;35\r\n;;;40|40|40|40|40|40|40|40;0;20;0;0;0;20;0;0\r\n;A;;30;0;10;0;"
         "0;0;10;0\r\n",
         "ligne 4 : ACN rigide D vide"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AircraftPavementFile read = parseAircraftPavement(std::string(kHeader) + c.x + a320);
        ASSERT_EQ(read.aircraft.size(), 2u);
        EXPECT_EQ(read.aircraft[0].name, "X");
        EXPECT_EQ(read.aircraft[0].lineNumber, 2u);
        EXPECT_EQ(read.aircraft[0].unreadable, c.unreadable);
        EXPECT_EQ(read.aircraft[1].unreadable, "");
    }
    // The last aircraft of the file, and one before a header line, lack their second row too.
    EXPECT_EQ(parseAircraftPavement(std::string(kHeader) + a320 + "B;80").aircraft.at(1).unreadable,
              "ligne 4 : pas de deuxième ligne (masse de référence et ACN)");
    EXPECT_EQ(parseAircraftPavement("B;80\r\n" + std::string(kHeader) + a320).aircraft.at(0).unreadable,
              "ligne 1 : pas de deuxième ligne (masse de référence et ACN)");
    // Either decimal separator is a number of the file; blanks around a value are no part of it.
    EXPECT_EQ(parseAircraftPavement("C;80,5;1.4;70; 0;40;0;0;0;40;0;0;35\r\n;;;40,2;0;20;0;0;0;20,5;0;0\r\n")
                  .aircraft.at(0)
                  .unreadable,
              "");
    // A third row is checked only in the three-row form, where its mass list has eight masses.
    EXPECT_EQ(
        parseAircraftPavement("C;80;1.4;70;0;40;0;0;0;40;0;0;35\r\n;;;40|40|40|40|40|40|40|40;0;20;0;0;0;20;"
                              "0;0\r\n;A;;30;0;10;0;0;0;10;0;0\r\n")
            .aircraft.at(0)
            .unreadable,
        "");
}

// The input byte 0xE9 is é in Windows-1252 and becomes the two UTF-8 bytes C3 A9. The block lacks
// most of its values, yet the aircraft is still listed with its name.
TEST(AircraftPavementFile, NamesAreDecodedFromWindows1252) {
    const auto read = parseAircraftPavement("Airbus A320 \xE9t\xE9;78\r\n;;;42\r\n");
    ASSERT_EQ(read.aircraft.size(), 1u);
    EXPECT_EQ(read.aircraft[0].name, "Airbus A320 \xC3\xA9t\xC3\xA9");
}

} // namespace
} // namespace orb
