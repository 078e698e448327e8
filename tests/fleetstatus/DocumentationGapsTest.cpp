/*
 * Audits a flight programme against the alternates catalogue, aerodrome statuses, studies and FMS
 * content, and compares the whole French report with expected text. The fixture fills one set of
 * sources, made of pointers to its own documents and of callbacks for stations, codes and flights,
 * which the audit reads fleet by fleet and station by station. Status mode looks at catalogue,
 * statuses and studies; FMS mode looks at database coverage and AMM or OANS presence. The station
 * view draws on the same sources for a single station. A progress sink records one percentage per
 * audited fleet and can stop the run between stations.
 */
#include "fleetstatus/DocumentationGaps.h"

#include "support/ScriptedProgress.h"

#include <gtest/gtest.h>

#include <map>

namespace orb {
namespace {

// The stations of each type code, as the schedule lists them.
struct MemoryProgramme {
    // The transparent comparator lets find take the string_view directly, without building a
    // string.
    std::map<std::string, std::vector<std::string>, std::less<>> stationsOf;
    std::vector<std::string> stations(std::string_view code) const {
        const auto it = stationsOf.find(code);
        // An unknown type code gives an empty list, not an error.
        return it == stationsOf.end() ? std::vector<std::string>() : it->second;
    }
};

using ScriptedSink = test::ScriptedProgress;

// The sources point into this object's own members, so a test may assign new contents to a
// document, as the studies test does, and the audit sees them without further wiring.
class DocumentationGapsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        programme.stationsOf = {{"320", {"NCE", "TLS", "XXX", "MRS"}},
                                {"343", {"ORY"}},
                                {"772", {"JFK"}},
                                {"77W", {"JFK"}},
                                {"388", {"CDG"}}};
        // The stations are looked up through this at call time, so the programme is read as it
        // stands when the audit runs.
        sources.stations = [this](std::string_view code) { return programme.stations(code); };
        sources.catalogue = &catalogue;
        sources.status = &status;
        sources.studies = &studies;
        sources.fms = &fms;
        // XXX is left out of the map on purpose: the empty result is what makes the audit say that
        // the station does not seem to exist.
        sources.icaoOf = [](std::string_view iata) -> std::string {
            static const std::map<std::string, std::string, std::less<>> codes = {
                {"NCE", "LFMN"}, {"TLS", "LFBO"}, {"MRS", "LFML"}, {"ORY", "LFPO"}, {"JFK", "KJFK"}, {"CDG", "LFPG"}};
            const auto it = codes.find(iata);
            return it == codes.end() ? std::string() : it->second;
        };
        // Each answer carries a flag, a text appended to the station's alternate lines, and a
        // flight count that the audit adds up. The type code is ignored, so a station has the same
        // flights for every fleet.
        sources.flights = [](std::string_view iata, std::string_view) {
            if (iata == "NCE") return StationFlights{false, " (05 JAN 27)", 12};
            if (iata == "MRS") return StationFlights{true, " (01 MAR 27)", 3}; // every flight two months ahead
            return StationFlights{false, "", 1};
        };
    }

    MemoryProgramme programme;
    // Rows are deliberately out of distance order: LFMN lists LFML at 50 before LFMT at 40, so a
    // test can see that alternates are ranked by distance and not by their place in the file.
    AlternatesCatalogue catalogue = parseAlternatesCatalogue("Dest;Op;Type;Alt;Name;Nm\n"
                                                             "LFMN;ZQ;A320;LFML;x;50\n"
                                                             "LFMN;ZQ;A320;LFMT;x;40\n"
                                                             "LFMN;ZQ;A320;LFPO;x;300\n"
                                                             "LFBO;ZQ;B772;LFPO;x;100\n" // another type only
                                                             "LFML;ZQ;A320;LFMT;x;50\n"
                                                             "LFPO;ZQ;A343;LFMN;x;400\n" // the box's designator
                                                             "KJFK;ZQ;B773;KBOS;x;10\n"
                                                             "KJFK;ZQ;B773;KEWR;x;20\n"
                                                             "KJFK;ZQ;B773;KPHL;x;30\n"
                                                             "KJFK;ZQ;B773;KIAD;x;40\n"
                                                             "KJFK;ZQ;B773;KBWI;x;50\n"
                                                             "LFPG;ZQ;A388;LFPO;x;100\n");
    // LFMN and LFPO are good destinations for their fleets, with status 3. LFBO's 2 is one short
    // for a destination, and LFML's 1 and LFMT's 0 are too low even for an alternate.
    StatusFileIndex status = StatusFileIndex::parse("LFMN|ST320-3|ST340-2\r\n"
                                                    "LFBO|ST320-2\r\n"
                                                    "LFML|ST320-1\r\n"
                                                    "LFPO|ST320-2|ST340-3\r\n"
                                                    "LFMT|ST320-0\r\n");
    // These rows use IATA codes. A favourable study produces no line, while an expired or
    // unfavourable one does.
    StudiesFile studies = StudiesFile::parse("Code;Type;Etat;Remarques\r\n"
                                             "NCE;320;Favorable;\r\n"
                                             "TLS;320;Périmé;\r\n"
                                             "ORY;343;Défavorable;\r\n");
    // Coverage depends on which section holds the aerodrome. LFMT is only in a Rwy section and
    // LFMN only in the 340's DIV one, so both are known to the FMS yet insufficient as alternates
    // for those fleets. AMMLIDO holds LFMN alone.
    FmsContent fms{"[320-All]\r\nLFMN=1\r\nLFML=1\r\n[320-Rwy]\r\nLFMT=1\r\n"
                   "[340-All]\r\nLFPO=1\r\n[340-DIV]\r\nLFMN=1\r\n[AMMLIDO]\r\nLFMN=1\r\n"
                   "[773-Des]\r\nKJFK=1\r\n[773-De4]\r\nKBOS=1\r\nKIAD=1\r\n[773-TecDiv1]\r\nKEWR=1\r\n"
                   "[380-All]\r\nLFPG=1\r\n[380-Rwy]\r\nLFPO=1\r\n"};
    GapsSources sources;
};

TEST_F(DocumentationGapsTest, StatusModeReportsCatalogueStatusAndStudies) {
    ScriptedSink sink;
    // The flag says whether the fleet is ticked. The unticked 772 and the family entry FAM320 must
    // leave no heading.
    const std::vector<GapsFleet> fleets = {{"FAM320", true}, {"320", true}, {"772", false}, {"343", true}};
    const GapsReport report = auditDocumentationGaps("2612", fleets, sources, {GapsMode::Status, true}, sink);
    // LFMT at 40 miles is alternate 1 and LFML at 50 is alternate 2; LFPO, third with status 2, is
    // good enough and gets no line. MRS gets none at all, although LFML is only status 1, because
    // its flights flag is set. TLS counts as absent from the catalogue since its only row is for
    // the B772.
    EXPECT_EQ(report.text,
              "Statut Aérodrome cycle 2612\r\n"
              "----- 320 -----\r\n"
              "Vers NCE ... LFMT (Dégagement 1) n'est pas infra 2. (Il est Infra 0) (05 JAN 27)\r\n"
              "Vers NCE ... LFML (Dégagement 2) n'est pas infra 2. (Il est Infra 1) (05 JAN 27)\r\n"
              "TLS (Destination) n'est pas au catalogue de dégagements.\r\n"
              "TLS N'a pas de dégagements !\r\n"
              "TLS (Destination) n'est pas infra 3. (Il est Infra 2)\r\n"
              "TLS (Destination) IGO34 :périmé.\r\n"
              "XXX (Destination) n'est pas au catalogue de dégagements.\r\n"
              "XXX (Destination) n'a pas l'air d'exister.\r\n"
              "----- 343 -----\r\n"
              "ORY (Destination) IGO34 :défavorable.\r\n");
    EXPECT_FALSE(report.stopped);
    // Only 320 and 343 count towards progress, hence 0 and 50. Counting FAM320 as well would give
    // thirds.
    EXPECT_EQ(sink.percents, (std::vector<int>{0, 50}));
    // The terms are NCE, TLS, XXX, MRS and ORY in that order: MRS and the unknown XXX add their
    // flights although neither is checked in full.
    EXPECT_DOUBLE_EQ(report.flights, 12 + 1 + 1 + 3 + 1);
    EXPECT_EQ(report.lastType, "343");
    EXPECT_EQ(report.lastStation, "ORY");
}

// A study keyed by the station's ICAO code counts; a row keyed by its IATA code comes first.
TEST_F(DocumentationGapsTest, StudiesKeyedByEitherCode) {
    // TLS is given twice with opposite states, and its ICAO row stands first. The expired state
    // must still win, which shows that the kind of code decides and not the order in the file.
    studies = StudiesFile::parse("Code;Type;Etat;Remarques\r\n"
                                 "LFMN;320;Favorable;\r\n"
                                 "LFBO;320;Favorable;\r\n"
                                 "TLS;320;Périmé;\r\n");
    ScriptedSink sink;
    const GapsReport report =
        auditDocumentationGaps("2612", {{"320", true}}, sources, {GapsMode::Status, true}, sink);
    // NCE is known here only as LFMN, so silence about it means that the ICAO row was found.
    EXPECT_EQ(report.text.find("NCE (Destination) IGO34"), std::string::npos) << report.text;
    EXPECT_NE(report.text.find("TLS (Destination) IGO34 :périmé.\r\n"), std::string::npos) << report.text;
}

TEST_F(DocumentationGapsTest, FmsModeReportsCoverageAndAmm) {
    ScriptedSink sink;
    const std::vector<GapsFleet> fleets = {{"320", true}, {"343", true}, {"772", false}, {"77W", true}, {"388", true}};
    const GapsReport report = auditDocumentationGaps("2612", fleets, sources, {GapsMode::Fms, true}, sink);
    // For the 77W the first three alternates must meet the standard of a first alternate. KBOS, in
    // the De4 section, therefore fails at rank 1 while KIAD, in the same section, passes at rank
    // 4; KBWI, in no section, fails at rank 5. MRS, with its flights flag set, keeps its alternate
    // line but gets no AMM line, although LFML is not in AMMLIDO. The 388 is told about OANS
    // instead of AMM.
    EXPECT_EQ(report.text,
              "Contenu databases FMS cycle 2612\r\n"
              "----- 320 -----\r\n"
              "Vers NCE LFMT (Dégagement 1) insuffisant en database. (05 JAN 27)\r\n"
              "Vers NCE LFPO (Dégagement 3) insuffisant en database. (05 JAN 27)\r\n"
              "TLS (Destination incomplet en Database) !\r\n"
              "TLS (LFBO) (Destination)  Absent AMM\r\n"
              "XXX (Destination) n'a pas l'air d'exister.\r\n"
              "Vers MRS LFMT (Dégagement 1) insuffisant en database. (01 MAR 27)\r\n"
              "----- 343 -----\r\n"
              "ORY (LFPO) (Destination)  Absent AMM\r\n"
              "Vers ORY LFMN (Dégagement 1) insuffisant en database.\r\n"
              "----- 77W -----\r\n"
              "JFK (KJFK) (Destination)  Absent AMM\r\n"
              "Vers JFK KBOS (Dégagement 1)  insuffisant en database pour un premier dégagement (manque les Sids).\r\n"
              "Vers JFK KEWR (Dégagement 2)  insuffisant en database pour un premier dégagement (No SID/STARs).\r\n"
              "Vers JFK KPHL (Dégagement 3)  insuffisant en database pour un premier dégagement \r\n"
              "Vers JFK KBWI (Dégagement 5) insuffisant en database \r\n"
              "----- 388 -----\r\n"
              "CDG (Destination)  Absent OANS\r\n"
              "Vers CDG LFPO (Dégagement 1) insuffisant en database.\r\n");
    // Four ticked fleets give steps of 25; the unticked 772 takes no share.
    EXPECT_EQ(sink.percents, (std::vector<int>{0, 25, 50, 75}));
    // Without the AMM option no AMM or OANS line.
    const GapsReport noAmm = auditDocumentationGaps("2612", fleets, sources, {GapsMode::Fms, false}, sink);
    // Both the AMM and the OANS lines contain this word, so one search covers them.
    EXPECT_EQ(noAmm.text.find("Absent"), std::string::npos);
}

TEST_F(DocumentationGapsTest, StationViewTakesTheFleetTypeFromTheFirstStation) {
    // Each case gives a station, a fleet code and a mode, then the catalogue type the view must
    // settle on, its colour and its alternates. An empty type means that the catalogue has no row
    // for that station and fleet.
    const struct {
        const char* iata;
        const char* code;
        GapsMode mode;
        const char* chosenType;
        int colour;
        std::vector<std::string> alternates;
    } cases[] = {
        // The first station of a pass already reads the fleet's own type.
        {"NCE", "320", GapsMode::Status, "A320", 12632064, {"LFMT", "LFML", "LFPO"}},
        {"NCE", "32A", GapsMode::Status, "A320", 12632064, {"LFMT", "LFML", "LFPO"}}, // 32A reads the A320
        {"TLS", "320", GapsMode::Status, "", 65535, {}},
        // "343" and "388" find their designator in the catalogue and the A340/A380 FMS tables.
        {"ORY", "343", GapsMode::Fms, "A343", 49152, {"LFMN"}},
        {"CDG", "388", GapsMode::Fms, "A388", 49152, {"LFPO"}},
        {"XXX", "320", GapsMode::Fms, "", 255, {}},
    };
    for (const auto& c : cases) {
        const StationView view = stationView(sources, c.iata, c.code, c.mode);
        EXPECT_EQ(view.chosenType, c.chosenType) << c.iata << " " << c.code;
        EXPECT_EQ(view.colour, c.colour) << c.iata << " " << c.code;
        std::vector<std::string> codes;
        for (const StationAlternate& a : view.alternates) {
            codes.push_back(a.icao);
        }
        // Comparing whole vectors checks the order too: the nearest alternate comes first, so LFMT
        // precedes LFML.
        EXPECT_EQ(codes, c.alternates) << c.iata << " " << c.code;
    }
    // The catalogue designator and the displayed type are separate values: the 332 is looked up as
    // A332 but shown as A330.
    EXPECT_EQ(fleetTypes("332").catalogue, "A332");
    EXPECT_EQ(fleetTypes("332").shown, "A330");
    EXPECT_EQ(fleetTypes("77X").catalogue, "B77F");
}

TEST_F(DocumentationGapsTest, StopKeepsTheLinesWrittenAndMissingDocumentsAreSaid) {
    ScriptedSink sink;
    // The stop comes after NCE is finished and before TLS, so both NCE lines stay and the 343 is
    // never begun, which leaves 0 as the only percentage.
    sink.stopAt = 2; // before the second station
    const std::vector<GapsFleet> fleets = {{"320", true}, {"343", true}};
    const GapsReport stopped = auditDocumentationGaps("2612", fleets, sources, {GapsMode::Status, false}, sink);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.text, "Statut Aérodrome cycle 2612\r\n"
                            "----- 320 -----\r\n"
                            "Vers NCE ... LFMT (Dégagement 1) n'est pas infra 2. (Il est Infra 0) (05 JAN 27)\r\n"
                            "Vers NCE ... LFML (Dégagement 2) n'est pas infra 2. (Il est Infra 1) (05 JAN 27)\r\n");
    EXPECT_EQ(sink.percents, (std::vector<int>{0}));

    // No status file, no studies, no catalogue: neither statuses nor studies are checked (the
    // window says which file it lacked), the catalogue's absence is still told.
    GapsSources bare;
    // Only these two callbacks are set. The flights callback is missing as well as the documents,
    // so the audit has to run without flight data.
    bare.stations = sources.stations;
    bare.icaoOf = sources.icaoOf;
    ScriptedSink quiet;
    // The empty options select Status mode, as the report's heading shows.
    const GapsReport report = auditDocumentationGaps("2612", {{"343", true}}, bare, {}, quiet);
    EXPECT_EQ(report.text, "Statut Aérodrome cycle 2612\r\n"
                           "----- 343 -----\r\n"
                           "ORY (Destination) n'est pas au catalogue de dégagements.\r\n"
                           "ORY N'a pas de dégagements !\r\n");
}

} // namespace
} // namespace orb
