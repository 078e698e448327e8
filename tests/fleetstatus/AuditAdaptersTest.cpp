/*
 * Tests the two adapters that supply the audit with its inputs, using short texts in the formats
 * they read. ProgrammeFileFamilies draws type codes, stations, destinations and alternates from
 * programme rows. CategoryFmsLevels draws a level word from category sections and a weight from
 * the aerodrome file. The last test passes the second adapter to verifySurnotation and checks the
 * printed rows, so a change in a level word or a weight shows up there too. Each source is a local
 * declared before its adapter and so outlives it.
 */
#include "fleetstatus/AuditAdapters.h"

#include "fleetstatus/SurnotationAudit.h"
#include "fmscontent/FmsContent.h"
#include "support/ProgrammeFileRows.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

std::string row(const char* destination, const char* iata, std::vector<const char*> alternates, const char* type,
                const char* kivo = "") {
    return test::programmeFileRow(destination, iata, alternates, type, kivo);
}

TEST(AuditAdapters, ProgrammeFamiliesFromTheProgrammeFile) {
    const ProgrammeFile file = ProgrammeFile::parse("Destination;Cycle 2612;D1\r\n" +
                                                    row("LFMN", "NCE", {"LFML", "LFMT"}, "320") +
                                                    row("KJFK", "JFK", {"KBOS"}, "77W") +
                                                    row("CYUL", "YUL", {"CYOW"}, "343", "DestiKivo") +
                                                    row("LFBO", "TLS", {"LFBD"}, "320"));
    const ProgrammeFileFamilies families(&file);
    EXPECT_TRUE(families.present());
    // Codes come in the order of their first row and without repeats: 320 occurs in two rows but
    // is listed once, and 77W stays ahead of 343.
    EXPECT_EQ(families.typeCodes(), (std::vector<std::string>{"320", "77W", "343"}));
    // Stations are looked up by a single type code and given as IATA codes, whereas familyUse
    // below takes a family's type codes run together and answers with ICAO codes.
    EXPECT_EQ(families.stations("320"), (std::vector<std::string>{"NCE", "TLS"}));
    const FamilyUse a320 = families.familyUse("318319320321");
    EXPECT_EQ(a320.destinations, (std::unordered_set<std::string>{"LFMN", "LFBO"}));
    EXPECT_EQ(a320.alternates, (std::unordered_set<std::string>{"LFML", "LFMT", "LFBD"}));
    EXPECT_TRUE(families.familyUse("332343").destinations.empty()); // the sister airline's rows
    // The second argument caps the alternates taken from each row: with 1, LFMN keeps LFML and
    // loses LFMT, while LFBO still has its only one, LFBD.
    EXPECT_EQ(ProgrammeFileFamilies(&file, 1).familyUse("318319320321").alternates,
              (std::unordered_set<std::string>{"LFML", "LFBD"}));
    EXPECT_FALSE(ProgrammeFileFamilies(nullptr).present());
}

TEST(AuditAdapters, FmsLevelsOfTheLastSectionHoldingTheAerodrome) {
    // Section names join a type and a category, and an aerodrome belongs to a section when its
    // value is 1. LFPG stands in two sections for the 772 to show which one wins, and LFPO has a 2
    // under 320 to show that another value does not count.
    const FmsContent categories("[772-Des]\r\nLFPG=1\r\n[772-DestiRCF]\r\nLFPG=1\r\n"
                                "[340-Div]\r\nLFPO=1\r\n[320-All]\r\nLFPO=2\r\nLFML= 1 \r\n"
                                "[772-TecDiv2]\r\nEGLL=1\r\n[772-De4]\r\nKJFK=1\r\n"
                                "[773-Des]\r\nKBOS=1\r\n[350-Desti]\r\nLFBO=1\r\n[380-Rwy]\r\nLFBO=1\r\n");
    const CategoryFmsLevels levels(categories, nullptr);
    // RIEN is the word returned when no level is found. The word depends on the type asked for as
    // well as on the aerodrome: LFBO is Complet for the A350 and Runway for the A380.
    const struct {
        const char* icao;
        const char* type;
        const char* level;
    } cases[] = {
        {"LFPG", "B772", "Dest RCF"},  // the later category wins, not the richer coding
        {"LFPG", "B773", "RIEN"},      // the 773 categories only
        {"KBOS", "B77F", "Complet"},   // the freighter reads the 773 categories
        {"KBOS", "B772", "RIEN"},
        {"EGLL", "B772", "TecDiv2"},
        {"KJFK", "B772", "LastDeg"},
        {"LFPO", "A330", "Diverting"}, // section names without regard to case
        {"LFPO", "A340", "Diverting"},
        {"LFPO", "A332", "RIEN"},      // coloured from the 340 categories, but no level word
        {"LFPO", "A320", "RIEN"},      // "2" does not hold it
        {"LFML", "A319", "Complet"},   // blanks around "1" are trimmed
        {"LFBO", "A350", "Complet"},
        {"LFBO", "A359", "RIEN"},
        {"LFBO", "A380", "Runway"},
        {"LFPO", "B744", "RIEN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(levels.level(c.icao, c.type), c.level) << c.icao << " " << c.type;
    }
    EXPECT_EQ(levels.weight("LFPO"), std::nullopt); // no aerodrome file
}

TEST(AuditAdapters, FmsWeightIsTheNumberAfterTheCodeInTheAerodromeFile) {
    // The weight is the run of digits between the code and the "ia" mark: 0042 reads as 42 and 007
    // as 7, with the leading zeros dropped. SCEL has no digits there.
    const AerodromeIndex aerodromes = AerodromeIndex::parse(
        "liLFPG0042iaCDGcy9901noCHARLES DE GAULLE@1°Eal392'hoCA60Ylr13829poN49005900E002332800\n"
        "liLFPO007iaORYcy9901noORLY@1°Eal291'hoCA60Ylr11975poN48434000E002221500\n"
        "liSCELiaSCLcy9901noSANTIAGO@2°Wal1555'hoCR00Nlr12500poS33233000W070471100\n");
    const FmsContent categories("[320-All]\r\nLFPG=1\r\n");
    const CategoryFmsLevels levels(categories, &aerodromes);
    const struct {
        // An aerodrome in the file without a number weighs 0, while one absent from the file has
        // no weight at all; the two must stay distinct.
        const char* icao;
        std::optional<long> weight;
    } cases[] = {{"LFPG", 42}, {"LFPO", 7}, {"SCEL", 0}, {"XXXX", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(levels.weight(c.icao), c.weight) << c.icao;
    }
    // The audit's row carries level and weight.
    const StatusFileIndex status = StatusFileIndex::parse("LFPG|ST320-3\r\nSCEL|ST320-3\r\n");
    SurnotationOptions options;
    options.fmsWeight = true;
    // The empty braces stand for the programme's use of the family, so neither aerodrome is a
    // destination or an alternate. Both have level 3 in the status text, which is why each yields
    // a row.
    const FamilyFindings findings =
        verifySurnotation(&status, fleetFamilies()[0], {}, options, &levels, [] { return false; });
    ASSERT_EQ(findings.rows.size(), 2u);
    // With true the row is joined by semicolons and uses the short finding code; with false it is
    // joined by blanks and spells the finding out. LFPG takes Complet from the 320 section and 42
    // from the aerodrome file, while SCEL, in no section and without a number, shows RIEN and 0.
    EXPECT_EQ(surnotationRowText(findings, findings.rows[0], true), "Famille 320;LFPG;Infra3NoDestNoDeg;(Complet);42");
    EXPECT_EQ(surnotationRowText(findings, findings.rows[1], false),
              "Famille 320 SCEL Infra3 Ni Destination ni Degagement(RIEN) 0");
}

} // namespace
} // namespace orb
