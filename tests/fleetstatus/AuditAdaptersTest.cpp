#include "fleetstatus/AuditAdapters.h"

#include "fmscontent/FmsContent.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

std::string row(const char* destination, const char* iata, std::vector<const char*> alternates, const char* type,
                const char* kivo = "") {
    std::vector<std::string> fields(24);
    fields[0] = destination;
    fields[1] = iata;
    for (std::size_t i = 0; i < alternates.size(); ++i) {
        fields[2 + i] = alternates[i];
    }
    fields[15] = type;
    fields[23] = kivo;
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        text += (i ? ";" : "") + fields[i];
    }
    return text + "\r\n";
}

TEST(AuditAdapters, ProgrammeFamiliesFromTheProgrammeFile) {
    const ProgrammeFile file = ProgrammeFile::parse("Destination;Cycle 2612;D1\r\n" +
                                                    row("LFMN", "NCE", {"LFML", "LFMT"}, "320") +
                                                    row("KJFK", "JFK", {"KBOS"}, "77W") +
                                                    row("CYUL", "YUL", {"CYOW"}, "343", "DestiKivo") +
                                                    row("LFBO", "TLS", {"LFBD"}, "320"));
    const ProgrammeFileFamilies families(&file);
    EXPECT_TRUE(families.present());
    EXPECT_EQ(families.typeCodes(), (std::vector<std::string>{"320", "77W", "343"}));
    EXPECT_EQ(families.stations("320"), (std::vector<std::string>{"NCE", "TLS"}));
    const FamilyUse a320 = families.familyUse("318319320321");
    EXPECT_EQ(a320.destinations, (std::unordered_set<std::string>{"LFMN", "LFBO"}));
    EXPECT_EQ(a320.alternates, (std::unordered_set<std::string>{"LFML", "LFMT", "LFBD"}));
    EXPECT_TRUE(families.familyUse("332343").destinations.empty()); // the sister airline's rows
    EXPECT_EQ(ProgrammeFileFamilies(&file, 1).familyUse("318319320321").alternates,
              (std::unordered_set<std::string>{"LFML", "LFBD"}));
    EXPECT_FALSE(ProgrammeFileFamilies(nullptr).present());
}

TEST(AuditAdapters, FmsLevelsOfTheLastSectionHoldingTheAerodrome) {
    const FmsContent categories("[772-Des]\r\nLFPG=1\r\n[772-DestiRCF]\r\nLFPG=1\r\n"
                                                     "[340-DIV]\r\nLFPO=1\r\n[320-All]\r\nLFPO=2\r\n");
    const CategoryFmsLevels levels(categories);
    EXPECT_EQ(levels.level("LFPG", "B772"), "Dest RCF");
    EXPECT_EQ(levels.level("LFPG", "B773"), "RIEN");
    EXPECT_EQ(levels.level("LFPO", "A330"), "Diverting");
    EXPECT_EQ(levels.level("LFPO", "A320"), "RIEN"); // "2" does not hold it
    EXPECT_EQ(levels.level("LFPO", "B744"), "RIEN");
    EXPECT_EQ(levels.weight("LFPO"), std::nullopt);
}

} // namespace
} // namespace orb
