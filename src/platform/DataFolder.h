#pragma once
// Where the program's data folder is.
#include <filesystem>

namespace orb {

// The install folder used when the program runs under another name.
inline const std::filesystem::path kInstallDataFolder = "/opt/orbelins";

// The base data folder: $ORBELINS_DATA when set, else the program's own folder when the
// executable is named "Orbelins", else the install folder; in one form (normalFolder: absolute,
// no separator at its end, as "ORBELINS_DATA=data/" is written by a shell's completion).
std::filesystem::path baseDataFolder();

} // namespace orb
