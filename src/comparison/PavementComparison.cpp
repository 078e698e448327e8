/*
 * Reduces each runway line to a text entry and compares two cycles as sets of such entries. An
 * entry found on one side only is kept in that side's list, and its first four characters name the
 * aerodrome as changed. Entries therefore have to begin with a four-character code, which
 * entriesOf also relies on to pick out one aerodrome's entries.
 */
#include "comparison/PavementComparison.h"

#include "common/VbText.h"
#include <algorithm>

namespace orb {
namespace {

// "<ICAO> : <runway key> : <text after the first "pcn">" (the text from the third character when
// the line holds no "pcn"). The key is the line's first five characters, trimmed: "RW09L", or
// "RW09" for a line "RW09 1000X30...".
std::string entryFor(std::string_view icao, std::string_view runwayLine) {
    const std::string_view key = trim(runwayLine.substr(0, std::min<std::size_t>(5, runwayLine.size())));
    // For LFPG, "RW09L3000X45pcn80" gives "LFPG : RW09L : 80". What stands between the key and
    // "pcn" is dropped, so a change there alone does not make the entries differ.
    const auto pcn = runwayLine.find("pcn");
    const std::string_view pavement = pcn != std::string_view::npos ? runwayLine.substr(pcn + 3)
                                                                    : runwayLine.substr(std::min<std::size_t>(2, runwayLine.size()));
    return std::string(icao) + " : " + std::string(key) + " : " + std::string(pavement);
}

} // namespace

std::vector<std::string> pavementEntries(const AerodromeIndex& index, const std::unordered_set<std::string>* onlyCodes) {
    std::vector<std::string> entries;
    for (const AerodromeRecord& record : index.records()) {
        // A null set means no filter, whereas an empty one leaves every aerodrome out.
        if (onlyCodes && !onlyCodes->contains(record.icao)) {
            continue;
        }
        for (std::string_view line : index.recordLines(record)) {
            if (line.starts_with("RW")) {
                entries.push_back(entryFor(record.icao, line));
            }
        }
    }
    return entries;
}

PavementComparisonResult comparePavement(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    const std::unordered_set<std::string> inA(a.begin(), a.end());
    const std::unordered_set<std::string> inB(b.begin(), b.end());
    PavementComparisonResult result;
    // Shared by both collect calls, so an aerodrome with entries on both sides is named once.
    std::unordered_set<std::string> listed;
    const auto collect = [&](const std::vector<std::string>& side, const std::unordered_set<std::string>& other,
                             std::vector<std::string>& out) {
        for (const std::string& entry : side) {
            if (other.contains(entry)) {
                continue;
            }
            out.push_back(entry);
            // insert reports true only for a code not seen before; the entry itself is listed
            // either way.
            if (std::string code = entry.substr(0, 4); listed.insert(code).second) {
                result.codes.push_back(code);
            }
        }
    };
    collect(a, inB, result.onlyInA);
    collect(b, inA, result.onlyInB);
    // Sorted after both calls, since the second appends codes behind those of the first.
    sortListBox(result.codes);
    return result;
}

std::vector<std::string> entriesOf(const std::vector<std::string>& entries, std::string_view code) {
    std::vector<std::string> found;
    for (const std::string& entry : entries) {
        if (std::string_view(entry).substr(0, 4) == code) {
            found.push_back(entry);
        }
    }
    return found;
}

} // namespace orb
