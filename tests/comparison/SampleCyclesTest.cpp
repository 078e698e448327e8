// The bundled sample's two cycles compared, held against the facts file the generator wrote
// beside the next cycle (Differences2612-2613.txt: kind|ICAO|detail a line).
#include "comparison/NewAndRemoved.h"
#include "comparison/PavementComparison.h"
#include "comparison/RecordComparison.h"
#include "comparison/StatusComparison.h"
#include "common/TextFile.h"
#include "common/VbText.h"
#include "common/Windows1252.h"

#include "support/SampleDifferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace orb {
namespace {

const std::filesystem::path kSample(ORBELINS_SAMPLE_DIR);

std::string sampleText(const char* name) {
    const auto bytes = readFileBytes(kSample / name);
    return bytes ? decodeWindows1252(*bytes) : std::string();
}

// Facts by kind: for "field", caption -> codes; for the others, detail-less code sets.
struct Facts {
    std::map<std::string, std::set<std::string>> byField;
    std::map<std::string, std::set<std::string>> byKind;
    std::map<std::string, std::set<std::string>> statusByDetail;
};

Facts readFacts() {
    const test::SampleFacts all = test::sampleDifferences();
    Facts facts;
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
    static Facts* facts_;
};
AerodromeIndex* SampleCycles::index0_ = nullptr;
AerodromeIndex* SampleCycles::index1_ = nullptr;
Facts* SampleCycles::facts_ = nullptr;

TEST_F(SampleCycles, RecordComparisonFindsExactlyTheFacts) {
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
        EXPECT_EQ(listed, facts_->byField[std::string(recordFieldCaption(k))]) << recordFieldCaption(k);
        changed.insert(list.begin(), list.end());
    }
    EXPECT_EQ(r.changedCount, facts_->byKind["field"].size());
    EXPECT_EQ(changed, facts_->byKind["field"]);

    const auto removed = codesMissingFrom(side0, side1);
    const auto added = codesMissingFrom(side1, side0);
    EXPECT_EQ(std::set<std::string>(removed.begin(), removed.end()), facts_->byKind["removed"]);
    EXPECT_EQ(std::set<std::string>(added.begin(), added.end()), facts_->byKind["added"]);
}

TEST_F(SampleCycles, PavementComparisonNamesTheChangedRunways) {
    const auto r = comparePavement(pavementEntries(*index0_, nullptr), pavementEntries(*index1_, nullptr));
    EXPECT_EQ(std::set<std::string>(r.codes.begin(), r.codes.end()), facts_->byKind["pavement"]);
}

TEST_F(SampleCycles, StatusComparisonNamesTheChangedLines) {
    const auto iataOf = [](const AerodromeIndex& index) {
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
    EXPECT_EQ(r.changes, changed.size() + added.size());
}

} // namespace
} // namespace orb
