#pragma once
// The record of Paris Orly in cycle 2601 as the aerodrome file writes it (Windows-1252, CR LF),
// with one runway, and the winter morning the window tests that show it run at.
#include "common/Clock.h"

namespace orb::test {

inline const FixedClock kJan15Morning(makeLocalDateTime(2026, 1, 15, 10, 0, 0));

inline constexpr const char* kOrlyRecord2601 =
    "liLFPOiaORYcy2601noPARIS ORLY@1.0\xB0Wal291'hoCA00Ylr11975poN48433500E002222300\r\n"
    "RW06 3650X45poN48434000E002200000[062\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n";

} // namespace orb::test
