#pragma once
// One side of a cycle comparison: the aerodrome codes of a cycle's file in file order, with each
// record's normalised text and a hash of it, so that unchanged aerodromes are told apart by one
// number and the field cutting runs only where the texts differ.
#include "aerodromes/AerodromeFile.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orb {

class CycleRecords {
public:
    CycleRecords() = default;
    // The records of `index` (one per record, in file order; a code listed twice stays twice).
    explicit CycleRecords(const AerodromeIndex& index);

    std::size_t size() const { return codes_.size(); }
    const std::vector<std::string>& codes() const { return codes_; }
    const std::string& code(std::size_t i) const { return codes_[i]; }
    const std::string& normalised(std::size_t i) const { return normalised_[i]; }
    std::size_t hash(std::size_t i) const { return hashes_[i]; }
    // The position of the first record with that code; size() when there is none.
    std::size_t find(std::string_view code) const;
    bool contains(std::string_view code) const { return find(code) < size(); }

private:
    std::vector<std::string> codes_;
    std::vector<std::string> normalised_;
    std::vector<std::size_t> hashes_;
    std::unordered_map<std::string, std::size_t> first_;
};

} // namespace orb
