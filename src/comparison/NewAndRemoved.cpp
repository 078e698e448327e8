/*
 * Finds the codes of one cycle that the other lacks, one lookup per code, and words the caption;
 * swapping the arguments gives the opposite list.
 */
#include "comparison/NewAndRemoved.h"

namespace orb {

std::vector<std::string> codesMissingFrom(const CycleRecords& side, const CycleRecords& other) {
    std::vector<std::string> missing;
    for (const std::string& code : side.codes()) {
        if (!other.contains(code)) {
            missing.push_back(code);
        }
    }
    return missing;
}

std::string missingCaption(std::size_t count, const std::string& cycle, const std::string& otherCycle) {
    return std::to_string(count) + " dans " + cycle + " et pas dans " + otherCycle;
}

} // namespace orb
