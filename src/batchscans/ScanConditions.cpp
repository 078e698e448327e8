#include "batchscans/ScanConditions.h"

namespace orb {

bool hasShortRunway(const AerodromeDisplay& display) {
    constexpr int kGreen = 65280;
    return !display.header.longestRunway || display.header.longestRunway->backColour != kGreen;
}

bool hasNoChart(const AerodromeDisplay& display) { return !display.visibility.chartAndHeader; }

std::string listeTxt(const std::vector<std::string>& results) {
    std::string text;
    for (const std::string& line : results) {
        text += line;
        text += "\r\n";
    }
    return text + "\r\n";
}

} // namespace orb
