// The three company files read a fleet's status from the record's status tags, as the status file
// reader took them: the A320 status of a line is the same in the reader, in the eWAS row, in the
// company-info block and in the fleet overlay.
#include "reports/FleetStatusFields.h"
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

TEST(FleetStatusFields, EveryWriterReadsTheStatusTheReaderKeeps) {
    const struct {
        const char* name;
        const char* line;
        std::optional<char> a320;  // the reader's and fleetStatusCode's A320 code
        const char* ewasCell;      // column AL-A320
        const char* companyItem;   // the A320 item of the company-info block; empty: none
        const char* overlaySymbol; // fleet A320-2
    } cases[] = {
        {"plain tag", "LFPO|ORY|ST318-1|ST320-2|ST772-1|PPV2", '2', "320-2",
         "<Text label='Statut A320:' text=' 2- D&#233;gagement' />", "A"},
        {"unknown code", "LFPO|ORY|ST318-1|ST320-Z|ST772-1|PPV2", std::nullopt, "", "", "E"},
        {"key inside a remark", "LFPO|ORY|ST318-1|ST772-1|PPV2|REMle ST320-3 est prevu", std::nullopt, "", "",
         "E"},
        {"key without code at the end", "LFPO|ORY|ST318-1|ST772-1|ST320-", std::nullopt, "", "", "E"},
        {"first of two tags", "LFPO|ORY|ST318-1|ST320-E|ST772-1|REMvoir|ST320-0", 'E', "320-2",
         "<Text label='Statut A320:' text=' 2- D&#233;gagement ERA' />", "A"},
        {"tag after the remark", "LFPO|ORY|ST318-1|ST772-1|REMvoir|ST320-0", '0', "320-0",
         "<Text label='Statut A320:' text=' 0- Emergency' textColor='120,120,120'  />", "E"},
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
    }
}

} // namespace
} // namespace orb
