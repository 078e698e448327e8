/*
 * Checks the searches that collect aerodrome codes from the status, studies and security files.
 * Each search takes a ListCodes, leaves out the codes it already holds and adds those it returns,
 * so the order of calls on one list matters. A test that needs a fresh answer starts with a new
 * list.
 */
#include "fleetstatus/StatusQueries.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using Codes = std::vector<std::string>;

TEST(StatusQueries, ListCodesAnswersAsASubstringOfTheList) {
    // The line breaks keep neighbouring codes apart: "PGXL" would match if the lines were simply
    // joined.
    ListCodes list("LFPG\r\nXLFPOX\r\nCDG");
    EXPECT_TRUE(list.contains("LFPG"));
    EXPECT_TRUE(list.contains("LFPO")); // inside a longer line
    EXPECT_TRUE(list.contains("CDG"));
    EXPECT_FALSE(list.contains("PGXL")); // never across two lines
    EXPECT_FALSE(list.contains("LFPB"));
    list.add("LFPB");
    EXPECT_TRUE(list.contains("LFPB"));
}

TEST(StatusQueries, TagKeyStudiesAndSecurity) {
    const StatusFileIndex status = StatusFileIndex::parse("LFPG|ST772-E|PPV3\r\n"
                                                          "LFPO|PPV1|REMvoir (*)\r\n"
                                                          "LFPB|ST772-1|PPV3\r\n"
                                                          "LFBO|ST772-E|(*)");
    ListCodes empty("");
    // This call adds LFPG and LFPB to the list, which is why the same search finds nothing the
    // second time.
    EXPECT_EQ(recordsHolding(status, "|PPV3", empty), (Codes{"LFPG", "LFPB"}));
    EXPECT_EQ(recordsHolding(status, "|PPV3", empty), Codes{}); // already listed
    ListCodes typed("LFBO");
    EXPECT_EQ(recordsHolding(status, "ST772-E", typed), Codes{"LFPG"});
    ListCodes stars("");
    // The tag is searched as plain text in the whole record, so the "(*)" in LFPO's remark counts
    // too.
    EXPECT_EQ(recordsHolding(status, "(*)", stars), (Codes{"LFPO", "LFBO"}));

    // The type is compared with its case, which leaves out the "77w" of NCE. LYS stays because
    // only the state decides, not the remark.
    const StudiesFile studies = StudiesFile::parse("Code;Type;Etat;Remarques\r\n"
                                                   "CDG;77W;Favorable;\r\n"
                                                   "ORY;77W;Défavorable;\r\n"
                                                   "NCE;77w;Favorable;\r\n"
                                                   "LFBO;77W;PÉRIMÉ;\r\n"
                                                   "LYS;77W;Favorable;défavorable avant\r\n");
    ListCodes studyList("");
    EXPECT_EQ(favourableStudies(studies, "77W", studyList), (Codes{"CDG", "LYS"}));

    ListCodes red(""), orange("");
    // The flag chooses between plain codes and those ending in "-OR", which is cut off. "LFPB "
    // with its trailing blank appears in neither list.
    const char* security = "LFPG\r\nLFPO-OR\r\nLFPB \r\nEGLL-OR";
    EXPECT_EQ(securityCodes(SecurityList::parse(security), false, red), Codes{"LFPG"});
    EXPECT_EQ(securityCodes(SecurityList::parse(security), true, orange), (Codes{"LFPO", "EGLL"}));
}

} // namespace
} // namespace orb
