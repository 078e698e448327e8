#pragma once
// ICAO/IATA conversion, weight and position of an aerodrome, as the programme window uses them:
// an aerodrome without IATA code reads "---", and Basel-Mulhouse is known as MLH/LFSB even when
// the aerodrome file does not pair them. Any number of aerodromes, constant-time lookups.
#include "aerodromes/AerodromeFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace orb {

// IATA code; "---" for an aerodrome without one; empty when the code is unknown (but "MLH" for
// "LFSB").
std::string OACI2IATA(const AerodromeIndex& index, std::string_view icao);

// ICAO code of the first aerodrome with that IATA code ("---" finds the first one without);
// "LFSB" for an unknown "MLH"; empty when unknown.
std::string IATA2OACI(const AerodromeIndex& index, std::string_view iata);

// The aerodrome's weight as a number written as text ("0042" gives "42", none gives "0"); empty
// when the code is unknown.
std::string NbLignes(const AerodromeIndex& index, std::string_view icao);

struct TerrainCoordinates {
    std::string name;   // in title case
    std::string latDeg; // decimal degrees as text, South negative
    std::string lonDeg; // decimal degrees as text, EAST NEGATIVE (West positive)
};

// Name and position of the last aerodrome with that code; nullopt when unknown. Both degrees are
// empty when its position does not read.
std::optional<TerrainCoordinates> CooTerrain(const AerodromeIndex& index, std::string_view icao);

} // namespace orb
