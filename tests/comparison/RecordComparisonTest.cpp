// The record normaliser, the field cutter and the record comparison of two cycles.
#include "comparison/RecordComparison.h"
#include "comparison/RecordNormaliser.h"
#include "comparison/NewAndRemoved.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace orb {
namespace {

// An MSA line of the aerodrome file's width: 122 characters, the true/magnetic mark, then the
// ten-character stamp (blank, five-digit serial, cycle) that a new cycle renews.
std::string msaLine(const std::string& body, const std::string& serial, const std::string& cycle) {
    std::string line = "msa" + body;
    // The 122 characters include "msa" itself. With the mark and two blanks the stamp then begins
    // at offset 125 from the "m", which is where the normaliser looks for it.
    line.resize(122, ' ');
    return line + "M  " + " " + serial + cycle;
}

std::string record(const std::string& code, const std::string& cycle, const std::string& runways,
                   const std::string& extra = "", const std::string& serial = "12345") {
    // The cycle is written twice, after "cy" and at the end of the MSA line, so two records that
    // differ by cycle alone are equal only if both places are removed. The extra lines go between
    // the runways and the MSA line.
    return "li" + code + "12iaABCcy" + cycle + "noTEST FIELD@1.0\xC2\xB0Wal100'hoCA00Ylr9843poN48432400E002221100\r\n" +
           runways + extra + msaLine("SPACP " + code, serial, cycle) + "\r\n";
}

// The first twelve characters are "RW06 3000X45", so substr(12) below keeps the line from its "po"
// on and lets a case put another length in front.
const std::string kRunways = "RW06 3000X45poN48434000E002200000[062]sd0revtASPHALTpcn80/F/A/W/T\r\n";

TEST(RecordNormaliser, RemovesTheStampsANewCycleRenews) {
    struct Case {
        const char* what;
        std::string a, b;
        bool equal;
    };
    // In the last case substr(8) drops "liLFXX12" and leaves the record from "ia" on, so the two
    // sides differ only in the 1 or 9 placed before it.
    const Case cases[] = {
        {"cycle code only", record("LFXX", "2612", kRunways), record("LFXX", "2613", kRunways), true},
        {"cycle and MSA serial", record("LFXX", "2612", kRunways, "", "11111"), record("LFXX", "2613", kRunways, "", "22222"), true},
        {"runway length", record("LFXX", "2612", kRunways), record("LFXX", "2613", "RW06 3100X45" + kRunways.substr(12)), false},
        {"weight before ia", "liLFXX1" + record("LFXX", "2612", kRunways).substr(8), "liLFXX9" + record("LFXX", "2612", kRunways).substr(8), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(normaliseRecord(c.a) == normaliseRecord(c.b), c.equal) << c.what;
    }
}

// The stamp is taken from offset 125 after the start of "msa" and its text is then removed
// throughout the record, not just at its own place. In the last case "msa" and 122 dots fill
// offsets 0 to 124, the stamp is the single "Z", and the "Z" of "ABZ" goes with it.
TEST(RecordNormaliser, EdgesOfTheRecord) {
    // No "ia": the record stays whole; no "cy": nothing removed; blanks at either end go.
    EXPECT_EQ(normaliseRecord("  liLFXXnoX@  "), "liLFXXnoX@");
    // An "msa" with fewer than 126 characters after its "m" removes nothing.
    EXPECT_EQ(normaliseRecord("iaABCmsa0123456789"), "iaABCmsa0123456789");
    // Exactly 126: the one character left there goes, wherever it stands.
    EXPECT_EQ(normaliseRecord("iaABZmsa" + std::string(122, '.') + "Z"), "iaABmsa" + std::string(122, '.'));
    const std::string full = record("LFXX", "2612", kRunways);
    const std::string normal = normaliseRecord(full);
    EXPECT_EQ(normal.find("cy2612"), std::string::npos);
    // Serial and cycle stand together in the MSA stamp, so finding neither this text nor "cy2612"
    // shows both places emptied.
    EXPECT_EQ(normal.find("123452612"), std::string::npos);
    // Everything before "ia" is cut away, the ICAO code included, so a normalised record no longer
    // says which aerodrome it belongs to.
    EXPECT_TRUE(normal.starts_with("iaABC"));
}

TEST(RecordFields, CutsEachFieldFromItsLine) {
    // The fields are cut from a normalised record, where the cycle is already gone. Each added
    // line opens with its own tag, and the second runway has an empty "pcn".
    const std::string text = normaliseRecord(record("LFXX", "2612", kRunways + "RW24 3000X45poN48434000E002200000[242]sd0revtCOMPOSITEpcn\r\n",
                                                    "[ils RW06|IXX|062|3.00|110.30\r\ncoTWR 118.70H|\r\napR06|\r\nsiABC1A|\r\nstDEF1B|\r\n"));
    const RecordFields f = cutRecordFields(text);
    EXPECT_EQ(f[FieldIata], "ABC");
    EXPECT_EQ(f[FieldName], "TEST FIELD");
    EXPECT_EQ(f[FieldVariation], "1.0\xC2\xB0W");
    EXPECT_EQ(f[FieldElevation], "100'");
    EXPECT_EQ(f[FieldType], "CA00Y");
    EXPECT_EQ(f[FieldLongestRunway], "9843");
    EXPECT_EQ(f[FieldPosition], "N48432400E002221100");
    // The count is a text and comes from the RW lines, two here.
    EXPECT_EQ(f[FieldRunwayCount], "2");
    // The tag is taken off but the bars and the line end stay; splitting them for the reader is
    // left to the report.
    EXPECT_EQ(f[FieldIls], "RW06|IXX|062|3.00|110.30\r\n");
    EXPECT_EQ(f[FieldFrequencies], "TWR 118.70H|\r\n");
    EXPECT_EQ(f[FieldApproaches], "R06|\r\n");
    EXPECT_EQ(f[FieldSids], "ABC1A|\r\n");
    EXPECT_EQ(f[FieldStars], "DEF1B|\r\n");
    // Only the start is compared, because the line is padded with blanks to its fixed width.
    EXPECT_TRUE(f[FieldMsa].starts_with("SPACP LFXX"));
}

TEST(RecordFields, EdgeCases) {
    struct Case {
        const char* what;
        std::string record;
        int field;
        std::string expected;
    };
    // The text after "lr" runs to "po": "13829naCGN" has ten characters and is cut at "na", while
    // "45naX" has five and stays whole. No runway gives "-1", not "0". The surface
    // "composite/sico/st" holds the letters of three tags, but a tag counts only where a line
    // begins, so the approaches stay in their own field.
    const Case cases[] = {
        {"no ia: no IATA", "liLFXXcy2612noX@1Wal1'hoC lr5000poN48432400E002221100\r\n", FieldIata, ""},
        {"lr of 7+ characters with na: cut at na", "iaABCnoX@1Wal1'hoC lr13829naCGNpoN48432400E002221100\r\n", FieldLongestRunway, "13829"},
        {"short lr keeps its na", "iaABCnoX@1Wal1'hoC lr45naXpoN48432400E002221100\r\n", FieldLongestRunway, "45naX"},
        {"no runway", "iaABCnoX@1Wal1'hoC lr5000poN48432400E002221100\r\ncoTWR 118.70|\r\n", FieldRunwayCount, "-1"},
        {"a lower-case surface moves no field",
         "iaABCnoX@1Wal1'hoC lr5000poN48432400E002221100\r\nRW06 1000X30poN48432400E002221100[062]sd0revtcomposite/sico/stpcn\r\napR06|\r\n",
         FieldApproaches, "R06|\r\n"},
        {"a line of no known kind continues the field before it",
         "iaABCnoX@1Wal1'hoC lr5000poN48432400E002221100\r\napR06|\r\nD24|\r\n", FieldApproaches, "R06|\r\nD24|\r\n"},
        {"a tag missing from the first line leaves its field empty", "iaABCnoX@1Wal1'lr5000\r\n", FieldType, ""},
        // The position by the one rule: where it is when it reads, the record's text when not.
        {"text between the fields", "iaABCnoX@1Wal1'hoC lr5000poN52420720 (SNN) W008552935\r\n", FieldPosition,
         "N52420720W008552935"},
        {"a blank and a tab after it", "iaABCnoX@1Wal1'hoC lr5000poN48432400E002221100 \t\r\n", FieldPosition,
         "N48432400E002221100"},
        {"a tail after it", "iaABCnoX@1Wal1'hoC lr5000poN53251668W006161225 DUBLIN\r\n", FieldPosition,
         "N53251668W006161225 DUBLIN"},
        {"11 characters", "iaABCnoX@1Wal1'hoC lr5000poN48000000E0\r\n", FieldPosition, "N48000000E0"},
        {"empty", "iaABCnoX@1Wal1'hoC lr5000po\r\n", FieldPosition, ""},
    };
    for (const Case& c : cases) {
        // Records go in without normalising, so the cutter has to manage with a "li" or "cy" still
        // in front.
        EXPECT_EQ(cutRecordFields(c.record)[static_cast<std::size_t>(c.field)], c.expected) << c.what;
    }
}

// A position is changed when its place is, or when it reads on one side only: a longitude
// moved after text between the fields is listed; a blank after it or text between the fields
// that leave the place where it was are not.
TEST(RecordFields, APositionChangesWithItsPlace) {
    // Everything but the position is the same on both sides, so a listed position can come only
    // from the two texts of the case.
    const auto line = [](const std::string& position) {
        return "iaABCnoX@1Wal1'hoC lr5000po" + position + "\r\n";
    };
    struct Case {
        const char* a;
        const char* b;
        bool listed;
    };
    // Two positions that read are compared by place, so added blanks or "(ORY)" do not count. Two
    // that do not read are compared as texts: ORLY against PARIS is a change although the figures
    // before them are equal.
    const Case cases[] = {
        {"N52420720 (SNN) W008552935", "N52420720 (SNN) W009000000", true},
        {"N48432400E002221100", "N48432400E002221100 ", false},
        {"N48432400E002221100", "N48432400 (ORY) E002221100", false},
        {"N48432400E002221100", "N48432400E002221100 ORLY", true},
        {"N48432400E002221100 ORLY", "N48432400E002221100 PARIS", true},
        {"", "N48432400E002221100", true},
    };
    for (const Case& c : cases) {
        // changedFields gives field numbers, and the test only asks whether the position's is
        // among them.
        const std::vector<int> changed = changedFields(line(c.a), line(c.b));
        EXPECT_EQ(std::find(changed.begin(), changed.end(), FieldPosition) != changed.end(), c.listed)
            << c.a << " / " << c.b;
    }
}

class ScriptedSink : public ProgressSink {
public:
    bool stops = false;
    std::size_t stopAfter = 0; // aerodromes done before the stop is seen
    std::size_t asked = 0;
    void progress(int) override {}
    // While stops is false nothing is counted. With stopAfter 2 the first four questions get no
    // and the fifth gets yes.
    bool stopRequested() override { return stops && ++asked > stopAfter * 2; } // asked twice per item
    void waitWhilePaused() override {}
};

AerodromeIndex indexOf(const std::string& body) { return AerodromeIndex::parse("HEADER\r\n" + body); }

TEST(RecordComparison, CountsChangedAerodromesAndListsTheirFields) {
    const std::string other = "RW24 3000X45poN48434000E002200000[242]sd0revtASPHALTpcn80/F/A/W/T\r\n";
    // LFAA differs by its cycle stamps alone, LFBB gains a runway, LFCC gains an approach, LFGO is
    // only in the first cycle and LFNW only in the second.
    const AerodromeIndex a = indexOf(record("LFAA", "2612", kRunways) + record("LFBB", "2612", kRunways) +
                                     record("LFCC", "2612", kRunways) + record("LFGO", "2612", kRunways));
    const AerodromeIndex b = indexOf(record("LFAA", "2613", kRunways) + record("LFBB", "2613", kRunways + other) +
                                     record("LFCC", "2613", kRunways, "apR06|\r\n") + record("LFNW", "2613", kRunways));
    const CycleRecords side0(a), side1(b);
    JobRunner runner;
    ScriptedSink sink;
    const RecordComparisonResult r = compareRecords(side0, side1, nullptr, runner, sink);
    // Only LFBB and LFCC count. Aerodromes held by one side alone are not changes;
    // codesMissingFrom lists those.
    EXPECT_EQ(r.changedCount, 2u);
    EXPECT_EQ(r.changedByField[FieldRunways], (std::vector<std::string>{"LFBB"}));
    // One added runway changes two fields, so LFBB stands in two lists but is counted once. The
    // lists must not be added up to get the count.
    EXPECT_EQ(r.changedByField[FieldRunwayCount], (std::vector<std::string>{"LFBB"}));
    EXPECT_EQ(r.changedByField[FieldApproaches], (std::vector<std::string>{"LFCC"}));
    EXPECT_TRUE(r.changedByField[FieldName].empty());

    // The order of the arguments matters: the result holds the codes of the first side that the
    // second lacks.
    EXPECT_EQ(codesMissingFrom(side0, side1), (std::vector<std::string>{"LFGO"}));
    EXPECT_EQ(codesMissingFrom(side1, side0), (std::vector<std::string>{"LFNW"}));
    EXPECT_EQ(missingCaption(0, "2101", "2102"), "0 dans 2101 et pas dans 2102");

    // A filter keeps only its codes; an empty one compares nothing.
    const std::unordered_set<std::string> onlyCc{"LFCC"};
    EXPECT_EQ(compareRecords(side0, side1, &onlyCc, runner, sink).changedCount, 1u);
    // An empty set is not the same as a null pointer, which compares every aerodrome.
    const std::unordered_set<std::string> none;
    EXPECT_EQ(compareRecords(side0, side1, &none, runner, sink).changedCount, 0u);
}

TEST(RecordComparison, AChangeOutsideTheFieldsIsCountedUnderNoField) {
    // The text after "na" goes from CGN to XYZ. The normaliser leaves it in, so the records
    // differ, but the runway length is cut before "na" and no other field takes it up.
    const AerodromeIndex a = indexOf("liLFAAiaABCcy2612noX@1Wal1'hoC lr13829naCGNpoN48432400E002221100\r\n" + kRunways);
    const AerodromeIndex b = indexOf("liLFAAiaABCcy2613noX@1Wal1'hoC lr13829naXYZpoN48432400E002221100\r\n" + kRunways);
    JobRunner runner;
    ScriptedSink sink;
    const auto r = compareRecords(CycleRecords(a), CycleRecords(b), nullptr, runner, sink);
    EXPECT_EQ(r.changedCount, 1u);
    for (const auto& list : r.changedByField) {
        EXPECT_TRUE(list.empty());
    }
}

TEST(RecordComparison, AStopKeepsWhatWasFound) {
    std::string a, b;
    for (char c = 'A'; c <= 'E'; ++c) {
        // The std::string has to come first: "LF" + c on the bare literal would move a pointer
        // instead of adding a letter.
        const std::string code = std::string("LF") + c + c;
        a += record(code, "2612", kRunways);
        b += record(code, "2613", kRunways, "apR06|\r\n");
    }
    JobRunner runner;
    ScriptedSink sink;
    sink.stops = true;
    sink.stopAfter = 2;
    // The indexes and records are temporaries that live until the end of this statement, long
    // enough for the whole call.
    const auto r = compareRecords(CycleRecords(indexOf(a)), CycleRecords(indexOf(b)), nullptr, runner, sink);
    EXPECT_EQ(r.outcome, JobResult::Stopped);
    // The fifth question falls within the third aerodrome, LFCC, which is still finished and kept.
    // Five aerodromes changed, so LFDD and LFEE are the ones left out.
    EXPECT_EQ(r.changedCount, 3u);
    EXPECT_EQ(r.changedByField[FieldApproaches], (std::vector<std::string>{"LFAA", "LFBB", "LFCC"}));
}

} // namespace
} // namespace orb
