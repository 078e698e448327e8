#pragma once
// The yearly sun table of an aerodrome (HorairesSoleil.html): one row per date of a year with
// the end of the aeronautical night, sunrise, sunset and the start of the night, in UTC.
#include "aerodromeinfo/SunTimes.h"

#include <string>
#include <string_view>

namespace orb {

inline constexpr const char* kSunTableFile = "HorairesSoleil.html";

struct SunTableHeader {
    std::string icao; // T(0)
    std::string iata; // T(1)
    std::string name; // T(2)
};

// The whole page, UTF-8, ending with CR LF: a charset declaration for the Windows-1252 file it is
// written as, the table head (the header texts escaped for HTML), then a row for every valid date
// of `year` (365 or 366 rows). The night columns follow `rule`; the offset rule's notes name 15
// minutes up to 30° of latitude (30 included), 30 above. `lonEastDeg` is east positive.
std::string yearlySunTable(const SunTableHeader& header, int year, double latDeg, double lonEastDeg, NightRule rule);

} // namespace orb
