#pragma once
// The aerodromes one cycle holds and the other lacks.
#include "comparison/CycleRecords.h"

#include <string>
#include <vector>

namespace orb {

// The codes of `side` that `other` lacks, in `side`'s file order (a code listed twice stays twice).
std::vector<std::string> codesMissingFrom(const CycleRecords& side, const CycleRecords& other);

// The caption over such a list: "<count> dans <cycle> et pas dans <other cycle>".
std::string missingCaption(std::size_t count, const std::string& cycle, const std::string& otherCycle);

} // namespace orb
