#pragma once
// The run-time state the main window shares with every feature, in plain C++. Field names are
// those of the hidden controls and module values that held them.
#include <filesystem>
#include <string>

namespace orb {

struct SessionState {
    std::filesystem::path RepData; // base data folder
    std::string CYC_PREC;          // previous AIRAC cycle
    std::string CYC_ACTUEL;        // current AIRAC cycle, the one whose files are shown
    std::string CYC_FUT;           // next AIRAC cycle
};

} // namespace orb
