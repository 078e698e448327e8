/*
 * Checks the HTML fragment and the working list that fmsGaps builds from FMS content, gap lists
 * and status code strings. A gap line supplies a code and a level word; the name comes from a
 * callback and the explanation from a glossary. Further sections compare the adequate and status 0
 * codes with what the content holds for the chosen family. The last test covers unknown families
 * and a stop callback.
 */
#include "fmscontent/FmsGaps.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

const FmsContent kContent("[772-Des]\r\nLFPG = 1\r\n"
                          "[772-TecDiv3]\r\nLFBO = 1\r\n"
                          "[772-De4]\r\nLFML = 1\r\n"
                          "[350-Desti]\r\nLFPO = 1\r\n");

// The first name has a spaced hyphen to cut at, the second has markup characters to escape, and
// other codes get the "-" of an unknown name.
std::string nameOf(const std::string& code) {
    if (code == "LFPG") return "Paris Charles De Gaulle - Paris";
    if (code == "LFBO") return "Toulouse <Blagnac>";
    return "-";
}

TEST(FmsGaps, EmptyInputsGiveTheStatusOneHeadingAlone) {
    EXPECT_EQ(fmsGaps(kContent, {}, nameOf).fragment,
              "\r\n<BR><b>Liste des terrains STS 1 qui n'ont pas de procédure en FMS:</b><BR>\r\nAucun.<BR>");
}

TEST(FmsGaps, SectionsNamesAndGlossary) {
    FmsGapsInput in;
    in.familyKey = "777";
    in.gapLists[1] = "LFPG TecDiv2\r\n";
    in.gapLists[3] = "LFBO TecDiv3\r\nLFXX RIEN"; // the piece after the last CR LF is not read
    in.adequateCodes = "LFPG|LFBO|LFML|EGLL|";
    in.status0Codes = "LFPG|EGLL|";
    in.includeSuperfluous = true;
    const FmsGaps gaps = fmsGaps(kContent, in, nameOf);
    const std::string& f = gaps.fragment;
    EXPECT_NE(f.find("LFPG Paris Charles De Gaulle (TecDiv2: la meilleure NPA /QFU. No Sid no Star no Vias.)<BR>"),
              std::string::npos);
    EXPECT_NE(f.find("<b>Liste des dégagements 2 dont"), std::string::npos);
    // No heading is written for this section, whose gap list was left empty.
    EXPECT_EQ(f.find("dégagements 1 "), std::string::npos);
    EXPECT_EQ(f.find("LFXX"), std::string::npos);
    // Names are escaped; a name without hyphen is written whole.
    EXPECT_NE(f.find("LFBO Toulouse &lt;Blagnac&gt; (TecDiv3: Pistes only.)"), std::string::npos);
    // Too little: TecDiv3 and RIEN; LastDeg is in no section; too much: OK.
    EXPECT_NE(f.find("EGLL - (Rien: Terrain inconnu du FMS.)"), std::string::npos);
    EXPECT_EQ(f.find("LFML"), std::string::npos);
    EXPECT_NE(f.find("trop de données FMS:</b><BR>\r\nLFPG Paris Charles De Gaulle (Toutes procédures.)"),
              std::string::npos);
    // LFPG heads this section because it is coded; EGLL also has status 0 but is not in the FMS.
    EXPECT_NE(f.find("STS 0 qui sont en FMS:</b><BR>\r\nLFPG"), std::string::npos);
    EXPECT_EQ(gaps.workingList, (std::vector<std::string>{"LFPG OK"}));
}

// The name is cut at a hyphen with blanks around it, as in "Paris Charles De Gaulle - Paris", and
// not at the one in "ALMA-ATA".
TEST(FmsGaps, AHyphenInsideANameCutsNothing) {
    FmsGapsInput in;
    in.familyKey = "777";
    in.gapLists[3] = "LFBO TecDiv3\r\n";
    in.adequateCodes = "LFBO|";
    const auto names = [](const std::string& code) {
        return code == "LFBO" ? std::string("ALMA-ATA ALMATY") : std::string("-");
    };
    const std::string f = fmsGaps(kContent, in, names).fragment;
    EXPECT_NE(f.find("LFBO ALMA-ATA ALMATY (TecDiv3: Pistes only.)"), std::string::npos) << f;
}

TEST(FmsGaps, FamiliesAndStops) {
    EXPECT_EQ(gapFamilyOf("350"), "359");
    EXPECT_EQ(gapFamilyOf("330-340"), "332343");
    EXPECT_EQ(gapFamilyOf("A380"), "");
    FmsGapsInput in;
    in.familyKey = "bogus";
    in.adequateCodes = "LFPO|";
    in.status0Codes = "LFPO|";
    in.includeSuperfluous = true;
    const std::string f = fmsGaps(kContent, in, nameOf).fragment;
    // LFPO is coded under "350-Desti", but an unknown family reads no category, so the aerodrome
    // counts as not in the FMS.
    EXPECT_NE(f.find("LFPO - (Rien: Terrain inconnu du FMS.)"), std::string::npos);
    EXPECT_EQ(f.find("STS 0"), std::string::npos); // all status 0 aerodromes are "RIEN"
    // A stop ends the list in hand; the next sections are still headed.
    in.familyKey = "350";
    in.gapLists[1] = "LFPO X\r\nLFPG Y\r\n";
    // The callback asks for a stop from its first call, so LFPO, whose entry would start with
    // "LFPO -" for want of a name, is never written.
    const std::string stopped = fmsGaps(kContent, in, nameOf, [] { return true; }).fragment;
    EXPECT_EQ(stopped.find("LFPO -"), std::string::npos);
    EXPECT_NE(stopped.find("destinations dont"), std::string::npos);
    EXPECT_NE(stopped.find("STS 1 qui ont trop"), std::string::npos);
}

} // namespace
} // namespace orb
