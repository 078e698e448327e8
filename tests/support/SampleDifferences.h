#pragma once
// The facts the sample generator wrote beside the next cycle (Differences2612-2613.txt, one
// "kind|ICAO|detail" a line), as kind -> detail -> codes.
#include "common/TextFile.h"
#include "common/VbText.h"
#include "common/Windows1252.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace orb::test {

using SampleFacts = std::map<std::string, std::map<std::string, std::set<std::string>>>;

inline SampleFacts sampleDifferences() {
    SampleFacts facts;
    const auto bytes = readFileBytes(std::filesystem::path(ORBELINS_SAMPLE_DIR) / "Differences2612-2613.txt");
    for (const std::string& line : splitLines(bytes ? decodeWindows1252(*bytes) : std::string())) {
        const auto parts = Split(line, "|");
        if (parts.size() >= 2) {
            facts[parts[0]][fieldAt(parts, 2)].insert(parts[1]);
        }
    }
    return facts;
}

// Every code of one kind of fact, whatever its detail.
inline std::set<std::string> codesOf(const SampleFacts& facts, const std::string& kind) {
    std::set<std::string> codes;
    if (const auto it = facts.find(kind); it != facts.end()) {
        for (const auto& [detail, set] : it->second) {
            codes.insert(set.begin(), set.end());
        }
    }
    return codes;
}

} // namespace orb::test
