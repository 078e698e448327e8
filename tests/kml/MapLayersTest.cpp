// The aerodrome layers of the map exports: membership and style per layer, the balloon and name
// options, the two flavours (golden files of three aerodromes), the link block, and the names and
// progress captions of a run.
#include "kml/MapExportNames.h"
#include "kml/MapLayers.h"
#include "support/KmlChecks.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace orb::kml {
namespace {

using namespace statuscolour;

// Checks the map layers from one aerodrome to the whole document: inLayer decides membership,
// layerChoice the style, layerPlacemark the balloon, and mapDocument joins styles and placemarks
// under the export names. The helpers build small displays and panels, so each test sets just what
// its layer reads. Runways and ILS lines are given by number alone and stay empty inside, and an
// empty length leaves the longest runway unset. The last tests cover cycle dates, file names,
// prefixes and progress captions, which need no aerodrome.
AerodromeDisplay aerodrome(const char* icao, const char* iata, const char* name, const char* position,
                           const char* longestM, int ils, int ends) {
    AerodromeDisplay display;
    display.header.icao = icao;
    display.header.iata = iata;
    display.header.name = name;
    display.position.arinc = position;
    if (*longestM) {
        display.header.longestRunway = LongestRunway{std::atoi(longestM), "", longestM, 0};
    }
    display.ilsLines.resize(static_cast<std::size_t>(ils));
    display.runways.resize(static_cast<std::size_t>(ends));
    return display;
}

// A panel that differs from noStatusPanelView by its level alone; tests that need more set it on
// the result.
StatusPanelView level(const char* infrastructure) {
    StatusPanelView status = noStatusPanelView();
    status.infrastructure = infrastructure;
    return status;
}

// Each host has its own name, so an expected text shows which one was used.
const MapHosts kHosts = [] {
    MapHosts hosts;
    hosts.mapNamespace = "https://maps.example";
    hosts.iconBase = "https://icons.example";
    hosts.weatherHost = "https://wx.example";
    hosts.notamQueryHost = "https://dins.example";
    hosts.notamPageHost = "https://notam.example";
    return hosts;
}();

const PictureHref kPictures = [](std::string_view name) { return "/data/" + std::string(name); };

// A refused placemark comes back as an empty string, so a test can search the result without
// checking an optional first.
std::string placemark(int layer, const AerodromeDisplay& display, const StatusPanelView& status,
                      const NameOptions& options = {}) {
    return layerPlacemark(layer, {display, status, {}, {}, {}, {}}, options, kHosts, "</Placemark>").value_or("");
}

// A length must be above a limit to get its colour: 3501 is green while 3500 falls to blue, and
// 1501 is orange while 1500 is red. An aerodrome without a known length is treated like the
// shortest and gets red.
TEST(MapLayers, RunwayLengthEdgesChooseTheStyle) {
    const std::pair<const char*, const char*> cases[] = {
        {"3501", "green"}, {"3500", "blue"}, {"3001", "blue"}, {"2501", "yellow"}, {"2001", "pink"},
        {"1501", "orange"}, {"1500", "red"}, {"", "red"},
    };
    for (const auto& [length, style] : cases) {
        const auto display = aerodrome("LFPG", "CDG", " Paris", "N49005900E002332800", length, 0, 0);
        EXPECT_EQ(*layerChoice(kLayerRunway, display, level("Inconnu")).style, std::string("placemark-") + style)
            << length;
    }
}

TEST(MapLayers, MembershipByLayer) {
    StatusPanelView fms = level("Inconnu");
    fms.fms[0].backColour = kTeal;
    StatusPanelView known = level("Infra:2");
    StatusPanelView onlyOp = level("Inconnu");
    onlyOp.docOnBoard.colour = kGreen;
    StatusPanelView etops = level("Infra:1");
    etops.etops.shown = true;
    struct Case {
        int layer;
        // Held by reference, so the panels above must outlive the table.
        const StatusPanelView& status;
        bool in;
    };
    // The first FMS label puts the aerodrome in layers 0 and 9 but not in 1 or 13. Layer 7 accepts
    // a known level or a coloured docOnBoard, layer 12 takes the FMS panel that layer 7 leaves
    // out, and layer 8 asks for the ETOPS mark.
    const Case cases[] = {
        {0, fms, true}, {1, fms, false}, {9, fms, true}, {13, fms, false},
        {7, known, true}, {7, onlyOp, true}, {7, fms, false}, {12, fms, true}, {12, known, false},
        {8, etops, true}, {8, known, false}, {11, known, true},
        {2, known, false}, {3, etops, false}, {6, fms, false}, {10, fms, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inLayer(c.layer, c.status), c.in) << c.layer;
    }
}

// The two placemarks are made one after the other for the same aerodrome, so a style kept from the
// first call would show in the second. Level 4 leaves both the style and the text after the
// heading empty.
TEST(MapLayers, StatusLayerGivesNoStyleAtLevelFourNeverThePreviousOne) {
    const auto display = aerodrome("LFPG", "CDG", " Paris", "N49005900E002332800", "4200", 0, 0);
    const std::string first = placemark(kLayerStatus, display, level("Infra:1"));
    const std::string second = placemark(kLayerStatus, display, level("Infra:4"));
    EXPECT_NE(first.find("<styleUrl>#placemark-orange</styleUrl>"), std::string::npos);
    EXPECT_NE(first.find("<font color='#006400'>(1) Adequat</font>"), std::string::npos);
    EXPECT_EQ(second.find("<styleUrl>"), std::string::npos);
    EXPECT_NE(second.find("<BR/><B>Statut PPV : </B><BR/>"), std::string::npos);
}

TEST(MapLayers, BalloonFollowsTheNameOptions) {
    const auto display = aerodrome("LFQA", "---", " Alpha - Nord ", "N48000000E002000000", "1400", 0, 2);
    // With the six options off, the name element is still written but empty, and the balloon keeps
    // the status heading without its level.
    NameOptions none{false, false, false, false, false, false};
    EXPECT_NE(placemark(kLayerRunway, display, level("Infra:2"), none)
                  .find("<name></name><BR/><description><![CDATA[<BR/><B>Statut PPV : </B>]]>"),
              std::string::npos);
    NameOptions iataOnly = none;
    iataOnly.iata = true;
    // The name is cut at its hyphen and trimmed: " Alpha - Nord " becomes "Alpha" after the ICAO
    // code. The missing IATA code is printed as its three dashes.
    iataOnly.icaoName = true;
    EXPECT_NE(placemark(kLayerRunway, display, level("Infra:2"), iataOnly)
                  .find("<name>LFQA Alpha</name><BR/><description><![CDATA[---<BR/>"),
              std::string::npos);
    NameOptions counts = none;
    counts.ilsCount = true;
    counts.runwayEndCount = true;
    // This option adds both the runway length and the level word after the heading. Zero ILS is
    // written out here because the runway ends are counted on the same line.
    counts.longestRunwayAndLevel = true;
    EXPECT_NE(placemark(kLayerRunway, display, level("Infra:2"), counts)
                  .find("Piste la plus longue: 1400m <BR/>0 ILS, 2 QFUs<BR/><B>Statut PPV : Degagement</B>"),
              std::string::npos);
    // With the runway ends off and no ILS, the count line vanishes and two breaks meet.
    counts.runwayEndCount = false; // no ILS line: no count at all
    EXPECT_NE(placemark(kLayerRunway, display, level("Infra:2"), counts).find("m <BR/><BR/><B>Statut"),
              std::string::npos);
    // The status layer keeps its coloured text with the plain-word option.
    EXPECT_NE(placemark(kLayerStatus, display, level("Infra:3"), counts)
                  .find("<font color='#006400'>(3) Destination</font>"),
              std::string::npos);
}

// Layer 13 takes its text and style from the third FMS label, and an unknown level does not keep
// the aerodrome out. The first label alone does not open this layer, as the membership test shows.
TEST(MapLayers, FmsLayersCarryTheirLevelText) {
    const auto display = aerodrome("LFPG", "CDG", " Paris", "N49005900E002332800", "4200", 1, 2);
    StatusPanelView status = level("Inconnu");
    status.fms[2].backColour = kGreen;
    const std::string text = placemark(13, display, status);
    EXPECT_NE(text.find("</B>\r\n<BR/><BR/>777-300: Toutes Procedures (Desti)<BR/>]]>"), std::string::npos);
    EXPECT_NE(text.find("<styleUrl>#placemark-green</styleUrl>"), std::string::npos);
}

// The balloon is HTML inside CDATA, so its values are escaped as well; the ">" of "]]>" becomes
// "&gt;" and cannot end the section early.
TEST(MapLayers, ValuesAreEscapedAndAPositionIsNeeded) {
    auto display = aerodrome("LFQA", "A&B", " R&D ]]> <x>", "N48000000E002000000", "2000", 0, 0);
    const std::string text = placemark(kLayerRunway, display, level("Inconnu"));
    EXPECT_NE(text.find("<name>LFQA R&amp;D ]]&gt; &lt;x&gt;</name>"), std::string::npos);
    EXPECT_NE(text.find("<![CDATA[ R&amp;D ]]&gt; &lt;x&gt; - A&amp;B"), std::string::npos);
    // Without a position there is nothing to place on the map, so no placemark is made, however
    // complete the rest is.
    display.position.arinc.clear();
    EXPECT_EQ(placemark(kLayerRunway, display, level("Inconnu")), "");
}

// Each link depends on its own host. With none set the centred block disappears too, so the
// balloon gets no empty frame.
TEST(MapLayers, LinkBlockLeavesOutUnsetHosts) {
    EXPECT_EQ(weatherLinks("LFPG", MapHosts{}), "");
    MapHosts weatherOnly;
    weatherOnly.weatherHost = "https://wx.example";
    EXPECT_EQ(weatherLinks("LFPG", weatherOnly),
              "<center><a Target='_parent' href='https://wx.example/adds/metars/?station_ids=LFPG&std_trans=standard"
              "&chk_metars=on&hoursStr=past+2+hours&chk_tafs=on&submitmet=Submit'><b>Meteo</b></a>&nbsp;<BR/></center>");
}

TEST(MapLayers, StylesOfTheTwoFlavours) {
    const std::string globe = placemarkStyles(MapFlavour::DesktopGlobe, kPictures, kHosts);
    const std::string blue =
        "<Style id='placemark-blue'>\r\n    <IconStyle>\r\n      <Icon>\r\n<href>/data/PTB.bmp</href>\r\n</Icon>\r\n";
    // Just the start of the text is compared, which fixes blue as the first style and its picture
    // as one that went through kPictures. The purple icon below comes from the icon host instead.
    EXPECT_EQ(globe.compare(0, blue.size(), blue), 0) << globe;
    EXPECT_NE(globe.find("<href>https://icons.example/placemarks/placemark-purple.png</href>"), std::string::npos);
    const std::string fleet = placemarkStyles(MapFlavour::DesktopGlobe, kPictures, kHosts, true);
    EXPECT_EQ(fleet.find("placemark-purple.png"), std::string::npos);
    // The map application gets no local picture, so the folder that kPictures adds must not appear
    // anywhere in its styles.
    const std::string app = placemarkStyles(MapFlavour::MapApplication, kPictures, kHosts);
    EXPECT_EQ(app.find("/data/"), std::string::npos);
    EXPECT_EQ(placemarkEnd(MapFlavour::MapApplication, kHosts),
              "<ExtendedData xmlns:mwm='https://maps.example'><scale>10</scale></ExtendedData></Placemark>");
}

// Three aerodromes (a long runway with ILS, a hyphenated name, a name with "&" and no IATA code)
// in both flavours, compared with the files of tests/fixtures/kml.
TEST(MapLayers, GoldenFilesOfBothFlavours) {
    const AerodromeDisplay displays[] = {
        aerodrome("LFPG", "CDG", " Paris Charles De Gaulle", "N49005900E002332800", "4215", 2, 4),
        aerodrome("LFPO", "ORY", " Paris - Orly", "N48433500E002222300", "3650", 1, 2),
        aerodrome("LFQA", "---", " Alpha & Co", "N48000000E002000000", "1400", 0, 2),
    };
    const StatusPanelView statuses[] = {level("Infra:3"), level("Infra:4"), level("Inconnu")};
    for (MapFlavour flavour : {MapFlavour::DesktopGlobe, MapFlavour::MapApplication}) {
        const std::string name = flavour == MapFlavour::DesktopGlobe ? "layers-globe.kml" : "layers-mapapp.kml";
        std::string placemarks;
        for (int i = 0; i < 3; ++i) {
            // Reading through the optional is allowed here because the three aerodromes have a
            // position.
            placemarks += *layerPlacemark(kLayerRunway, {displays[i], statuses[i], {}, {}, {}, {}}, NameOptions{},
                                          kHosts, placemarkEnd(flavour, kHosts));
        }
        const LayerExportNames names = layerExportNames(kLayerRunway, "2612", "");
        const std::string text =
            mapDocument(names.firstDocumentName, names.exportName, placemarkStyles(flavour, kPictures, kHosts), placemarks);
        const std::filesystem::path golden = std::filesystem::path(ORBELINS_FIXTURE_DIR) / "kml" / name;
        // Setting this variable rewrites the stored files from the current output before the
        // comparison, so such a run says nothing about changes; the new files have to be read by
        // eye. The unnamed stream closes at the end of its statement, so readFile below sees the
        // whole text.
        if (std::getenv("ORBELINS_WRITE_GOLDEN")) {
            std::ofstream(golden, std::ios::binary) << text;
        }
        EXPECT_EQ(text, test::readFile(golden)) << name;
        if (test::haveXmllint()) {
            test::TempDir tmp;
            test::expectViewerReady(tmp.write(name, text), 3);
        }
    }
}

// Cycles are 28 days apart: 0413 on 23 December is followed by 0501 on 20 January. 2020 has a
// fourteenth cycle on 31 December, but 2015 does not exist and gives an empty date, as does text
// that is not a cycle.
TEST(MapExportNames, CycleDatesAndNames) {
    const std::pair<const char*, const char*> dates[] = {
        {"0412", "25NOV."}, {"0413", "23DÉC."}, {"0501", "20JANV."}, {"2014", "31DÉC."}, {"2101", "28JANV."},
        {"2102", "25FÉVR."}, {"2612", "26NOV."}, {"2015", ""}, {"", ""}, {"ab12", ""},
    };
    for (const auto& [cycle, date] : dates) {
        EXPECT_EQ(cycleDateText(cycle), date) << cycle;
    }
    const LayerExportNames names = layerExportNames(kLayerRunway, "2612", "LF");
    // The first document name leaves out the prefix limit, while the export name carries it. File
    // names then add "-Incomplet-" and "(GE)" in that order.
    EXPECT_EQ(names.firstDocumentName, "Plus_longue_piste_2612-26NOV.");
    EXPECT_EQ(names.exportName, "Plus_longue_piste_2612-26NOV.-Limit-LF");
    EXPECT_EQ(layerExportNames(kLayerRunway, "2612", "").fileName(true, true),
              "Plus_longue_piste_2612-26NOV.-Incomplet-(GE)");
    // An unknown cycle still gives a name: the hyphen stays and the date after it is missing.
    EXPECT_EQ(layerExportNames(0, "2015", "").firstDocumentName, "777-200_Accessible_2015-");
    EXPECT_EQ(fleetFileName("A320", fleetExportName("2612", ""), false, true), "A3202612_-26NOV.(GE)");
    EXPECT_EQ(fleetFileName("MANEX", fleetExportName("2015", "LF"), true, false), "MANEX2015_--Limit-LF-Incomplet-");
}

// The check expects a prefix already trimmed and put in capitals, so the two functions are called
// in this order. An empty prefix means no limit and is accepted; inner blanks, punctuation and
// accented letters are refused.
TEST(MapExportNames, PrefixIsNormalisedAndChecked) {
    EXPECT_EQ(normalisedPrefix(" lf "), "LF");
    EXPECT_TRUE(isAcceptablePrefix(""));
    EXPECT_TRUE(isAcceptablePrefix("LF1"));
    for (const char* bad : {"L F", "LF:", "L&", "../", "É"}) {
        EXPECT_FALSE(isAcceptablePrefix(normalisedPrefix(bad))) << bad;
    }
}

// A batch text "3/5" means the third of five files, so two are complete: 2/5 gives 40.0%, and half
// of the third gives (2 + 0.5)/5 = 50.0%. An empty or "0/0" batch falls back to the plain share,
// 1/2 = 50.0%. A total of zero counts as no progress instead of dividing by it.
TEST(MapExportNames, ProgressCaptions) {
    EXPECT_EQ(walkPercent(0, 0), "0%");
    EXPECT_EQ(walkPercent(1, 3), "33%");
    EXPECT_EQ(batchPercent("", 1, 4), "25.0%");
    EXPECT_EQ(batchPercent("3/5", 0, 10), "40.0%");
    EXPECT_EQ(batchPercent("3/5", 5, 10), "50.0%");
    EXPECT_EQ(batchPercent("0/0", 1, 2), "50.0%");
    EXPECT_EQ(batchPercent("1/2", 0, 0), "00.0%");
}

} // namespace
} // namespace orb::kml
