/*
 * Finds a cycle to set against the one in use and words the outcome for the user.
 * compareWithCycleBeside fills side a first and looks for a neighbour only when that succeeds, so
 * comparedCyclesSentence can tell from the empty sides alone which file was lacking.
 */
#include "cycles/ComparedCycles.h"

#include "aerodromes/AerodromeFile.h"
#include "common/Airac.h"
#include "common/DataFiles.h"

namespace orb {
namespace {

bool hasAerodromeFile(const std::filesystem::path& dataFolder, const std::string& cycle) {
    // The code test runs first, so text that is no cycle code is never made into a file name.
    return isCycleCode(cycle) && resolveDataFile(dataFolder, aerodromeFileName(cycle)).has_value();
}

} // namespace

std::string cycleBeside(const std::filesystem::path& dataFolder, std::string_view cycle) {
    if (!isCycleCode(cycle)) {
        return {};
    }
    // The order sets the preference: with 2405 in use and files for both 2404 and 2406, 2406 is
    // returned.
    for (const std::string& other : {nextCycle(cycle), previousCycle(cycle)}) {
        if (other != cycle && hasAerodromeFile(dataFolder, other)) {
            return other;
        }
    }
    return {};
}

ComparedCycles compareWithCycleBeside(const std::filesystem::path& dataFolder, std::string_view current) {
    ComparedCycles cycles;
    cycles.current = std::string(current);
    if (hasAerodromeFile(dataFolder, cycles.current)) {
        cycles.a = cycles.current;
        cycles.b = cycleBeside(dataFolder, current);
    }
    return cycles;
}

std::string comparedCyclesSentence(const ComparedCycles& cycles) {
    if (cycles.compared()) {
        return "Orbelins modifiés entre le cycle " + cycles.a + " et le cycle " + cycles.b + ".";
    }
    // Both sides filled was handled above, so a filled side a here means that only the neighbour
    // is lacking.
    if (!cycles.a.empty()) {
        return "Aucun autre cycle à comparer au cycle " + cycles.a + ".";
    }
    return "Fichier " + aerodromeFileName(cycles.current) + " absent : aucune comparaison.";
}

std::string unreadableCycleSentence(std::string_view cycle) {
    return "Fichier " + aerodromeFileName(cycle) + " vide ou illisible : aucune comparaison.";
}

} // namespace orb
