// The fleet-status comparison of two cycles' status files.
#include "comparison/StatusComparison.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// The cycle names are fixed here; no IATA lookup is passed, so the lines given to it carry their
// own IATA field.
StatusComparisonResult compare(const std::string& a, const std::string& b, const StatusOptions& o = defaultStatusOptions()) {
    return compareStatusFiles(a, b, "2101", "2102", o);
}

// Checks one pair at both levels. The line comparison puts both sides in one string, each with its
// differing fields ended by semicolons; PPV1 stands on both lines and so is listed on neither. The
// file comparison shows the same as rows.
TEST(StatusComparison, WorkedExample) {
    EXPECT_EQ(compareStatusLines("LFXX|XXA|ST320-1|ST321-1|PPV1", "LFXX|XXA|ST320-2|ST321-2|PPV1", defaultStatusOptions()),
              "LFXX ST320-1;ST321-1;|LFXX ST320-2;ST321-2;");
    const auto r = compare("LFXX|XXA|ST320-1|ST321-1|PPV1\r\n", "LFXX|XXA|ST320-2|ST321-2|PPV1\r\n");
    EXPECT_EQ(r.entries, (std::vector<std::string>{"LFXX 320-1 321-1  (2101)", "LFXX 320-2 321-2  (2102)", "--"}));
    // Two fleets differ, but they belong to one aerodrome line, so they make one change.
    EXPECT_EQ(r.changes, 1u);
}

TEST(StatusComparison, FieldCases) {
    // Each set is the default with one switch altered, so its cases show that switch alone: index
    // 12 for ST220, which has no option of its own, 3 for ST320, 10 for the PPV level.
    StatusOptions adequate = defaultStatusOptions();
    adequate[kOptionAdequateOnly] = true;
    StatusOptions noOther = defaultStatusOptions();
    noOther[12] = false;
    StatusOptions noFleet = defaultStatusOptions();
    noFleet[3] = false;
    StatusOptions noPpv = defaultStatusOptions();
    noPpv[10] = false;
    struct Case {
        const char* what;
        std::string a, b;
        StatusOptions options;
        std::string expected;
    };
    // An empty string means no difference. Once one side lists something, the other still gives
    // its code and a blank: CI1 is found within CI10, so the first side is bare, but CI10 is not
    // found in CI1 and is listed.
    const Case cases[] = {
        {"a field found inside a longer one counts as unchanged", "LFXX|XXA|CI1", "LFXX|XXA|CI10", defaultStatusOptions(),
         "LFXX |LFXX CI10;"},
        {"adequate only: a code 0 leaving", "LFXX|XXA|ST787-0", "LFXX|XXA|ST787-1", adequate, "LFXX ST787-0;|LFXX "},
        {"adequate only: a code 0 arriving", "LFXX|XXA|ST787-1", "LFXX|XXA|ST787-0", adequate, "LFXX |LFXX ST787-0;"},
        {"remark blanks per side", "LFXX|XXA|REMPiste£fermée", "LFXX|XXA|REMAutre", defaultStatusOptions(),
         "LFXX Piste fermée;|LFXX Autre;"},
        {"remark on side 1 loses its £", "LFXX|XXA", "LFXX|XXA|REMPiste£fermée", defaultStatusOptions(), "LFXX |LFXX Pistefermée;"},
        {"a fleet with no option of its own falls under Autres Infos", "LFXX|XXA|ST220-1", "LFXX|XXA|ST220-2",
         defaultStatusOptions(), "LFXX ST220-1;|LFXX ST220-2;"},
        {"... and not without it", "LFXX|XXA|ST220-1", "LFXX|XXA|ST220-2", noOther, ""},
        {"... and whatever its code with adequate only", "LFXX|XXA|ST220-1", "LFXX|XXA|ST220-2", adequate,
         "LFXX ST220-1;|LFXX ST220-2;"},
        {"an unticked fleet gives nothing", "LFXX|XXA|ST320-1", "LFXX|XXA|ST320-2", noFleet, ""},
        {"an unticked PPV level gives nothing", "LFXX|XXA|PPV1", "LFXX|XXA|PPV2", noPpv, ""},
        {"an IATA code beginning with CI is listed twice", "LFXX|CIA", "LFXX|CIB", defaultStatusOptions(),
         "LFXX CIA;IATA : CIA;|LFXX CIB;IATA : CIB;"},
        {"ETOY shown as ETOPS", "LFXX|XXA", "LFXX|XXA|ETOY", defaultStatusOptions(), "LFXX |LFXX ETOPS;"},
        {"the same fields in another order", "LFXX|XXA|PPV1|CI50", "LFXX|XXA|CI50|PPV1", defaultStatusOptions(), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compareStatusLines(c.a, c.b, c.options), c.expected) << c.what;
    }
}

// Both layouts of the status line: field 1 is the IATA code only when it is one; a line without
// it reads its aerodrome's IATA code from its own cycle's aerodrome file.
TEST(StatusComparison, BothLayoutsOfTheLine) {
    // The two lookups agree except on LFBE, EGC against QGC, so its case fails if a side is given
    // the other cycle's codes. An unknown aerodrome gives an empty code.
    const CycleIataLookup iata0 = [](std::string_view icao) {
        return std::string(icao == "EGTE" ? "EXT" : icao == "LIRA" ? "CIA" : icao == "LFBE" ? "EGC" : "");
    };
    const CycleIataLookup iata1 = [](std::string_view icao) {
        return std::string(icao == "EGTE" ? "EXT" : icao == "LIRA" ? "CIA" : icao == "LFBE" ? "QGC" : "");
    };
    // ZZZZ gives two blanks before (2101): the one after the aerodrome code and the one before the
    // cycle, with no field between.
    const struct {
        const char* what;
        std::string a, b;
        std::vector<std::string> entries;
    } cases[] = {
        {"a changed fleet right after the code is no IATA code", "EGTE|ST220-1|PPV2\r\n", "EGTE|ST220-2|PPV2\r\n",
         {"EGTE 220-1  (2101)", "EGTE 220-2  (2102)", "--"}},
        {"the same aerodrome in the two layouts", "LIRA|ST320-3|CI150\r\n", "LIRA|CIA|ST320-3|CI150\r\n", {}},
        {"an IATA code changed in the aerodrome file", "LFBE|ST320-1\r\n", "LFBE|ST320-1\r\n",
         {"LFBE IATA : EGC  (2101)", "LFBE IATA : QGC  (2102)", "--"}},
        {"an aerodrome without IATA code", "ZZZZ|ST320-1\r\n", "ZZZZ|ST320-1|PPV1\r\n",
         {"ZZZZ  (2101)", "ZZZZ PPV1  (2102)", "--"}},
        {"\"---\" (no IATA code) against the layout without it", "LFOA|---|ST320-1\r\n", "LFOA|ST320-1\r\n", {}},
        {"\"---\" that becomes a code", "LFOA|---|ST320-1\r\n", "LFOA|OAA|ST320-1\r\n",
         {"LFOA  (2101)", "LFOA IATA : OAA  (2102)", "--"}},
    };
    for (const auto& c : cases) {
        const auto r = compareStatusFiles(c.a, c.b, "2101", "2102", defaultStatusOptions(), iata0, iata1);
        EXPECT_EQ(r.entries, c.entries) << c.what;
    }
    EXPECT_EQ(withIataField("EGTE|ST220-1|PPV2", iata0), "EGTE|EXT|ST220-1|PPV2");
    EXPECT_EQ(withIataField("LIRA|CIA|CI150", iata1), "LIRA|CIA|CI150");
    // Without a lookup the field is still put in, empty, so the fleet lands at the same place as
    // in the other layout.
    EXPECT_EQ(withIataField("EGTE|ST220-1", {}), "EGTE||ST220-1");
    EXPECT_EQ(withIataField("LFBE|---|ST320-1", iata0), "LFBE|EGC|ST320-1");
    EXPECT_EQ(withIataField("LFBE|---", iata1), "LFBE|QGC");
    EXPECT_EQ(withIataField("", iata0), "");
}

TEST(StatusComparison, FilesAbsentNewAndTheListedForm) {
    // LFAA is the same in both files and gives no row. The LFCC remark holds the word STAR, whose
    // ST must outlast the shortening that makes ST320-1 into 320-1.
    const auto r = compare("LFAA|AAA|ST320-1\r\nLFBB|BBB|PPV1\r\nLFCC|CCC|REMVoir STAR 1\r\n",
                           "LFAA|AAA|ST320-1\r\nLFCC|CCC|REMVoir STAR 2\r\nLFDD|DDD|PPV2\r\n");
    EXPECT_EQ(r.entries, (std::vector<std::string>{"LFBB  *********** ABSENT ********** ", "--",
                                                   "LFCC Voir STAR 1  (2101)", "LFCC Voir STAR 2  (2102)", "--",
                                                   "LFDD  *********** NEW ********** "}));
    // Three aerodromes differ but two changes are counted, as many as there are rows of dashes;
    // the last NEW row has none after it.
    EXPECT_EQ(r.changes, 2u);
    EXPECT_EQ(compare("LFAA|AAA\r\n", "LFAA|AAA\r\n").changes, 0u);
    EXPECT_TRUE(compare("LFAA|AAA\r\n", "LFAA|AAA\r\n").entries.empty());
}

// A status file as the comparison reads it: a UTF-8 file holding a character Windows-1252 lacks
// (the narrow no-break space before ":") reads as written, with or without the mark, and is not
// named; a file whose lines are UTF-8 and Windows-1252 is.
TEST(StatusComparison, AFileIsNamedBeforeTheCountOnlyWhenItMixesEncodings) {
    // The literal is cut after the byte A9 because a hexadecimal escape takes in every hexadecimal
    // digit that follows, and the next letter, e, is one.
    const std::string utf8 = "EDLV|NRN|REMPiste 05 ferm\xC3\xA9"
                             "e\xE2\x80\xAF: consulter le NOTAM\r\n";
    const std::string text = "EDLV|NRN|REMPiste 05 ferm\u00E9e\u202F: consulter le NOTAM\r\n";
    const struct {
        const char* name;
        std::string bytes;
        std::string text;
        std::string note;
    } cases[] = {
        {"UTF-8", utf8, text, ""},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8, text, ""},
        {"a UTF-8 line and a Windows-1252 line", utf8 + "LFPB|BVA|REMd\xE9part\r\n",
         text + "LFPB|BVA|REMd\u00E9part\r\n",
         "StatusPPV2613.txt : lignes en UTF-8 (dès la ligne 1) et en Windows-1252 (dès la ligne 2) mêlées : "
         "chaque ligne est lue dans son codage."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected text is UTF-8 in all three cases: the mark is dropped and the Windows-1252
        // byte E9 becomes two bytes. The note gives the first line of each encoding, here 1 and 2.
        const ComparedStatusText read = comparedStatusText("StatusPPV2613.txt", c.bytes);
        EXPECT_EQ(read.text, c.text);
        EXPECT_EQ(read.note, c.note);
        // Mixed encodings lead to a note, not to a refusal: the text is still read.
        EXPECT_EQ(read.refusal, "");
    }
}

} // namespace
} // namespace orb
