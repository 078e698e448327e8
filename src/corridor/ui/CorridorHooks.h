#pragma once
// What the corridor tools of the main window take from it: the aerodrome file, the fleet-status
// file, the aerodrome list, the aerodrome display, and the point files and colour swatches.
#include "session/JobSnapshot.h"

#include <functional>
#include <string>

namespace orb {

struct CorridorHooks {
    std::function<JobSnapshot()> snapshot; // what a long job reads, taken as it starts
    std::function<const AerodromeIndex&()> aerodromes;     // the current cycle's aerodrome file
    std::function<const StatusFileIndex*()> statusFile;    // nullptr when it is missing
    std::function<bool(const std::string&)> inAerodromeList; // the code is an entry of List1
    std::function<void(const std::string&)> showAerodrome;   // List1 set to the code: it is shown
    // ExpPointGoogle: the one-point file of an aerodrome (name, ARINC latitude, longitude).
    std::function<void(const std::string&, const std::string&, const std::string&)> pointFile;
    std::function<void(int)> chooseSwatch; // Label22_Click
};

} // namespace orb
