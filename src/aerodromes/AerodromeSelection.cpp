/*
 * Builds the selection of one aerodrome from its index record, found by either code. Both entry
 * points share select, which copies the record's fields and runs its "msa" lines through
 * scanMsaLine, carrying one running maximum across them.
 */
#include "aerodromes/AerodromeSelection.h"

#include "common/VbText.h"

namespace orb {
namespace {

Selection select(const AerodromeIndex& index, const AerodromeRecord* record) {
    Selection s;
    if (!record) {
        return s;
    }
    s.found = true;
    s.icao = record->icao;
    s.cycle = record->cycle;
    s.recordText = index.recordText(*record);
    float highest = 0;
    for (std::string_view line : index.recordLines(*record)) {
        if (line.substr(0, 3) == "msa") {
            scanMsaLine(line, highest, s.highestMsaCentre);
        }
    }
    // The scan works in hundreds of feet: "034" reads 34 and gives 3400 ft.
    s.highestMsaFt = highest * 100;
    return s;
}

} // namespace

void scanMsaLine(std::string_view line, float& highestHundredsFt, std::string& centre) {
    for (int sector = 0; sector < 7; ++sector) {
        const std::string altitude = Mid(line, 52 + 11 * sector, 3);
        if (altitude.empty() || altitude == "999") {
            continue;
        }
        const auto value = static_cast<float>(Val(altitude));
        // Strictly greater, so on a tie the first centre stays, and an altitude of 0 never names a
        // centre.
        if (value > highestHundredsFt) {
            highestHundredsFt = value;
            centre = std::string(trim(Mid(line, 17, 5)));
        }
    }
}

Selection selectByIcao(const AerodromeIndex& index, std::string_view icao) { return select(index, index.find(icao)); }

Selection selectByIata(const AerodromeIndex& index, std::string_view iata) {
    return select(index, index.findByIata(iata));
}

} // namespace orb
