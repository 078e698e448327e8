/*
 * Checks the glossary, whose lines read "abbreviation;meaning;source", from reading the file to
 * searching it. A glossary comes either from a folder holding the file or straight from a list of
 * lines, and is then searched with the text typed so far. The search lists the abbreviations that
 * contain that text, and gives a meaning when one of them equals it or is the only match. Line
 * indexes count the lines of the file, so they can differ from positions in the list.
 */
#include "aerodromes/Abbreviations.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orb {
namespace {

// "ATC" is both a whole abbreviation and the start of "ATCC", so an exact match can occur while
// two entries are still listed.
const char kAtc[] = "ATC;Air Traffic Control;ICAO\r\n"
                    "ATCC;Air Traffic Control Centre;ICAO\r\n"
                    "ATIS;Automatic Terminal Information Service;ICAO\r\n";

// Keeps the order of the list and drops the line indexes, so the cases can compare plain names.
std::vector<std::string> abbreviationsOf(const std::vector<ListedAbbreviation>& listed) {
    std::vector<std::string> out;
    for (const auto& l : listed) {
        out.push_back(l.abbreviation);
    }
    return out;
}

// Meaning and selection follow different rules: an exact match is enough for a meaning, but
// selection needs a single match.
TEST(Abbreviations, SearchAsTheUserTypes) {
    const test::TempDir tmp;
    tmp.write("abrev.csv", kAtc);
    const auto glossary = readAbbreviations(tmp.path());
    using Names = std::vector<std::string>;
    struct Case {
        std::string typed;
        Names listed;
        std::string meaning;
        std::string source;
        bool selects;
    };
    // "at" is in all three and equals none, so no meaning. "atc" equals one of its two matches: a
    // meaning, but no selection. "tis" equals nothing but is found in "ATIS" alone, so it gives
    // both.
    const Case cases[] = {
        {"", {"ATC", "ATCC", "ATIS"}, "", "", false},
        {"a", {"ATC", "ATCC", "ATIS"}, "", "", false},
        {"at", {"ATC", "ATCC", "ATIS"}, "", "", false},
        {"atc", {"ATC", "ATCC"}, "Air Traffic Control", "ICAO", false},
        {"ATC", {"ATC", "ATCC"}, "Air Traffic Control", "ICAO", false},
        {"atcc", {"ATCC"}, "Air Traffic Control Centre", "ICAO", true},
        {"tis", {"ATIS"}, "Automatic Terminal Information Service", "ICAO", true},
        {"cc", {"ATCC"}, "Air Traffic Control Centre", "ICAO", true},
        {"atcx", {}, "", "", false},
        {"Traffic", {}, "", "", false}, // meanings are not searched
    };
    for (const auto& c : cases) {
        const auto found = searchAbbreviations(glossary, c.typed);
        EXPECT_EQ(abbreviationsOf(found.matches), c.listed) << c.typed;
        EXPECT_EQ(found.meaning, c.meaning) << c.typed;
        EXPECT_EQ(found.source, c.source) << c.typed;
        EXPECT_EQ(found.selectsSingleMatch, c.selects) << c.typed;
    }
}

TEST(Abbreviations, ListsNonEmptyLinesWithTheirLineIndex) {
    // An empty line keeps its index; a line without ";" has no meaning; extra fields are ignored;
    // the last line has no line end.
    const test::TempDir tmp;
    // The file name is in capitals here and in lower case in the other tests; both are found. The
    // byte E9 is "é" in the file's code page and comes out as the two UTF-8 bytes C3 A9.
    tmp.write("ABREV.CSV", "ATC;Air Traffic Control;ICAO\r\n"
                           "\r\n"
                           "QNH;Calage altim\xE9trique;OACI;extra\r\n"
                           "VOR\r\n"
                           ";sans sigle;Compagnie\r\n"
                           "TWR;Tour;OACI");
    const auto glossary = readAbbreviations(tmp.path());
    // Index 1, the empty line, is skipped without renumbering the rest. The line that begins with
    // ";" is kept with an empty abbreviation.
    const std::vector<ListedAbbreviation> expected = {
        {0, "ATC"}, {2, "QNH"}, {3, "VOR"}, {4, ""}, {5, "TWR"}};
    EXPECT_EQ(glossary.listed, expected);

    struct Case {
        std::size_t lineIndex;
        std::string meaning;
        std::string source;
    };
    // The lookup takes the line index, not the position in the list: 1 is the empty line, although
    // "QNH" is at position 1 of the list. Index 6, past the last line, gives empty texts.
    const Case cases[] = {
        {0, "Air Traffic Control", "ICAO"},
        {1, "", ""},
        {2, "Calage altim\xC3\xA9trique", "OACI"},
        {3, "", ""},
        {4, "sans sigle", "Compagnie"},
        {5, "Tour", "OACI"},
        {6, "", ""},
    };
    for (const auto& c : cases) {
        const auto entry = abbreviationAt(glossary, c.lineIndex);
        EXPECT_EQ(entry.meaning, c.meaning) << c.lineIndex;
        EXPECT_EQ(entry.source, c.source) << c.lineIndex;
    }

    // The search gives the meaning of a line after the empty one, and never lists the empty
    // abbreviation, not even for an empty search text.
    EXPECT_EQ(searchAbbreviations(glossary, "qnh").meaning, "Calage altim\xC3\xA9trique");
    EXPECT_EQ(abbreviationsOf(searchAbbreviations(glossary, "").matches),
              (std::vector<std::string>{"ATC", "QNH", "VOR", "TWR"}));
    const auto single = searchAbbreviations(glossary, "twr");
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(single.matches.size(), 1u);
    // "TWR" is the fourth match of an empty search, yet it keeps index 5, the one abbreviationAt
    // expects.
    EXPECT_EQ(single.matches.front().lineIndex, 5u);
    EXPECT_EQ(single.source, "OACI");
}

// The typed text becomes capitals while the entries are compared as written, so an entry in lower
// case shows up for an empty search but not when its own letters are typed.
TEST(Abbreviations, OnlyTheTypedTextIsUpperCased) {
    const auto glossary = parseAbbreviations({"atc;en minuscules;x", "RÉF;Référence;OACI", "A/C;Aéronef;OACI",
                                              "RÉFA;Autre;OACI", "ATC;Tour;OACI"});
    struct Case {
        std::string typed;
        std::vector<std::string> listed;
        std::string meaning;
    };
    // "réf" is found in two entries and equals the first, which gives the meaning; "/" equals none
    // but has a single match.
    const Case cases[] = {
        {"atc", {"ATC"}, "Tour"}, // the lower-case entry is not found
        {"", {"atc", "RÉF", "A/C", "RÉFA", "ATC"}, ""},
        {"réf", {"RÉF", "RÉFA"}, "Référence"}, // accented letters are upper-cased too
        {"/", {"A/C"}, "Aéronef"},
    };
    for (const auto& c : cases) {
        const auto found = searchAbbreviations(glossary, c.typed);
        EXPECT_EQ(abbreviationsOf(found.matches), c.listed) << c.typed;
        EXPECT_EQ(found.meaning, c.meaning) << c.typed;
    }
}

// Every lower-case letter of the code page typed finds its capital, the ones written with two bytes
// of another lead byte (œ, š, ž, ÿ) too; the division sign, between the letters, stays itself.
TEST(Abbreviations, EveryLowerCaseLetterOfTheCodePageFindsItsCapital) {
    // In Latin-1 a capital lies 0x20 below its small letter, as E9 "é" and C9 "É". "÷" (F7) and
    // "×" (D7) are the same distance apart, so shifting the whole range would turn "÷2" into "×2".
    const struct {
        const char* typed;
        const char* entry;
    } cases[] = {
        {"cœur", "CŒUR"}, {"šer", "ŠER"}, {"žal", "ŽAL"}, {"ÿse", "ŸSE"},
        {"þor", "ÞOR"},   {"àla", "ÀLA"}, {"éte", "ÉTE"}, {"÷2", "÷2"},
    };
    for (const auto& c : cases) {
        // The entry among others that differ from it by one letter or by the capital of "÷" ("×").
        const auto glossary = parseAbbreviations(
            {std::string(c.entry) + ";trouvé;x", "×2;multiplié;x", "CEUR;autre;x", "SER;autre;x"});
        const auto found = searchAbbreviations(glossary, c.typed);
        // The decoys must stay out: "CEUR" would appear if "œ" were reduced to "E", and "SER" if
        // "š" lost its accent.
        EXPECT_EQ(abbreviationsOf(found.matches), std::vector<std::string>{c.entry}) << c.typed;
        EXPECT_EQ(found.meaning, "trouvé") << c.typed;
    }
}

// "ILS" is contained in all three entries and equals two of them. The meaning and source come from
// the last of these, and three matches rule out a selection.
TEST(Abbreviations, LaterExactMatchWins) {
    const auto glossary = parseAbbreviations({"ILS;Premier;OACI", "ILSX;Autre;OACI", "ILS;Second;Compagnie"});
    const auto found = searchAbbreviations(glossary, "ils");
    EXPECT_EQ(found.matches.size(), 3u);
    EXPECT_EQ(found.meaning, "Second");
    EXPECT_EQ(found.source, "Compagnie");
    EXPECT_FALSE(found.selectsSingleMatch);
}

// The lines run from "A0" to "A2104"; the first 2101 are kept, so "A2100" is the last one in and
// "A2101" the first one out.
TEST(Abbreviations, UsesAtMost2101Lines) {
    std::string text;
    for (int i = 0; i < 2105; ++i) {
        text += "A" + std::to_string(i) + ";m" + std::to_string(i) + ";s\r\n";
    }
    const test::TempDir tmp;
    tmp.write("abrev.csv", text);
    const auto glossary = readAbbreviations(tmp.path());
    // The size must hold before back() is read.
    ASSERT_EQ(glossary.listed.size(), kAbbreviationMaxLines);
    EXPECT_EQ(glossary.listed.back().abbreviation, "A2100");
    EXPECT_TRUE(searchAbbreviations(glossary, "A2101").matches.empty());
    EXPECT_EQ(searchAbbreviations(glossary, "A2100").meaning, "m2100");
}

// A folder without the file and a folder that does not exist both give an empty glossary that can
// still be searched, without an exception.
TEST(Abbreviations, MissingFileGivesAnEmptyGlossary) {
    const test::TempDir tmp;
    const auto glossary = readAbbreviations(tmp.path());
    EXPECT_TRUE(glossary.listed.empty());
    EXPECT_TRUE(searchAbbreviations(glossary, "").matches.empty());
    EXPECT_TRUE(readAbbreviations(tmp.path() / "nowhere").listed.empty());
}

// Tied to the sample's content: changing its "QNH" line, or cutting the file to 100 entries or
// fewer, makes this fail.
TEST(Abbreviations, ReadsTheBundledSample) {
    const auto glossary = readAbbreviations(ORBELINS_SAMPLE_DIR);
    EXPECT_GT(glossary.listed.size(), 100u);
    const auto qnh = searchAbbreviations(glossary, "qnh");
    EXPECT_EQ(qnh.meaning, "Calage altimétrique pour obtenir l'altitude au sol");
    EXPECT_EQ(qnh.source, "OACI");
}

} // namespace
} // namespace orb
