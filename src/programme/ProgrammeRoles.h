#pragma once
// The roles of one aerodrome in the programme file: the types it is a destination for, the types
// it is an alternate for with their best rank, and the destinations it serves as an alternate.
#include "programme/ProgrammeFile.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// The text shown after a destination's code: its IATA code, name and tags (an empty text when
// the aerodrome file does not know the code).
using AerodromeNameOf = std::function<std::string(const std::string& icao)>;

struct ProgrammeRoles {
    std::vector<std::string> entries;  // "A772", "B320 1"... in sorted list order
    std::string destinationTypes;      // "320 772 "
    std::string alternateRoles;        // "320-(N°1) 772-(N°3) "
    std::string destinationNames;      // " <name of the first destination> <name of the next>"
    std::optional<std::chrono::year_month_day> earliestFirstFlight; // destination rows' field 22
    bool any() const { return !destinationTypes.empty() || !alternateRoles.empty(); }
};

// A destination role comes from field 0, an alternate role of rank r from field r + 1 for r = 1
// to 9 (field 1 holds the IATA code; D10 and beyond are not roles here). ProgrammeFile::types are the
// row's types. A field counts only when it equals the code whole, and never as the row's last
// field. An empty code has no role.
ProgrammeRoles programmeRoles(const ProgrammeFile& file, std::string_view icao, const AerodromeNameOf& nameOf);

// What a destination is called in the report, from the "li" line of its aerodrome record: the
// text after the first "ia" up to the first "cy" (IATA code, name and tags); empty when the line
// lacks either tag or has them the other way round.
std::string destinationNameText(std::string_view recordFirstLine);

// "05 mai 24" of a day/month/year text "05/05/2024"; empty when it is not such a date.
std::string programmePeriodDate(std::string_view ddmmyyyy);

} // namespace orb
