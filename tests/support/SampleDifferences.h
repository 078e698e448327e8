#pragma once
// The facts the sample generator wrote beside the sample, one "kind|code|detail" a line, as
// kind -> detail -> codes: what the next cycle changes (Differences2612-2613.txt) and what the
// cycle holds (Facts2612.txt: which aerodrome shows each status key, level, study state, FMS
// category, programme type...; tools/sample_facts.py lists the kinds).
#include "common/TextFile.h"
#include "common/VbText.h"
#include "common/Windows1252.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace orb::test {

using SampleFacts = std::map<std::string, std::map<std::string, std::set<std::string>>>;

inline SampleFacts sampleFactsFile(const std::string& name) {
    SampleFacts facts;
    const auto bytes = readFileBytes(std::filesystem::path(ORBELINS_SAMPLE_DIR) / name);
    for (const std::string& line : splitLines(bytes ? decodeWindows1252(*bytes) : std::string())) {
        const auto parts = Split(line, "|");
        if (parts.size() >= 2) {
            facts[parts[0]][fieldAt(parts, 2)].insert(parts[1]);
        }
    }
    return facts;
}

inline SampleFacts sampleDifferences() { return sampleFactsFile("Differences2612-2613.txt"); }
inline SampleFacts sampleFacts() { return sampleFactsFile("Facts2612.txt"); }

// The codes of one fact, for instance codesOf(facts, "key", "ST340"); empty when none.
inline std::set<std::string> codesOf(const SampleFacts& facts, const std::string& kind, const std::string& detail) {
    const auto it = facts.find(kind);
    if (it == facts.end()) {
        return {};
    }
    const auto codes = it->second.find(detail);
    return codes == it->second.end() ? std::set<std::string>() : codes->second;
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
