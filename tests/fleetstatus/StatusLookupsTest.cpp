/*
 * Checks the lookups that turn an aircraft type code into an "ST" key and read a colour, a rank or
 * a combined figure for it from a parsed status index, and the study verdict read from a separate
 * semicolon file. The index and the studies go in by pointer, and null is an accepted input with
 * its own expected answer. Some lookups rewrite the type they are given, so the order of calls on
 * one variable matters.
 */
#include "fleetstatus/StatusLookups.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using namespace statuscolour;

// The three mappings accept different spellings and give an empty key for the rest: "773" is known
// to destinationKey alone, "77W" to CodeProg2ST alone, and "77X" to both with the same key.
TEST(StatusLookups, TypeKeys) {
    const struct {
        const char* type;
        const char* icao;
        const char* programme;
        const char* destination;
    } cases[] = {{"A359", "ST350", "", ""},      {"B747", "ST744", "", ""},     {"a320", "", "", ""},
                 {"B744", "", "", ""},           {"FAM777", "", "ST772", ""},   {"744", "", "ST744", ""},
                 {"77F", "", "", "ST77F"},       {"77X", "", "ST77F", "ST77F"}, {"32A", "", "ST320", ""},
                 {"773", "", "", "ST773"},       {"77W", "", "ST773", ""},      {"359", "", "ST350", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(PP2ATT(c.type), c.icao) << c.type;
        EXPECT_EQ(CodeProg2ST(c.type), c.programme) << c.type;
        EXPECT_EQ(destinationKey(c.type), c.destination) << c.type;
    }
}

TEST(StatusLookups, DestinationCheckKeyFallsBackOnTheScheduleCode) {
    // "77W" has no destinationKey, so its ST773 comes from CodeProg2ST; "74Y" is in neither and
    // stays empty.
    const std::pair<const char*, const char*> cases[] = {{"77W", "ST773"}, {"359", "ST350"}, {"388", "ST380"},
                                                         {"32A", "ST320"}, {"744", "ST744"}, {"773", "ST773"},
                                                         {"77X", "ST77F"}, {"320", "ST320"}, {"74Y", ""},
                                                         {"XYZ", ""}};
    for (const auto& [type, key] : cases) {
        EXPECT_EQ(destinationCheckKey(type), key) << type;
    }
}

TEST(StatusLookups, StatusesOfOneAerodrome) {
    const StatusFileIndex index = StatusFileIndex::parse("EGLL|REMvoir LFPO|ST772-3\r\n"
                                                         "LFPG|ST772-R|ST772-E|ST773-3|ST320-1|PPV3\r\n"
                                                         "LFPO|ST773-R|ST772-3|ST220-3|PPV2|REMPPV3\r\n"
                                                         "LFBO|ST773-3|PPV3");
    // LFPG lists ST772 twice, as R and as E, and the two lookups answer with different colours, so
    // one cannot replace the other.
    EXPECT_EQ(CouleurStatut(&index, "LFPG", "ST772"), kYellow);
    EXPECT_EQ(StatutTypeChoisi(&index, "LFPG", "B772"), kTeal);
    EXPECT_EQ(CouleurStatut(&index, "LFPG", "ST330"), kRed);
    EXPECT_EQ(CouleurStatut(&index, "KJFK", "ST772"), kRed);
    EXPECT_EQ(CouleurStatut(nullptr, "LFPG", "ST772"), kRed);
    EXPECT_EQ(StatutTypeChoisi(&index, "LFPO", "A220"), kRed); // no key: not the 220's "3"

    // The type is read and written back: "B773" returns as the key ST773, and a key passed in
    // stays as it is. Hence the fresh value before the later calls.
    std::string type = "B773";
    EXPECT_EQ(StatutTypeOACI(&index, "LFPG", type), 3);
    EXPECT_EQ(type, "ST773");
    type = "ST773";
    EXPECT_EQ(StatutTypeOACI(&index, "LFPO", type), 3);
    EXPECT_EQ(type, "ST773");
    type = "A320";
    EXPECT_EQ(StatutTypeOACI(&index, "LFPG", type), 1);
    // LFPG has no ST330 entry, which gives nullopt and not a rank of 0.
    type = "A330";
    EXPECT_EQ(StatutTypeOACI(&index, "LFPG", type), std::nullopt);

    // The figures fit a product of both aerodromes' ranks: 3 x 3 = 9 from LFPG, 2 x 3 = 6 from
    // LFPO, whose R gave 3 in StatutTypeOACI above.
    EXPECT_EQ(StatutDestination(&index, "LFPG", "LFBO", "773"), 9);
    EXPECT_EQ(StatutDestination(&index, "LFPO", "LFBO", "773"), 6); // R counts 2 here
    EXPECT_EQ(StatutDestination(&index, "", "LFBO", "773"), 0);
    EXPECT_EQ(StatutDestination(&index, "LFPG", "LFBO", "77W"), 9); // the schedule's code of the 773
    EXPECT_EQ(StatutDestination(&index, "LFPO", "LFPO", "74Y"), 0); // no key: unknown, not any "-3"

    // The list keeps file order, LFPG before LFBO.
    EXPECT_EQ(ListePPV3(index), (std::vector<std::string>{"LFPG", "LFBO"})); // not LFPO's remark
}

// A station's study is the row keyed by its IATA code, else the row keyed by its ICAO code.
TEST(StatusLookups, StudyVerdict) {
    // The LFPG and CDG rows hold different verdicts for the 320, so the result shows which one
    // answered.
    const StudiesFile studies = StudiesFile::parse("Code;Type;Etat;Remarques\r\n"
                                                   "LFPG;320;Aucune étude;\r\n"
                                                   "CDG;320;Favorable;\r\n"
                                                   "LFPO;77W;Défavorable;\r\n"
                                                   "OMDB;77W;Favorable;\r\n");
    std::string type = "32A";
    EXPECT_EQ(StatutIGO34(&studies, "CDG", "LFPG", type), "Favorable"); // the IATA row first
    // "32A" is rewritten to "320", the spelling used in the rows.
    EXPECT_EQ(type, "320");
    type = "77W";
    const struct {
        const char* iata;
        const char* icao;
        const char* state;
    } cases[] = {
        {"ORY", "LFPO", "Défavorable"}, // keyed by ICAO code only
        {"DXB", "OMDB", "Favorable"},
        {"ORY", "", "Absente"}, // a station the aerodrome table does not know
        {"", "", "Absente"},
        {"CDG", "LFPG", "Absente"}, // no row of the type
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatutIGO34(&studies, c.iata, c.icao, type), c.state) << c.iata << " " << c.icao;
    }
    // Null studies read the same as a missing row.
    EXPECT_EQ(StatutIGO34(nullptr, "ORY", "LFPO", type), "Absente");
}

} // namespace
} // namespace orb
