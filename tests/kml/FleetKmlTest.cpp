// The fleet files: the colour each fleet gets from the status panel, the programme text of the
// balloon, the files of each category, and the one-pass files against the token replace chain.
#include "kml/FleetKml.h"
#include "kml/MapLayers.h"
#include "support/KmlChecks.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace orb::kml {
namespace {

using namespace statuscolour;

// Checks the way from a status panel to the finished fleet files. fleetColours picks the colours,
// tokenText spells them as tokens, and fleetPlacemark joins them to a balloon; fleetFileText then
// writes one file for a row of fleetFiles. The last test also builds each file by replacing tokens
// in the text of fleetTokenDocument and wants the same bytes from both ways. The two constants are
// positions in the fleets array of the panel, so they must follow its order.
constexpr std::size_t kA320Label = 3;
constexpr std::size_t kB772Label = 0;

// Starts from noStatusPanelView and sets the level and two label colours; the other labels keep
// the colour of that view. The B772 label is red unless the caller says otherwise.
StatusPanelView panel(const char* infrastructure, int a320Colour, int b772Colour = kRed) {
    StatusPanelView status = noStatusPanelView();
    status.infrastructure = infrastructure;
    status.fleets[kA320Label].backColour = a320Colour;
    status.fleets[kB772Label].backColour = b772Colour;
    return status;
}

// Each expected value is compared with the start of the token text, so a case fixes the MAN token
// and, where given, the one after it. Tokens further on are searched for by name below the loop,
// without regard to their place.
TEST(FleetKml, TokenChoiceByStatus) {
    struct Case {
        const char* name;
        StatusPanelView status;
        bool simplified;
        const char* tokens;
    };
    StatusPanelView orange = panel("Infra:1", kAdequate, kRed);
    orange.security = SecurityLevel::Orange;
    orange.amm[3].shown = true;
    StatusPanelView white = panel("Infra:4", kWhite, kWhite);
    // panel() whitens two labels here; the loop whitens the rest as well, so no label colour is
    // left to give a fleet token.
    for (auto& fleet : white.fleets) {
        fleet.backColour = kWhite;
    }
    const Case cases[] = {
        {"status 1 detailed", panel("Infra:1", kAdequate), false, "COULMANAMBCOUL318RED"},
        {"status 2 detailed", panel("Infra:2", kYellow), false, "COULMANJAU"},
        {"status 3 detailed", panel("Infra:3", kTeal), false, "COULMANBLE"},
        {"status 1 simplified", panel("Infra:0", kAdequate), true, "COULMANRED"},
        {"orange security", orange, true, "COULMANAMB"},
        {"no fleet status", white, false, ""},
    };
    for (const Case& c : cases) {
        const std::string tokens = tokenText(fleetColours(c.status, c.simplified));
        EXPECT_EQ(tokens.substr(0, std::string(c.tokens).size()), c.tokens) << c.name;
    }
    // The A320 slot and the B772 slot, and the sister airline, for the same cases.
    EXPECT_NE(tokenText(fleetColours(panel("Infra:1", kAdequate), false)).find("COUL320AMB"), std::string::npos);
    EXPECT_NE(tokenText(fleetColours(panel("Infra:2", kYellow), false)).find("COUL320JAU"), std::string::npos);
    EXPECT_NE(tokenText(fleetColours(panel("Infra:3", kTeal), false)).find("COUL320BLE"), std::string::npos);
    // The same teal label at level 3 gives BLE in the detailed form above and VER in the
    // simplified form.
    EXPECT_NE(tokenText(fleetColours(panel("Infra:3", kTeal), true)).find("COUL320VER"), std::string::npos);
    const std::string atOrange = tokenText(fleetColours(orange, true));
    EXPECT_NE(atOrange.find("COUL320AMB"), std::string::npos);
    EXPECT_NE(atOrange.find("COUL772RED"), std::string::npos); // red stays red
    // The third argument is left at its default here, and KIVO becomes amber. The next check
    // passes false with the same panel and gets VER.
    EXPECT_NE(atOrange.find("COULKIVOAMB"), std::string::npos);
    // Without the adequate-rose option an orange security level leaves green as it is.
    EXPECT_NE(tokenText(fleetColours(orange, true, false)).find("COULKIVOVER"), std::string::npos);
    // Compared whole, not by its start: the KIVO token must stand alone, without a MAN token
    // before it.
    EXPECT_EQ(tokenText(fleetColours(white, false)), "COULKIVORED"); // labels white: no fleet token
    EXPECT_EQ(tokenText(fleetColours(white, false)).find("340"), std::string::npos);
}

// The four values are destination, alternate, place and remark. A remark closed by a full stop
// after its first support yields just the list of supports, while the same words without a full
// stop yield the list and are also repeated whole as the remark.
TEST(FleetKml, ProgrammeTextSupportsAndRemark) {
    EXPECT_EQ(programmeText({"", "", "", "Appui ETOPS.Fuel ERA - RCF"}), "<B>Appuis :</B> ETOPS, ERA, RCF, ");
    EXPECT_EQ(programmeText({"", "", "", "Appui ETOPS sans point"}),
              "<B>Appuis :</B> ETOPS, <br><B>Remarques :</B> Appui ETOPS sans point");
    // Full stops and line ends alone count as no remark, so not even the heading is written.
    EXPECT_EQ(programmeText({"", "", "", "..\r\n."}), "");
    // Blanks inside the values are kept, hence two on each side of "de"; the remark is escaped for
    // the balloon.
    EXPECT_EQ(programmeText({"320 ", "772-(N°2) ", " Paris", "A < B"}),
              "<br><B>Destination :</B> 320 <br><B>Degagements :</B> 772-(N°2)  de  Paris"
              "<br><B>Remarques :</B> A &lt; B");
    EXPECT_EQ(programmeText({}), "");
}

// The order counts as well as the content: the next test takes MANEX, A320 and B77F by their
// positions 0, 3 and 1 in these lists.
TEST(FleetKml, FilesOfEachCategory) {
    std::string keys;
    for (const FleetFileRow& row : fleetFiles('C')) {
        keys += std::string(row.key) + " ";
    }
    EXPECT_EQ(keys, "MANEX A318 A319 A320 A321 A330 B772 A350 ");
    keys.clear();
    for (const FleetFileRow& row : fleetFiles('D')) {
        keys += std::string(row.key) + " ";
    }
    EXPECT_EQ(keys, "B787 B77F B773 ");
}

// Two aerodromes with tokens of several fleets: every file of both categories in one pass equals
// the replace chain of the token document, byte for byte.
TEST(FleetKml, OnePassFilesEqualTheReplaceChain) {
    // The two panels differ on purpose: the first has coloured labels and a radius and uses the
    // detailed form, the second is white at level 4 and uses the simplified form.
    StatusPanelView first = panel("Infra:1", kYellow, kAdequate);
    first.fleets[12].backColour = kTeal; // 77F
    first.radiusText = "100";
    StatusPanelView second = panel("Infra:4", kWhite, kWhite);
    std::vector<FleetPlacemark> placemarks;
    FleetBalloon balloon;
    balloon.statusTable = "<TR><TD><div align='center'>A320</div></TD></TR><TR><TD><div align='center'>B77F</div></TD></TR>";
    balloon.radiusText = first.radiusText;
    placemarks.push_back(fleetPlacemark("LFPG Paris & Co", balloon, fleetColours(first, false), "2.5,49", "</Placemark>"));
    // The balloon is used again for the second aerodrome; without this its text would carry the
    // radius of the first.
    balloon.radiusText.clear();
    placemarks.push_back(fleetPlacemark("LFQA Alpha", balloon, fleetColours(second, true), "2,48", "</Placemark>"));
    // Picture names are returned unchanged and the hosts are empty, so the styles depend on no
    // folder or address. The last argument asks for the fleet set of styles.
    const std::string styles = placemarkStyles(MapFlavour::DesktopGlobe, [](std::string_view n) { return std::string(n); },
                                               MapHosts{}, true);
    const std::string tokens = fleetTokenDocument(styles, placemarks);
    for (char category : {'C', 'D'}) {
        for (const FleetFileRow& row : fleetFiles(category)) {
            const std::string name = std::string(row.key) + "2612_-26NOV.";
            const std::string chain = CouleursFlotteKML(
                [&] {
                    std::string text = tokens;
                    // Each search starts again at the beginning of the text. It ends because the
                    // name put in does not contain the nine letters it replaces.
                    for (std::size_t at; (at = text.find("NOMENGOOG")) != std::string::npos;) {
                        text.replace(at, 9, name);
                    }
                    return text;
                }(),
                row.type, row.amberIsPink);
            const std::string onePass = fleetFileText(row, name, styles, placemarks);
            EXPECT_EQ(onePass, chain) << row.key;
            // Equality alone would not show a token that both ways leave behind, so the finished
            // file is searched for one.
            EXPECT_EQ(onePass.find("COUL"), std::string::npos) << row.key;
        }
    }
    const std::string manex = fleetFileText(fleetFiles('C')[0], "MANEX", styles, placemarks);
    EXPECT_NE(manex.find("<styleUrl>#placemark-pink</styleUrl>"), std::string::npos); // level 1: AMB is pink
    // The teal label belongs to the B77F row; its cell colour must not show in the MANEX file, but
    // does in the B77F file below.
    EXPECT_EQ(manex.find("#00FFFF"), std::string::npos);
    const std::string b77f = fleetFileText(fleetFiles('D')[1], "B77F", styles, placemarks);
    EXPECT_NE(b77f.find("<TD bgcolor='#00FFFF'><div align='center'>B77F</div></TD>"), std::string::npos);
    EXPECT_NE(b77f.find("<styleUrl>#placemark-blue</styleUrl>"), std::string::npos);
    const std::string a320 = fleetFileText(fleetFiles('C')[3], "A320", styles, placemarks);
    EXPECT_NE(a320.find("<styleUrl>#placemark-yellow</styleUrl>"), std::string::npos);
    EXPECT_NE(a320.find("Cercle:100Nm]]>"), std::string::npos);
    EXPECT_NE(a320.find("<name>LFPG Paris &amp; Co</name>"), std::string::npos);
    // Runs just where xmllint is installed, so the checks above must stand without it. The 2
    // matches the two placemarks built above.
    if (test::haveXmllint()) {
        test::TempDir tmp;
        test::expectViewerReady(tmp.write("A320.kml", a320), 2);
    }
}

} // namespace
} // namespace orb::kml
