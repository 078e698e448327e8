#pragma once
// The detailed programme listing of an aerodrome and its one-text summary, from the programme
// file of the cycle.
#include "common/Clock.h"
#include "programme/ProgrammeRoles.h"

#include <optional>
#include <string>

namespace orb {

// The listing shown in RES(2): the title right-aligned on 62 characters, then one line per
// destination row of the aerodrome ("Destination 772 (12 vols) (05 mai 24)", the date only while
// it is still to come), an empty line after them, then its alternate rows rank by rank, D1 to
// D10 (" 1er dégagement de CDG en 772 (12 vols)"). Lines end with CR LF.
std::string programmeListing(const ProgrammeFile& file, std::string_view icao, std::string_view title,
                             LocalDateTime now, int dayOffsetDays);

// The summary the fleet KML export writes in an aerodrome's balloon.
struct ProgrammeSummary {
    std::string destinationTypes; // "320 772 "
    std::string alternateRoles;   // "772-(N°2) 77W-(N°1) "
    std::string destinationNames; // " <name> <name>"
    std::string remark;           // the status remark, as given
    // The four pieces joined by "|".
    std::string joined() const;
};

// nullopt when the cycle has no programme file (`file` null).
std::optional<ProgrammeSummary> programmeSummary(const ProgrammeFile* file, std::string_view icao,
                                                 const std::string& statusRemark, const AerodromeNameOf& nameOf);

} // namespace orb
