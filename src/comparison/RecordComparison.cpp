/*
 * Compares the records two cycles share and files each changed aerodrome's code under every field
 * that differs. Equal records are passed over on their hash and text, so the field cutting runs
 * only for those that differ. The runner drives the loop over side 0 and gives the outcome, and
 * the lists are sorted once it returns.
 */
#include "comparison/RecordComparison.h"

#include "common/VbText.h"

namespace orb {

std::vector<int> changedFields(std::string_view normalised0, std::string_view normalised1) {
    const RecordFields a = cutRecordFields(normalised0);
    const RecordFields b = cutRecordFields(normalised1);
    std::vector<int> changed;
    for (int k = 0; k < kRecordFieldCount; ++k) {
        if (a[static_cast<std::size_t>(k)] != b[static_cast<std::size_t>(k)]) {
            changed.push_back(k);
        }
    }
    return changed;
}

RecordComparisonResult compareRecords(const CycleRecords& side0, const CycleRecords& side1,
                                      const std::unordered_set<std::string>* onlyCodes, JobRunner& runner,
                                      ProgressSink& sink) {
    RecordComparisonResult result;
    const auto compareOne = [&](std::size_t i) {
        const std::string& code = side0.code(i);
        const std::size_t j = side1.find(code);
        // find returns size() for a code that side 1 lacks; such a record has nothing to be
        // compared with.
        if (j >= side1.size()) {
            return;
        }
        // Different hashes settle it at once; equal ones still need the texts compared, since two
        // different texts can share a hash.
        if (side0.hash(i) == side1.hash(j) && side0.normalised(i) == side1.normalised(j)) {
            return;
        }
        if (onlyCodes && !onlyCodes->contains(code)) {
            return;
        }
        for (int k : changedFields(side0.normalised(i), side1.normalised(j))) {
            result.changedByField[static_cast<std::size_t>(k)].push_back(code);
        }
        // Counts records, not fields: one with a new name and a new type enters two lists but adds
        // 1 here.
        ++result.changedCount;
    };
    result.outcome = runner.run(side0.size(), compareOne, sink, 100);
    for (auto& list : result.changedByField) {
        sortListBox(list);
    }
    return result;
}

} // namespace orb
