#pragma once
// The computer's time zone (or a named one, for tests): its offset from UTC and daylight saving
// at a given instant, and the conversions between UTC and its local wall-clock time. Core takes
// the plain numbers this gives (aerodromeinfo/UtcFromLocal.h, DisplayInputs).
#include "aerodromeinfo/UtcFromLocal.h"
#include "common/Clock.h"

#include <chrono>
#include <string>
#include <vector>

namespace orb {

struct ZoneOffset {
    std::chrono::seconds fromUtc{0}; // local - UTC (one hour east of Greenwich: +3600)
    bool daylight = false;           // daylight saving is in force
};

class TimeZone {
  public:
    // The computer's own zone, read afresh at every call.
    static TimeZone computer();
    // A zone by IANA name ("Europe/Paris"); an unknown name behaves as a failed query: UTC.
    static TimeZone named(std::string ianaId);

    bool isValid() const;

    // Offset and daylight saving at a UTC instant.
    ZoneOffset offsetAt(UtcDateTime utc) const;

    // The settings of the zone around a UTC instant: its standard bias, its daylight bias and
    // whether it has a daylight-saving rule in the year around that instant. Zero when invalid.
    ComputerZoneSettings settings(UtcDateTime around) const;

    // UTC to local wall-clock time, to the second.
    LocalDateTime GMTVersLocale(UtcDateTime utc) const;

    // Every UTC reading of a local wall-clock time (see UtcFromLocal.h): one on an ordinary day,
    // two in the hour repeated in autumn, none in the hour skipped in spring.
    std::vector<UtcDateTime> DecalageHeureLocale(LocalDateTime local) const;

    // Local - UTC at a local wall-clock time, from its first UTC reading; in the skipped hour,
    // which has none, the standard offset.
    std::chrono::seconds utcOffsetAtLocal(LocalDateTime local) const;

  private:
    explicit TimeZone(std::string ianaId) : ianaId_(std::move(ianaId)) {}
    std::string ianaId_; // empty: the computer's zone
};

} // namespace orb
