/*
 * Joins the program and data versions into two lines separated by CR LF.
 */
#include "welcome/SplashText.h"

namespace orb {

std::string splashText(std::string_view programVersion, std::string_view dataVersion) {
    return "Orbelins V." + std::string(programVersion) + "\r\nCycle: " + std::string(dataVersion);
}

} // namespace orb
