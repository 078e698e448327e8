#pragma once
// The aerodrome index of the bundled sample cycle, read once per test program.
#include "aerodromes/AerodromeFile.h"

#include <filesystem>

namespace orb::test {

inline const AerodromeIndex& sampleAerodromes() {
    static const AerodromeIndex index =
        AerodromeIndex::load(std::filesystem::path(ORBELINS_SAMPLE_DIR) / "APT2612.txt");
    return index;
}

} // namespace orb::test
