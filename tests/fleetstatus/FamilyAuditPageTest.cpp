/*
 * Builds the HTML page that lists, for one aircraft family, the aerodromes whose status and FMS
 * coding disagree, and checks its text, its markup and its small helpers. The page takes findings,
 * a lookup from ICAO code to name, and a ready-made FMS part. Rows are filtered by class and
 * coding level, and names are shortened and escaped before they are written.
 */
#include "fleetstatus/FamilyAuditPage.h"

#include "common/TextFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace orb {
namespace {

// The rows mix entries that must appear with two that must not, so one page tests both the listing
// and the filter. The family pointer refers to the first entry of the family table, which the page
// shows as 320.
FamilyFindings findings() {
    FamilyFindings f;
    f.family = &fleetFamilies()[0];
    f.rows = {{"LFML", SurnotationClass::Infra3NoDestNoDeg, "TecDiv2", 12},
              {"LFMN", SurnotationClass::Infra3NoDestNoDeg, "Complet", 40},   // complete: left off
              {"LFPO", SurnotationClass::Infra3NoDest, "RIEN", std::nullopt}, // never on the page
              {"LFBO", SurnotationClass::Infra3NoDestNoDeg, "Dest RCF", 3},
              {"LFRS", SurnotationClass::Infra3NoDestNoDeg, "RIEN", std::nullopt}};
    return f;
}

// LFRS gets an empty name, and its line then keeps two spaces before the level.
std::string nameOf(const std::string& icao) {
    if (icao == "LFML") return "Marseille <Provence> - LFML";
    if (icao == "LFBO") return "Toulouse & Blagnac";
    return {};
}

TEST(FamilyAuditPage, ListsEscapedAndLevelsInItalics) {
    // The last argument is inserted as markup, not escaped like the names, so the caller must pass
    // finished HTML.
    const std::string page = familyAuditPage("2612", findings(), nameOf, "<p>Partie FMS</p>\r\n");
    EXPECT_NE(page.find("<title>Divergences entre SCA et contenu FMS au cycle: 2612</title>"), std::string::npos);
    EXPECT_NE(page.find("---- Famille 320 ----"), std::string::npos);
    // The trailing code is cut from the name first, then the angle brackets are escaped.
    EXPECT_NE(page.find("<li>LFML Marseille &lt;Provence&gt; <i>(TecDiv2: Meilleure NPA /QFU. No Sid no Star no "
                        "Vias.)</i></li>"),
              std::string::npos);
    EXPECT_NE(page.find("<li>LFBO Toulouse &amp; Blagnac <i>(Dest RCF)</i></li>"), std::string::npos);
    EXPECT_NE(page.find("<li>LFRS  <i>(Rien: Terrain inconnu du FMS.)</i></li>"), std::string::npos);
    EXPECT_EQ(page.find("LFMN"), std::string::npos);
    EXPECT_EQ(page.find("LFPO"), std::string::npos);
    EXPECT_NE(page.find("<p>Aucun.</p>"), std::string::npos); // no status-2 row
    EXPECT_NE(page.find("<p>Partie FMS</p>"), std::string::npos);
}

TEST(FamilyAuditPage, PageIsWellFormedHtml) {
    const test::TempDir tmp;
    const auto file = tmp.write("Comm320.html", familyAuditPage("2612", findings(), nameOf, ""));
    // Standard error is joined to standard output because xmllint reports its complaints there and
    // popen reads only the latter.
    const std::string command = "xmllint --html --noout " + file.string() + " 2>&1";
    // The deleter closes the pipe and waits for the command on every way out of the test. The exit
    // status is not looked at; only the output decides.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe.get())) {
        output += buffer;
    }
    // Any message fails the test, including one from the shell if xmllint is not installed.
    EXPECT_EQ(output, "");
}

TEST(FamilyAuditPage, NamesAndLevels) {
    // The name is cut at the last space-hyphen-space, so "A - B - C" becomes "A - B". With nothing
    // before the separator, as in " - X", the name is left as it is.
    const struct {
        const char* name;
        const char* shown;
    } names[] = {{"Nice Cote D'Azur - LFMN", "Nice Cote D'Azur"}, {"Sans tiret", "Sans tiret"}, {"-X", "-X"},
                 {"A-B - C", "A-B"}, {"", ""},
                 // A hyphen inside a word is no separator: the name stays whole.
                 {"ALMA-ATA ALMATY", "ALMA-ATA ALMATY"}, {"BIRMINGHAM-SHUTTLESWORTH", "BIRMINGHAM-SHUTTLESWORTH"},
                 {"ENFIDHA - HAMMAMET", "ENFIDHA"}, {"A - B - C", "A - B"}, {" - X", " - X"}};
    for (const auto& n : names) {
        EXPECT_EQ(pageAerodromeName(n.name), n.shown) << n.name;
    }
    // Simu counts as complete like Complet, so such a row would be left off the page.
    EXPECT_TRUE(codingLevelComplete("Simu"));
    EXPECT_FALSE(codingLevelComplete("Runway"));
    EXPECT_EQ(codingLevelExplanation("Runway"), "Pistes et fréquences ILS.");
    EXPECT_EQ(familyPageFileName("330-340"), "Comm330-340.html");
}

} // namespace
} // namespace orb
