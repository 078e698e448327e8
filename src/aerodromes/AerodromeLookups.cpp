/*
 * Answers questions about one aerodrome by finding its record in the index and shaping one field
 * of it. The lookups share only the index, which they read and never change, so they can be called
 * in any order. The runway length takes the last record of a code, the others what find gives.
 */
#include "aerodromes/AerodromeLookups.h"

#include "common/FileNumbers.h"
#include "common/Numbers.h"
#include "common/VbText.h"

namespace orb {

std::string NomAPT(const AerodromeIndex& index, std::string_view icao) {
    const AerodromeRecord* r = index.find(icao);
    return r ? r->iata : std::string();
}

std::string OACI2IATA_APT(const AerodromeIndex& index, std::string_view icao) { return NomAPT(index, icao); }

std::optional<long> PlusLonguePiste(const AerodromeIndex& index, std::string_view icao) {
    const AerodromeRecord* r = index.findLast(icao);
    if (!r) {
        return std::nullopt;
    }
    // A length that fileNumber does not give back yields nullopt too, so nullopt does not prove
    // the code unknown.
    const std::optional<double> lengthFt = fileNumber(r->longestRunwayFt, kLengthFtRange);
    if (!lengthFt) {
        return std::nullopt;
    }
    return static_cast<long>(roundHalfEven(*lengthFt * 0.3048));
}

std::string LibelleTerrain(const AerodromeIndex& index, std::string_view icao) {
    const AerodromeRecord* r = index.find(icao);
    if (!r) {
        return std::string(icao) + " (---) -";
    }
    const std::string iata = r->iata.empty() ? std::string("---") : r->iata;
    return std::string(icao) + " (" + iata + ") " + PolonaiseSimple(r->name);
}

std::string PositionAPT(const AerodromeIndex& index, std::string_view icao) {
    const AerodromeRecord* r = index.find(icao);
    return r ? r->position : std::string();
}

std::string nameBeforeLastSeparator(std::string_view name) {
    const std::size_t separator = name.rfind(" - ");
    // Only the last separator cuts: "A - B - C" gives "A - B". Position 0 would leave an empty
    // name.
    if (separator == std::string_view::npos || separator == 0) {
        return std::string(name);
    }
    return std::string(name.substr(0, separator));
}

} // namespace orb
