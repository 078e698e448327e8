/*
 * Checks the columns that the synthesis table takes from the studies file and from the programme.
 * studyFields puts the lines of one IATA code into twelve slots in file order, and each slot
 * removes the code and type only if the type is the one expected at that position. programmeFields
 * turns the uses of an aerodrome into an overall mark and one column per fleet group. The fields
 * are mostly compared as one joined string, so a value in the wrong column shows up.
 */
#include "fleetstatus/SynthesisFields.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// Empty fields keep their separator, so twelve empty fields give eleven bars.
std::string joined(const std::array<std::string, kStudyFieldCount>& fields) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        text += (i > 0 ? "|" : "") + fields[i];
    }
    return text;
}

StudiesFile studies(const std::string& lines) { return StudiesFile::parse("Code;Type;Etat;Remarques\r\n" + lines); }

TEST(SynthesisFields, StudySlots) {
    // Slot 1 removes "CDG 318 " whole, while later slots leave the blank behind: " B x". In the
    // fourth case the 320 line lands in slot 2, which expects 319, so "CDG 320" stays in the text.
    // Semicolons inside a line become blanks.
    const struct {
        const char* name;
        std::string lines;
        const char* iata;
        const char* expected;  // the twelve fields joined by "|"
    } cases[] = {
        {"no study line", "ORY;320;Favorable;\r\n", "CDG", "|||||||||||"},
        {"code listed, no line begins with it", "LFPG;320;Favorable;\r\n", "CDG", "|||||||||||"},
        {"no IATA code", "CDG;318;Favorable;\r\n", "---", "|||||||||||"},
        {"a 318 line then a 320 line: slot 2 removes only 319", "CDG;318;Favorable;RAS\r\nCDG;320;Défavorable;Pente\r\n",
         "CDG", "Favorable RAS|CDG 320 Défavorable Pente||||||||||"},
        {"a later slot keeps the blank after its removed prefix",
         "CDG;318;A;\r\nCDG;319;B;x\r\n", "CDG", "A | B x||||||||||"},
        {"the ICAO line of the same aerodrome is not taken", "LFPG;318;A;\r\nCDG;318;B;\r\n", "CDG", "B|||||||||||"},
    };
    for (const auto& c : cases) {
        const StudiesFile file = studies(c.lines);
        EXPECT_EQ(joined(studyFields(&file, c.iata)), c.expected) << c.name;
    }
    // A null studies file gives twelve empty fields, the same as a file without a matching line.
    EXPECT_EQ(joined(studyFields(nullptr, "CDG")), "|||||||||||");
}

TEST(SynthesisFields, FourteenLinesKeepTwelveEachCleanedByItsSlot) {
    // The first twelve types follow the order of the slots, except that slot 8 does not remove
    // 744. The last two lines have no slot left and are dropped.
    const char* types[] = {"318", "319", "320", "321", "332", "343", "359", "744", "74Y", "772", "77W", "77X", "318", "319"};
    std::string lines;
    for (const char* type : types) {
        lines += std::string("NCE;") + type + ";ok\r\n";
    }
    const StudiesFile file = studies(lines);
    const auto fields = studyFields(&file, "NCE");
    EXPECT_EQ(joined(fields), "ok| ok| ok| ok| ok| ok| ok|NCE 744 ok| ok| ok| ok| ok");
    // A 388 line in slot 7 stays whole; 359 is what slot 7 removes.
    const StudiesFile with388 = studies("NCE;a\r\nNCE;b\r\nNCE;c\r\nNCE;d\r\nNCE;e\r\nNCE;f\r\nNCE;388;g\r\n");
    EXPECT_EQ(studyFields(&with388, "NCE")[6], "NCE 388 g");
}

TEST(SynthesisFields, TwelfthLineCleanedToNothingKeepsTwelveColumns) {
    std::string lines;
    // Eleven lines fill the slots before the last, so the 77X line lands in slot 12, the one that
    // removes 77X. Slot 11 expects another type and keeps "NCE 744 x" whole.
    for (int i = 0; i < 11; ++i) {
        lines += "NCE;744;x\r\n";
    }
    lines += "NCE;77X\r\n"; // becomes an empty field once its prefix is gone
    const StudiesFile file = studies(lines);
    const auto fields = studyFields(&file, "NCE");
    EXPECT_EQ(fields[10], "NCE 744 x");
    EXPECT_EQ(fields[11], "");
}

TEST(SynthesisFields, RetireFlottesIgoWorksInPlace) {
    // The leading semicolon goes, slot 1 loses "CDG 318 ", and slot 2 keeps "CDG 321" because it
    // expects 319. Empty columns are added at the end. The argument is changed too and equals the
    // returned text.
    std::string igo = ";CDG 318 Favorable;CDG 321 x";
    EXPECT_EQ(RetireFlottesIGO(igo, "CDG"), "Favorable;CDG 321 x;;;;;;;;;;");
    EXPECT_EQ(igo, "Favorable;CDG 321 x;;;;;;;;;;");
}

TEST(SynthesisFields, ProgrammeUse) {
    // An entry beginning with A is a destination, one with B an alternate followed by its rank.
    // Field 0 is "99" without entries, "0" as soon as there is a destination, and otherwise the
    // alternate rank: "B320 3" before "B320 1" gives "3", not the lower rank. Types share a column
    // by group, so 77W fills the 773 column and 789 the 787 one.
    const struct {
        const char* name;
        std::vector<std::string> entries;
        const char* use;
        std::vector<std::pair<std::size_t, const char*>> columns; // field index, value
    } cases[] = {
        {"absent from the programme", {}, "99", {}},
        {"destination A332, second alternate 772", {"A332", "B772 2"}, "0", {{1, "DES-330"}, {5, "DEG772-2"}}},
        {"first alternate 318, second 320", {"B318 1", "B320 2"}, "1", {{9, "DEG318-1"}, {11, "DEG320-2"}}},
        {"only the first alternate entry of a type counts", {"B320 3", "B320 1"}, "3", {{11, "DEG320-3"}}},
        {"a ninth alternate", {"B320 9"}, "9", {{11, "DEG320-9"}}},
        {"a destination wins over an alternate of its type", {"B332 1", "A332"}, "0", {{1, "DES-330"}}},
        {"the 777-300 and 787 marks", {"A77W", "B789 4"}, "0", {{6, "DES-773"}, {8, "DEG787-4"}}},
    };
    for (const auto& c : cases) {
        const auto fields = programmeFields(c.entries);
        EXPECT_EQ(fields[0], c.use) << c.name;
        // Field 0 is checked above. A field the case does not list must be empty, so a mark
        // written to a second column also fails.
        for (std::size_t i = 1; i < fields.size(); ++i) {
            std::string expected;
            for (const auto& [index, value] : c.columns) {
                if (index == i) {
                    expected = value;
                }
            }
            EXPECT_EQ(fields[i], expected) << c.name << ", field " << i;
        }
    }
}

} // namespace
} // namespace orb
