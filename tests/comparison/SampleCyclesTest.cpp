// The bundled sample's two cycles compared, held against the facts file the generator wrote
// beside the next cycle (Differences2612-2613.txt: kind|ICAO|detail a line).
#include "comparison/NewAndRemoved.h"
#include "comparison/PavementComparison.h"
#include "comparison/RecordComparison.h"
#include "comparison/StatusComparison.h"
#include "common/TextFile.h"
#include "common/VbText.h"
#include "common/Windows1252.h"
#include "fleetstatus/StatusFile.h"

#include "support/SampleDifferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace orb {
namespace {

// The folder is a macro set by the build, so the tests do not depend on the directory they are run
// from.
const std::filesystem::path kSample(ORBELINS_SAMPLE_DIR);

std::string sampleText(const char* name) {
    // A file that cannot be read gives an empty text, so the caller sees missing records and not a
    // failure at this point.
    const auto bytes = readFileBytes(kSample / name);
    return bytes ? decodeWindows1252(*bytes) : std::string();
}

// Facts by kind: for "field", caption -> codes; for the others, detail-less code sets.
struct Facts {
    std::map<std::string, std::set<std::string>> byField;
    // Holds every kind, "field" and "status" included, with the codes of all its details merged
    // into one set.
    std::map<std::string, std::set<std::string>> byKind;
    std::map<std::string, std::set<std::string>> statusByDetail;
};

Facts readFacts() {
    const test::SampleFacts all = test::sampleDifferences();
    Facts facts;
    // at() throws on a missing key, so a facts file without one of these kinds leaves an empty map
    // here and the tests report the difference themselves.
    if (all.contains("field")) {
        facts.byField = all.at("field");
    }
    if (all.contains("status")) {
        facts.statusByDetail = all.at("status");
    }
    for (const auto& [kind, details] : all) {
        facts.byKind[kind] = test::codesOf(all, kind);
    }
    return facts;
}

struct QuietSink : ProgressSink {
    void progress(int) override {}
    bool stopRequested() override { return false; }
    void waitWhilePaused() override {}
};

class SampleCycles : public ::testing::Test {
protected:
    // Runs once for the whole suite, so both indexes and the facts are read a single time and
    // shared by the tests. The members are static pointers because they are filled here and freed
    // in TearDownTestSuite, outside any test object.
    static void SetUpTestSuite() {
        index0_ = new AerodromeIndex(AerodromeIndex::load(kSample / "APT2612.txt"));
        index1_ = new AerodromeIndex(AerodromeIndex::load(kSample / "APT2613.txt"));
        facts_ = new Facts(readFacts());
    }
    static void TearDownTestSuite() {
        delete index0_;
        delete index1_;
        delete facts_;
    }
    static AerodromeIndex* index0_;
    static AerodromeIndex* index1_;
    // Not const, because the tests look up kinds with operator[], which adds an empty set for a
    // key that is not there. A kind without facts thus means that nothing is expected.
    static Facts* facts_;
};
AerodromeIndex* SampleCycles::index0_ = nullptr;
AerodromeIndex* SampleCycles::index1_ = nullptr;
Facts* SampleCycles::facts_ = nullptr;

TEST_F(SampleCycles, RecordComparisonFindsExactlyTheFacts) {
    // Without these three checks, indexes and facts that all failed to load would agree with each
    // other and the test would pass on nothing.
    ASSERT_FALSE(index0_->empty());
    ASSERT_FALSE(index1_->empty());
    ASSERT_FALSE(facts_->byField.empty());
    const CycleRecords side0(*index0_), side1(*index1_);
    JobRunner runner;
    QuietSink sink;
    const RecordComparisonResult r = compareRecords(side0, side1, nullptr, runner, sink);
    std::set<std::string> changed;
    for (int k = 0; k < kRecordFieldCount; ++k) {
        const auto& list = r.changedByField[static_cast<std::size_t>(k)];
        const std::set<std::string> listed(list.begin(), list.end());
        // Equal sets hold both ways: a code missing from the list fails, and so does one the facts
        // do not name. A field without facts must have an empty list.
        EXPECT_EQ(listed, facts_->byField[std::string(recordFieldCaption(k))]) << recordFieldCaption(k);
        changed.insert(list.begin(), list.end());
    }
    EXPECT_EQ(r.changedCount, facts_->byKind["field"].size());
    // The codes gathered from all the lists must be the same ones as those counted, so no sample
    // aerodrome is changed without a field to show for it.
    EXPECT_EQ(changed, facts_->byKind["field"]);

    // Removed means held by 2612 and not by 2613; the next call swaps the sides for the added
    // ones.
    const auto removed = codesMissingFrom(side0, side1);
    const auto added = codesMissingFrom(side1, side0);
    EXPECT_EQ(std::set<std::string>(removed.begin(), removed.end()), facts_->byKind["removed"]);
    EXPECT_EQ(std::set<std::string>(added.begin(), added.end()), facts_->byKind["added"]);
}

TEST_F(SampleCycles, PavementComparisonNamesTheChangedRunways) {
    const auto r = comparePavement(pavementEntries(*index0_, nullptr), pavementEntries(*index1_, nullptr));
    // Compared as sets, so the order in which the codes are listed is not tested.
    EXPECT_EQ(std::set<std::string>(r.codes.begin(), r.codes.end()), facts_->byKind["pavement"]);
}

TEST_F(SampleCycles, StatusComparisonNamesTheChangedLines) {
    const auto iataOf = [](const AerodromeIndex& index) {
        // The returned lambda keeps a reference to the index, not a copy. That holds because the
        // suite's indexes live until TearDownTestSuite. A code the index does not know gives an
        // empty IATA text.
        return [&index](std::string_view icao) {
            const AerodromeRecord* record = index.find(icao);
            return record ? record->iata : std::string();
        };
    };
    const auto r =
        compareStatusFiles(sampleText("StatusPPV2612.txt"), sampleText("StatusPPV2613.txt"), "2612", "2613",
                           defaultStatusOptions(), iataOf(*index0_), iataOf(*index1_));
    std::set<std::string> changed, absent, added;
    for (std::size_t i = 0; i < r.entries.size(); ++i) {
        const std::string& e = r.entries[i];
        // The order of the tests matters: an absent or new line is recognised by its words first,
        // and only what is left is judged by its ending. Entries that match none of the three are
        // passed over, and the sets take a code once however many entries name it.
        if (e.find("ABSENT") != std::string::npos) {
            absent.insert(e.substr(0, 4));
        } else if (e.find("*** NEW") != std::string::npos) {
            added.insert(e.substr(0, 4));
        } else if (e.ends_with("(2612)")) {
            changed.insert(e.substr(0, 4));
        }
    }
    EXPECT_EQ(changed, facts_->statusByDetail["changed"]);
    EXPECT_EQ(absent, facts_->statusByDetail["ABSENT"]);
    EXPECT_EQ(added, facts_->statusByDetail["NEW"]);
    // Absent lines are listed among the entries but are not part of the count.
    EXPECT_EQ(r.changes, changed.size() + added.size());
}

// The sample's status file as a user may save it: as it stands (Windows-1252), as UTF-8 with or
// without a byte order mark, and half and half (its first 449 lines in UTF-8, the rest in
// Windows-1252). The status reader reads every record of every form as in the original, the remark
// it reads is the one the comparison holds, the comparison finds no change against the original and
// the same changes against the next cycle, and only the file of both encodings is named.
TEST_F(SampleCycles, AStatusFileReadsTheSameInEveryEncoding) {
    const auto original = readFileBytes(kSample / "StatusPPV2612.txt");
    // Stops here if the file was not read, since the lines below take the bytes from it.
    ASSERT_TRUE(original);
    const std::string utf8 = decodeWindows1252(*original);
    // Where line 450 begins.
    const auto line450 = [](const std::string& text) {
        std::size_t at = 0;
        for (int line = 0; line < 449; ++line) {
            at = text.find("\r\n", at) + 2;
        }
        return at;
    };
    const std::string halfAndHalf = utf8.substr(0, line450(utf8)) + original->substr(line450(*original));
    // The first line of each half that holds a letter outside ASCII (counted by hand: 1 and 451).
    const std::string mixedNote = "StatusPPV2612.txt : lignes en UTF-8 (dès la ligne 1) et en Windows-1252 (dès la "
                                  "ligne 451) mêlées : chaque ligne est lue dans son codage.";
    struct Case {
        const char* name;
        std::string bytes;
        std::string note;
    };
    // The byte order mark is three bytes put before the same UTF-8 text. Only the last case
    // expects a note; a file in one encoding, whichever it is, must stay without one.
    const Case cases[] = {
        {"Windows-1252", *original, ""},
        {"UTF-8", utf8, ""},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8, ""},
        {"half UTF-8, half Windows-1252", halfAndHalf, mixedNote},
    };
    // The remarks as the file holds them, and where the user reads them.
    const struct {
        const char* icao;
        bool off; // the official remark
        // The texts are written with escapes, so they do not depend on the encoding of the source
        // file. All but LIBP's hold a letter outside ASCII or a sign that a wrong decoding would
        // alter, and LIBP's has one too in "préavis".
        const char* text;
    } remarks[] = {
        {"AYNZ", false, "D\u00E9gagement de AYPY hors statut flotte."},
        {"DABB", true, "Stationnement \u00E9loign\u00E9, pr\u00E9voir bus"},
        {"EDLV", false, "Relief : approche \u00E0 vue interdite de nuit."},
        {"ESSA", false, "Piste contamin\u00E9e fr\u00E9quente l'hiver : consulter le NOTAM.\u00A3Freinage m\u00E9diocre "
                        "signal\u00E9."},
        {"LGSR", true, "D\u00E9givrage limit\u00E9 \u00E0 deux postes"},
        {"LIBP", false, "Carburant disponible sur pr\u00E9avis de 24 h."},
    };
    const auto iataOf = [](const AerodromeIndex& index) {
        return [&index](std::string_view icao) {
            const AerodromeRecord* record = index.find(icao);
            return record ? record->iata : std::string();
        };
    };
    // parseBytes takes the bytes as saved and finds the encoding itself, while parse, used further
    // down, takes text already decoded.
    const StatusFileIndex reference = StatusFileIndex::parseBytes(*original);
    // The file name is passed along with the bytes because the notes for the user open with it.
    const std::string next = comparedStatusText("StatusPPV2613.txt", *readFileBytes(kSample / "StatusPPV2613.txt")).text;
    const StatusComparisonResult againstNext =
        compareStatusFiles(utf8, next, "2612", "2613", defaultStatusOptions(), iataOf(*index0_), iataOf(*index1_));
    // Ties the reference result to the facts before the loop, so that the cases below are measured
    // against a count known to be right.
    ASSERT_EQ(againstNext.changes, facts_->statusByDetail["changed"].size() + facts_->statusByDetail["NEW"].size());
    for (const Case& c : cases) {
        // Adds the name of the case to each failure inside the loop, where the line number alone
        // would not tell the four apart.
        SCOPED_TRACE(c.name);
        const StatusFileIndex status = StatusFileIndex::parseBytes(c.bytes);
        const ComparedStatusText compared = comparedStatusText("StatusPPV2612.txt", c.bytes);
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(status.records().size(), reference.records().size());
        for (std::size_t i = 0; i < status.records().size(); ++i) {
            ASSERT_EQ(status.records()[i].line, reference.records()[i].line) << i;
        }
        // The text kept for the comparison is parsed again, so its remarks can be read with the
        // same calls as those of the status reader.
        const StatusFileIndex comparedIndex = StatusFileIndex::parse(compared.text);
        for (const auto& r : remarks) {
            const StatusRecord* read = status.find(r.icao);
            const StatusRecord* held = comparedIndex.find(r.icao);
            // Both pointers are checked before use, as find gives null for a code that is not
            // there.
            ASSERT_TRUE(read && held) << r.icao;
            // The flag chooses which of the record's two remarks is meant, for the reader and the
            // comparison alike.
            EXPECT_EQ(r.off ? read->offRemark() : read->remark(), r.text) << r.icao;
            EXPECT_EQ(r.off ? held->offRemark() : held->remark(), r.text) << r.icao;
        }
        EXPECT_EQ(compared.note, c.note);
        EXPECT_EQ(compared.refusal, "");
        // The status reader words its problems through another function, and both must give the
        // user the same sentence, or none.
        EXPECT_EQ(statusProblemsNote("StatusPPV2612.txt", status.problems()), c.note);

        // Same cycle and same index on both sides, so the encoding is the only thing that could
        // make a line differ. One letter decoded wrongly would appear as a change.
        const StatusComparisonResult same = compareStatusFiles(utf8, compared.text, "2612", "2612",
                                                               defaultStatusOptions(), iataOf(*index0_), iataOf(*index0_));
        EXPECT_EQ(same.changes, 0u);
        EXPECT_TRUE(same.entries.empty());
        const StatusComparisonResult changed = compareStatusFiles(compared.text, next, "2612", "2613",
                                                                  defaultStatusOptions(), iataOf(*index0_), iataOf(*index1_));
        EXPECT_EQ(changed.changes, againstNext.changes);
        // The entries are compared with their order and wording, so a difference that left the
        // count alone would still be caught.
        EXPECT_EQ(changed.entries, againstNext.entries);
    }
}

} // namespace
} // namespace orb
