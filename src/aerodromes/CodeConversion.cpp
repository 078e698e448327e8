/*
 * Converts between the two aerodrome codes and gives weight and position as text, each from an
 * index record. The file's own record comes first; the fixed MLH/LFSB pair answers only when the
 * lookup finds none.
 */
#include "aerodromes/CodeConversion.h"

#include "common/Arinc.h"
#include "common/Numbers.h"
#include "common/VbText.h"

namespace orb {

std::string OACI2IATA(const AerodromeIndex& index, std::string_view icao) {
    if (const AerodromeRecord* r = index.find(icao)) {
        return r->iata.empty() ? std::string("---") : r->iata;
    }
    // An LFSB record without IATA code has already returned "---" above.
    return icao == "LFSB" ? std::string("MLH") : std::string();
}

std::string IATA2OACI(const AerodromeIndex& index, std::string_view iata) {
    // Records hold a missing IATA code as an empty text, so "---" needs its own scan in file
    // order.
    if (iata == "---") {
        for (const auto& r : index.records()) {
            if (r.iata.empty()) {
                return r.icao;
            }
        }
        return {};
    }
    if (const AerodromeRecord* r = index.findByIata(iata)) {
        return r->icao;
    }
    return iata == "MLH" ? std::string("LFSB") : std::string();
}

std::string NbLignes(const AerodromeIndex& index, std::string_view icao) {
    const AerodromeRecord* r = index.find(icao);
    if (!r) {
        return {};
    }
    return formatDoubleShort(Val(r->weight));
}

std::optional<TerrainCoordinates> CooTerrain(const AerodromeIndex& index, std::string_view icao) {
    const AerodromeRecord* r = index.findLast(icao);
    if (!r) {
        return std::nullopt;
    }
    TerrainCoordinates out;
    out.name = PolonaiseSimple(r->name);
    const auto position = readArincPosition(r->position);
    // A lone bar cuts into two empty texts, so an unreadable position still returns the name.
    const std::string decimal = position ? ConvertCooARINC2Dec(position->text()) : std::string("|");
    const auto bar = decimal.find('|');
    out.latDeg = decimal.substr(0, bar);
    out.lonDeg = decimal.substr(bar + 1);
    return out;
}

} // namespace orb
