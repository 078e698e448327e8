// The bundled status file holds both layouts of the line (the code, then tags; the code, the IATA
// code, then tags), and every reader finds in it what the tags say: LIRA's circle after its IATA
// code "CIA", the A340, A380 and B747 statuses of the programme's stations, the levels 0 to 4.
#include "common/TextFile.h"
#include "common/Windows1252.h"
#include "fleetstatus/StatusFile.h"
#include "fleetstatus/StatusLookups.h"
#include "fleetstatus/StatusPanel.h"
#include "support/SampleDifferences.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

StatusFileIndex sampleStatus() {
    const auto bytes = readFileBytes(std::filesystem::path(ORBELINS_SAMPLE_DIR) / "StatusPPV2612.txt");
    return StatusFileIndex::parse(bytes ? decodeWindows1252(*bytes) : std::string());
}

TEST(SampleStatusFile, EveryRecordIsTheCodeThenItsIataCodeOrItsTags) {
    const StatusFileIndex status = sampleStatus();
    ASSERT_GT(status.size(), 800u);
    EXPECT_TRUE(status.problems().empty());
    std::size_t withIata = 0;
    for (const StatusRecord& r : status.records()) {
        // Right after the code, or after its IATA code, comes a status or level tag.
        const std::size_t tags = r.iata.empty() ? 4 : 8;
        EXPECT_TRUE(r.line.compare(tags, 3, "|ST") == 0 || r.line.compare(tags, 4, "|PPV") == 0) << r.line;
        withIata += r.iata.empty() ? 0 : 1;
    }
    EXPECT_GT(withIata, status.size() / 2);
    EXPECT_LT(withIata, status.size());
}

TEST(SampleStatusFile, ReadersFindTheRadiusLevelAndStatusesTheLinesHold) {
    const StatusFileIndex status = sampleStatus();
    // LIRA|CIA|ST220-3|ST319-3|ST320-3|ST321-3|PPV3|RECOB|OP|P5|CI150: "|CIA" is no circle.
    const StatusRecord* lira = status.find("LIRA");
    ASSERT_NE(lira, nullptr);
    EXPECT_EQ(lira->iata, "CIA");
    EXPECT_EQ(lira->influenceRadiusNm(), 150.0);
    StatusPanelInputs in;
    in.icao = "LIRA";
    in.record = lira;
    const StatusPanelView panel = computeStatusPanel(in);
    EXPECT_TRUE(panel.radiusShown);
    EXPECT_EQ(panel.radiusText, "150");
    EXPECT_EQ(panel.infrastructure, "Infra:3");
    // LPPR|OPO|...|OP|P5|CI200: documentation on board by its own tag; EDDS|STR|...: statuses.
    const StatusRecord* lppr = status.find("LPPR");
    ASSERT_NE(lppr, nullptr);
    EXPECT_EQ(lppr->iata, "OPO");
    EXPECT_EQ(lppr->findTag("|OP"), lppr->line.find("|OP|"));
    const StatusRecord* edds = status.find("EDDS");
    ASSERT_NE(edds, nullptr);
    EXPECT_EQ(edds->iata, "STR");
    EXPECT_EQ(edds->statuses.front().key, "ST220");

    // CYUL|ST330-3|ST340-3|ST350-R|ST772-3|ST773-R|ST787-3|PPV4|...: the 343 the programme flies
    // there reads the A340 status 3; FAOR's 388 and 744 read ST380-3 and ST744-3.
    const struct {
        const char* icao;
        const char* type;
        int status;
    } cases[] = {{"CYUL", "A340", 3}, {"FAOR", "A380", 3}, {"KATL", "A340", 3}};
    for (const auto& c : cases) {
        std::string type = c.type;
        EXPECT_EQ(StatutTypeOACI(&status, c.icao, type), c.status) << c.icao << " " << c.type;
    }
    const test::SampleFacts facts = test::sampleFacts();
    for (int level = 0; level <= 4; ++level) {
        const auto codes = test::codesOf(facts, "level", "PPV" + std::to_string(level));
        ASSERT_FALSE(codes.empty()) << level;
        for (const std::string& code : codes) {
            EXPECT_EQ(status.find(code)->firstLevel(), level) << code;
        }
    }
    for (const char* key : {"ST340", "ST380", "ST744"}) {
        for (const std::string& code : test::codesOf(facts, "key", key)) {
            EXPECT_FALSE(status.find(code)->codesOf(key).empty()) << code << " " << key;
        }
    }
}

// The bundled status files are Windows-1252: each reads exactly as the code page gives it, every
// line that holds an accent as Windows-1252; saved as UTF-8, with or without the mark, each reads
// as the same text, all in UTF-8.
TEST(SampleStatusFile, EachFormOfTheSampleFilesReadsAsTheCodePageGivesIt) {
    for (const char* name : {"StatusPPV2612.txt", "StatusPPV2613.txt"}) {
        SCOPED_TRACE(name);
        const auto bytes = readFileBytes(std::filesystem::path(ORBELINS_SAMPLE_DIR) / name);
        ASSERT_TRUE(bytes);
        const std::string text = decodeWindows1252(*bytes);
        ASSERT_NE(text, *bytes); // accents are there
        const LineByLineText asShipped = decodeStatusFile(*bytes);
        EXPECT_EQ(asShipped.text, text);
        EXPECT_FALSE(asShipped.utf8Lines);
        EXPECT_TRUE(asShipped.windows1252Lines);
        for (const std::string& utf8 : {text, "\xEF\xBB\xBF" + text}) {
            const LineByLineText saved = decodeStatusFile(utf8);
            EXPECT_EQ(saved.text, text);
            EXPECT_TRUE(saved.utf8Lines);
            EXPECT_FALSE(saved.windows1252Lines);
        }
    }
}

} // namespace
} // namespace orb
