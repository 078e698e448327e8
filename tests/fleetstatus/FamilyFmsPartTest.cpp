/*
 * Produces the FMS part of a family's page from three inputs and checks which aerodromes land in
 * which section. The programme, filtered by family and matched with FMS coding levels, supplies
 * incomplete destinations and alternates by rank; the audit findings supply the aerodromes of
 * status 1 and 0; the FMS content tells how far each is coded. A flag adds the two sections on
 * superfluous data.
 */
#include "fleetstatus/FamilyFmsPart.h"

#include "fleetstatus/AuditAdapters.h"
#include "fmscontent/FmsCoverageLevels.h"
#include "support/ProgrammeFileRows.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// The 320 family's page: its programme's incomplete destinations and alternates by rank, its
// adequate aerodromes without procedures and, with the superfluous data, its status 0 aerodromes
// coded in the FMS.
TEST(FamilyFmsPart, ProgrammeGapsAndTheAuditsStatusListsMakeTheFmsPart) {
    // The second row flies a 319, which belongs to the 320 family, so LFBO must be listed. The 77W
    // row belongs elsewhere and neither KJFK nor KBOS may count.
    const ProgrammeFile file = ProgrammeFile::parse("Destination;Cycle 2612;D1\r\n" +
                                                    test::programmeFileRow("LFMN", "NCE", {"LFML", "LFMT"}, "320") +
                                                    test::programmeFileRow("LFBO", "TLS", {"LFPO"}, "319") +
                                                    test::programmeFileRow("KJFK", "JFK", {"KBOS"}, "77W"));
    const ProgrammeFileFamilies programme(&file);
    // LFMN, LFPO and LFLL are fully coded, LFML has runways only, and LFBO, LFMT and LFRS are
    // absent.
    const FmsContent fms("[320-All]\r\nLFMN=1\r\nLFPO=1\r\nLFLL=1\r\n[320-Rwy]\r\nLFML=1\r\n");
    const FleetFamily& family = fleetFamilies()[0];
    // The expectations hold only for the 320, so the test ends here if the family table is ever
    // reordered.
    ASSERT_STREQ(family.pageName, "320");
    const auto incomplete = programme.incompleteCoding(
        family.programmeCode, [&](std::string_view code) { return fmsFamilyLevel(fms, code, family.programmeCode); });
    FamilyFindings findings;
    findings.family = &family;
    // Each list has one coded and one uncoded aerodrome, so every status section has one name to
    // show and one to leave out.
    findings.adequate = {"LFMT", "LFPO"};
    findings.none = {"LFLL", "LFRS"};
    const auto nameOf = [](const std::string& icao) { return icao == "LFBO" ? std::string("BLAGNAC - TOULOUSE") : ""; };
    const std::string part = familyFmsPart(fms, findings, incomplete, true, nameOf, [] { return false; });
    // Cuts out the text from a heading to the next one, so that a name found in another section
    // cannot satisfy a check. For the last section the end is npos, and substr then simply takes
    // the rest.
    const auto section = [&](const char* heading) {
        const std::size_t start = part.find(heading);
        // A lambda that returns a value cannot use ASSERT_NE, so a missing heading is recorded
        // here and an empty string returned.
        EXPECT_NE(start, std::string::npos) << heading;
        return start == std::string::npos ? std::string() : part.substr(start, part.find("<BR><b>", start) - start);
    };
    const std::string destinations = section("Liste des destinations dont les données FMS ne sont pas complètes");
    EXPECT_NE(destinations.find("LFBO BLAGNAC (Rien: Terrain inconnu du FMS.)"), std::string::npos) << destinations;
    EXPECT_EQ(destinations.find("LFMN"), std::string::npos); // complete
    EXPECT_NE(section("Liste des dégagements 1 dont").find("LFML  (Pistes et fréquences ILS.)"), std::string::npos);
    EXPECT_NE(section("Liste des dégagements 2 dont").find("LFMT  (Rien: Terrain inconnu du FMS.)"), std::string::npos);
    EXPECT_EQ(part.find("KBOS"), std::string::npos); // another family
    const std::string tooLittle = section("Liste des terrains STS 1 qui n'ont pas de procédure en FMS");
    EXPECT_NE(tooLittle.find("LFMT"), std::string::npos);
    EXPECT_EQ(tooLittle.find("LFPO"), std::string::npos);
    EXPECT_NE(section("Liste des terrains STS 1 qui ont trop de données FMS").find("LFPO"), std::string::npos);
    const std::string coded = section("Liste des terrains STS 0 qui sont en FMS");
    EXPECT_NE(coded.find("LFLL"), std::string::npos);
    EXPECT_EQ(coded.find("LFRS"), std::string::npos);

    // Without the superfluous data, neither of its two sections.
    const std::string plain = familyFmsPart(fms, findings, incomplete, false, nameOf, [] { return false; });
    EXPECT_EQ(plain.find("trop de données"), std::string::npos);
    EXPECT_EQ(plain.find("STS 0"), std::string::npos);
}

} // namespace
} // namespace orb
