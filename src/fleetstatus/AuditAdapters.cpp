#include "fleetstatus/AuditAdapters.h"

#include <algorithm>
#include <utility>

namespace orb {
namespace {

constexpr std::size_t kTypeField = 15;
constexpr std::size_t kKivoField = 23;

using Levels = std::vector<std::pair<const char*, const char*>>;

// Section and level per type, in the order of the lookup (the last section holding it wins).
const Levels* levelsOf(std::string_view type) {
    static const Levels k320 = {{"320-All", "Complet"}, {"320-Rwy", "Runway"}};
    static const Levels k340 = {{"340-All", "Complet"}, {"340-DIV", "Diverting"}, {"340-Rwy", "Runway"}};
    static const Levels k350 = {{"350-Desti", "Complet"}, {"350-DestiAR", "Desti+AR"}};
    static const Levels k380 = {{"380-All", "Complet"}, {"380-Rwy", "Runway"}};
    static const Levels k787 = {{"787-Desti", "Complet"}, {"787-DestiAR", "Desti+AR"}};
    static const Levels k772 = {{"772-Des", "Complet"},         {"772-De1", "FirstDeg"},     {"772-De4", "LastDeg"},
                                {"772-TecDiv1", "TecDiv1"},     {"772-TecDiv2", "TecDiv2"}, {"772-TecDiv3", "TecDiv3"},
                                {"772-SpeNeed1", "Simu"},       {"772-DestiRCF", "Dest RCF"}};
    static const Levels k773 = {{"773-Des", "Complet"},         {"773-De1", "FirstDeg"},     {"773-De4", "LastDeg"},
                                {"773-TecDiv1", "TecDiv1"},     {"773-TecDiv2", "TecDiv2"}, {"773-TecDiv3", "TecDiv3"},
                                {"773-SpeNeed1", "Simu"},       {"773-DestiRCF", "Dest RCF"}};
    if (type == "A320" || type == "A318" || type == "A319" || type == "A321") return &k320;
    if (type == "A340" || type == "A330") return &k340;
    if (type == "A350") return &k350;
    if (type == "A380") return &k380;
    if (type == "B772") return &k772;
    if (type == "B773" || type == "B77F") return &k773;
    if (type == "B787") return &k787;
    return nullptr;
}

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

std::string CategoryFmsLevels::level(std::string_view icao, std::string_view icaoType) const {
    std::string level = "RIEN";
    if (const Levels* levels = levelsOf(icaoType)) {
        for (const auto& [section, name] : *levels) {
            if (fms_.isCoded(section, icao)) {
                level = name;
            }
        }
    }
    return level;
}

} // namespace orb
