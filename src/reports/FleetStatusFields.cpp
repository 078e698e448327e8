/*
 * Maps fleet positions to status keys and reads a record's codes through them. fleetFields keeps
 * each code as "-<code>" at its fixed position, so a missing status leaves an empty string and
 * moves nothing.
 */
#include "reports/FleetStatusFields.h"

namespace orb {
namespace {

// The index is the position; 0 and 1 hold no fleet.
constexpr std::array<std::string_view, kLastFleetPosition + 1> kKeys = {
    "", "", "ST318", "ST319", "ST320", "ST321", "ST330", "ST340", "ST350", "ST380", "ST772", "ST773", "ST220", "ST77F",
    "ST787"};

} // namespace

std::string_view fleetKeyAt(std::size_t position) {
    return position < kKeys.size() ? kKeys[position] : std::string_view();
}

std::optional<char> fleetStatusCode(const StatusRecord& record, std::string_view key) {
    const auto code = key.empty() ? std::nullopt : record.firstCodeOf(key);
    return code ? std::optional<char>(statusCodeChar(*code)) : std::nullopt;
}

FleetFields fleetFields(const StatusRecord& record) {
    FleetFields fields;
    for (std::size_t p = kFirstFleetPosition; p <= kLastFleetPosition; ++p) {
        if (const auto code = fleetStatusCode(record, kKeys[p])) {
            fields[p] = std::string("-") + *code;
        }
    }
    return fields;
}

bool positiveStatus(std::string_view field) {
    if (field.empty()) {
        return false;
    }
    // Reading the last character accepts both "-1" and "1"; '0' and 'X' are not positive.
    const char code = field.back();
    return (code >= '1' && code <= '9') || code == 'E' || code == 'R';
}

} // namespace orb
