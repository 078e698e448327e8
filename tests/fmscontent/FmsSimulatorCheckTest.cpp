#include "fmscontent/FmsSimulatorCheck.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(FmsSimulatorCheck, ReportsCodesWithoutEnough777300Coverage) {
    const FmsContent content("[773-Des]\r\nLFPG = 1\r\nLFPO = 1\r\n"
                             "[773-TecDiv1]\r\nLFPO = 1\r\n"
                             "[773-DestiRCF]\r\nLFML = 1\r\n"
                             "[773-SpeNeed1]\r\nLFBO = 1\r\n"
                             "[772-Des]\r\nEGLL = 1\r\n");
    // Blanks around codes and empty lines are skipped; a lower-case code finds the upper-case key.
    const auto missing = simulatorShortfalls(content, " lfpg \r\nLFPO\r\nLFML\r\n\r\nLFBO\r\nEGLL\r\nKJFK\r\n");
    EXPECT_EQ(missing, (std::vector<std::string>{"LFPO", "EGLL", "KJFK"})); // later category wins; 772 does not count
    EXPECT_EQ(simulatorReport(missing), "Terrains insuffisants pour les simus B777:\r\nLFPO\r\nEGLL\r\nKJFK\r\n");
    EXPECT_EQ(simulatorReport({}), "Pas de problèmes pour la liste enregistrée.");
}

TEST(FmsSimulatorCheck, CoverageValues) {
    const FmsContent content(
        "[744-App]\r\nLFPG = 1\r\n[787-All]\r\nLFPG = 1\r\n[350-Desti]\r\nLFPO = 1\r\n"
        "[380-Rwy]\r\nLFPO = 1\r\n[340-All]\r\nLFPO = 1\r\n");
    EXPECT_EQ(fmsSimulatorCoverage(content, "LFPG", "744"), 12632256);
    EXPECT_EQ(fmsSimulatorCoverage(content, "LFPG", "B787"), std::nullopt); // destination mark
    EXPECT_EQ(fmsSimulatorCoverage(content, "LFPO", "A350"), 255);         // no categories tested
    EXPECT_EQ(fmsSimulatorCoverage(content, "LFPG", "B77F"), 255);
    EXPECT_EQ(fmsSimulatorCoverage(content, "LFPO", "A380"), 33023); // runways only
    EXPECT_EQ(fmsSimulatorCoverage(content, "LFPO", "A340"), std::nullopt); // the 330 and 340 share theirs
}

} // namespace
} // namespace orb
