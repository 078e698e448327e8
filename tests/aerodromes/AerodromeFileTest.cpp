/*
 * Checks how an aerodrome file is read into an index of records, and how records are then looked
 * up and their lines read back. One group of tests shares a single index loaded from a fixture
 * file full of odd lines; the others parse short texts written in the test. A record starts at a
 * line that begins with "li" and carries the lines after it, and its fields are cut out of that
 * first line by their tags. Fields that are absent come back as empty texts.
 */
#include "aerodromes/AerodromeFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

const std::filesystem::path kFixture = std::filesystem::path(ORBELINS_FIXTURE_DIR) / "aerodromes" / "APT9901.txt";

// The file is loaded once for the whole group. The class owns the index through a raw pointer,
// created before the first test and deleted after the last, so tests must only read it and must
// not rely on their order.
class TrickyFile : public ::testing::Test {
protected:
    static void SetUpTestSuite() { index_ = new AerodromeIndex(AerodromeIndex::load(kFixture)); }
    static void TearDownTestSuite() { delete index_; }
    static AerodromeIndex* index_;
};
// A static member needs this definition outside the class; it stays null until SetUpTestSuite has
// run.
AerodromeIndex* TrickyFile::index_ = nullptr;

TEST_F(TrickyFile, KeepsReadableRecordsInFileOrder) {
    std::vector<std::string> codes;
    for (const auto& r : index_->records()) {
        codes.push_back(r.icao);
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"LFPG", "LF12", "EGLL", "KJFK", "LFSB", "NFFN"}));
    // Guards the index 0 on the next line, which would be undefined on an empty list.
    ASSERT_FALSE(index_->skipped().empty());
    EXPECT_EQ(index_->skipped()[0].lineNumber, 14u); // "liXY": too short to hold a code
}

TEST_F(TrickyFile, HeaderAndVersion) {
    EXPECT_EQ(index_->headerLines().size(), 2u);
    EXPECT_EQ(index_->version(), "0042");
    // The header here holds no version, which gives an empty text rather than the cycle "9901" of
    // the record below it.
    EXPECT_TRUE(AerodromeIndex::parse("Other header\r\nliLFPGcy9901\r\n").version().empty());
}

TEST_F(TrickyFile, FieldsOfTheLiLine) {
    struct Case {
        const char* icao;
        const char* weight;
        const char* iata;
        const char* name;
        const char* variation;
        const char* elevation;
        const char* ho;
        const char* lrFt;
        const char* navaid;
        const char* position;
    };
    // An empty string means that the field is absent. Values are kept as written, without a check:
    // the position of "KJFK" stays "GARBAGE". "EGLL" has nothing after its elevation, and its
    // earlier fields are still read.
    const Case cases[] = {
        {"LFPG", "42", "CDG", "PARIS CHARLES DE GAULLE", "1°E", "392'", "CA60Y", "13829", "CGN", "N49005900E002332800"},
        {"LF12", "", "", "ALTIPORT DES 2 ALPES", "2°E", "5400'", "PA60N", "1500", "", "N45011200E006045600"},
        {"EGLL", "", "LHR", "LONDON HEATHROW", "1°W", "83'", "", "", "", ""},
        {"KJFK", "", "JFK", "NEW YORK KENNEDY", "13°W", "13'", "CE00Y", "9842", "", "GARBAGE"},
        {"NFFN", "", "NAN", "NADI INTL", "12°E", "59'", "CL00N", "10738", "", "S17451500E177263000"},
    };
    for (const auto& c : cases) {
        const AerodromeRecord* r = index_->find(c.icao);
        // Ends the test at the first missing record, since the lines below dereference the
        // pointer.
        ASSERT_NE(r, nullptr) << c.icao;
        EXPECT_EQ(r->weight, c.weight) << c.icao;
        EXPECT_EQ(r->iata, c.iata) << c.icao;
        EXPECT_EQ(r->cycle, "9901") << c.icao;
        EXPECT_EQ(r->name, c.name) << c.icao;
        EXPECT_EQ(r->magneticVariation, c.variation) << c.icao;
        EXPECT_EQ(r->elevation, c.elevation) << c.icao;
        EXPECT_EQ(r->ho, c.ho) << c.icao;
        EXPECT_EQ(r->longestRunwayFt, c.lrFt) << c.icao;
        EXPECT_EQ(r->navaid, c.navaid) << c.icao;
        EXPECT_EQ(r->position, c.position) << c.icao;
    }
}

TEST_F(TrickyFile, TaggedLinesAreFoundOnlyAtTheStartOfALine) {
    const AerodromeRecord* lfpg = index_->find("LFPG");
    ASSERT_NE(lfpg, nullptr);
    EXPECT_EQ(lfpg->lineCount, 9u); // the garbage line is carried along; "stAGLI1A" does not end it
    EXPECT_EQ(index_->recordLineStartingWith(*lfpg, "si"), "siLIMO1A|OPALE2B|"); // not "...Composite..."
    // The line comes back with its tag, unlike taggedLine, which returns the text after it.
    EXPECT_EQ(index_->recordLineStartingWith(*lfpg, "co"), "co118.150|119.250H|");
    // An absent tag gives an empty text; a line that is found holds at least the two letters of
    // its tag.
    EXPECT_EQ(index_->recordLineStartingWith(*lfpg, "ap"), "");
    // The text covers the whole record, from its "li" to the line end of its last line, runway
    // lines included.
    const std::string text = index_->recordText(*lfpg);
    EXPECT_EQ(text.substr(0, 6), "liLFPG");
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_NE(text.find("RW09L 4200X45ILSC3poN49011200E002311800[087°]"), std::string::npos);
}

// "NFFN" is the last record of the file; without a closing line end it still counts as one line.
TEST_F(TrickyFile, LastLineWithoutLineEndIsKept) {
    const AerodromeRecord* nffn = index_->find("NFFN");
    ASSERT_NE(nffn, nullptr);
    EXPECT_EQ(nffn->lineCount, 1u);
    EXPECT_EQ(index_->recordText(*nffn).substr(0, 6), "liNFFN");
}

// Duplicates are kept as separate records. find and findByIata return the first in file order, so
// "AAA", shared by two aerodromes, gives "AAAA". "CCC" reaches the third record, which
// find("AAAA") does not return.
TEST(AerodromeFile, LookupsByCode) {
    const auto index = AerodromeIndex::parse("liAAAAiaAAAcy9901noFIRST@0°Eal1'hoCA00Nlr1po\n"
                                             "liBBBBiaAAAcy9901noSECOND@0°Eal1'hoCA00Nlr2po\n"
                                             "liAAAAiaCCCcy9901noTHIRD@0°Eal1'hoCA00Nlr3po\n");
    EXPECT_EQ(index.find("AAAA")->name, "FIRST");
    EXPECT_EQ(index.findLast("AAAA")->name, "THIRD");
    EXPECT_EQ(index.findByIata("AAA")->icao, "AAAA");
    EXPECT_EQ(index.findByIata("CCC")->name, "THIRD");
    // Codes are compared whole and with their case: neither "aaaa" nor the shorter "AAA" finds
    // "AAAA".
    EXPECT_EQ(index.find("aaaa"), nullptr);
    EXPECT_EQ(index.find("AAA"), nullptr);
    EXPECT_EQ(index.findByIata("ZZZ"), nullptr);
}

TEST(AerodromeFile, BadInputNeverCrashes) {
    // The texts stop after a tag, in the middle of a field or before any code, or have tags out of
    // their usual order.
    const char* inputs[] = {
        "",
        "li",
        "li\r\n",
        "liLFPG",
        "liLFPGia",
        "liLFPGiaCDGcy",
        "liLFPGiaCDGcy9901no",
        "liLFPGiaCDGcy9901noNAME WITHOUT END al12'hoCA",
        "liLFPGnoX@al'ho",
        "liLFPGlrnapo",
        "\r\n\r\n\n",
        "liLFPG\xff\xfe\x80\x00garbage",
    };
    for (const char* input : inputs) {
        const auto index = AerodromeIndex::parse(input);
        for (const auto& r : index.records()) {
            // Whatever is accepted as a record must have a four-character code. Its text is built
            // and dropped, since reading it without a crash is all that is asked.
            EXPECT_EQ(r.icao.size(), 4u);
            (void)index.recordText(r);
        }
    }
    // The text ends right after "po": the position is empty, and the fields before it keep their
    // values.
    const auto truncated = AerodromeIndex::parse("liLFPGiaCDGcy9901noPARIS@1°Eal392'hoCA60Ylr13829po");
    ASSERT_EQ(truncated.size(), 1u);
    EXPECT_EQ(truncated.records()[0].position, "");
    EXPECT_EQ(truncated.records()[0].longestRunwayFt, "13829");
}

// A failed load does not throw: the index is empty and loadError says why.
TEST(AerodromeFile, MissingFileGivesAnEmptyIndexAndAReason) {
    const test::TempDir tmp;
    const auto index = AerodromeIndex::load(tmp.path() / "APT0000.txt");
    EXPECT_TRUE(index.empty());
    EXPECT_FALSE(index.loadError().empty());
    EXPECT_TRUE(AerodromeIndex::load(tmp.path()).empty()); // a folder is no file
}

} // namespace
} // namespace orb
