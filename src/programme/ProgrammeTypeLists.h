#pragma once
// Ready-made aerodrome lists of the programme file per aircraft type and role, for the export
// window's working list: destinations, alternates 1-2, 3-4 and 5 onwards.
#include "programme/ProgrammeFile.h"

#include <array>
#include <string>
#include <string_view>

namespace orb {

inline constexpr std::size_t kTypeSlotCount = 13;
inline constexpr std::size_t kRoleCount = 4; // destination, 1-2, 3-4, 5+

// The programme type code of a slot ("" for slot 4, the 744 freighter, which has none).
std::string_view typeSlotCode(std::size_t slot);

// Per slot and role, the codes each followed by CR LF, in sorted-list order. A code stands in
// the first role (in rank order) that holds it for the slot, once, and not when it occurs inside
// a code already listed for the slot in that role or a higher one. Type codes are looked for in
// fields 15 to 19 of every row.
using ProgrammeTypeLists = std::array<std::array<std::string, kRoleCount>, kTypeSlotCount>;
ProgrammeTypeLists programmeTypeLists(const ProgrammeFile& file);

// "GO": the working list after choosing `chosen` (nullptr when no role is chosen) with "Ajouter"
// ticked or not, and the number of its CR LF line ends (its codes, for a list of this file whose
// codes each end their line; 0 for an empty list).
struct WorkingList {
    std::string text;
    int count = 0;
};
WorkingList applyProgrammeList(const std::string& workingList, const std::string* chosen, bool add);

// The slot of the type box's text: its number, rounded; 0 when empty or out of range.
std::size_t typeSlotOf(std::string_view text);

} // namespace orb
