#pragma once
// ARINC 424 MSA records for tests.
#include <string>
#include <vector>

namespace orb::test {

// An MSA record of 132 columns: aerodrome LFPG, the given centre, sectors of 11 characters from
// column 43 (bearing from, bearing to, altitude in hundreds of feet, radius: "00009002525") and
// the magnetic/true indicator in column 120.
inline std::string msaRecord(const std::string& centre, const std::vector<std::string>& sectors,
                             char indicator = 'M') {
    std::string r(132, ' ');
    r.replace(0, 5, "SEURP");
    r.replace(6, 4, "LFPG");
    r.replace(13, centre.size(), centre);
    for (std::size_t k = 0; k < sectors.size(); ++k) {
        r.replace(42 + 11 * k, sectors[k].size(), sectors[k]);
    }
    r[119] = indicator;
    return r;
}

} // namespace orb::test
