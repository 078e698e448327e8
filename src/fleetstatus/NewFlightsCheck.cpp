/*
 * Runs each flight text through two independent tests, status and then studies, and collects the
 * flagged ones in flight order. A flight can give two lines, one from each test.
 */
#include "fleetstatus/NewFlightsCheck.h"

#include "common/Numbers.h"
#include "common/VbText.h"
#include "fleetstatus/StatusLookups.h"

namespace orb {

std::vector<std::string> checkNewFlights(const std::vector<std::string>& flights, const StatusFileIndex* status,
                                         const StudiesFile* studies, const StationIcaoOf& icaoOf) {
    std::vector<std::string> verdicts;
    for (const std::string& flight : flights) {
        // Positions count from 1: "CDG NCE en 320" gives "CDG", "NCE" and, from the right, "320".
        const std::string departure = Mid(flight, 1, 3);
        const std::string arrival = Mid(flight, 5, 3);
        const std::string type = Right(flight, 3);
        const std::string departureIcao = icaoOf(departure);
        const std::string arrivalIcao = icaoOf(arrival);
        if (!status) {
            // statuses not checked
        } else if (destinationCheckKey(type).empty()) {
            verdicts.push_back(flight + kUnknownTypeNote); // no status can tell for this type
        } else if (StatutDestination(status, departureIcao, arrivalIcao, type) < 9) {
            verdicts.push_back(flight);
        }
        if (!studies) {
            continue; // studies not checked
        }
        // Each lookup has its own copy, so the arrival starts from the flight's type whatever the
        // departure lookup does with it.
        std::string studyType = type;
        std::string studyTypeAgain = type;
        const std::string bothStudies =
            toLowerLatin(StatutIGO34(studies, departure, departureIcao, studyType)) + " " +
            toLowerLatin(StatutIGO34(studies, arrival, arrivalIcao, studyTypeAgain));
        // The words are in lower case to match the lowered texts; stopping at the first hit gives
        // one line even when both ends fail.
        for (const char* word : {"aucune étude", "absente", "périmé", "défavorable"}) {
            if (bothStudies.find(word) != std::string::npos) {
                verdicts.push_back(flight + " IGO34");
                break;
            }
        }
    }
    if (verdicts.empty()) {
        verdicts.push_back("Aucune anomalie.");
    }
    return verdicts;
}

} // namespace orb
