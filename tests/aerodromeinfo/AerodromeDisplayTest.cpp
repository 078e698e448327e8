/*
 * Builds complete aerodrome displays from sample and fixture data and compares their parts with
 * fixed values: header texts, runway labels, lists, MSA, local time, sun and follow-up flags. The
 * indexes are loaded once for the suite; show() looks a code up and hands its record, with a set
 * of inputs, to computeDisplay. Tests start from summer() and change the inputs that matter to
 * them, so the clock and its UTC offset are given, not read from the machine. The closing test
 * checks the parsing of the runway length threshold without any index.
 */
#include "aerodromeinfo/AerodromeDisplay.h"

#include "aerodromeinfo/DisplayColours.h"
#include "common/Arinc.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orb {
namespace {

using namespace std::chrono;

const std::filesystem::path kSample = ORBELINS_SAMPLE_DIR;
// Source of the ZZMT, YSSY and LFZZ records used below, kept apart from the world sample.
const std::filesystem::path kFixture =
    std::filesystem::path(ORBELINS_FIXTURE_DIR) / "aerodromeinfo" / "APT9902.txt";

// googletest builds a new fixture object for each test, so the indexes are static and one load
// serves the whole suite. Treat them as read-only: a change made by one test would be seen by the
// tests after it.
class World : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        world_ = new AerodromeIndex(AerodromeIndex::load(kSample / "APT2612.txt"));
        navaids_ = new NavaidIndex(NavaidIndex::load(kSample / "Navaids2612.txt"));
        fixture_ = new AerodromeIndex(AerodromeIndex::load(kFixture));
    }
    // Runs once after the last test of the suite. The pointers are not reset, so nothing may use
    // the indexes after this.
    static void TearDownTestSuite() {
        delete world_;
        delete navaids_;
        delete fixture_;
    }
    // A summer noon of the computer at UTC+2, navaids on.
    static DisplayInputs summer() {
        DisplayInputs in;
        in.showNavaids = 1;
        // This is the computer's wall clock and means an instant only together with the offset
        // below: change one without the other and the expected local times and sun positions
        // shift.
        in.now = makeLocalDateTime(2026, 7, 15, 12, 0);
        in.computerUtcOffset = hours(2);
        return in;
    }
    // An unknown code is reported as a failure and gives a default display, so the caller goes on
    // without dereferencing null. It has to be EXPECT: the ASSERT macros return without a value
    // and do not compile in a function that returns one.
    static AerodromeDisplay show(const AerodromeIndex& index, const char* icao, const DisplayInputs& in) {
        const AerodromeRecord* r = index.find(icao);
        EXPECT_NE(r, nullptr) << icao;
        return r ? computeDisplay(*r, index, *navaids_, in) : AerodromeDisplay{};
    }
    static AerodromeIndex* world_;
    static NavaidIndex* navaids_;
    static AerodromeIndex* fixture_;
};
// Static members need a definition outside the class; they stay null until SetUpTestSuite has run.
AerodromeIndex* World::world_ = nullptr;
NavaidIndex* World::navaids_ = nullptr;
AerodromeIndex* World::fixture_ = nullptr;

TEST_F(World, ParisCharlesDeGaulleHeader) {
    const AerodromeDisplay d = show(*world_, "LFPG", summer());
    const std::array<std::string, 15> expected = {"LFPG",
                                                  "CDG",
                                                  " Paris Charles De Gaulle",
                                                  "2612",
                                                  "1.0°W",
                                                  "392'",
                                                  "CGN",
                                                  "",
                                                  "France",
                                                  "Civil",
                                                  "N49°00' 46.07''     E002°33' 00.00''",
                                                  "TU+1",
                                                  "Oui",
                                                  "\r\nPiste la plus longue: \r\n4215 mètres.",
                                                  ""};
    EXPECT_EQ(d.T(), expected);
    // The title drops the leading space that the name keeps in T()[2] and adds the country in
    // brackets.
    EXPECT_EQ(d.header.title, "Paris Charles De Gaulle (France)");
    EXPECT_EQ(d.header.useAndZone.useColourTag, "65280");
    EXPECT_EQ(d.header.longestRunway->backColour, colour::kGreen);
    EXPECT_EQ(d.header.lineCounter.text, "1257 Lignes");
    EXPECT_TRUE(d.header.lineCounter.alert);
    // The displayed position packed without separators: N49°00' 46.07'' becomes N49004607, with
    // the hundredths of a second as the last two digits, and the longitude takes three digits for
    // its degrees.
    EXPECT_EQ(d.position.arinc, "N49004607E002330000");
    EXPECT_FALSE(d.header.cycleIndicator.caption.empty());
}

TEST_F(World, ParisCharlesDeGaulleLists) {
    const AerodromeDisplay d = show(*world_, "LFPG", summer());
    // ASSERT rather than EXPECT, because the indexing below would read past the end of a shorter
    // list.
    ASSERT_EQ(d.runways.size(), 8u);
    ASSERT_EQ(d.runwayLabels.size(), 8u);
    EXPECT_EQ(d.runwayLabels[0].caption, "RW08L 4215m X 45m [086°]");
    // The other end of the first label's runway: same length and width, and 86 + 180 = 266
    // degrees.
    EXPECT_EQ(d.runwayLabels[5].caption, "RW26R 4215m X 45m [266°]");
    EXPECT_EQ(d.runwayLabels[5].toolTip, "Seuil décalé: 600 m");
    EXPECT_EQ(d.legend, (RunwayLegend{true, true, true, true, false}));

    ASSERT_EQ(d.ilsLines.size(), 8u);
    EXPECT_EQ(d.ilsLines[0].text, "ILS RW08L (111.50/IZFG) - 086° GP = 3.00°");
    ASSERT_EQ(d.frequencies.size(), 8u);
    EXPECT_EQ(d.frequencies[0].text, "ATI 127.125 (H24)");

    EXPECT_EQ(d.procedures.pages[0].entries.size(), 25u);
    EXPECT_EQ(d.procedures.pages[0].entries[5], "RNAV RNP (AR) 08L");
    // The codes run parallel to the entries of page 0: index 5 is the RNP (AR) approach to 08L in
    // both. The letter H is the code that the approach type functions later turn into a name.
    EXPECT_EQ(d.procedures.approachRunwayCodes[5], "08L H");
    EXPECT_EQ(d.procedures.pages[1].tabCaption, "STARs: \r\n(10)");
    EXPECT_EQ(d.procedures.pages[2].tabCaption, "SIDs: \r\n(13)");
    // Page 0 opens here, where approaches exist. YSSY with STARs only gives 1, and a record
    // without procedures gives -1.
    EXPECT_EQ(d.followUps.procedurePageToOpen, 0);

    // The MSA centred on the main navaid, its sectors, and the highest sector altitude.
    ASSERT_EQ(d.msaRecords.size(), 1u);
    EXPECT_EQ(d.selectedMsa, 0u);
    EXPECT_EQ(d.msa.centre, "CGN");
    EXPECT_EQ(d.msa.aerodrome, "LFPG");
    EXPECT_EQ(d.msa.sectorLines[0], "000° - 090° - 2600' 25Nm");
    EXPECT_EQ(d.msa.sectors.size(), 4u);
    // The maximum over the sectors. The first one already has 2600 ft, so the other three may
    // equal it but not exceed it.
    EXPECT_EQ(d.highestMsaFt, 2600);
    EXPECT_EQ(d.highestMsaCentre, "CGN");

    // Searched by ident, so the test does not depend on the order of the navaid list. The end
    // check must come before the iterator is dereferenced.
    const auto cgn = std::find_if(d.navaids.begin(), d.navaids.end(),
                                  [](const NearbyNavaid& n) { return n.ident == "CGN"; });
    ASSERT_NE(cgn, d.navaids.end());
    EXPECT_EQ(cgn->listLine, "VOR DME CGN (115.35)");

    // Computer at UTC+2 in July: 10:00 UTC, 12:00 at the aerodrome with its summer hour.
    EXPECT_EQ(d.localTime.text, "12:00");
    EXPECT_EQ(d.localTime.toolTip, "15 juillet");
    EXPECT_TRUE(d.localTime.sunIcon);

    EXPECT_TRUE(d.visibility.msaFrames && d.visibility.frequencyFrame && d.visibility.ilsList && d.visibility.procedureFrame);
    EXPECT_TRUE(d.visibility.runwayPanel && d.visibility.chartAndHeader);
    // A value-initialised array is all false: with this record and these inputs no section is
    // empty.
    EXPECT_EQ(d.visibility.emptySectionNotices, (std::array<bool, 8>{}));
}

TEST_F(World, OptionsAndFollowUps) {
    DisplayInputs in = summer();
    in.showNavaids = 0;
    in.approachTypesInRunwayLabels = 1;
    const AerodromeDisplay approaches = show(*world_, "LFPG", in);
    EXPECT_TRUE(approaches.navaids.empty());
    // Slot 5 is the navaid notice: switching the option off empties the list and raises it, while
    // the same record with navaids on raises none.
    EXPECT_TRUE(approaches.visibility.emptySectionNotices[5]);
    EXPECT_TRUE(approaches.followUps.writeApproachTypes);
    EXPECT_TRUE(approaches.followUps.drawRunwayChart); // the chart reads the plain labels
    // The plain labels stay as they are; the approach types lie beside them.
    EXPECT_EQ(approaches.runwayLabels[0].caption, show(*world_, "LFPG", summer()).runwayLabels[0].caption);
    ASSERT_EQ(approaches.approachTypes.labels.size(), approaches.runwayLabels.size());
    // The same approaches in the two name tables: code H reads RNP(AR) on a label and H in a line.
    // The label also starts with a space, which the line does not have.
    EXPECT_EQ(approaches.approachTypes.labels[0].caption, " RW08L: RNP(AR) ILS Rnav ");
    EXPECT_EQ(approaches.approachTypes.lines[0], "RW08L: H ILS Rnav ");

    struct Case {
        int companyNetworkMode;
        bool listsInitialised;
        std::optional<LocalDateTime> stamp;
        bool status;
        bool update;
    };
    // The same instant that each summer() in the loop returns, so the age of the second row is
    // exactly 3 days. With a running clock it would slip over the limit.
    const LocalDateTime now = summer().now;
    // The fleet refresh comes out true only in the row that has both network mode 1 and
    // initialised lists; the other rows each lack one of them. A missing stamp asks for no update
    // refresh.
    const Case cases[] = {
        {1, true, std::nullopt, true, false},
        {1, false, now - days(3), false, false},            // exactly 3 days: no refresh
        {0, true, now - days(3) - minutes(1), false, true}, // one minute older
    };
    for (const Case& c : cases) {
        DisplayInputs i = summer();
        i.companyNetworkMode = c.companyNetworkMode;
        i.listsInitialised = c.listsInitialised;
        i.majAptModified = c.stamp;
        const AerodromeDisplay d = show(*world_, "LFPG", i);
        EXPECT_EQ(d.followUps.refreshFleetStatusAndProgramme, c.status);
        EXPECT_EQ(d.followUps.refreshUpdateStatus, c.update);
        // Drawing the chart depends on none of the varied inputs, so it is expected in each row.
        EXPECT_TRUE(d.followUps.drawRunwayChart);
    }
}

TEST_F(World, ExportModeFillsHeaderPositionAndRunwaysOnly) {
    DisplayInputs in = summer();
    in.exportMode = true;
    const AerodromeDisplay d = show(*world_, "LFPG", in);
    EXPECT_TRUE(d.exportMode);
    EXPECT_EQ(d.header.icao, "LFPG");
    EXPECT_EQ(d.header.iata, "CDG");
    // The full display of the same record shows 392' and CGN here. Empty texts prove that export
    // mode leaves these header fields out, not that the record lacks them.
    EXPECT_EQ(d.header.elevationText, "");
    EXPECT_EQ(d.header.mainNavaid, "");
    EXPECT_EQ(d.header.positionText, "N49°00' 46.07''     E002°33' 00.00''");
    EXPECT_EQ(d.runways.size(), 8u);
    EXPECT_TRUE(d.runwayLabels.empty());
    EXPECT_TRUE(d.frequencies.empty() && d.ilsLines.empty() && d.msaRecords.empty() && d.navaids.empty());
    // The flag tells a box that was not computed from one whose text merely happens to be empty.
    EXPECT_FALSE(d.localTime.computed);
    EXPECT_FALSE(d.sun);
    EXPECT_FALSE(d.procedures.any());
    EXPECT_EQ(d.header.lineCounter.text, "");
}

// The sun is taken at one UTC instant: just past midnight of the computer at UTC+2, the sun is
// where it stands at 22:30 UTC the day before (declination 21.56°, not the 21.40° of the
// computer's own date), seen from the aerodrome's position (positions from an almanac).
TEST_F(World, SunSeenFromTheAerodromeAtTheUtcInstant) {
    DisplayInputs in = summer();
    in.now = makeLocalDateTime(2026, 7, 15, 0, 30);
    const AerodromeDisplay d = show(*world_, "LFPG", in);
    ASSERT_TRUE(d.sun);
    // The text is rounded to whole degrees, so 21.561 gives N22. At 22:30 UTC Greenwich noon is
    // 10.5 hours past, and 10.5 x 15 = 157.5° west; the sun runs about six minutes late in July,
    // which brings it back to about 156°.
    EXPECT_EQ(d.sun->subsolarPositionText, "N22000000W156000000");
    EXPECT_NEAR(d.sun->subsolarLatDeg, 21.561, 0.05);
    // Negative means below the horizon, hence no daylight. The azimuth of 339° is west of north
    // because the sun has not yet reached its lowest point.
    EXPECT_NEAR(d.sun->altitudeDeg, -16.886, 0.1);
    EXPECT_NEAR(d.sun->azimuthDeg, 339.19, 0.2);
    EXPECT_EQ(d.sunToolTip, sunIconToolTip(*d.sun));
    EXPECT_FALSE(d.sun->daylight());
}

TEST_F(World, RecordWithNothingButItsCode) {
    const AerodromeDisplay d = show(*fixture_, "ZZMT", summer());
    // Two initialisers for fifteen elements: the other thirteen are empty strings, so this also
    // checks that no later field shows a placeholder.
    EXPECT_EQ(d.T(), (std::array<std::string, 15>{"ZZMT", "---"}));
    EXPECT_EQ(d.header.title, "");
    EXPECT_FALSE(d.position.present);
    EXPECT_FALSE(d.localTime.computed); // no time zone: the box stays empty
    EXPECT_EQ(d.localTime.text, "");
    EXPECT_TRUE(d.navaids.empty()); // no position: no navaids around 0°N 0°E
    EXPECT_FALSE(d.sun);            // no sun seen from 0°N 0°E: the icons say why
    EXPECT_EQ(d.sunToolTip, "Le terrain ZZMT n'a pas de position lisible dans le fichier des terrains.");
    ASSERT_EQ(d.runwayLabels.size(), 1u);
    // The caption ends after the width, without a bracketed heading, and the tag, which carries a
    // position for the sample's runways, is empty.
    EXPECT_EQ(d.runwayLabels[0].caption, "RW27 2000m X 45m");
    EXPECT_EQ(d.runwayLabels[0].tag, "");
    EXPECT_TRUE(d.ilsLines.empty());    // three fields only
    EXPECT_TRUE(d.frequencies.empty()); // no "|": no entry
    EXPECT_TRUE(d.visibility.chartAndHeader);
    EXPECT_TRUE(d.visibility.runwayPanel);
    EXPECT_EQ(d.visibility.emptySectionNotices, (std::array<bool, 8>{true, true, true, false, false, true, true, true}));
    EXPECT_EQ(d.followUps.procedurePageToOpen, -1);
}

TEST_F(World, SouthernAerodromeWithStarsOnly) {
    DisplayInputs in = summer();
    in.now = makeLocalDateTime(2026, 1, 15, 12, 0);
    in.computerUtcOffset = hours(1);
    const AerodromeDisplay d = show(*fixture_, "YSSY", in);
    EXPECT_EQ(d.header.title, "Sydney Kingsford Smith (Australia)");
    EXPECT_EQ(d.header.useAndZone.zoneText, "TU+10");
    EXPECT_EQ(d.header.longestRunway->lengthM, 3962);
    EXPECT_EQ(d.header.lineCounter.text, "420 Lignes");
    // January is summer in the south: 11:00 UTC + 10 h + 1 h.
    EXPECT_EQ(d.localTime.text, "22:00");
    // The light yellow background goes with the added summer hour.
    EXPECT_EQ(d.localTime.backColour, colour::kLightYellow);
    EXPECT_TRUE(d.localTime.moonIcon);
    EXPECT_EQ(d.runwayLabels[1].toolTip, "Seuil décalé: 300 m");
    EXPECT_EQ(d.followUps.procedurePageToOpen, 1);
    // No main navaid: the first centre, whose true-north indicator unticks the north option.
    EXPECT_EQ(d.selectedMsa, 0u);
    EXPECT_EQ(d.msa.centre, "SY");
    EXPECT_EQ(d.msa.sectorLines[1], "180° - 360° - 4500' 25Nm");
    EXPECT_EQ(d.msa.northEffect, MagneticNorthEffect::UntickAndDisable);
    // The maximum comes from the 180° to 360° sector of SY. The other centre, YSSY, has 3000 ft
    // all round.
    EXPECT_EQ(d.highestMsaFt, 4500);
    EXPECT_EQ(d.highestMsaCentre, "SY");
    EXPECT_TRUE(d.visibility.emptySectionNotices[1]);
    EXPECT_FALSE(d.visibility.emptySectionNotices[2]);
}

TEST_F(World, OnlyTwentyRunwaysAreLabelled) {
    const AerodromeDisplay d = show(*fixture_, "LFZZ", summer());
    EXPECT_EQ(d.runways.size(), 22u);
    // The limit cuts the labels, not the data: runways 21 and 22 stay in the runway list. Index 19
    // below is the last label.
    ASSERT_EQ(d.runwayLabels.size(), kRunwayLabelCount);
    EXPECT_EQ(d.runwayLabels[19].caption, "RW20 1019m X 30m [191°]");
    EXPECT_EQ(d.runways[21].designator, "22");
    // Reaching the threshold exactly is not enough for green, which the 4215 m of LFPG get.
    EXPECT_EQ(d.header.longestRunway->backColour, colour::kOrange); // 2000 m against 2000
}

TEST_F(World, ChoosingAnotherMsaCentreDecodesItsRecord) {
    AerodromeDisplay d = show(*fixture_, "YSSY", summer());
    ASSERT_EQ(d.msaRecords.size(), 2u);
    // Works in place on a display already computed, which is why d is not const here. The index
    // counts within msaRecords, and selection, sectors and north effect must change together.
    chooseMsaCentre(d, 1);
    EXPECT_EQ(d.selectedMsa, 1u);
    EXPECT_EQ(d.msa.centre, "YSSY");
    EXPECT_EQ(d.msa.sectorLines[0], "000° - 360° - 3000' 25Nm");
    EXPECT_EQ(d.msa.northEffect, MagneticNorthEffect::EnableKeepTick);
    // With two records the valid indexes are 0 and 1, so 2 is the first one out of range.
    chooseMsaCentre(d, 2); // beyond the centres: nothing changes
    EXPECT_EQ(d.selectedMsa, 1u);
    EXPECT_EQ(d.msa.centre, "YSSY");
}

TEST_F(World, EmptyRecord) {
    // This overload takes the record as text and needs no aerodrome index. Empty text hides chart
    // and header, whereas a record with nothing but its code, such as ZZMT, still shows them.
    const AerodromeDisplay d = computeDisplay("", *navaids_, summer());
    EXPECT_EQ(d.header.icao, "");
    EXPECT_FALSE(d.visibility.chartAndHeader);
    EXPECT_FALSE(d.visibility.runwayPanel);
    EXPECT_EQ(d.followUps.procedurePageToOpen, -1);
    EXPECT_TRUE(d.msa.sectors.empty());
}

// Every aerodrome of the world sample: the labels follow the runway lines, and every position
// the display hands on is a well-formed one.
TEST_F(World, EveryAerodromeOfTheSample) {
    const DisplayInputs in = summer();
    // The ASSERT macros end the test at the first record that breaks a rule, and the streamed code
    // names it.
    for (const AerodromeRecord& r : world_->records()) {
        const AerodromeDisplay d = computeDisplay(r, *world_, *navaids_, in);
        ASSERT_EQ(d.header.icao, r.icao);
        ASSERT_TRUE(readArincPosition(d.position.arinc)) << r.icao;
        ASSERT_EQ(d.runwayLabels.size(), std::min(d.runways.size(), kRunwayLabelCount)) << r.icao;
        for (const RunwayLabel& label : d.runwayLabels) {
            ASSERT_TRUE(isArincPosition(label.tag)) << r.icao << " " << label.caption;
        }
        ASSERT_TRUE(d.localTime.computed) << r.icao;
        // Five characters for HH:MM, so an hour below ten needs its leading zero.
        ASSERT_EQ(d.localTime.text.size(), 5u) << r.icao;
    }
}

TEST(Minipiste, ThresholdInWholeMetres) {
    EXPECT_EQ(seuilMinipiste("2000"), 2000);
    // A comma is accepted as the decimal sign. 1999.5 lies halfway and goes up to the even 2000,
    // while 2000.5 below goes down to the same value.
    EXPECT_EQ(seuilMinipiste("1999,5"), 2000);
    EXPECT_EQ(seuilMinipiste("2000.5"), 2000); // halves to even
    EXPECT_EQ(seuilMinipiste(""), 0);
    // Held at the largest signed 16-bit value; a plain conversion would wrap 99999 to -31073.
    EXPECT_EQ(seuilMinipiste("99999"), 32767);
}

} // namespace
} // namespace orb
