#pragma once
// The zone table of the system's time-zone database (zone.tab, or zone1970.tab whose first
// field may list several countries): the zones of each country with the position of their
// principal place.
#include <string>
#include <string_view>
#include <vector>

namespace orb {

struct ZoneTabEntry {
    std::string countryIso; // "US"
    std::string id;         // "America/New_York"
    double latDeg = 0;      // North positive
    double lonDeg = 0;      // East positive
};

// One entry per country and zone, in file order. Comment lines ("#") and lines without three
// tab-separated fields or with a position other than ±DDMM±DDDMM or ±DDMMSS±DDDMMSS are skipped.
std::vector<ZoneTabEntry> readZoneTab(std::string_view text);

} // namespace orb
