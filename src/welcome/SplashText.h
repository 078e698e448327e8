#pragma once
// The program and data versions as the splash window and the status bar show them.
#include <string>
#include <string_view>

namespace orb {

// "Orbelins V.0.1" and the version of the data, as the splash window shows them.
std::string splashText(std::string_view programVersion, std::string_view dataVersion);

} // namespace orb
