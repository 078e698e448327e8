#include "fleetstatus/AuditAdapters.h"

#include "aerodromes/CodeConversion.h"
#include "common/FileNumbers.h"
#include "common/VbText.h"
#include "fmscontent/FmsCoverage.h"

#include <algorithm>

namespace orb {
namespace {

constexpr std::size_t kTypeField = 15;
constexpr std::size_t kKivoField = 23;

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
            addOnce(codes, file_->field(row, kTypeField));
        }
    }
    return codes;
}

std::vector<std::string> ProgrammeFileFamilies::stations(std::string_view typeCode) const {
    std::vector<std::string> stations;
    if (file_) {
        for (std::size_t row = 0; row < file_->rowCount(); ++row) {
            if (file_->field(row, kTypeField) == typeCode) {
                addOnce(stations, file_->field(row, 1));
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
    for (std::size_t row = 0; row < file_->rowCount(); ++row) {
        const std::string& type = file_->field(row, kTypeField);
        if (type.empty() || familyCode.find(type) == std::string_view::npos ||
            (type == "343" && file_->field(row, kKivoField) == "DestiKivo")) {
            continue;
        }
        if (const std::string& destination = file_->field(row, 0); !destination.empty()) {
            use.destinations.insert(destination);
        }
        for (std::size_t k = 0; k < alternatesPerRow_; ++k) {
            if (const std::string& alternate = file_->field(row, 2 + k); !alternate.empty()) {
                use.alternates.insert(alternate);
            }
        }
    }
    return use;
}

std::array<std::vector<IncompleteCoding>, kFamilyRanks>
ProgrammeFileFamilies::incompleteCoding(std::string_view familyCode,
                                        const std::function<std::string(std::string_view code)>& levelOf) const {
    if (!file_) {
        return {};
    }
    return familyDestinations(*file_, familyCode, static_cast<int>(alternatesPerRow_), levelOf).incomplete;
}

std::string CategoryFmsLevels::level(std::string_view icao, std::string_view icaoType) const {
    return fmsCoverageLevel(fms_, icao, icaoType);
}

std::optional<long> CategoryFmsLevels::weight(std::string_view icao) const {
    const std::string text = aerodromes_ ? NbLignes(*aerodromes_, icao) : std::string();
    if (text.empty()) {
        return std::nullopt;
    }
    const std::optional<int> weight = fileWholeNumber(text, kCountRange);
    return weight ? std::optional<long>(*weight) : std::nullopt;
}

} // namespace orb
