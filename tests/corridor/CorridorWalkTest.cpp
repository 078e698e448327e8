/*
 * Runs whole corridors through runCorridor and reads what comes back: a refusal with nothing
 * computed, or the rows, keys, searches and map file of a walk. The inputs are checked first; then
 * the walk lays search circles along the track, and the end circles come last, the destination's
 * before the departure's. Several tests recover the step from the gap between two recorded centres
 * and the reach from radiusM. The made-up aerodromes lie on or near a meridian or the equator,
 * where a degree is 60 Nm, so the expected numbers can be worked out by hand.
 */
#include "corridor/CorridorWalk.h"

#include "common/Geodesy.h"
#include "corridor/CorridorFixture.h"
#include "support/SampleAerodromes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <fstream>
#include <sstream>

namespace orb {
namespace {

using test::aerodromeFileText;
using test::TestSink;

// Options can change between runs, and each run takes a new sink, so one fixture serves a whole
// table of cases. The data points at the fixture's own index, so a copied fixture would still use
// the first one's.
struct WalkFixture {
    explicit WalkFixture(const std::vector<test::FixtureAerodrome>& aerodromes)
        : index(AerodromeIndex::parse(aerodromeFileText(aerodromes))) {
        data.aerodromes = &index;
        options.track = CorridorTrack::GreatCircle;
    }
    // A stopAfter of -1 lets the walk run to its end; 2 stops it after two searches.
    CorridorResult run(int stopAfter = -1) {
        TestSink sink(stopAfter);
        return runCorridor(options, data, sink);
    }
    AerodromeIndex index;
    CorridorOptions options;
    CorridorData data;
};

std::vector<std::string> lefts(const CorridorResult& r) {
    std::vector<std::string> out;
    for (const CorridorRow& row : r.rows) {
        out.push_back(row.left);
    }
    return out;
}

TEST(CorridorWalk, RefusesBadCodesAndWidthsWithAMessage) {
    WalkFixture f({{"AAAA", 0, 0}, {"BBBB", 10, 0}, {"NOPO", 0, 0}});
    struct Case {
        std::string dep, dest, width;
        std::string messagePart;
    };
    // Codes are trimmed and put in capitals before they are compared, so " aaaa" and "AAAA " are
    // the same aerodrome. A malformed code gets another message than CCCC, which is well formed
    // but not in the index.
    const Case cases[] = {
        {"AAAA", "", "100", "codes OACI"},         {"AAAA", "BB", "100", "n'est pas un code OACI"},
        {"AAAA", "B-BB", "100", "n'est pas un code OACI"}, {" aaaa", "AAAA ", "100", "même terrain"},
        {"AAAA", "CCCC", "100", "absent"},         {"AAAA", "AAA", "100", "n'est pas un code OACI"},
        {"AAAA", "BBBB", "0", "largeur"},          {"AAAA", "BBBB", "abc", "largeur"},
        {"AAAA", "BBBB", "-5", "largeur"},         {"AAAA", "BBBB", "", "largeur"},
    };
    for (const Case& c : cases) {
        f.options.departureCode = c.dep;
        f.options.destinationCode = c.dest;
        f.options.widthNm = c.width;
        const CorridorResult r = f.run();
        EXPECT_NE(r.refusal.find(c.messagePart), std::string::npos) << c.dep << "/" << c.dest << "/" << c.width << ": "
                                                                     << r.refusal;
        EXPECT_TRUE(r.rows.empty());
    }
    f.options.departureCode = " aaaa";
    f.options.destinationCode = "bbbb";
    f.options.widthNm = "100";
    const CorridorResult ok = f.run();
    EXPECT_TRUE(ok.refusal.empty());
    EXPECT_EQ(ok.departure, "AAAA");
    // 10° along the meridian is 600 Nm; this row comes ahead of the aerodromes.
    EXPECT_EQ(ok.rows.front().left, "Distance: 600 Nm");
}

// The width and the end circles read a typed number of nautical miles by one rule: blanks, a "+"
// before it and the unit after it are allowed; the files are named after the number alone.
TEST(CorridorWalk, TheWidthAndTheEndCirclesReadTheirNauticalMilesAlike) {
    WalkFixture f({{"AAAA", 0, 0}, {"BBBB", 10, 0}});
    f.options.departureCode = "AAAA";
    f.options.destinationCode = "BBBB";
    f.options.writeKml = true;
    for (const char* typed : {"420", "420 Nm", "+420", " +420nm ", "420NM"}) {
        SCOPED_TRACE(typed);
        f.options.widthNm = typed;
        f.options.departureRadiusNm = typed;
        f.options.destinationRadiusNm = typed;
        const CorridorResult r = f.run();
        EXPECT_EQ(r.refusal, "");
        EXPECT_EQ(r.kmlName, "AAAA_BBBB_420Nm");
        EXPECT_EQ(r.reportName, "CouloirAAAA_BBBB_420Nm.html");
        ASSERT_FALSE(r.searches.empty());
        EXPECT_DOUBLE_EQ(r.searches.back().radiusM, 420 * 1852.0); // the departure's end circle
    }
    // Another unit, a doubled sign, a sign without a number, a negative value, and the unit ahead
    // of the number.
    for (const char* typed : {"420 km", "++420", "+", "-420 Nm", "Nm 420"}) {
        SCOPED_TRACE(typed);
        f.options.widthNm = typed;
        EXPECT_NE(f.run().refusal.find("La largeur du couloir"), std::string::npos);
        // The box just tried is put back to a good value each time, so a refusal can come from one
        // box alone. The destination still holds the last text of the loop above.
        f.options.widthNm = "420";
        f.options.departureRadiusNm = typed;
        EXPECT_NE(f.run().refusal.find("Le rayon du cercle au départ"), std::string::npos);
        f.options.departureRadiusNm = "50";
    }
}

TEST(CorridorWalk, EndCircleRadiiAreCheckedBeforeTheWalk) {
    WalkFixture f({{"AAAA", 0, 0}, {"BBBB", 10, 0}});
    f.options.departureCode = "AAAA";
    f.options.destinationCode = "BBBB";
    f.options.widthNm = "100";
    // 10800 Nm is 180° of arc, half way round the earth, and 10800.5 lies just above it. Each case
    // has one bad radius, so the message must name the right end and quote the text as it was
    // typed.
    const struct {
        const char* departure;
        const char* destination;
        const char* refusal;
    } cases[] = {
        {"50", "abc",
         "Le rayon du cercle à destination « abc » n'est pas un nombre de milles nautiques de 0 (pas de "
         "cercle) "
         "à 10800 : le couloir n'est pas calculé."},
        {"50", "-50",
         "Le rayon du cercle à destination « -50 » n'est pas un nombre de milles nautiques de 0 (pas de "
         "cercle) "
         "à 10800 : le couloir n'est pas calculé."},
        {"50", "1e9",
         "Le rayon du cercle à destination « 1e9 » n'est pas un nombre de milles nautiques de 0 (pas de "
         "cercle) "
         "à 10800 : le couloir n'est pas calculé."},
        {"50", "10800.5",
         "Le rayon du cercle à destination « 10800.5 » n'est pas un nombre de milles nautiques de 0 (pas de "
         "cercle) à 10800 : le couloir n'est pas calculé."},
        {"50", "150 km",
         "Le rayon du cercle à destination « 150 km » n'est pas un nombre de milles nautiques de 0 (pas de "
         "cercle) à 10800 : le couloir n'est pas calculé."},
        {"", "150",
         "Le rayon du cercle au départ «  » n'est pas un nombre de milles nautiques de 0 (pas de cercle) à "
         "10800 : le couloir n'est pas calculé."},
        {"-0.5", "150",
         "Le rayon du cercle au départ « -0.5 » n'est pas un nombre de milles nautiques de 0 (pas de cercle) "
         "à "
         "10800 : le couloir n'est pas calculé."},
        {"Nm", "150",
         "Le rayon du cercle au départ « Nm » n'est pas un nombre de milles nautiques de 0 (pas de cercle) à "
         "10800 : le couloir n'est pas calculé."},
    };
    for (const auto& c : cases) {
        f.options.departureRadiusNm = c.departure;
        f.options.destinationRadiusNm = c.destination;
        const CorridorResult r = f.run();
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_TRUE(r.rows.empty());
        EXPECT_TRUE(r.searches.empty());
    }
}

// The end circles take the typed radii (a decimal comma, a trailing "Nm" read); a radius of 0 is
// no end circle: neither searched nor drawn.
TEST(CorridorWalk, EndCirclesTakeTheTypedRadiiAndZeroDropsOne) {
    // An aerodrome every degree along the meridian, so that every search finds one and the width
    // stays; CCCC lies 2.5° (150 Nm on this sphere) beyond the destination, out of the walk's
    // reach: only the destination's end circle can list it.
    std::vector<test::FixtureAerodrome> line = {{"AAAA", 0, 0}, {"BBBB", 10, 0}, {"CCCC", 12.5, 0}};
    for (int i = 1; i < 10; ++i) {
        line.push_back({"CC0" + std::to_string(i), i + 0.05, 0.01});
    }
    WalkFixture f(line);
    f.options.departureCode = "AAAA";
    f.options.destinationCode = "BBBB";
    f.options.widthNm = "420";
    f.options.writeKml = true;
    f.options.drawCircles = true;
    // CCCC, 150 Nm beyond BBBB, splits the cases: circles of 150.5 and 151 Nm list it, 140 Nm or
    // no circle at the destination does not.
    const struct {
        const char* departure;
        const char* destination;
        std::vector<double> endRadiiM; // the end searches, destination first
        bool ccccListed;
    } cases[] = {
        {" 50 ", "150,5", {150.5 * 1852, 50 * 1852}, true},
        {"50 Nm", "140nm", {140 * 1852, 50 * 1852}, false},
        {"50", "0", {50 * 1852}, false},
        {"0", "151 NM", {151 * 1852}, true},
        {"0", "0.0", {}, false},
    };
    // Set by the first case, which has both end circles. The later cases are measured against it,
    // so that case must stay first.
    std::size_t circlesWithBoth = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.departure) + "/" + c.destination);
        f.options.departureRadiusNm = c.departure;
        f.options.destinationRadiusNm = c.destination;
        const CorridorResult r = f.run();
        ASSERT_TRUE(r.refusal.empty()) << r.refusal;
        std::vector<double> endRadii;
        for (const SearchCircle& search : r.searches) {
            if (search.endCircle) {
                endRadii.push_back(search.radiusM);
            }
        }
        ASSERT_EQ(endRadii.size(), c.endRadiiM.size());
        for (std::size_t i = 0; i < endRadii.size(); ++i) {
            EXPECT_DOUBLE_EQ(endRadii[i], c.endRadiiM[i]);
        }
        EXPECT_EQ(std::find(r.codes.begin(), r.codes.end(), "CCCC") != r.codes.end(), c.ccccListed);
        // The map file draws one end circle per search.
        std::size_t circles = 0;
        for (std::size_t at = r.kmlText.find("<name>Cercle"); at != std::string::npos;
             at = r.kmlText.find("<name>Cercle", at + 1)) {
            ++circles;
        }
        if (c.endRadiiM.size() == 2) {
            circlesWithBoth = circles;
        } else {
            // The walk is the same in each case, so only the end circles change the count: with
            // one left, circles + 1 equals the first total; with none, circles + 2.
            EXPECT_EQ(circles + 2 - c.endRadiiM.size(), circlesWithBoth);
        }
    }
}

TEST(CorridorWalk, GreatCircleOf420NmStepsBy97230Metres) {
    WalkFixture f({{"AAAA", 0, 0}, {"BBBB", 40, 0}});
    f.options.departureCode = "AAAA";
    f.options.destinationCode = "BBBB";
    f.options.widthNm = "420";
    f.options.fleetBoxes[11] = true; // 772, and no status file: nothing qualifies
    const CorridorResult r = f.run();
    ASSERT_GE(r.searches.size(), 4u);
    // Nothing qualifies: the half-width doubles (to at most 1449 Nm) and the step with it.
    const double half = 420 * 1852 / 2.0;
    // A degree of latitude is 60 × 1852 m here. A width of 420 Nm gives a half-width of 388,920 m,
    // and the step is a quarter of it.
    EXPECT_NEAR(r.searches[0].latDeg * 60 * 1852, half / 4, 1e-3); // 97,230 m
    // The radius is the distance back to the departure plus 50 m, not the half-width. An aerodrome
    // exactly on the edge is left out, so the 50 m bring AAAA within reach.
    EXPECT_NEAR(r.searches[0].radiusM, 0 + 50 + 97230, 1e-3);      // near the departure
    // After one empty search the half-width is 777,840 m, so the step becomes 194,460 m.
    EXPECT_NEAR((r.searches[1].latDeg - r.searches[0].latDeg) * 60 * 1852, half * 2 / 4, 1e-2);
    EXPECT_TRUE(r.searches.back().endCircle);
    EXPECT_EQ(r.countCaption, "0 Terrain listé.");
    EXPECT_EQ(r.reportName, "CouloirAAAA_BBBB_420Nm.html");
}

TEST(CorridorWalk, FindsResetTheWidthAndTheWalkEndsAtTheDestination) {
    // An aerodrome every degree along the meridian: every search finds one.
    std::vector<test::FixtureAerodrome> line = {{"AAAA", 0, 0}, {"BBBB", 10, 0}};
    for (int i = 1; i < 10; ++i) {
        line.push_back({"CC0" + std::to_string(i), i + 0.05, 0.01, "ALONG " + std::to_string(i)});
    }
    WalkFixture f(line);
    f.options.departureCode = "AAAA";
    f.options.destinationCode = "BBBB";
    f.options.widthNm = "420";
    f.options.writeKml = true;
    f.options.drawCircles = true;
    const CorridorResult r = f.run();
    // The last two entries are left out because end circles are not steps of the walk. A constant
    // 97,230 m shows that the width did not double.
    for (std::size_t i = 1; i + 2 < r.searches.size(); ++i) {
        EXPECT_NEAR((r.searches[i].latDeg - r.searches[i - 1].latDeg) * 60 * 1852, 97230, 1e-2) << i;
    }
    // Both ends and the nine between, each listed once although neighbouring circles overlap. CC01
    // stands at 1.05°, hence 63 Nm in its key.
    ASSERT_EQ(r.keys.size(), 11u);
    EXPECT_EQ(r.keys.front(), "00000000AAAA");
    EXPECT_EQ(r.keys[1], "00000063CC01");
    // The first circle reaches back to the departure: AAAA, then CC01, in file order.
    EXPECT_EQ(r.rows[1].left, "     AAAA");
    EXPECT_EQ(r.rows[2].right, "Along 1");
    EXPECT_EQ(r.countCaption, "11 Terrains listés.");
    EXPECT_EQ(r.kmlName, "AAAA_BBBB_420Nm");
    EXPECT_NE(r.kmlText.find("<name>Aeroports</name><Placemark><name>AAAA</name>"), std::string::npos);
}

// The ETOPS criteria take 840 Nm whatever the (hidden) width box holds: the stored width a rebuild
// of the lists puts back, or anything else.
TEST(CorridorWalk, EtopsCriteriaWithoutEvolvingWidthKeepTheEighthStep) {
    WalkFixture f({{"AAAA", 0, 0}, {"BBBB", 40, 0}});
    f.options.departureCode = "AAAA";
    f.options.destinationCode = "BBBB";
    f.options.etopsCriteria = true;
    f.options.fleetBoxes[11] = true; // nothing qualifies
    // "abc" is refused as a width without the ETOPS criteria; with them the run goes ahead as for
    // 840.
    for (const char* width : {"840", "420", "abc"}) {
        SCOPED_TRACE(width);
        f.options.widthNm = width;
        const CorridorResult r = f.run();
        ASSERT_TRUE(r.refusal.empty()) << r.refusal;
        ASSERT_GE(r.searches.size(), 11u);
        // 840 Nm gives a half-width of 777,840 m, and an eighth of that is 97,230 m. Nothing
        // qualifies, yet the step stays: without evolvingWidth the width does not double.
        EXPECT_NEAR((r.searches[2].latDeg - r.searches[1].latDeg) * 60 * 1852, 777840 / 8.0, 1e-2);
        EXPECT_NEAR(r.searches[10].radiusM, 777840, 1e-2); // the half-width, once past it
        EXPECT_TRUE(r.etopsCriteriaAtEnd);
        EXPECT_EQ(r.reportName, "CouloirAAAA_BBBB_Etops.html");
    }
}

TEST(CorridorWalk, EvolvingWidthWidensInPlaceThenLeavesTheEtopsCriteria) {
    WalkFixture f({{"AAAA", 0, 0}, {"BBBB", 60, 0}});
    f.options.departureCode = "AAAA";
    f.options.destinationCode = "BBBB";
    f.options.widthNm = "840";
    // The width that comes back once the ETOPS criteria are left. It differs from 840 so that the
    // names below show which of the two was used.
    f.options.storedWidthNm = "250";
    f.options.etopsCriteria = true;
    f.options.evolvingWidth = true;
    f.options.writeKml = true;
    f.options.fleetBoxes[11] = true; // nothing qualifies
    const CorridorResult r = f.run();
    ASSERT_GE(r.searches.size(), 6u);
    // Steps of a metre while the stages grow: 420 -> 840 -> 1260 -> 1449 Nm, then the exit and
    // quarter-width steps of the 1449 Nm half-width.
    for (int i = 1; i <= 3; ++i) {
        // A metre is almost standing still: practically the same place is searched again with the
        // next stage, until the stages run out, as they do here.
        EXPECT_NEAR((r.searches[i].latDeg - r.searches[i - 1].latDeg) * 60 * 1852, 1.0, 1e-3) << i;
    }
    // 1449 Nm is 2,683,548 m, so the step jumps to 670,887 m.
    EXPECT_NEAR((r.searches[4].latDeg - r.searches[3].latDeg) * 60 * 1852, 2683548 / 4.0, 1e-2);
    EXPECT_EQ(lefts(r)[1], " ** Sortie ETOPS ** ");
    EXPECT_FALSE(r.etopsCriteriaAtEnd);
    EXPECT_EQ(r.widthNmAtEnd, "250");
    // The report is named from the state at the end, after the ETOPS criteria were dropped and the
    // stored width restored.
    EXPECT_EQ(r.reportName, "CouloirAAAA_BBBB_250Nm.html");
    EXPECT_EQ(r.kmlName, "AAAA_BBBB_Etops"); // named when the run began
}

TEST(CorridorWalk, StopEndsTheWalkWithoutEndCircles) {
    WalkFixture f({{"AAAA", 0, 0}, {"BBBB", 40, 0}});
    f.options.departureCode = "AAAA";
    f.options.destinationCode = "BBBB";
    // Exactly two searches remain: end circles would have added to the count.
    const CorridorResult r = f.run(2);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.searches.size(), 2u);
}

TEST(CorridorWalk, DeviationsCurveToTheirSideAndNameTheKml) {
    WalkFixture f({{"AAAA", 0, 0}, {"BBBB", 20, 0}});
    f.options.departureCode = "AAAA";
    f.options.destinationCode = "BBBB";
    f.options.widthNm = "200";
    f.options.writeKml = true;
    // The route runs north, so right is east, with longitudes above 0, and left is west.
    // Multiplying by the sign lets one check serve both sides.
    for (auto [track, sign, suffix] : {std::tuple{CorridorTrack::RightDeviation, 1, "_DX"},
                                       std::tuple{CorridorTrack::LeftDeviation, -1, "_GX"}}) {
        f.options.track = track;
        f.options.wideAngle = true;
        const CorridorResult r = f.run();
        EXPECT_GT(sign * r.searches[3].lonDeg, 0.0);
        EXPECT_EQ(r.kmlName, std::string("AAAA_BBBB_200Nm") + suffix);
        EXPECT_EQ(r.deviationDeg.empty(), false);
    }
}

// Degrees and minutes run together in a position: E06000.0 is 60° 00.0' E. P1 thus lies 3600 Nm
// from AAAA and 2400 Nm from BBBB, beyond the largest half-width of 1449 Nm, which forces each
// widening in turn. The DEGAGEMENT entry has a blank position and is passed over.
TEST(CorridorWalk, FlightPlanRetakesAPointOnlyWhileItsCircleGrows) {
    WalkFixture f({{"AAAA", 0, 0}, {"BBBB", 0, 20}});
    f.options.departureCode = "AAAA";
    f.options.destinationCode = "BBBB";
    f.options.track = CorridorTrack::FlightPlan;
    f.options.widthNm = "100";
    // A point on the equator and the prime meridian is a position like any other.
    f.options.flightPlan = {"AAAA|N0000.0E00000.0", "P1|N0000.0E06000.0", "DEGAGEMENT| ", "BBBB|N0000.0E02000.0"};
    f.options.writeKml = true;
    const CorridorResult r = f.run();
    ASSERT_TRUE(r.refusal.empty()) << r.refusal;
    // P1 has nothing within reach: it is searched again while the width doubles, up to 1449 Nm.
    std::vector<double> lons;
    // End circles are centred on the two ends, at 0 and 20, and would upset the counts below.
    for (const SearchCircle& c : r.searches) {
        if (!c.endCircle) {
            lons.push_back(c.lonDeg);
        }
    }
    ASSERT_FALSE(lons.empty());
    EXPECT_EQ(lons.front(), 0.0);
    EXPECT_EQ(r.kmlName, "AAAA_BBBB_100Nm_Brevanta");
    EXPECT_EQ(r.percent, 100);
    EXPECT_EQ(lons.back(), 20.0);
    // 100, 200, 400, 800, 1600 Nm, then the cap of 2898 Nm; once capped the walk goes on.
    EXPECT_EQ(std::count(lons.begin(), lons.end(), 0.0), 1);
    EXPECT_EQ(std::count(lons.begin(), lons.end(), 60.0), 6);
    EXPECT_EQ(flightPlanPoints(f.options.flightPlan).size(), 3u);
}

TEST(CorridorWalk, AFlightPlanWithAPositionOffTheEarthIsRefusedByName) {
    // 95° of latitude, 200° of longitude and 75 minutes: one value out of range in each, so each
    // limit is tried alone.
    for (const char* position : {"N9500.0E02000.0", "N0000.0E20000.0", "N0075.0E00000.0"}) {
        SCOPED_TRACE(position);
        WalkFixture f({{"AAAA", 0, 0}, {"BBBB", 0, 20}});
        f.options.departureCode = "AAAA";
        f.options.destinationCode = "BBBB";
        f.options.track = CorridorTrack::FlightPlan;
        f.options.widthNm = "100";
        f.options.writeKml = true;
        f.options.flightPlan = {"AAAA|N0000.0E00000.0", std::string("P1|") + position, "BBBB|N0000.0E02000.0"};
        const CorridorResult r = f.run();
        EXPECT_EQ(r.refusal, std::string("La position « ") + position +
                                 " » du point « P1 » n'est pas lisible : le couloir n'est pas calculé.");
        EXPECT_TRUE(r.searches.empty()); // nothing measured through the bad point
        // flightPlanPoints drops the bad point and returns the other two. A walk over those would
        // go straight from AAAA to BBBB and skip P1 silently, so the run has to refuse the plan
        // rather than rely on this list.
        EXPECT_EQ(flightPlanPoints(f.options.flightPlan).size(), 2u);
    }
}

TEST(CorridorWalk, EmptyFlightPlanIsRefused) {
    WalkFixture f({{"AAAA", 0, 0}, {"BBBB", 0, 20}});
    f.options.departureCode = "AAAA";
    f.options.destinationCode = "BBBB";
    f.options.track = CorridorTrack::FlightPlan;
    EXPECT_EQ(f.run().refusal, "Veuillez d'abord entrer un OFP Lido ! (et faire le fichier KML)");
}

// The indexed engine gives what the reference way (every aerodrome measured at every point)
// gives, on routes across the world, the date line and near the pole.
TEST(CorridorWalk, IndexedEqualsTheLinearReferenceOnWorldRoutes) {
    const AerodromeIndex& index = test::sampleAerodromes();
    std::ifstream file(std::filesystem::path(ORBELINS_SAMPLE_DIR) / "Info.txt", std::ios::binary);
    std::stringstream info;
    info << file.rdbuf();
    CorridorData data;
    data.aerodromes = &index;
    data.pointList = positionsOf(readInfoTxt(info.str()));
    struct Route {
        const char* dep;
        const char* dest;
        CorridorTrack track;
        const char* width;
        bool etops;
    };
    // The ETOPS routes switch on the criteria and the evolving width together, so both ways of
    // choosing the width are compared.
    const Route routes[] = {{"LFPG", "KJFK", CorridorTrack::GreatCircle, "420", false},
                            {"LFPG", "YSSY", CorridorTrack::GreatCircle, "100", false},
                            {"LFPG", "KJFK", CorridorTrack::RightDeviation, "840", true},
                            {"YSSY", "KJFK", CorridorTrack::LeftDeviation, "200", false},
                            {"BIKF", "YSSY", CorridorTrack::GreatCircle, "840", true}};
    for (const Route& route : routes) {
        CorridorOptions o;
        o.departureCode = route.dep;
        o.destinationCode = route.dest;
        o.track = route.track;
        o.widthNm = route.width;
        o.etopsCriteria = route.etops;
        o.evolvingWidth = route.etops;
        o.etopsAnalysis = true;
        o.writeKml = true;
        o.drawCircles = true;
        TestSink indexedSink, linearSink;
        // This flag is the one input that differs between the two runs, so a gap in the results
        // comes from the way aerodromes are found.
        data.linearScan = false;
        const CorridorResult indexed = runCorridor(o, data, indexedSink);
        data.linearScan = true;
        const CorridorResult linear = runCorridor(o, data, linearSink);
        ASSERT_TRUE(indexed.refusal.empty()) << indexed.refusal;
        // Guards the comparison, since two empty lists would be equal too.
        EXPECT_GT(indexed.keys.size(), 3u) << route.dep << route.dest;
        EXPECT_EQ(indexed.keys, linear.keys) << route.dep << route.dest;
        EXPECT_EQ(lefts(indexed), lefts(linear)) << route.dep << route.dest;
        EXPECT_EQ(indexed.etopsCaption, linear.etopsCaption);
        // Keys are rounded to whole nautical miles; the map text also carries circles and colours,
        // so a smaller difference can still show here.
        EXPECT_EQ(indexed.kmlText, linear.kmlText);
        EXPECT_EQ(indexed.searches.size(), linear.searches.size());
    }
}

} // namespace
} // namespace orb
