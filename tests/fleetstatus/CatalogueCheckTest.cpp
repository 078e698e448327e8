/*
 * Runs the check that compares an alternates catalogue with the aerodrome status file, and holds
 * its findings and French report to expected text. The status text becomes an index and the
 * catalogue becomes rows; both go to the check with an optional fleet filter and a progress sink,
 * and the resulting findings are examined directly or rendered as a report. The report goes
 * through five destination sections by status, then one for alternates, so each row is visited
 * once per section. The sink records the percentages and is also how a test asks for a stop
 * partway.
 */
#include "fleetstatus/CatalogueCheck.h"

#include "support/ScriptedProgress.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using ScriptedSink = test::ScriptedProgress;

// Each record holds one code per fleet key. R and E are reported under 3(RCF) and 2(ERA). LFOB,
// the one aerodrome with a plain 2, is only ever an alternate below, so the STS 2 section must
// come out empty.
constexpr const char* kStatus = "LFPG|ST772-3|ST320-3\r\n"
                                "LFPO|ST772-1|ST320-E\r\n"
                                "LFOB|ST772-2\r\n"
                                "EGLL|ST772-R|REMvoir LFPG\r\n"
                                "LFML|ST772-0|ST320-0\r\n"
                                "LFBO|ST772-E\r\n";

// header, then destination;x;type;alternate;x;distance
constexpr const char* kCatalogue = "DEST;X;TYPE;DEG;X;NM\n"
                                   "LFPG;x;B772;LFPO;x;13.5\n"
                                   "LFPG;x;B772;LFML;x;12.5\n"
                                   "LFPG;x;B772;LFBO;x;20\n"   // ERA counts 2: not listed
                                   "LFPG;x;B772;LFOB;x;30\n"   // status 2: not listed
                                   "LFPG;x;B772;XXXX;x;7.4\n"  // no record: listed without status
                                   "EGLL;x;B772;LFPO;x;200\n"  // RCF: listed once, no alternate line
                                   "EGLL;x;B772;LFPG;x;210\n"
                                   "LFML;x;B772;LFPG;x;150\n"
                                   "LFML;x;A320;LFPG;x;150\n"
                                   "LFPO;x;A320;LFPG;x;10\n"
                                   "LFPG;x;A332;LFPO;x;13\n"   // no status key for the type
                                   ";x;B772;LFPO;x;13\n"       // no destination
                                   "LFPG;x\n"                  // too short: skipped by the reader
                                   "\n"                        // blank: not a row
                                   "LFPG;x;A320;LFPO;x;13";    // after the last line end: still a row

TEST(CatalogueCheck, ReportOfEveryFleet) {
    const StatusFileIndex status = StatusFileIndex::parse(kStatus);
    const AlternatesCatalogue catalogue = parseAlternatesCatalogue(kCatalogue);
    // The row without a destination is kept here and rejected later by the check, while the
    // two-field row and the blank line never become rows. The A320 type of the last row proves
    // that text after the final line end is still read.
    ASSERT_EQ(catalogue.lines.size(), 13u);
    EXPECT_EQ(catalogue.lines.back().type, "A320");
    ScriptedSink sink;
    const CatalogueCheck check = checkCatalogue(&status, catalogue, std::nullopt, sink);
    EXPECT_FALSE(check.stopped);
    // A section without findings keeps its heading. Distances are rounded to whole miles with
    // halves going to the even number: 13.5 gives 14 but 12.5 gives 12. XXXX has no record, so its
    // status is blank and two spaces remain. The three unexamined rows are the A332 one, the one
    // without a destination and the one the reader dropped.
    EXPECT_EQ(catalogueCheckText(check),
              "Terrains en Catadeg mais STS 0\r\n"
              "LFML  B772\r\n"
              "LFML  A320\r\n"
              "\r\nTerrains en Catadeg mais STS 1\r\n"
              "\r\nTerrains en Catadeg mais STS 2\r\n"
              "\r\nTerrains en Catadeg mais STS 2(ERA)\r\n"
              "LFPO  A320\r\n"
              "\r\nTerrains en Catadeg mais STS 3(RCF)\r\n"
              "EGLL  B772\r\n"
              "\r\nTerrains dont les dégagements ne sont pas STS 2\r\n"
              "LFPG le dégagement LFPO (14 Nm) est statut 1 en B772\r\n"
              "LFPG le dégagement LFML (12 Nm) est statut 0 en B772\r\n"
              "LFPG le dégagement XXXX (7 Nm) est statut  en B772\r\n"
              "\r\n3 ligne(s) du catalogue non examinée(s) : type sans statut, destination absente ou ligne incomplète.\r\n");
}

TEST(CatalogueCheck, AnAlternateOfUnknownDistanceIsCheckedWithAQuestionMark) {
    const StatusFileIndex status = StatusFileIndex::parse(kStatus);
    // The distance "abc" is not a number. The row must still be examined, because the alternate's
    // status 0 matters whatever its distance.
    const AlternatesCatalogue catalogue =
        parseAlternatesCatalogue("DEST;X;TYPE;DEG;X;NM\nLFPG;x;B772;LFML;x;abc\n");
    ScriptedSink sink;
    const CatalogueCheck check = checkCatalogue(&status, catalogue, std::nullopt, sink);
    EXPECT_NE(catalogueCheckText(check).find("LFPG le dégagement LFML (? Nm) est statut 0 en B772\r\n"),
              std::string::npos)
        << catalogueCheckText(check);
    // An unreadable distance alone does not make a row count as unexamined.
    EXPECT_EQ(check.rowsNotExamined, 0u);
}

TEST(CatalogueCheck, FleetFilterKeepsTheTickedFleetsOnly) {
    const StatusFileIndex status = StatusFileIndex::parse(kStatus);
    const AlternatesCatalogue catalogue = parseAlternatesCatalogue(kCatalogue);
    ScriptedSink sink;
    const CatalogueCheck only772 = checkCatalogue(&status, catalogue, std::vector<std::string>{"ST772"}, sink);
    for (const CatalogueFinding& f : only772.findings) {
        EXPECT_EQ(f.key, "ST772") << f.destination;
    }
    // The five are LFML under 0, EGLL under RCF, and the LFPO, LFML and XXXX alternates of LFPG.
    EXPECT_EQ(only772.findings.size(), 5u);
    // An empty filter means no fleet at all, whereas nullopt in the other tests means every fleet.
    // The two must not be merged.
    EXPECT_TRUE(checkCatalogue(&status, catalogue, std::vector<std::string>{}, sink).findings.empty());
}

TEST(CatalogueCheck, StopKeepsWhatWasFound) {
    const StatusFileIndex status = StatusFileIndex::parse(kStatus);
    const AlternatesCatalogue catalogue = parseAlternatesCatalogue(kCatalogue);
    ScriptedSink sink;
    // Thirteen rows make up the first section, so 13 + 3 lands inside the second one.
    sink.stopAt = catalogue.lines.size() + 3; // the fourth row of the second section
    const CatalogueCheck check = checkCatalogue(&status, catalogue, std::nullopt, sink);
    EXPECT_TRUE(check.stopped);
    EXPECT_EQ(check.sectionsStarted, 2);
    // Searching backwards from position 0 makes this a "starts with" test. The heading of the
    // interrupted section is printed although it has no finding yet.
    EXPECT_EQ(catalogueCheckText(check).rfind("Terrains en Catadeg mais STS 0\r\nLFML  B772\r\nLFML  A320\r\n\r\n"
                                              "Terrains en Catadeg mais STS 1\r\n",
                                              0),
              0u);
}

TEST(CatalogueCheck, ProgressEveryHundredRowsInTheSectionBands) {
    const StatusFileIndex status = StatusFileIndex::parse(kStatus);
    AlternatesCatalogue catalogue;
    // Two hundred rows give exactly two progress reports per section, at row 100 and row 200.
    catalogue.lines.assign(200, CatalogueLine{"LFPG", "B772", "LFPO", 1});
    ScriptedSink sink;
    checkCatalogue(&status, catalogue, std::nullopt, sink);
    // The first five sections take 15 percent each and the last takes the remaining 25. Halves are
    // cut off: row 100 of the first section is 7.5, shown as 7, and row 100 of the last is 75 +
    // 12.5, shown as 87.
    EXPECT_EQ(sink.percents, (std::vector<int>{7, 15, 22, 30, 37, 45, 52, 60, 67, 75, 87, 100}));
    // The letter depends on the type, B for the 77F and A for the 220, so it cannot be a fixed
    // prefix.
    EXPECT_EQ(keyTypeLabel("ST77F"), "B77F");
    EXPECT_EQ(keyTypeLabel("ST220"), "A220");
}

TEST(CatalogueCheck, MissingStatusFileListsNothing) {
    const AlternatesCatalogue catalogue = parseAlternatesCatalogue(kCatalogue);
    ScriptedSink sink;
    // A null index is accepted and gives no findings instead of reporting every aerodrome as
    // unknown.
    EXPECT_TRUE(checkCatalogue(nullptr, catalogue, std::nullopt, sink).findings.empty());
    EXPECT_TRUE(parseAlternatesCatalogue("").lines.empty());
    EXPECT_TRUE(parseAlternatesCatalogue("header only\n").lines.empty());
}

} // namespace
} // namespace orb
