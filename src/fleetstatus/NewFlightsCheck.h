#pragma once
// The new-flights check of the schedule delta: each new flight "CDG NCE en 320" is flagged when
// one of its ends is not at status 3 for the type (an RCF end, an end without record, an unknown
// station or a type without status key included), and, on a second line ending " IGO34", when
// one end has no valid study for the type (missing, out of date or unfavourable).
#include "fleetstatus/StatusFile.h"
#include "fleetstatus/Studies.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// The ICAO code of a station's IATA code; empty when the aerodrome table does not know it.
using StationIcaoOf = std::function<std::string(std::string_view iata)>;

// The verdict lines in flight order; "Aucune anomalie." alone when no flight is flagged.
std::vector<std::string> checkNewFlights(const std::vector<std::string>& flights, const StatusFileIndex* status,
                                         const StudiesFile* studies, const StationIcaoOf& icaoOf);

} // namespace orb
