/*
 * Turns a cycle's index into parallel vectors, where one position stands for the same record in
 * each, plus a map from code to position that answers the lookups.
 */
#include "comparison/CycleRecords.h"

#include "comparison/RecordNormaliser.h"

#include <functional>

namespace orb {

CycleRecords::CycleRecords(const AerodromeIndex& index) {
    const auto& records = index.records();
    codes_.reserve(records.size());
    normalised_.reserve(records.size());
    hashes_.reserve(records.size());
    for (const AerodromeRecord& record : records) {
        // Runs before the push_back, while codes_.size() is still this record's own position;
        // try_emplace keeps the first position when a code comes again.
        first_.try_emplace(record.icao, codes_.size());
        codes_.push_back(record.icao);
        normalised_.push_back(normaliseRecord(index.recordText(record)));
        hashes_.push_back(std::hash<std::string>{}(normalised_.back()));
    }
}

std::size_t CycleRecords::find(std::string_view code) const {
    const auto it = first_.find(std::string(code));
    return it == first_.end() ? size() : it->second;
}

} // namespace orb
