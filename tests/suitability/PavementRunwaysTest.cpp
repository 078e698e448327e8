// The runways of an aerodrome as the pavement window lists them, and one runway line read into
// the pavement fields.
#include "suitability/PavementRunways.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(PavementRunways, PcnTextsAndSizesReadIntoTheFields) {
    struct Case {
        const char* line;
        const char* number;
        const char* letters; // pavement, subgrade, tyre, evaluation; "." for an empty field
        const char* size;
        const char* sizeTag;
        bool sizeWarning;
        bool note;
    };
    // A letter outside its field's set is dropped alone and the others stay: E, AB and Q go while
    // W is kept. Likewise a refused number (760 or 0) empties the number field but not the
    // letters. The size warning follows length and width separately: 1800 m long or 30 m wide is
    // enough. A line without any "pcn" has nothing to complain about, so it gives no note.
    const Case cases[] = {
        {"RW09 3000X45poN4843E00222[062\xB0]sd0revtASPHALTpcn80/R/B/W/T", "80", "RBWT", "3000m X 45m",
         "3000|45", false, false},
        {"RW09 3000X45po[062]sd0revtASPHALTpcn45/F/A", "45", "FA..", "3000m X 45m", "3000|45", false, true},
        {"RW09L 3000X45ILSC3po[062]sd0revtASPHALTpcn100/F/A/X/T", "100", "FAXT", "3000m X 45m", "3000|45",
         false, false},
        {"RW09 3000X45po[062]sd0revtASPHALTpcn 9/f/a/w/t ", "9", "FAWT", "3000m X 45m", "3000|45", false,
         false},
        {"RW09 3000X45po[062]sd0revtASPHALTpcn760/F/A/W/T", "", "FAWT", "3000m X 45m", "3000|45", false,
         true},
        {"RW09 3000X45po[062]sd0revtASPHALTpcn0/F/A/W/T", "", "FAWT", "3000m X 45m", "3000|45", false, true},
        {"RW09 3000X45po[062]sd0revtASPHALTpcn80/E/AB/W/Q", "80", "..W.", "3000m X 45m", "3000|45", false,
         true},
        {"RW09 1800X45po[062]sd0revtASPHALTpcn80/F/A/W/T", "80", "FAWT", "1800m X 45m", "1800|45", true,
         false},
        {"RW09 3000X30po[062]sd0revtASPHALTpcn80/F/A/W/T", "80", "FAWT", "3000m X 30m", "3000|30", true,
         false},
        {"RW09 3000X45p[062]sd0revtASPHALTpcn80/F/A/W/T", "80", "FAWT", "3000m X 45m", "3000|45", false,
         false},
        {"RW09 1500X30po[062]sd0revtGRASS", "", "....", "1500m X 30m", "1500|30", true, false},
        {"RW09 po[062]sd0revtASPHALTpcn80/F/A/W/T", "80", "FAWT", "", "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const RunwayPavementFields f = parseRunwayPavement(c.line);
        EXPECT_EQ(f.number, c.number);
        // The dot marks which field is empty: "FA.." lacks tyre and evaluation, where a plain join
        // would give "FA" for any two fields.
        const std::string letters = (f.pavement.empty() ? "." : f.pavement) + (f.subgrade.empty() ? "." : f.subgrade) +
                                    (f.tyre.empty() ? "." : f.tyre) + (f.evaluation.empty() ? "." : f.evaluation);
        EXPECT_EQ(letters, c.letters);
        EXPECT_EQ(f.size, c.size);
        EXPECT_EQ(f.sizeTag, c.sizeTag);
        EXPECT_EQ(f.sizeWarning, c.sizeWarning);
        EXPECT_EQ(!f.note.empty(), c.note);
        // A size warning is not a refusal: a short, narrow or missing size still leaves the
        // classification to be judged.
        EXPECT_EQ(f.figureRefusal, "");
    }
    // The surface keeps the blank that stands before "pcn", while the published classification
    // loses the blanks on both sides.
    const RunwayPavementFields f = parseRunwayPavement("RW09 3000X45po[062]sd0revtASPHALT pcn 80/R/B/W/T ");
    EXPECT_EQ(f.surface, "ASPHALT ");
    EXPECT_EQ(f.publishedPcn, "80/R/B/W/T");
    // The number is read but out of range, so the note quotes it alone. When the number is good
    // and a letter is at fault, the notes below quote the whole classification.
    EXPECT_EQ(parseRunwayPavement("RW09 3000X45pcn760/F/A/W/T").note,
              "PCN 760 refusé : le nombre doit être compris entre 1 et 200.");
    // A classification that lacks a letter, or holds one outside its set, is said whole.
    EXPECT_EQ(parseRunwayPavement("RW09 3000X45pcn45/F/A").note, "PCN incomplet : «45/F/A»");
    EXPECT_EQ(parseRunwayPavement("RW09 3000X45pcn80/RB/W/T").note, "PCN incomplet : «80/RB/W/T»");
    EXPECT_EQ(parseRunwayPavement("RW09 3000X45pcn80/F/A/W/").note, "PCN incomplet : «80/F/A/W/»");
}

// Figures the runway panel refuses (a length or width beyond 20 000 m, a displaced threshold not
// below the length: 9900 ft are 3017 m) give no classification to judge, no size (a size warning)
// and a note that says why; the published text stays.
TEST(PavementRunways, RefusedRunwayFiguresGiveNothingToJudge) {
    const struct {
        const char* line;
        const char* refusal;
    } cases[] = {
        {"RW06 99999999X99999poN48434000E002200000[062\xB0]sd0revtASPHALTpcn30/F/B/X/T",
         "longueur 99999999 m hors limites (0 à 20000 m)"},
        {"RW06 3000X99999poN48434000E002200000[062\xB0]sd0revtASPHALTpcn30/F/B/X/T",
         "largeur 99999 m hors limites (0 à 20000 m)"},
        {"RW06 3000X45poN48434000E002200000[062\xB0]sd9900revtASPHALTpcn30/F/B/X/T",
         "seuil décalé de 9900 ft (3018 m) pas inférieur à la longueur de 3000 m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const RunwayPavementFields f = parseRunwayPavement(c.line);
        EXPECT_EQ(f.figureRefusal, c.refusal);
        EXPECT_EQ(f.note, std::string("Piste non jugée : ") + c.refusal);
        // The fields are joined so that one comparison proves all five empty. Any one left filled
        // could let a runway of impossible size be judged.
        EXPECT_EQ(f.number + f.pavement + f.subgrade + f.tyre + f.evaluation, "");
        EXPECT_EQ(f.publishedPcn, "30/F/B/X/T");
        EXPECT_EQ(f.size + f.sizeTag, "");
        EXPECT_TRUE(f.sizeWarning);
    }
}

TEST(PavementRunways, APcnNumberIsTheWholeTextBeforeTheSlash) {
    // A text that is not a number from 1 to 200 before its first "/" leaves the number field
    // empty (so nothing is judged) and says what was read.
    struct Case {
        const char* pcn;
        const char* note;
    };
    // Reading only the leading digits would turn "8O" into 8 and "1E2" into 1, and the runway
    // would be judged on a false figure. The whole part before the slash has to be a number. Only
    // the last case is a proper number, and its note therefore speaks of the range.
    const Case unreadable[] = {
        {"8O/F/A/W/T", "PCN illisible : «8O/F/A/W/T»"},         // letter O for a zero
        {"80 R/B/W/T", "PCN illisible : «80 R/B/W/T»"},         // blank for a slash
        {"80RBWT", "PCN illisible : «80RBWT»"},                 // no slash at all
        {"1E2/F/A/W/T", "PCN illisible : «1E2/F/A/W/T»"},       // exponent form
        {"PCN 80/R/B/W/T", "PCN illisible : «PCN 80/R/B/W/T»"}, // the label repeated
        {"-80/F/A/W/T", "PCN illisible : «-80/F/A/W/T»"},
        {"80,5.1/F/A/W/T", "PCN illisible : «80,5.1/F/A/W/T»"},
        {"/F/A/W/T", "PCN illisible : «/F/A/W/T»"},
        {"N/A", "PCN illisible : «N/A»"}, // the whole published text, not its first part
        {"201/F/A/W/T", "PCN 201 refusé : le nombre doit être compris entre 1 et 200."},
    };
    for (const Case& c : unreadable) {
        SCOPED_TRACE(c.pcn);
        const RunwayPavementFields f = parseRunwayPavement(std::string("RW09 3000X45po[062]sd0revtASPHALTpcn") + c.pcn);
        EXPECT_EQ(f.number, "");
        EXPECT_EQ(f.note, c.note);
        // The check used for typed text and the note function are given the same published text as
        // the parser, so the three must agree on what is refused.
        EXPECT_FALSE(acceptedPcnNumber(c.pcn));
        EXPECT_EQ(refusedPcnNote(c.pcn), c.note);
    }
    // Blanks around the number, a comma or point as separator and a separator with no digit after
    // it are all accepted. 200 and 1 are the two ends of the range, both included.
    for (const char* readable : {"80/F/A/W/T", " 80 /F/A/W/T", "200/F/A/W/T", "1/F/A/W/T", "80.0/F/A/W/T",
                                 "52,5/F/A/W/T", "52./F/A/W/T"}) {
        SCOPED_TRACE(readable);
        const RunwayPavementFields f =
            parseRunwayPavement(std::string("RW09 3000X45po[062]sd0revtASPHALTpcn") + readable);
        EXPECT_FALSE(f.number.empty());
        EXPECT_EQ(f.note, "");
    }
    EXPECT_EQ(pcnNumber("100/F/A/X/T"), 100.0);
    EXPECT_EQ(pcnNumber("8O/F"), std::nullopt);
    EXPECT_EQ(pcnNumber("52,5/F"), 52.5); // read as ValLocale reads it
    // The field keeps the text as published, comma included, while pcnNumber gives the value 52.5.
    EXPECT_EQ(parseRunwayPavement("RW09 3000X45pcn52,5/F/A/W/T").number, "52,5");
}

TEST(PavementRunways, EditedFieldsAreChecked) {
    // "0.5" is a number but lies below 1, and "5.2.1" and "52,5," hold two separators. The empty
    // text is refused too.
    for (const char* refused : {"0", "0.5", "201", "250", "", "abc", ".", ",5", "5.2.1", "52,5,"}) {
        EXPECT_FALSE(acceptedPcnNumber(refused)) << refused;
    }
    // "52." and "52," are what the box holds on the way to 52.5.
    for (const char* accepted : {"1", "200", "80/", " 45", "52.", "52,", "52.5", "52,5"}) {
        EXPECT_TRUE(acceptedPcnNumber(accepted)) << accepted;
    }
    // The first argument selects the field: 4 is pavement, 5 subgrade, 6 tyre and 7 evaluation.
    // The text must be exactly one letter of that field's set, so "RB" fails although both letters
    // would pass alone. Field 3 takes no letter at all.
    EXPECT_TRUE(acceptedPcnLetter(4, "F"));
    EXPECT_TRUE(acceptedPcnLetter(4, "R"));
    EXPECT_FALSE(acceptedPcnLetter(4, "RB"));
    EXPECT_FALSE(acceptedPcnLetter(5, "E"));
    EXPECT_TRUE(acceptedPcnLetter(5, "D"));
    EXPECT_FALSE(acceptedPcnLetter(6, " "));
    EXPECT_TRUE(acceptedPcnLetter(7, "U"));
    EXPECT_FALSE(acceptedPcnLetter(3, "F"));
    // These are the margins behind the second mass: PCN 30 becomes 33 on flexible pavement and
    // 31.5 on rigid.
    EXPECT_EQ(overloadMarginCaption("F"), "(10%)");
    EXPECT_EQ(overloadMarginCaption("R"), "(5%)");
    EXPECT_EQ(overloadMarginCaption(""), "");
}

// Each aerodrome starts on a line "li" plus its ICAO code, and the name runs from "no" to "@".
// LFPO has two runways of equal PCN and one without any, LFSB mixes PCN numbers of two and three
// digits, and LFXX has no "ia" part. The tests below rest on these differences.
const char* kCycle = "Fichier terrains 2612\r\n"
                     "liLFPOiaORYcy2612noPARIS ORLY@1.0\xB0Wal291'hoCA00Ylr11975poN48433500E002222300\r\n"
                     "RW06 3650X45poN48434000E002200000[062\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
                     "[frq TWR 118.70 liaison sol\r\n"
                     "RW24 3650X45poN48434000E002200000[242\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
                     "RW02 2400X60poN48434000E002200000[022\xB0]sd0revtCONCRETEpcn45/R/B/W/T\r\n"
                     "RW20 2400X60poN48434000E002200000[202\xB0]sd0revtGRASS\r\n"
                     "liLFSBiaBSLcy2612noBALE MULHOUSE@1.0\xB0Wal291'hoCA00Ylr11975poN48433500E002222300\r\n"
                     "RW15 3900X60poN48434000E002200000[150\xB0]sd0revtASPHALTpcn100/F/A/W/T\r\n"
                     "RW33 3900X60poN48434000E002200000[330\xB0]sd0revtASPHALTpcn100/F/A/W/T\r\n"
                     "RW08 1820X60poN48434000E002200000[080\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
                     "liLFXXcy2612noSANS IATA@1.0\xB0Wal291'hoCA00Ylr11975poN48433500E002222300\r\n"
                     "RW10 1500X30poN48434000E002200000[100\xB0]sd0revtASPHALTpcn20/F/A/W/T\r\n";

TEST(PavementRunways, AnAerodromesRunwaysSortAsListBoxesAndShowReversed) {
    const AerodromeIndex index = AerodromeIndex::parse(kCycle);
    const PavementAerodrome orly = pavementAerodrome(index, "LFPO");
    ASSERT_TRUE(orly.found);
    EXPECT_EQ(orly.name, "PARIS ORLY");
    EXPECT_EQ(orly.iata, "ORY");
    // The frequency line holding "li" does not end the record; a runway without "pcn" sorts by
    // its characters 3 to 5.
    ASSERT_EQ(orly.runways.size(), 4u);
    // RW20 has no PCN and sorts by the "20 " of its own designator, below "45/". A runway 33 would
    // get "33 " in the same way, so such a runway's place depends on its number.
    EXPECT_EQ(orly.runways[0].sortPrefix, "20 ");
    EXPECT_EQ(orly.runways[1].sortPrefix, "45/");
    // The list is the sorted order reversed: the highest PCN comes first, and of the two runways
    // at 80 RW24 comes before RW06.
    EXPECT_EQ(orly.designatorList(), (std::vector<std::string>{"RW24", "RW06", "RW02", "RW20"}));

    EXPECT_EQ(pavementAerodromeByIata(index, "ORY").icao, "LFPO");
    // PCN 100 is shown ahead of PCN 80. A plain character sort would put "100" below "80/" and so
    // show RW08 first.
    EXPECT_EQ(pavementAerodrome(index, "LFSB").designatorList(), (std::vector<std::string>{"RW33", "RW15", "RW08"}));
    // LFXX has an empty IATA code, yet a search for the empty code must not find it.
    EXPECT_FALSE(pavementAerodromeByIata(index, "").found);
    // ICAO codes are matched with their case.
    EXPECT_FALSE(pavementAerodrome(index, "lfpo").found);
    EXPECT_EQ(pavementAerodrome(index, "LFXX").iata, "");
}

} // namespace
} // namespace orb
