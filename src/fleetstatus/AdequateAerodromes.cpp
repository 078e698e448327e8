/*
 * Answers from the status records which aerodromes count as adequate, either as a set of codes for
 * a whole list or as a yes or no for one aerodrome and one fleet box. Both treat a record without
 * a level as level 0, which fails the test.
 */
#include "fleetstatus/AdequateAerodromes.h"

#include <algorithm>
#include <initializer_list>

namespace orb {
namespace {

bool positiveCode(StatusCode code) { return code != StatusCode::Emergency && code != StatusCode::X; }

// One and the same tag must have a wanted key and a positive code; a positive code under another
// key does not count.
bool anyPositive(const StatusRecord& record, std::initializer_list<const char*> keys) {
    return std::any_of(record.statuses.begin(), record.statuses.end(), [&](const StatusTag& tag) {
        return positiveCode(tag.code) &&
               std::any_of(keys.begin(), keys.end(), [&](const char* key) { return tag.key == key; });
    });
}

} // namespace

std::unordered_set<std::string> adequateAerodromes(const StatusFileIndex& status) {
    std::unordered_set<std::string> codes;
    for (const StatusRecord& record : status.records()) {
        if (record.highestLevel().value_or(0) >= 1) {
            // The code is taken as the first four characters of the record's line.
            codes.insert(record.line.substr(0, 4));
        }
    }
    return codes;
}

bool StatutPPVPositif(const StatusFileIndex* status, std::string_view icao, int mode) {
    // Tested before the lookup, so that this mode accepts an aerodrome even with no status file or
    // no record.
    if (mode == 0) {
        return true;
    }
    const StatusRecord* record = status ? status->find(icao) : nullptr;
    if (!record) {
        return false;
    }
    switch (mode) {
    case 2: return record->highestLevel().value_or(0) >= 1;
    case 3: return anyPositive(*record, {"ST318", "ST319", "ST320", "ST321"});
    case 4: return anyPositive(*record, {"ST787"});
    case 8: return anyPositive(*record, {"ST380"});
    case 9: return anyPositive(*record, {"ST330"});
    case 10: return anyPositive(*record, {"ST340"});
    case 11: return anyPositive(*record, {"ST772"});
    case 12: return anyPositive(*record, {"ST773"});
    default: return false;
    }
}

} // namespace orb
