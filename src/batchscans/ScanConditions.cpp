/*
 * Pure tests on an aerodrome's display values and status panel, plus the text of the result file.
 * The fleet tests share one rule: a label of any colour but red counts as coded.
 */
#include "batchscans/ScanConditions.h"

#include <utility>

namespace orb {
namespace {

bool fmsLabelCoded(const StatusPanelView& status, std::size_t label) {
    return status.fms[label].backColour != statuscolour::kRed;
}

} // namespace

bool hasShortRunway(const AerodromeDisplay& display) {
    constexpr int kGreen = 65280;
    // A display without a longest runway counts as short.
    return !display.header.longestRunway || display.header.longestRunway->backColour != kGreen;
}

bool hasNoChart(const AerodromeDisplay& display) { return !display.visibility.chartAndHeader; }

bool codedInFms(const StatusPanelView& status) {
    for (std::size_t label : {1, 0, 2, 3, 5}) {
        if (fmsLabelCoded(status, label)) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> fmsFleetsOutsideDocumentation(const StatusPanelView& status) {
    if (status.infrastructure != "Infra:0" && status.infrastructure != "Inconnu") {
        return std::nullopt;
    }
    std::string fleets = " ";
    const std::pair<std::size_t, const char*> named[] = {{0, "B772 "}, {2, "B773 "}, {3, "A320 "}, {5, "A340 "}};
    for (const auto& [label, name] : named) {
        if (fmsLabelCoded(status, label)) {
            fleets += name;
        }
    }
    // The leading space doubles as the mark for no fleet found. With labels 0 and 3 not red the
    // result is " B772 A320 "; label 1 is not looked at here, unlike in codedInFms.
    return fleets == " " ? std::nullopt : std::optional<std::string>(fleets);
}

std::string listeTxt(const std::vector<std::string>& results) {
    std::string text;
    for (const std::string& line : results) {
        text += line;
        text += "\r\n";
    }
    return text + "\r\n";
}

} // namespace orb
