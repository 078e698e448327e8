// Every writer of a fleet status reads it from the record's status tags, as the status file reader
// took them: the A320 status of a line is the same in the reader, in the eWAS row, in the
// company-info block, in the fleet overlay, in the global synthesis, in the FMS lists' status
// tables and labels, and in the status versus programme audit.
#include "reports/FleetStatusFields.h"
#include "fleetstatus/FmsFleetStatus.h"
#include "fleetstatus/GlobalSynthesis.h"
#include "fleetstatus/SurnotationAudit.h"
#include "reports/CompanyInfo.h"
#include "reports/EwasTable.h"
#include "reports/FleetOverlay.h"

#include "common/VbText.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// The overlay's symbol of one fleet in the lines of one aerodrome.
std::string overlaySymbol(const std::string& lines, const std::string& fleet) {
    const std::size_t at = lines.find("fleet=\"" + fleet + "\"");
    const std::size_t symbol = lines.find("symbolId=\"", at);
    return at == std::string::npos || symbol == std::string::npos ? std::string()
                                                                  : lines.substr(symbol + 10, 1);
}

// A field of the global synthesis row by its header title; `nth` counts titles that repeat
// ("320" names an FMS column first, then a status column).
std::string globalField(const StatusFileIndex& index, const std::string& title, int nth) {
    GlobalAerodrome aerodrome;
    aerodrome.icao = index.records().front().line.substr(0, 4);
    GlobalSources sources;
    sources.status = &index;
    const std::vector<std::string> header = Split(globalHeader(GlobalLayout::Usual), ";");
    const std::vector<std::string> row = Split(globalRow(aerodrome, sources, GlobalLayout::Usual).text, ";");
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == title && --nth == 0) {
            return fieldAt(row, i);
        }
    }
    ADD_FAILURE() << "no column " << title;
    return {};
}

// What the status versus programme audit of the 320 family makes of the line, the family using
// no aerodrome: its class, or the list of its best status ("ADQ" for 1, "0" for none).
std::string surnotationOf(const StatusFileIndex& index) {
    const FamilyFindings findings = verifySurnotation(&index, fleetFamilies()[0], FamilyUse{}, {true, true, false},
                                                      nullptr, {});
    std::string out;
    for (const SurnotationRow& row : findings.rows) {
        out += surnotationClassName(row.kind);
    }
    out += findings.adequate.empty() ? "" : "ADQ";
    out += findings.none.empty() ? "" : "0";
    return out;
}

TEST(FleetStatusFields, EveryWriterReadsTheStatusTheReaderKeeps) {
    const struct {
        const char* name;
        const char* line;
        std::optional<char> a320;  // the reader's and fleetStatusCode's A320 code
        const char* ewasCell;      // column AL-A320
        const char* companyItem;   // the A320 item of the company-info block; empty: none
        const char* overlaySymbol; // fleet A320-2
        const char* globalValue;   // the synthesis's 320 status column
        const char* mediumHaul;    // the synthesis's CptAdqMC: usable types among 318..321
        const char* fmsLevel;      // the FMS lists' status table, level mode, type 320
        const char* fmsLabel;      // the caption of the A320 member label of the FMS lists
        const char* surnotation;   // the 320 family's audit row, or the list of its best status
    } cases[] = {
        {"plain tag", "LFPO|ORY|ST318-1|ST320-2|ST772-1|PPV2", '2', "320-2",
         "<Text label='Statut A320:' text=' 2- D&#233;gagement' />", "A", "320-2", "2", ";2", "320",
         "Infra2NoDeg"},
        {"unknown code", "LFPO|ORY|ST318-1|ST320-Z|ST772-1|PPV2", std::nullopt, "", "", "E", "", "1", ";?", "320",
         "ADQ"},
        {"unknown code before a kept tag", "LFPG|CDG|ST320-Z|ST772-3|PPV3|ST320-1", '1', "320-1",
         "<Text label='Statut A320:' text=' 1- Ad&#233;quat' />", "A", "320-1", "1", ";1", "320", "ADQ"},
        {"key inside a remark", "LFPO|ORY|ST318-1|ST772-1|PPV2|REMle ST320-3 est prevu", std::nullopt, "", "",
         "E", "", "1", ";?", "320", "ADQ"},
        {"key without code at the end", "LFPO|ORY|ST318-1|ST772-1|ST320-", std::nullopt, "", "", "E", "", "1",
         ";?", "320", "ADQ"},
        {"first of two tags", "LFPO|ORY|ST318-1|ST320-E|ST772-1|REMvoir|ST320-0", 'E', "320-2",
         "<Text label='Statut A320:' text=' 2- D&#233;gagement ERA' />", "A", "320-E", "2", ";2 ERA", "320 ERA",
         ""},
        {"tag after the remark", "LFPO|ORY|ST318-1|ST772-1|REMvoir|ST320-0", '0', "320-0",
         "<Text label='Statut A320:' text=' 0- Emergency' textColor='120,120,120'  />", "E", "320-0", "1", ";0",
         "320", "ADQ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StatusFileIndex index = StatusFileIndex::parse(c.line);
        ASSERT_EQ(index.records().size(), 1u);
        const StatusRecord& record = index.records().front();
        const std::vector<StatusCode> codes = record.codesOf("ST320");
        EXPECT_EQ(codes.empty() ? std::nullopt : std::optional<char>(statusCodeChar(codes.front())), c.a320);
        EXPECT_EQ(fleetStatusCode(record, "ST320"), c.a320);
        EXPECT_EQ(fieldAt(Split(ewasRow(record, {}, {}), ";"), 5), c.ewasCell);

        const std::string block = companyInfoBlock(record, SecurityList{});
        if (std::string(c.companyItem).empty()) {
            EXPECT_EQ(block.find("A320"), std::string::npos) << block;
            EXPECT_EQ(block.find("-Z"), std::string::npos) << block;
        } else {
            EXPECT_NE(block.find(c.companyItem), std::string::npos) << block;
        }
        EXPECT_EQ(overlaySymbol(fleetOverlayLines(record, SecurityList{}), "A320-2"), c.overlaySymbol);

        EXPECT_EQ(globalField(index, "320", 2), c.globalValue);
        EXPECT_EQ(globalField(index, "CptAdqMC", 1), c.mediumHaul);
        EXPECT_EQ(fleetStatusOfType(&record, "320", StatusTableMode::Level).text, c.fmsLevel);
        const auto members = fleetGroupStatuses(&record, "320");
        ASSERT_TRUE(members);
        ASSERT_EQ(members->size(), 4u);
        EXPECT_EQ((*members)[2].key, "ST320");
        EXPECT_EQ("320" + memberStatusLabel((*members)[2].code).captionEnd, c.fmsLabel);
        EXPECT_EQ(surnotationOf(index), c.surnotation);
    }
}

} // namespace
} // namespace orb
