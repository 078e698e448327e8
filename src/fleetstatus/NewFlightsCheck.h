#pragma once
// The new-flights check of the schedule delta: each new flight "CDG NCE en 320" is flagged when
// one of its ends is not at status 3 for the type (an RCF end, an end without record or an
// unknown station included), and, on a second line ending " IGO34", when one end has no valid
// study for the type (missing, out of date or unfavourable; the row keyed by its IATA code, else
// by its ICAO code). The type reads its status under the destination check's key or else the
// schedule's ("77W" under "ST773"); a type that has neither is flagged with the note
// " (type inconnu)".
#include "fleetstatus/StatusFile.h"
#include "fleetstatus/Studies.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// The ICAO code of a station's IATA code; empty when the aerodrome table does not know it.
using StationIcaoOf = std::function<std::string(std::string_view iata)>;

inline constexpr const char* kUnknownTypeNote = " (type inconnu)";

// The verdict lines in flight order; "Aucune anomalie." alone when no flight is flagged. Without a
// status file (null) no status verdict is given, without a studies file no study verdict: the
// caller says which it lacked.
std::vector<std::string> checkNewFlights(const std::vector<std::string>& flights, const StatusFileIndex* status,
                                         const StudiesFile* studies, const StationIcaoOf& icaoOf);

} // namespace orb
