#pragma once
// The FMS content file every coverage lookup reads, and how a change of cycle points it.
#include "session/SessionState.h"

#include <filesystem>
#include <string_view>

namespace orb {

// The file last pointed to (a cycle change with "Reseau ZQ" ticked, a file loaded in the FMS
// content window or its close), else the current cycle's ZQ<cycle>.ini of the data folder.
std::filesystem::path fmsContentInUse(const SessionState& state);

// A change of cycle: with "Reseau ZQ" ticked the coverage follows it to `cycle`'s ZQ<cycle>.ini;
// unticked, the file in use stays.
void followCycleWithFmsContent(SessionState& state, std::string_view cycle);

} // namespace orb
