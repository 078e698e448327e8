/*
 * Checks how FMS content is read and how it is turned into colours and words. FmsContent answers
 * whether a code is coded in a category, either from a text or from a file through fmsContentAt.
 * The coverage functions put that question for the categories of an aircraft type or a family and
 * give back a colour number, a level word or a note. The tests therefore go from the plain lookup,
 * through the file, to the functions built on both.
 */
#include "fmscontent/FmsContent.h"
#include "fmscontent/FmsCoverageLevels.h"

#include "common/AtomicFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// Membership follows the profile lookup: case-insensitive names, first section and entry only,
// value exactly "1" after trimming.
TEST(FmsContent, MembershipFollowsTheProfileLookup) {
    // LFPG is given as 1 and then 0 and counts as coded; LFMN is given as 0 and then 1 and does
    // not. LFLL is 2 in the first section, and the 1 in the second "[320-all]" is never reached.
    // LFBO's "11" shows that the whole value is compared, not its first character.
    const FmsContent content("[320-All]\r\n"
                             "LFPG=1\r\n"
                             "  lfpo  =  1  \r\n"
                             "LFML = 0\r\n"
                             "LFLL = 2\r\n"
                             "LFBO = 11\r\n"
                             "LFPG = 0\r\n"
                             "LFMN = 0\r\n"
                             "LFMN = 1\r\n"
                             "[340-Div]\r\n"
                             "KJFK = 1\r\n"
                             "[320-all]\r\n"
                             "LFLL = 1\r\n");
    struct Case {
        const char* category;
        const char* code;
        bool coded;
    };
    // The last case asks for a section the text does not have: the answer is simply false.
    const Case cases[] = {
        {"320-All", "LFPG", true},  {"320-ALL", "LFPO", true},  {"320-All", "LFML", false},
        {"320-All", "LFLL", false}, {"320-All", "LFBO", false}, {"320-All", "LFMN", false},
        {"340-DIV", "KJFK", true},  {"340-DIV", "kjfk", true},  {"380-All", "LFPG", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(content.isCoded(c.category, c.code), c.coded) << c.category << " " << c.code;
    }
}

TEST(FmsContent, ParsedFromTheFileAndReadAgainWhenItChanges) {
    const test::TempDir tmp;
    // The file is written under one case and asked for under another, so the name must be matched
    // without regard to case on any file system.
    const auto file = tmp.write("zq2612.INI", "[KIVO]\r\nLFPG = 1\r\n");
    EXPECT_TRUE(fmsContentAt(tmp.path() / "ZQ2612.ini").isCoded("Kivo", "LFPG"));
    ASSERT_TRUE(writeFileAtomically(file, "[KIVO]\r\nLFPG = 0\r\nEGLL = 1\r\n"));
    // The order counts: the file is rewritten, the content read earlier is forgotten, and only
    // then is it asked for again. The next two checks need the new text, where LFPG has gone from
    // 1 to 0 and EGLL has appeared.
    forgetFmsContent();
    EXPECT_FALSE(fmsContentAt(tmp.path() / "ZQ2612.ini").isCoded("Kivo", "LFPG"));
    EXPECT_TRUE(fmsContentAt(tmp.path() / "ZQ2612.ini").isCoded("Kivo", "EGLL"));
    // A file that does not exist and an empty path both give a content in which the code is not
    // coded, with no error to handle.
    EXPECT_FALSE(fmsContentAt(tmp.path() / "ZQ2699.ini").isCoded("Kivo", "EGLL"));
    EXPECT_FALSE(fmsContentAt({}).isCoded("Kivo", "EGLL"));
}

// The tables of colours and level words: the last category in the order wins.
TEST(FmsCoverage, LastCategoryInTheOrderDecides) {
    const FmsContent content("[772-Des]\r\nAAAA = 1\r\n"
                             "[772-TecDiv2]\r\nAAAA = 1\r\n"
                             "[772-De4]\r\nBBBB = 1\r\n"
                             "[772-DestiRCF]\r\nBBBB = 1\r\n"
                             "[773-Des]\r\nCCCC = 1\r\n"
                             "[340-Div]\r\nDDDD = 1\r\n"
                             "[350-Desti]\r\nEEEE = 1\r\n"
                             "[320-RWY]\r\nFFFF = 1\r\n"
                             "[KIVO]\r\nGGGG = 1\r\n"
                             "[787-DestiAR]\r\nHHHH = 1\r\n");
    struct Case {
        const char* code;
        const char* type;
        int colour;
        const char* level;
    };
    // Where none of the type's categories holds the code, the answers are 255 and "RIEN". "RIEN"
    // alone does not mean uncoded: for A332, A359 and Kivo the colour is found while the level is
    // not, so the two functions cannot stand in for each other.
    const Case cases[] = {
        {"AAAA", "B772", 16512, "TecDiv2"},     // richer coding first, later category wins
        {"BBBB", "B772", 12632064, "Dest RCF"}, //
        {"CCCC", "B77F", 49152, "Complet"},     // the freighter reads the 773 categories
        {"CCCC", "B772", 255, "RIEN"},          //
        {"AAAA", "B77F", 255, "RIEN"},          //
        {"DDDD", "A332", 65535, "RIEN"},        // coloured, but no level table
        {"DDDD", "A340", 65535, "Diverting"},   // section "340-Div" found by "340-DIV"
        {"EEEE", "A359", 49152, "RIEN"},        //
        {"EEEE", "A350", 49152, "Complet"},     //
        {"FFFF", "A321", 33023, "Runway"},      // "320-Rwy" finds "320-RWY"
        {"GGGG", "Kivo", 49152, "RIEN"},        //
        {"HHHH", "B787", 65280, "Desti+AR"},    //
        {"HHHH", "B744", 255, "RIEN"},          // a type without categories
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fmsCoverageColour(content, c.code, c.type), c.colour) << c.code << " " << c.type;
        EXPECT_EQ(fmsCoverageLevel(content, c.code, c.type), c.level) << c.code << " " << c.type;
    }
}

// Families have keys of their own, and their words differ from those by type: BBBB, coded in
// DestiRCF, is "OK" here but "Dest RCF" for B772. The 350 categories answer to "359" and not to
// "350", the reverse of fmsCoverageLevel, which knows A350 and not A359.
TEST(FmsCoverage, FamilyLevels) {
    const FmsContent content("[772-De4]\r\nBBBB = 1\r\n"
                             "[772-DestiRCF]\r\nBBBB = 1\r\n"
                             "[773-Des]\r\nCCCC = 1\r\n"
                             "[340-DIV]\r\nDDDD = 1\r\n"
                             "[350-Desti]\r\nEEEE = 1\r\n"
                             "[772-TecDiv3]\r\nFFFF = 1\r\n");
    struct Case {
        const char* code;
        const char* family;
        const char* level;
    };
    const Case cases[] = {
        {"BBBB", "77277W77X", "OK"},     {"CCCC", "77277W77X", "RIEN"}, // the family reads 772 only
        {"DDDD", "332343", "Diverting"}, {"EEEE", "359", "OK"},
        {"EEEE", "350", "RIEN"},         {"FFFF", "77277W77X", "TecDiv3"},
        {"FFFF", "388", "RIEN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fmsFamilyLevel(content, c.code, c.family), c.level) << c.code << " " << c.family;
    }
}

// Unticked, the note is empty whether the code is coded or not. Ticked, it is the level in
// brackets, a space and the last argument unchanged, so an empty argument leaves the space at the
// end: "(RIEN) ".
TEST(FmsCoverage, LevelNoteOnlyWhenTheWeightBoxIsTicked) {
    const FmsContent content("[380-All]\r\nLFPG = 1\r\n");
    EXPECT_EQ(fmsLevelNote(content, "LFPG", "A380", false, "12"), "");
    EXPECT_EQ(fmsLevelNote(content, "ZZZZ", "A380", false, "12"), "");
    EXPECT_EQ(fmsLevelNote(content, "LFPG", "A380", true, "12"), "(Complet) 12");
    EXPECT_EQ(fmsLevelNote(content, "ZZZZ", "A380", true, ""), "(RIEN) ");
}

} // namespace
} // namespace orb
