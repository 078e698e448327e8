/*
 * Turns the navaid file lines around an aerodrome into entries whose list texts are ready to show.
 * ChargeNavaidsProches reads the position first, then passes each line the index gives for it to
 * decodeNavaid, keeping their order.
 */
#include "aerodromeinfo/NearbyNavaids.h"

#include "common/Arinc.h"
#include "common/VbText.h"

namespace orb {

NearbyNavaid decodeNavaid(std::string_view record) {
    const std::vector<std::string> f = Split(record, "|");
    NearbyNavaid n;
    n.record = std::string(record);
    n.ident = fieldAt(f, 0);
    // The converters take latitude and longitude joined in one text, hence the concatenation here
    // and for the DME.
    const std::string position = fieldAt(f, 1) + fieldAt(f, 2);
    n.latDeg = ConvertLatARINC(position);
    n.lonDeg = ConvertLonARINC(position);
    n.value = fieldAt(f, 3);
    n.classCode = fieldAt(f, 4);
    n.typeName = TypeNavaid(n.classCode);
    n.identLabelled = DecodeClasseNavaid(n.classCode);
    n.listLine = n.typeName + " " + n.ident + " (" + n.value + ")";
    const std::string dmeLat = fieldAt(f, 7);
    const std::string dmeLon = fieldAt(f, 8);
    // The two texts are joined without a separator, so their widths are checked first: N48594452
    // has 9 characters, E002330986 has 10.
    if (f.size() >= 9 && dmeLat.size() == 9 && dmeLon.size() == 10) {
        n.hasDme = true;
        n.dmeLatDeg = ConvertLatARINC(dmeLat + dmeLon);
        n.dmeLonDeg = ConvertLonARINC(dmeLat + dmeLon);
        n.dmeListLine = "DME - " + n.ident + " (" + n.value + ")";
    }
    return n;
}

std::vector<NearbyNavaid> ChargeNavaidsProches(const NavaidIndex& navaids, std::string_view positionArinc) {
    std::vector<NearbyNavaid> out;
    const auto position = readArincPosition(positionArinc);
    if (!position) {
        return out;
    }
    for (std::string_view line : navaids.nearby(position->text())) {
        out.push_back(decodeNavaid(line));
    }
    return out;
}

} // namespace orb
