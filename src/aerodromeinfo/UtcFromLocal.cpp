/*
 * Turns a local time into UTC by adding the zone's bias and, under a daylight rule, keeps the
 * candidates that convert back to it.
 */
#include "aerodromeinfo/UtcFromLocal.h"

namespace orb {

std::vector<UtcDateTime> DecalageHeureLocale(LocalDateTime local, const ComputerZoneSettings& zone,
                                             const GmtToLocal& GMTVersLocale) {
    using std::chrono::minutes;
    const UtcDateTime utc0{local.time_since_epoch() + minutes(zone.biasMin)};
    if (!zone.hasDaylightRule) {
        return {utc0};
    }
    std::vector<UtcDateTime> out;
    const minutes daylight(zone.daylightBiasMin);
    // With biases of 60 and -60, 12:00 local tries 12:00, 13:00, then 14:00 UTC.
    for (const UtcDateTime candidate : {utc0 + daylight, utc0, utc0 - daylight}) {
        if (GMTVersLocale(candidate) == local) {
            out.push_back(candidate);
        }
    }
    return out;
}

} // namespace orb
