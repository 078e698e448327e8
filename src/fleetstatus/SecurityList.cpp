/*
 * Reads two small text lists and answers questions about them by aerodrome code. SecurityList
 * keeps each level twice, as a set for lookups and as a vector for file order, and parse fills
 * both together. readPerformanceList splits the other list into lines, which performanceView then
 * matches against a fixed table of fleets to recolour a copy of the status panel. The caller's
 * panel is left unchanged.
 */
#include "fleetstatus/SecurityList.h"

#include "common/TextFile.h"

namespace orb {
namespace {

using namespace statuscolour;

struct PerformanceFleet {
    const char* name;
    // Indexes into the panel's fms cells. The first one also gives its colour to the fleet labels,
    // so the list must not be empty.
    std::vector<std::size_t> cells;
    const char* shownCaption; // the caption of the first cell when the fleet holds the code
    std::vector<std::size_t> fleets;
};

const PerformanceFleet kPerformanceFleets[] = {
    {"A320", {3}, "Perfo: OK", {10, 7, 9, 3}},
    {"A330", {5}, "Perfo: OK", {5}},
    {"A350", {7}, "OK", {14}},
    {"B787", {6}, "OK", {13}},
    {"B777", {0, 2}, "Perfo:", {12, 2, 0}},
};

} // namespace

std::string performanceFileName(std::string_view cycle) {
    return "ACMS" + std::string(cycle) + ".txt";
}

SecurityList SecurityList::parseBytes(std::string_view bytes) { return parse(decodeTextFile(bytes)); }

SecurityList SecurityList::parse(std::string_view text) {
    SecurityList list;
    for (const std::string& line : splitLines(text)) {
        // Length decides first: "LFPG" is red and "LFPG-OR" orange, while "LFPG " with a trailing
        // blank has five characters and is skipped.
        if (line.size() == 4) {
            // The vector grows only when the set accepts the code, so a repeated line keeps its
            // first place.
            if (list.red_.insert(line).second) {
                list.redInOrder_.push_back(line);
            }
        } else if (line.size() == 7 && line.compare(4, 3, "-OR") == 0) {
            if (list.orange_.insert(line.substr(0, 4)).second) {
                list.orangeInOrder_.push_back(line.substr(0, 4));
            }
        }
    }
    return list;
}

SecurityLevel SecurityList::levelOf(std::string_view icao) const {
    const std::string code(icao);
    if (orange_.count(code)) {
        return SecurityLevel::Orange;
    }
    return red_.count(code) ? SecurityLevel::Red : SecurityLevel::None;
}

std::vector<PerformanceLine> readPerformanceList(std::string_view acmsText) {
    std::vector<PerformanceLine> out;
    for (std::string& line : splitLines(acmsText)) {
        if (line.empty()) {
            continue;
        }
        PerformanceLine read;
        std::size_t bar = line.find('|');
        // Without a bar the whole line is the fleet and there are no codes; "A320|" gives one
        // empty code.
        read.fleet = line.substr(0, bar);
        while (bar != std::string::npos) {
            const std::size_t next = line.find('|', bar + 1);
            read.codes.push_back(line.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1));
            bar = next;
        }
        // Moved last, because the fleet and the codes are cut from this line.
        read.line = std::move(line);
        out.push_back(std::move(read));
    }
    return out;
}

bool SecurityList::onRedList(std::string_view icao) const { return red_.count(std::string(icao)) > 0; }

PerformanceView performanceView(std::string_view acmsText, std::string_view icao, const StatusPanelView& shown) {
    PerformanceView view;
    view.panel = shown;
    StatusPanelView& panel = view.panel;
    const std::pair<std::size_t, const char*> reset[] = {{3, "No Perfo"}, {5, "No Perfo"}, {7, "No"}, {8, "No"},
                                                         {6, "No"},       {0, "Perfo:"},   {2, "No"}};
    // Every listed cell goes back to "not held" first, so that no colour, caption or tooltip of
    // the status view remains.
    for (const auto& [i, caption] : reset) {
        panel.fms[i].backColour = kSilver;
        panel.fms[i].caption = caption;
        panel.fms[i].toolTip.clear();
        panel.fms[i].textColour = kBlack;
    }
    const std::vector<PerformanceLine> lines = readPerformanceList(acmsText);
    for (const PerformanceFleet& fleet : kPerformanceFleets) {
        bool held = false;
        for (const PerformanceLine& entry : lines) {
            const std::string& line = entry.line;
            // An empty code is ruled out because searching for an empty text succeeds in any line.
            if (!icao.empty() && line.compare(0, 4, fleet.name) == 0 && line.find(icao) != std::string::npos) {
                held = true;
                break;
            }
        }
        if (held) {
            for (std::size_t cell : fleet.cells) {
                panel.fms[cell].backColour = kGreen;
            }
            // The last cell is written before the first. With a single cell both are the same and
            // shownCaption stands; for B777, cell 2 gets "OK" and cell 0 "Perfo:".
            panel.fms[fleet.cells.back()].caption = fleet.cells.size() > 1 ? "OK" : fleet.shownCaption;
            panel.fms[fleet.cells.front()].caption = fleet.shownCaption;
        }
        // Runs whether or not the code is held, so the labels turn silver as well as green.
        for (std::size_t label : fleet.fleets) {
            panel.fleets[label].backColour = panel.fms[fleet.cells.front()].backColour;
        }
        for (std::size_t cell : fleet.cells) {
            panel.fms[cell].shown = true;
        }
    }
    panel.fms[1].shown = false;
    panel.eraRcf = {};
    panel.statusCaptionShown = true;
    return view;
}

} // namespace orb
