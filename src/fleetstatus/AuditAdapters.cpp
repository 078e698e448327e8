/*
 * Gives an audit its view of the programme file, the FMS content and the aerodrome data through
 * small query methods. The programme queries scan or evaluate the file afresh at each call and
 * answer with empty results when there is no file, so callers need no test of their own. The FMS
 * side passes levels through and turns the line count text into a number.
 */
#include "fleetstatus/AuditAdapters.h"

#include "aerodromes/CodeConversion.h"
#include "common/FileNumbers.h"
#include "common/VbText.h"
#include "fmscontent/FmsCoverageLevels.h"

#include <algorithm>

namespace orb {
namespace {

// Drops empty values and keeps the order of first appearance, which a sorted set would lose. The
// search is linear, so the cost grows with the number of distinct values.
void addOnce(std::vector<std::string>& list, const std::string& value) {
    if (!value.empty() && std::find(list.begin(), list.end(), value) == list.end()) {
        list.push_back(value);
    }
}

} // namespace

std::vector<std::string> ProgrammeFileFamilies::typeCodes() const {
    std::vector<std::string> codes;
    if (file_) {
        for (std::size_t row = 0; row < file_->rowCount(); ++row) {
            for (const std::string_view type : file_->types(row)) {
                addOnce(codes, std::string(type));
            }
        }
    }
    return codes;
}

std::vector<std::string> ProgrammeFileFamilies::stations(std::string_view typeCode) const {
    std::vector<std::string> stations;
    if (file_) {
        for (std::size_t row = 0; row < file_->rowCount(); ++row) {
            const auto types = file_->types(row);
            // The type must match in full; a row listing several types serves each of them. A
            // station found on many rows is still listed once.
            if (std::find(types.begin(), types.end(), typeCode) != types.end()) {
                addOnce(stations, std::string(file_->field(row, programmefield::kIata)));
            }
        }
    }
    return stations;
}

FamilyUse ProgrammeFileFamilies::familyUse(std::string_view familyCode) const {
    FamilyUse use;
    if (!file_) {
        return use;
    }
    // The empty last argument means that no level lookup is supplied: only the destinations and
    // alternates are wanted here. incompleteCoding makes the same call with a lookup and keeps
    // only the incomplete part, so both must pass the same number of alternates per row.
    const FamilyDestinations family = familyDestinations(*file_, familyCode, static_cast<int>(alternatesPerRow_), {});
    use.destinations.insert(family.destinations.begin(), family.destinations.end());
    use.alternates.insert(family.alternates.begin(), family.alternates.end());
    return use;
}

std::string ProgrammeFileFamilies::skippedNote() const { return file_ ? programmeSkippedNote(*file_) : std::string(); }

std::array<std::vector<IncompleteCoding>, kFamilyRanks>
ProgrammeFileFamilies::incompleteCoding(std::string_view familyCode,
                                        const std::function<std::string(std::string_view code)>& levelOf) const {
    if (!file_) {
        // Still an array of kFamilyRanks lists, each of them empty, so a caller can index it by
        // rank without a test.
        return {};
    }
    return familyDestinations(*file_, familyCode, static_cast<int>(alternatesPerRow_), levelOf).incomplete;
}

std::string CategoryFmsLevels::level(std::string_view icao, std::string_view icaoType) const {
    return fmsCoverageLevel(fms_, icao, icaoType);
}

std::optional<long> CategoryFmsLevels::weight(std::string_view icao) const {
    // Missing aerodrome data and an empty count both end as empty text, and so as no weight rather
    // than a weight of 0.
    const std::string text = aerodromes_ ? NbLignes(*aerodromes_, icao) : std::string();
    if (text.empty()) {
        return std::nullopt;
    }
    // Text that gives no whole number within kCountRange also yields no weight. The int is widened
    // to long only once it is known to be there.
    const std::optional<int> weight = fileWholeNumber(text, kCountRange);
    return weight ? std::optional<long>(*weight) : std::nullopt;
}

} // namespace orb
