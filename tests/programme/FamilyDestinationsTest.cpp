#include "programme/FamilyDestinations.h"

#include "fmscontent/FmsGaps.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

std::string row(const std::string& destination, const std::vector<std::string>& alternates, const std::string& type,
                const std::string& sister = "") {
    std::vector<std::string> fields(24);
    fields[0] = destination;
    for (std::size_t i = 0; i < alternates.size(); ++i) {
        fields[2 + i] = alternates[i];
    }
    fields[14] = "7";
    fields[15] = type;
    fields[23] = sister;
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        line += (i ? ";" : "") + fields[i];
    }
    return line + "\r\n";
}

std::string level(std::string_view code) {
    if (code == "LFOB") return "Diverting";
    if (code == "LFRS") return "Runway";
    if (code == "LFLL") return "RIEN";
    return "OK";
}

std::vector<std::string> codes(const std::vector<IncompleteCoding>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.code);
    return out;
}

const char* kHeader = "Destination;x;D1;D2;D3;D4;D5;D6;D7;D8;D9;D10;;;Nb vols;Types avion;;;;;;;;;;;;;;\r\n";

TEST(FamilyDestinations, DestinationsAlternatesAndIncompleteCodingByRank) {
    const std::string text = std::string(kHeader) + row("LFPG", {"LFPO", "LFOB", "LFRS"}, "320") +
                             row("LFPG", {"LFLL"}, "321") + row("LFMN", {"LFOB", "LFPO", "LFOB"}, "319") +
                             row("KJFK", {"KEWR"}, "772") + "LFBO;;LFRS;;;;;;;;;;;;;320\r\n";
    const ProgrammeFile file = ProgrammeFile::parse(text);
    const FamilyDestinations a320 = familyDestinations(file, "318319320321", 10, level);
    // The short LFBO row (16 fields) is read by the same positions as the full ones.
    EXPECT_EQ(a320.destinations, (std::vector<std::string>{"LFPG", "LFMN", "LFBO"}));
    EXPECT_EQ(a320.alternates, (std::vector<std::string>{"LFPO", "LFOB", "LFRS", "LFLL"}));
    EXPECT_EQ(codes(a320.incomplete[1]), (std::vector<std::string>{"LFLL", "LFOB", "LFRS"}));
    EXPECT_EQ(codes(a320.incomplete[2]), (std::vector<std::string>{"LFOB"}));
    // Rank 3: "Runway" is listed, "Diverting" is not, and LFOB already stands at a lower rank.
    EXPECT_EQ(codes(a320.incomplete[3]), (std::vector<std::string>{"LFRS"}));
    EXPECT_TRUE(a320.incomplete[0].empty());
    EXPECT_TRUE(familyDestinations(file, "789", 10, level).destinations.empty());
}

TEST(FamilyDestinations, SisterA340LeftOut) {
    const std::string text = std::string(kHeader) + row("LFLL", {"LFPO"}, "343", "DestiKivo") + row("LFLL", {}, "332");
    const FamilyDestinations out = familyDestinations(ProgrammeFile::parse(text), "332343", 10, level);
    EXPECT_EQ(out.destinations, (std::vector<std::string>{"LFLL"}));
    EXPECT_TRUE(out.alternates.empty());
    ASSERT_EQ(out.incomplete[0].size(), 1u);
    EXPECT_EQ(out.incomplete[0][0].level, "RIEN");
}

// Rows shorter than the full layout (the 19 fields of a hand-made file, further types in fields 16
// to 18) count for every type they name, and a 343 of the sister airline stays out even there.
TEST(FamilyDestinations, ShortRowsCountForEachTypeTheyName) {
    const std::string text = std::string(kHeader) + "CYUL;YUL;CYYZ;;;;;;;;;;;;7;343;744;;\r\n" +
                             "CYYZ;YYZ;;;;;;;;;;;;;7;772;;;\r\n" + "LFLL;LYS;LFLS;;;;;;;;;;;;7;332;343;;;;;;;DestiKivo\r\n";
    const ProgrammeFile file = ProgrammeFile::parse(text);
    EXPECT_EQ(familyDestinations(file, "744", 10, level).destinations, (std::vector<std::string>{"CYUL"}));
    EXPECT_EQ(familyDestinations(file, "744", 10, level).alternates, (std::vector<std::string>{"CYYZ"}));
    EXPECT_EQ(familyDestinations(file, "77277W77X", 10, level).destinations, (std::vector<std::string>{"CYYZ"}));
    EXPECT_EQ(familyDestinations(file, "332343", 10, level).destinations, (std::vector<std::string>{"CYUL", "LFLL"}));
    // LFLL's 343 is the sister airline's; its 332 alone brings it in, and nothing else does.
    EXPECT_TRUE(familyDestinations(file, "343", 10, level).destinations == (std::vector<std::string>{"CYUL"}));
    // Without a level lookup the destinations come alone.
    EXPECT_TRUE(familyDestinations(file, "744", 10, {}).incomplete[1].empty());
}

// The lists handed to the FMS gaps report keep every entry, the last one included, by rank.
TEST(FamilyDestinations, GapListsReachTheFmsReportWhole) {
    const std::string text = std::string(kHeader) + row("LFPG", {"LFPO", "LFOB", "LFRS"}, "320") + row("LFLL", {"LFRS"}, "320");
    const FamilyDestinations a320 = familyDestinations(ProgrammeFile::parse(text), "318319320321", 10, level);
    EXPECT_EQ(codingGapLines(a320.incomplete[1]), "LFRS Runway\r\n");
    FmsGapsInput in;
    in.familyKey = "320";
    for (std::size_t k = 0; k < 7; ++k) {
        in.gapLists[k + 1] = codingGapLines(a320.incomplete[k]);
    }
    const std::string fragment = fmsGaps(FmsContent{}, in, [](const std::string& code) { return code + " name"; }).fragment;
    EXPECT_NE(fragment.find("dégagements 1 dont"), std::string::npos);
    EXPECT_NE(fragment.find("LFRS LFRS name (Pistes et fréquences ILS.)"), std::string::npos);
    EXPECT_NE(fragment.find("dégagements 2 dont"), std::string::npos);
    EXPECT_NE(fragment.find("LFOB LFOB name (Diverting"), std::string::npos);
    EXPECT_NE(fragment.find("dégagements 3 dont"), std::string::npos);
}

} // namespace
} // namespace orb
