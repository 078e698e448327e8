#pragma once
// The fleet fields of a status line read by their fleet key ("ST320-1"), so that a line without
// one of the keys shifts none of the others. Positions 2 to 14 are the fleets of the status
// file's fixed order: ST318, ST319, ST320, ST321, ST330, ST340, ST350, ST380, ST772, ST773,
// ST220, ST77F, ST787.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orb {

inline constexpr std::size_t kFirstFleetPosition = 2;
inline constexpr std::size_t kLastFleetPosition = 14;

// The key of a position 2..14 ("ST318"); empty for any other position.
std::string_view fleetKeyAt(std::size_t position);

// The status code that follows the first "<key>-" of the line; none when the key is absent or
// nothing follows it.
std::optional<char> fleetStatusCode(std::string_view line, std::string_view key);

// Position -> "-<code>", empty for a missing key (positions 0 and 1 stay empty).
using FleetFields = std::array<std::string, kLastFleetPosition + 1>;
FleetFields fleetFields(std::string_view line);

// A code that makes the fleet usable at the aerodrome: a digit 1 to 9, "E" or "R".
bool positiveStatus(std::string_view field);

} // namespace orb
