/*
 * Checks how a list of aerodrome codes becomes a KML document of circles. A lookup gives a code
 * its position and perhaps an influence radius; buildCircleFile draws the rings and keeps the
 * codes drawn, those in error and the last one found, and circleErrorMessage words the errors. The
 * tests compare fragments of the document byte for byte and measure a ring by reading back its
 * first point.
 */
#include "corridor/CircleFiles.h"

#include "common/VbText.h"

#include <gtest/gtest.h>

#include <map>

namespace orb {
namespace {

// LFPG as the aerodrome file places it, with an influence radius of 150 Nm; LFPO without one.
CircleLookup lookupOf(std::map<std::string, CircleAerodrome> aerodromes) {
    // The map is moved into the closure, so the lookup owns its aerodromes and can live at
    // namespace scope. The match is case-sensitive: the lower-case lfpg used below is drawn only
    // because the code reaches here in capitals.
    return [aerodromes = std::move(aerodromes)](const std::string& code) -> std::optional<CircleAerodrome> {
        const auto it = aerodromes.find(code);
        return it == aerodromes.end() ? std::nullopt : std::optional(it->second);
    };
}
const CircleLookup kLookup = lookupOf({{"LFPG", {"N49004607E002330000", 150.0}},
                                       {"LFPO", {"N48433500E002225600", std::nullopt}},
                                       {"EGLL", {"N51283900W000274100", 0.0}}});

// The radius of the ring from its northernmost point (bearing 0), in metres.
double ringRadiusM(const std::string& doc, double centreLat) {
    // 15 is the length of the text sought, 13 characters for the tag and 2 for the line end, so
    // the start falls on the first point, written longitude, latitude.
    const auto start = doc.find("<coordinates>\r\n") + 15;
    const std::string first = doc.substr(start, doc.find("\r\n", start) - start);
    // A minute of latitude counts as one nautical mile, hence degrees x 60 x 1852 metres.
    return (parseDecimal(first.substr(first.find(',') + 1)) - centreLat) * 60.0 * 1852.0;
}

TEST(CircleFiles, EtopsOutlineAroundLfpgGolden) {
    const CircleFile file = buildCircleFile({"LFPG"}, kLookup, {CircleRadius::Kind::Etops, 1260},
                                            CircleVariant::Outline, "", "PT1.BMP");
    EXPECT_EQ(file.baseName, "Cercles_ETOPS_R=1260Nm ");
    const std::string& doc = file.document;
    EXPECT_TRUE(doc.starts_with("<?xml version='1.0' encoding='UTF-8'?>\r\n<kml xmlns='http://earth.google.com/kml/2.0'>\r\n"
                                "<Document><name>Cercles_ETOPS_R=1260Nm </name>\r\n<Placemark><name>LFPG</name>"));
    EXPECT_NE(doc.find("<Placemark><name>Cercle LFPG</name><description>R=1260Nm  LFPG</description>"
                       "<visibility>1</visibility><open>1</open><Style><LineStyle><color>FFFF9900</color><width>3</width>"
                       "</LineStyle><PolyStyle><color>FF00FFFF</color></PolyStyle></Style><LineString><extrude>1</extrude>"
                       "<altitudeMode>clampToGround</altitudeMode><tessellate>1</tessellate><coordinates>\r\n"),
              std::string::npos);
    EXPECT_NE(doc.find("\r\n\r\n</coordinates> </LineString></Placemark>\r\n </Document>\r\n </kml>"), std::string::npos);
    EXPECT_TRUE(doc.ends_with(" </kml>"));
    // N49004607 is 49 degrees, 0 minutes and 46.07 seconds, the centre latitude here, and 1260 x
    // 1852 is 2333520 m.
    EXPECT_NEAR(ringRadiusM(doc, 49.0 + 46.07 / 3600.0), 2333520.0, 0.01);
    EXPECT_EQ(file.drawn, std::vector<std::string>{"LFPG"});
}

TEST(CircleFiles, EtopsFilledUsesTheHalfTransparentColourTwice) {
    const CircleFile file = buildCircleFile({"lfpg"}, kLookup, {CircleRadius::Kind::Etops, 1449},
                                            CircleVariant::Filled, "MyCircles", "");
    // A given name replaces Cercles_ETOPS, yet the radius is still added; an influence file takes
    // the given name as it is.
    EXPECT_EQ(file.baseName, "MyCircles_R=1449Nm ");
    const std::string& doc = file.document;
    EXPECT_NE(doc.find("<LineStyle><color>7fff9900</color><width>3</width></LineStyle><PolyStyle><color>7fff9900</color>"
                       "</PolyStyle></Style><extrude>1</extrude><altitudeMode>clampToGround</altitudeMode><Polygon>"
                       "<tessellate>1</tessellate><outerBoundaryIs><LinearRing><coordinates>\r\n"),
              std::string::npos);
    EXPECT_NE(doc.find("</coordinates></LinearRing></outerBoundaryIs></Polygon></Placemark>"), std::string::npos);
    EXPECT_NEAR(ringRadiusM(doc, 49.0 + 46.07 / 3600.0), 2683548.0, 0.01);
}

TEST(CircleFiles, InfluenceNamesRadiiAndSilentPasses) {
    struct Case {
        std::vector<std::string> lines;
        CircleVariant variant;
        std::string name;
        std::string baseName;
        std::vector<std::string> drawn;
    };
    // The automatic name depends on the number of lines, not of circles: a single line gives CI
    // and the code, with a dash when filled, while a second line, even empty, gives the general
    // name. With nothing drawn the name stays empty.
    const Case cases[] = {
        {{"LFPG"}, CircleVariant::Outline, "", "CILFPG", {"LFPG"}},
        {{"LFPG"}, CircleVariant::Filled, "", "CI-LFPG", {"LFPG"}},
        {{"LFPG", ""}, CircleVariant::Outline, "", "Cercles_INFLUENCE", {"LFPG"}}, // a final line end
        {{"LFPG", "LFPO", "EGLL"}, CircleVariant::Outline, "", "Cercles_INFLUENCE", {"LFPG"}},
        {{"LFPG", "LFPO"}, CircleVariant::Outline, "CerclesInfluence_LFPG_KJFK", "CerclesInfluence_LFPG_KJFK", {"LFPG"}},
        {{"LFPO", "EGLL"}, CircleVariant::Outline, "", "", {}}, // nothing drawn, no file
    };
    for (const Case& c : cases) {
        const CircleFile file = buildCircleFile(c.lines, kLookup, {CircleRadius::Kind::Influence, 0}, c.variant, c.name, "");
        EXPECT_EQ(file.baseName, c.baseName);
        EXPECT_EQ(file.drawn, c.drawn);
        // LFPO has no influence radius and EGLL has 0: both are found but draw nothing, and
        // neither counts as an error.
        EXPECT_TRUE(file.errors.empty());
    }
    const CircleFile one = buildCircleFile({"LFPG"}, kLookup, {CircleRadius::Kind::Influence, 0},
                                           CircleVariant::Outline, "", "");
    EXPECT_NE(one.document.find("<Document><name>CILFPG</name>"), std::string::npos);
    EXPECT_NE(one.document.find("<description>R=150Nm  LFPG</description>"), std::string::npos);
    // The 0 passed as radius goes unused for influence circles: the aerodrome's own 150 Nm gives
    // 150 x 1852 = 277800 m.
    EXPECT_NEAR(ringRadiusM(one.document, 49.0 + 46.07 / 3600.0), 277800.0, 0.01);
    const CircleFile filled = buildCircleFile({"LFPG"}, kLookup, {CircleRadius::Kind::Influence, 0},
                                              CircleVariant::Filled, "", "");
    EXPECT_NE(filled.document.find("<LineStyle><color>7f00aa00</color>"), std::string::npos);
    EXPECT_NE(filled.document.find("<PolyStyle><color>7f00aa00</color>"), std::string::npos);
}

TEST(CircleFiles, LinesPassedOverAndCodesNotFound) {
    // A code with a trailing blank, two codes on a line and an empty line are passed over without
    // an error; XXXX and YYYY are counted.
    const CircleFile file = buildCircleFile({"LFPG ", "LFPG KJFK", "", "XXXX", "LFPG", "YYYY"}, kLookup,
                                            {CircleRadius::Kind::Etops, 420}, CircleVariant::Outline, "", "");
    EXPECT_EQ(file.drawn, std::vector<std::string>{"LFPG"});
    EXPECT_EQ(circleErrorMessage(file).text, "2 Erreurs XXXX YYYY");
    // YYYY comes later in the list, but a code not found leaves this as it was.
    EXPECT_EQ(file.lastFound, "LFPG");
    const CircleFile one = buildCircleFile({"LFPG", "XXXX"}, kLookup, {CircleRadius::Kind::Etops, 420},
                                           CircleVariant::Outline, "", "");
    EXPECT_EQ(circleErrorMessage(one).text, "1 Erreurs XXXX");
    EXPECT_EQ(circleErrorMessage(CircleFile{}).text, "");
}

// A code found whose position cannot be read is an error told apart from a code not found: it
// counts among the "n Erreurs" and is named after "dont position illisible :". Each part names its
// first 20 codes and how many more, every code in the details.
TEST(CircleFiles, ARefusedPositionIsToldApartFromACodeNotFound) {
    const CircleLookup lookup = lookupOf({{"LFPG", {"N49004607E002330000", 150.0}},
                                          {"LFBD", {"N44X", 150.0}},
                                          {"LFML", {"", 150.0}}});
    for (const auto kind : {CircleRadius::Kind::Etops, CircleRadius::Kind::Influence}) {
        const CircleFile file = buildCircleFile({"LFBD", "XXXX", "LFPG", "LFML"}, lookup, {kind, 420},
                                                CircleVariant::Outline, "", "");
        EXPECT_EQ(file.drawn, std::vector<std::string>{"LFPG"});
        const ListedText message = circleErrorMessage(file);
        // The 3 counts one code not found and two refused; XXXX is named first although LFBD
        // precedes it in the list. Nothing is cut, so the details are empty.
        EXPECT_EQ(message.text, "3 Erreurs XXXX\ndont position illisible : LFBD LFML");
        EXPECT_EQ(message.details, "");
    }
    std::vector<std::string> lines;
    std::string shown = "850 Erreurs";
    std::string details = "850 Erreurs";
    // Codes run from Z100 to Z949, four characters each; the first 20 are shown, which leaves 850
    // - 20 = 830.
    for (int i = 0; i < 850; ++i) {
        lines.push_back("Z" + std::to_string(100 + i));
        shown += i < 20 ? " Z" + std::to_string(100 + i) : "";
        details += "\nZ" + std::to_string(100 + i);
    }
    const ListedText many = circleErrorMessage(
        buildCircleFile(lines, lookup, {CircleRadius::Kind::Etops, 420}, CircleVariant::Outline, "", ""));
    EXPECT_EQ(many.text, shown + "\n… et 830 autres.");
    // The heading is cut off the expected details, which hold the codes alone, one to a line.
    EXPECT_EQ(many.details, details.substr(details.find('\n') + 1));
}

TEST(CircleFiles, AnswersNamesAndLabels) {
    struct Case {
        const char* answer;
        std::optional<double> radius;
    };
    // 10800 is 180 x 60, half way round the earth at 60 Nm a degree, and is still accepted; 20000
    // is refused. The unit may be left out, but an exponent, another unit or a second number voids
    // the answer.
    const Case cases[] = {{"1260", 1260},          {" 840 Nm", 840},         {"207,5", 207.5},
                          {"1449nm", 1449},        {"10800", 10800},         {"0", std::nullopt},
                          {"", std::nullopt},      {"abc", std::nullopt},    {"-420", std::nullopt},
                          {"99999", std::nullopt}, {"20000", std::nullopt},  {"1e9", std::nullopt},
                          {"12 34", std::nullopt}, {"840 km", std::nullopt}, {"Nm", std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(etopsRadiusFromAnswer(c.answer), c.radius) << c.answer;
    }
    EXPECT_EQ(circleRadiusLabel(1260), "R=1260Nm ");
    EXPECT_EQ(circleRadiusLabel(207.5), "R=207.5Nm ");
    // Dots, the slash, the blank and the angle brackets go; letters, digits, =, _ and - stay.
    EXPECT_EQ(cleanDocumentName("../My Circles<1>=ok_-"), "MyCircles1=ok_-");
}

} // namespace
} // namespace orb
