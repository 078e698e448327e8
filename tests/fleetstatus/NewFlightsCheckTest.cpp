/*
 * Checks the verdicts given on new flights written as "CDG NCE en 320", two stations and a type.
 * Each flight is tested against the status file and against the studies, which yield separate
 * verdicts: the flight text alone for the status, and the text ending in "IGO34" for the studies.
 * Stations are given by IATA code and turned into ICAO codes by a function passed in, since the
 * status file is keyed by ICAO code. A result without verdicts becomes a single message line.
 */
#include "fleetstatus/NewFlightsCheck.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// An unknown station such as XXX gives an empty code, which is how the cases below reach the
// unknown-station verdict.
std::string icaoOf(std::string_view iata) {
    if (iata == "CDG") return "LFPG";
    if (iata == "NCE") return "LFMN";
    if (iata == "ORY") return "LFPO";
    if (iata == "TLS") return "LFBO";
    if (iata == "DXB") return "OMDB";
    if (iata == "CMN") return "GMMN";
    return {};
}

TEST(NewFlightsCheck, StatusAndStudyVerdicts) {
    const StatusFileIndex status = StatusFileIndex::parse("LFPG|ST320-3|ST772-3|ST773-3\r\n"
                                                          "LFMN|ST320-3|ST772-3\r\n"
                                                          "LFPO|ST320-R\r\n"
                                                          "LFBO|ST320-3|ST773-3\r\n"
                                                          "OMDB|ST773-3\r\n"
                                                          "GMMN|ST320-3\r\n");
    // Most studies are keyed by IATA code, but OMDB and GMMN by ICAO code, so the lookup has to
    // accept either.
    const StudiesFile studies = StudiesFile::parse("Code;Type;Etat;Remarques\r\n"
                                                   "CDG;320;Favorable;\r\n"
                                                   "NCE;320;Favorable;\r\n"
                                                   "CDG;772;Favorable;\r\n"
                                                   "NCE;772;Périmé;\r\n"
                                                   "ORY;320;Favorable;\r\n"
                                                   "TLS;320;Défavorable;\r\n"
                                                   "CDG;77W;Favorable;\r\n"
                                                   "TLS;77W;Favorable;\r\n"
                                                   "OMDB;77W;Favorable;\r\n"
                                                   "GMMN;320;Favorable;\r\n");
    // When both checks object, the status verdict comes first. Two ends at 3 pass with a product
    // of 9; ORY at R counts 2, so 3 x 2 = 6 is reported.
    const struct {
        const char* flight;
        std::vector<std::string> verdicts;
    } cases[] = {
        {"CDG NCE en 320", {}},
        {"CDG NCE en 32A", {}},                          // status read as ST320, studies as 320
        {"CDG ORY en 32A", {"CDG ORY en 32A"}},          // ORY is RCF for ST320
        {"CDG NCE en 74Y", {"CDG NCE en 74Y (type inconnu)", "CDG NCE en 74Y IGO34"}}, // no key at all
        {"CDG ORY en 320", {"CDG ORY en 320"}},          // RCF counts 2: product 6
        {"CDG NCE en 772", {"CDG NCE en 772 IGO34"}},    // an out-of-date study
        {"CDG TLS en 320", {"CDG TLS en 320 IGO34"}},    // an unfavourable study
        {"CDG XXX en 320", {"CDG XXX en 320", "CDG XXX en 320 IGO34"}}, // unknown station, no study
        {"CDG NCE en 77W", {"CDG NCE en 77W", "CDG NCE en 77W IGO34"}}, // neither end has ST773
        {"CDG TLS en 77W", {}},                          // both ends ST773-3, both studies favourable
        {"CDG DXB en 77W", {}},                          // DXB's study is keyed by its ICAO code
        {"CMN CDG en 32A", {}},                          // so is CMN's
    };
    for (const auto& c : cases) {
        std::vector<std::string> expected = c.verdicts;
        // An empty list in the table stands for a flight without objection, for which the function
        // returns its message rather than nothing.
        if (expected.empty()) {
            expected.push_back("Aucune anomalie.");
        }
        EXPECT_EQ(checkNewFlights({c.flight}, &status, &studies, icaoOf), expected) << c.flight;
    }
    EXPECT_EQ(checkNewFlights({}, &status, &studies, icaoOf), std::vector<std::string>{"Aucune anomalie."});
    // Without one of the files, its verdict is left out (the window says which file it lacked).
    EXPECT_EQ(checkNewFlights({"CDG XXX en 320", "CDG TLS en 320"}, nullptr, &studies, icaoOf),
              (std::vector<std::string>{"CDG XXX en 320 IGO34", "CDG TLS en 320 IGO34"}));
    // Only XXX is reported: CDG and TLS are both at ST320-3, and the unfavourable TLS study cannot
    // be seen without the studies.
    EXPECT_EQ(checkNewFlights({"CDG XXX en 320", "CDG TLS en 320"}, &status, nullptr, icaoOf),
              (std::vector<std::string>{"CDG XXX en 320"}));
    // With neither file nothing can be checked, so even an unknown station gives the message of no
    // anomaly.
    EXPECT_EQ(checkNewFlights({"CDG XXX en 320"}, nullptr, nullptr, icaoOf),
              std::vector<std::string>{"Aucune anomalie."});
}

} // namespace
} // namespace orb
