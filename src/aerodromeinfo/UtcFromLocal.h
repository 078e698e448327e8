#pragma once
// The computer's local time to UTC with the computer's zone settings, daylight saving included.
// The zone itself comes from the platform (platform/TimeZone.h); this is the rule that finds the
// UTC readings of a local wall-clock time from a UTC-to-local conversion.
#include "common/Clock.h"

#include <chrono>
#include <functional>
#include <vector>

namespace orb {

using UtcDateTime = std::chrono::sys_seconds;

// The zone settings as the platform gives them; all zero when the query failed.
struct ComputerZoneSettings {
    int biasMin = 0;         // UTC = local standard time + bias (one hour east: -60)
    int daylightBiasMin = 0; // added to the bias while daylight saving is in force (often -60)
    bool hasDaylightRule = false;
};

// UTC to the computer's local wall-clock time, to the second, under the zone's own rules.
using GmtToLocal = std::function<LocalDateTime(UtcDateTime)>;

// Every UTC date-time whose local reading is `local`, in this order: the daylight-saving reading,
// the standard reading, the standard reading less the daylight bias, each kept when converting it
// back gives `local` to the second. Without a daylight rule: the standard reading alone. On an
// ordinary day one entry; in the hour repeated in autumn two (daylight first); in the hour
// skipped in spring none.
std::vector<UtcDateTime> DecalageHeureLocale(LocalDateTime local, const ComputerZoneSettings& zone,
                                             const GmtToLocal& GMTVersLocale);

} // namespace orb
