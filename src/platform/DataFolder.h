#pragma once
// Where the program's data folder is.
#include <filesystem>

namespace orb {

// The install folder used when the program runs under another name.
inline const std::filesystem::path kInstallDataFolder = "/opt/orbelins";

// The base data folder: $ORBELINS_DATA when set, else the program's own folder when the
// executable is named "Orbelins", else the install folder. The folder is the one the system
// names by the text given, made absolute, without a separator at its end (as a shell's completion
// writes "ORBELINS_DATA=data/"): absoluteFolder, which keeps ".." after a link as the system takes it.
std::filesystem::path baseDataFolder();

} // namespace orb
