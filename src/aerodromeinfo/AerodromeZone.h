#pragma once
// Daylight saving at an aerodrome from a time-zone database: the aerodrome's country from its
// code, the choice of a zone of that country, and the narrow interface the display asks.
#include "aerodromeinfo/UtcFromLocal.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// The ISO 3166 two-letter code of an aerodrome code's country ("LFPG" gives "FR", "KJFK" and
// "PANC" give "US"); empty for a code whose country table entry spans several countries or is
// unknown ("TFFR", "XXX", digits).
std::string isoCountryOfAerodrome(std::string_view icao);

// One zone of the database as the chooser sees it.
struct ZoneCandidate {
    std::string id;                   // IANA name, "America/Chicago"
    int standardOffsetSeconds = 0;    // standard (winter) offset east of UTC at the instant asked
    bool keepsDaylightSaving = false; // changes to daylight saving within a year of that instant
    bool hasPosition = false;         // latDeg/lonDeg are the zone's principal place
    double latDeg = 0;
    double lonDeg = 0;
};

// The zone for an aerodrome among its country's zones: those whose standard offset is
// `standardOffsetSeconds`; of these the ones keeping daylight saving when any does (the record
// says the aerodrome keeps it); then the nearest to the aerodrome, a zone without position
// counting as far. Empty when no zone has that standard offset.
std::optional<std::string> chooseAerodromeZone(const std::vector<ZoneCandidate>& countryZones,
                                               int standardOffsetSeconds, double latDeg, double lonDeg);

// What the display asks of the time-zone database for an aerodrome that keeps daylight saving.
struct AerodromeZoneQuery {
    std::string countryIso;         // isoCountryOfAerodrome; empty: no country
    double standardOffsetHours = 0; // the record's zone offset, east positive
    double latDeg = 0;
    double lonDeg = 0;
};

class DaylightSavingSource {
  public:
    virtual ~DaylightSavingSource() = default;
    // The hours daylight saving adds at `utc` in the zone chosen for the aerodrome (0 outside
    // its daylight-saving period); empty when the database has no zone of that country with
    // that standard offset, so the caller keeps its own rule.
    virtual std::optional<double> addedHours(const AerodromeZoneQuery& query, UtcDateTime utc) const = 0;
};

} // namespace orb
