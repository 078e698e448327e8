#pragma once
// Daylight saving at aerodromes from the system's time-zone database: the zones of the
// aerodrome's country listed in zone.tab, their rules read through QTimeZone.
#include "aerodromeinfo/AerodromeZone.h"
#include "aerodromeinfo/ZoneTabFile.h"

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

namespace orb {

class ZoneDatabaseDaylightSaving final : public DaylightSavingSource {
  public:
    // `zoneFolder` holds zone.tab (or zone1970.tab); empty: $TZDIR, else /usr/share/zoneinfo.
    // Without either file the country's zones come from Qt, without positions.
    explicit ZoneDatabaseDaylightSaving(std::filesystem::path zoneFolder = {});

    std::optional<double> addedHours(const AerodromeZoneQuery& query, UtcDateTime utc) const override;

  private:
    std::vector<ZoneCandidate> countryZones(const std::string& countryIso, UtcDateTime utc) const;

    std::filesystem::path folder_;
    mutable std::optional<std::vector<ZoneTabEntry>> table_; // read at the first query
    // The candidates of a country in a year: offsets and rules looked up once, not per display.
    mutable std::map<std::pair<std::string, int>, std::vector<ZoneCandidate>> candidates_;
};

} // namespace orb
