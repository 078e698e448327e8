#pragma once
// The per-family audit page ("Info Sup", Comm<page name>.html): the family's aerodromes of status
// 3 the programme uses neither as destination nor as alternate, then those of status 2 unused as
// alternates, each with its name and its FMS coding level told in words, leaving out those whose
// coding is complete; then the FMS part of the page. A whole HTML document in UTF-8 (declared),
// every value escaped; only the levels are in italics.
#include "fleetstatus/SurnotationAudit.h"

#include <functional>
#include <string>
#include <string_view>

namespace orb {

// The explanation of a coding level ("TecDiv2" gives "TecDiv2: Meilleure NPA /QFU. No Sid no Star
// no Vias."); a level without one stays as it is ("Dest RCF").
std::string codingLevelExplanation(std::string_view level);

// Whether the level counts as complete (Complet, Desti+AR, FirstDeg, Simu).
bool codingLevelComplete(std::string_view level);

// The name shown for an aerodrome: `name` cut before its last " - " (nameBeforeLastSeparator).
std::string pageAerodromeName(std::string_view name);

// "Comm" + page name + ".html".
std::string familyPageFileName(std::string_view pageName);

// The page. `nameOf` gives an aerodrome's name (empty when unknown); `fmsPart` is an HTML
// fragment appended as it is (the FMS part of the page; empty for none).
std::string familyAuditPage(std::string_view cycle, const FamilyFindings& findings,
                            const std::function<std::string(const std::string& icao)>& nameOf,
                            std::string_view fmsPart);

} // namespace orb
