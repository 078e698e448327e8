#pragma once
// The FMS part of the per-family audit page: the family's programme destinations and alternates
// (ranks 1 to 6) whose FMS coding is not complete, its status 1 aerodromes with too little coding
// (and too much, on request) and its status 0 aerodromes coded in the FMS, as an HTML fragment.
#include "fleetstatus/SurnotationAudit.h"
#include "fmscontent/FmsContent.h"
#include "programme/FamilyDestinations.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace orb {

// `incomplete` is what the programme gives for the family (destinations, then alternates by
// rank); the status 1 and 0 aerodromes are the audit's. `stop` ends the list in hand.
std::string familyFmsPart(const FmsContent& fms, const FamilyFindings& findings,
                          const std::array<std::vector<IncompleteCoding>, kFamilyRanks>& incomplete,
                          bool includeSuperfluous, const std::function<std::string(const std::string& icao)>& nameOf,
                          const std::function<bool()>& stop);

} // namespace orb
