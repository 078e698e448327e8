#pragma once
// The record comparison of two cycles: every aerodrome of side 0 that side 1 also holds and
// whose normalised record changed is counted and listed under each of the fifteen fields that
// differ. Aerodromes of one side only are not compared here (see NewAndRemoved.h).
#include "common/JobRunner.h"
#include "comparison/CycleRecords.h"
#include "comparison/RecordFields.h"

#include <array>
#include <string>
#include <unordered_set>
#include <vector>

namespace orb {

struct RecordComparisonResult {
    // Per field, the codes of the aerodromes changed in it, in sorted-list order.
    std::array<std::vector<std::string>, kRecordFieldCount> changedByField;
    std::size_t changedCount = 0; // aerodromes whose normalised records differ
    JobResult outcome = JobResult::Finished;
};

// Walks side 0 in file order through `runner` (progress every 100 aerodromes, a stop ends the run
// after the current aerodrome and keeps what was found). With `onlyCodes`, an aerodrome whose
// code is not in it is not compared.
RecordComparisonResult compareRecords(const CycleRecords& side0, const CycleRecords& side1,
                                      const std::unordered_set<std::string>* onlyCodes, JobRunner& runner,
                                      ProgressSink& sink);

// The fields that differ between two normalised records.
std::vector<int> changedFields(std::string_view normalised0, std::string_view normalised1);

} // namespace orb
