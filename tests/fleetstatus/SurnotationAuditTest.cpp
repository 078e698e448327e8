/*
 * Compares the status file with the use of each aerodrome in the programme and checks the findings
 * and the report text. verifySurnotation goes through the records for one fleet family and
 * collects rows for statuses higher than the use justifies, as well as lists of aerodromes whose
 * best status is 1 or 0. surnotationRowText and surnotationReport then turn these findings into
 * plain text or CSV. Most tests share the records of kStatus and the lists of use(), so a change
 * to either shifts the expected rows of several tests.
 */
#include "fleetstatus/SurnotationAudit.h"

#include <gtest/gtest.h>

#include <map>

namespace orb {
namespace {

// In-memory FMS data. The transparent comparator std::less<> lets find take the string_view
// directly, without building a string for each lookup.
struct MemoryLevels : FmsLevels {
    std::map<std::string, std::string, std::less<>> levels;
    std::map<std::string, long, std::less<>> weights;
    std::string level(std::string_view icao, std::string_view icaoType) const override {
        // Fails the test if the audit of the 320 family asks for the level of another type.
        EXPECT_EQ(icaoType, "A320");
        const auto it = levels.find(icao);
        return it == levels.end() ? "RIEN" : it->second;
    }
    std::optional<long> weight(std::string_view icao) const override {
        const auto it = weights.find(icao);
        return it == weights.end() ? std::nullopt : std::optional(it->second);
    }
};

// The family's best status decides: LFRN has 1 for ST320 and 2 for ST321 and is judged at 2. The
// order of the records is also the order of the reported rows.
constexpr const char* kStatus = "LFPG|ST320-3\r\n"          // destination and alternate: no row
                                "LFPO|ST320-3\r\n"          // alternate only
                                "LFML|ST320-3|ST321-2\r\n"  // in neither list
                                "LFBO|ST320-2\r\n"          // destination only: used
                                "LFBD|ST320-2\r\n"          // in neither list
                                "LFLL|ST320-R|ST321-E\r\n"  // RCF and ERA: never reported
                                "LFRS|ST320-1|ST321-0\r\n"  // best status 1
                                "LFRN|ST320-1|ST321-2\r\n"  // 1 and 2: neither list, reported as unused at 2
                                "EGLL|ST772-3\r\n";         // no key of the family: best status 0

// Destinations come first, alternates second.
FamilyUse use() { return {{"LFPG", "LFBO"}, {"LFPG", "LFPO"}}; }

const FleetFamily& family320() { return fleetFamilies()[0]; }

TEST(SurnotationAudit, ClassesByOptions) {
    const StatusFileIndex status = StatusFileIndex::parse(kStatus);
    // Status 3 in neither list is reported whatever the options. The first option adds status 3
    // aerodromes that are only alternates, here LFPO. The second adds status 2 aerodromes in
    // neither list, here LFBD and LFRN. LFBO at 2 is a destination and gives no row.
    const struct {
        bool toDestinations, toAlternates;
        const char* plain;
    } cases[] = {
        {false, false, "Famille 320 LFML Infra3 Ni Destination ni Degagement\r\n"},
        {true, false,
         "Famille 320 LFPO Infra3 pas de destination prévue. \r\nFamille 320 LFML Infra3 Ni Destination ni Degagement\r\n"},
        {false, true,
         "Famille 320 LFML Infra3 Ni Destination ni Degagement\r\nFamille 320 LFBD Infra2 pas en dégagement de desti. \r\n"
         "Famille 320 LFRN Infra2 pas en dégagement de desti. \r\n"},
    };
    for (const auto& c : cases) {
        const FamilyFindings findings =
            verifySurnotation(&status, family320(), use(), {c.toDestinations, c.toAlternates, false}, nullptr, {});
        // A blank line closes the family's block, hence the extra line end after the expected
        // rows.
        EXPECT_EQ(surnotationReport("2612", {findings}, false),
                  std::string("Surnotation Manexiale au cycle: 2612\r\n---- Famille 320 ----\r\n") + c.plain + "\r\n");
    }
}

TEST(SurnotationAudit, BestStatusLists) {
    const StatusFileIndex status = StatusFileIndex::parse(kStatus);
    // These lists are filled with the options off. LFLL, which has only R and E, belongs to
    // neither.
    const FamilyFindings findings = verifySurnotation(&status, family320(), use(), {}, nullptr, {});
    EXPECT_EQ(findings.adequate, std::vector<std::string>{"LFRS"});
    EXPECT_EQ(findings.none, std::vector<std::string>{"EGLL"});
}

TEST(SurnotationAudit, FmsWeightAndCsvRows) {
    const StatusFileIndex status = StatusFileIndex::parse(kStatus);
    MemoryLevels levels;
    // Only LFML has FMS data, so LFBD shows the fallbacks: the level "RIEN" and an empty weight
    // column.
    levels.levels = {{"LFML", "Dest RCF"}};
    levels.weights = {{"LFML", 57}};
    const FamilyFindings weighed = verifySurnotation(&status, family320(), use(), {false, true, true}, &levels, {});
    ASSERT_EQ(weighed.rows.size(), 3u);
    EXPECT_EQ(surnotationRowText(weighed, weighed.rows[0], true), "Famille 320;LFML;Infra3NoDestNoDeg;(Dest RCF);57");
    EXPECT_EQ(surnotationRowText(weighed, weighed.rows[0], false),
              "Famille 320 LFML Infra3 Ni Destination ni Degagement(Dest RCF) 57");
    EXPECT_EQ(surnotationRowText(weighed, weighed.rows[1], true), "Famille 320;LFBD;Infra2NoDeg;(RIEN);");
    // The levels are passed again but the third option is off: level and weight are left out,
    // while the CSV row keeps its closing semicolon.
    const FamilyFindings light = verifySurnotation(&status, family320(), use(), {false, true, false}, &levels, {});
    EXPECT_EQ(surnotationRowText(light, light.rows[0], true), "Famille 320;LFML;Infra3NoDestNoDeg;");
    EXPECT_EQ(surnotationRowText(light, light.rows[0], false), "Famille 320 LFML Infra3 Ni Destination ni Degagement");
}

TEST(SurnotationAudit, StopMissingFileAndNoFamily) {
    const StatusFileIndex status = StatusFileIndex::parse(kStatus);
    int asked = 0;
    const FamilyFindings stopped =
        verifySurnotation(&status, family320(), use(), {}, nullptr, [&] { return ++asked > 3; });
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.rows.size(), 1u); // LFML, the third record
    // A null status file gives no rows. Without families the report is the title line alone.
    EXPECT_TRUE(verifySurnotation(nullptr, family320(), use(), {}, nullptr, {}).rows.empty());
    EXPECT_EQ(surnotationReport("2612", {}, true), "Surnotation Manexiale au cycle: 2612\r\n");
    EXPECT_EQ(fleetFamilies()[4].label, std::string("Famille 777"));
}

} // namespace
} // namespace orb
