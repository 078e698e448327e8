/*
 * Picks the FMS content path: while `fmsContentFile` is empty it is worked out from `currentCycle`
 * at each call, so it follows the cycle even with the mode off.
 */
#include "session/FmsContentInUse.h"

#include "common/DataFiles.h"

namespace orb {

std::filesystem::path fmsContentInUse(const SessionState& state) {
    return state.fmsContentFile.empty() ? fmsContentPath(state.dataFolder, state.currentCycle) : state.fmsContentFile;
}

void followCycleWithFmsContent(SessionState& state, std::string_view cycle) {
    if (state.options.companyNetworkMode == 1) {
        state.fmsContentFile = fmsContentPath(state.dataFolder, cycle);
    }
}

} // namespace orb
