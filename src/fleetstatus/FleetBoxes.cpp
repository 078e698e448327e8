/*
 * Decides from the first character, or from a short table, which programme codes get a box and
 * what caption it shows.
 */
#include "fleetstatus/FleetBoxes.h"

namespace orb {

bool hasFleetBox(std::string_view programmeCode) {
    return programmeCode.starts_with('3') || programmeCode.starts_with('7');
}

std::optional<std::string> fleetBoxCaption(std::string_view programmeCode) {
    if (programmeCode.starts_with('3')) {
        return "A" + std::string(programmeCode);
    }
    if (programmeCode == "772") return "B772";
    if (programmeCode == "77W") return "B773";
    if (programmeCode == "77X") return "B77F";
    if (programmeCode == "789") return "B787";
    // "744" ends here: it has a box but no caption.
    return std::nullopt;
}

} // namespace orb
