#pragma once
// The fleet fields of a status record read from its status tags ("|ST320-1"), as the status file
// reader took them, so that a line without one of the keys shifts none of the others, a key
// inside a remark ("REMle ST320-3 est prevu") is no status and an unknown code ("ST320-Z") is
// none either. Positions 2 to 14 are the fleets of the status file's fixed order: ST318, ST319,
// ST320, ST321, ST330, ST340, ST350, ST380, ST772, ST773, ST220, ST77F, ST787.
#include "fleetstatus/StatusFile.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orb {

inline constexpr std::size_t kFirstFleetPosition = 2;
inline constexpr std::size_t kLastFleetPosition = 14;

// The key of a position 2..14 ("ST318"); empty for any other position.
std::string_view fleetKeyAt(std::size_t position);

// The code character of the record's first status tag of `key` ('0', '1', '2', '3', 'R', 'E',
// 'X'); none when the record has no status of that key.
std::optional<char> fleetStatusCode(const StatusRecord& record, std::string_view key);

// Position -> "-<code>", empty for a missing key (positions 0 and 1 stay empty).
using FleetFields = std::array<std::string, kLastFleetPosition + 1>;
FleetFields fleetFields(const StatusRecord& record);

// A code that makes the fleet usable at the aerodrome: a digit 1 to 9, "E" or "R".
bool positiveStatus(std::string_view field);

} // namespace orb
