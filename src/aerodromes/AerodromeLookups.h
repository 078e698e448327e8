#pragma once
// Single-field lookups of one aerodrome of the current cycle, answered from the cycle's index.
#include "aerodromes/AerodromeFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace orb {

// The IATA code of the aerodrome; empty when the code is unknown or the aerodrome has none.
std::string NomAPT(const AerodromeIndex& index, std::string_view icao);
std::string OACI2IATA_APT(const AerodromeIndex& index, std::string_view icao);

// Longest runway in metres: the "lr" feet times 0.3048, rounded half to even (9842 ft -> 3000 m).
// nullopt when the code is unknown. When a code stands twice, the last record answers.
std::optional<long> PlusLonguePiste(const AerodromeIndex& index, std::string_view icao);

// "LFPG (CDG) Paris Charles De Gaulle"; "---" for a missing IATA code; "CODE (---) -" when the
// code is unknown.
std::string LibelleTerrain(const AerodromeIndex& index, std::string_view icao);

// An aerodrome's name without what follows its last " - " separator, for the lists of the audit
// pages: "ENFIDHA - HAMMAMET" gives "ENFIDHA". A hyphen inside a word ("ALMA-ATA ALMATY",
// "BIRMINGHAM-SHUTTLESWORTH") cuts nothing, nor does a separator that starts the name.
std::string nameBeforeLastSeparator(std::string_view name);

// The ARINC position text of the aerodrome; empty when the code is unknown.
std::string PositionAPT(const AerodromeIndex& index, std::string_view icao);

} // namespace orb
