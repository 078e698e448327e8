#pragma once
// Selecting an aerodrome: its record as the display reads it, and the highest minimum sector
// altitude of its MSA lines.
#include "aerodromes/AerodromeFile.h"

#include <string>
#include <string_view>

namespace orb {

struct Selection {
    bool found = false;
    std::string recordText;  // the record, every line followed by CR LF
    std::string icao;
    std::string cycle;       // the record's "cy" cycle
    float highestMsaFt = 0;  // highest defined sector altitude, feet (0 when none)
    std::string highestMsaCentre; // identifier of the MSA centre that holds it
};

// The aerodrome of `icao` (List1) or of `iata` (List2) from the cycle's index.
Selection selectByIcao(const AerodromeIndex& index, std::string_view icao);
Selection selectByIata(const AerodromeIndex& index, std::string_view iata);

// Highest sector altitude of one "msa" line, in hundreds of feet, and its centre; the seven
// sectors' altitudes stand at characters 52, 63, ..., 118; "999" is no sector.
void scanMsaLine(std::string_view line, float& highestHundredsFt, std::string& centre);

} // namespace orb
