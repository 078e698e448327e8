/*
 * Answers status questions about an aerodrome and an aircraft type. A type name is first turned
 * into a status key such as "ST320" through one table. The key then selects codes in the
 * aerodrome's record, and the last code present in a fixed order decides the colour or number
 * returned. Two further lookups read a studies file and list the aerodromes with a level 3 tag.
 */
#include "fleetstatus/StatusLookups.h"

#include "aerodromeinfo/StatusPanelView.h"
#include "fleetstatus/StatusPanel.h"

#include <algorithm>

namespace orb {
namespace {

using SC = StatusCode;

// One row per status key: the ICAO types, the schedule's codes and the destination check's codes.
struct TypeKey {
    const char* key;
    std::vector<const char*> icaoTypes;
    std::vector<const char*> programmeCodes;
    std::vector<const char*> destinationCodes;
};

// The columns differ on purpose of lookup: "359" is a schedule code while the destination check
// knows "350", and "32A" appears only in the schedule column.
const std::vector<TypeKey>& typeKeys() {
    static const std::vector<TypeKey> kTable = {
        {"ST318", {"A318"}, {"318"}, {"318"}},
        {"ST319", {"A319"}, {"319"}, {"319"}},
        {"ST320", {"A320"}, {"320", "32A", "FAM320"}, {"320"}},
        {"ST321", {"A321"}, {"321"}, {"321"}},
        {"ST330", {"A330"}, {"332"}, {"332"}},
        {"ST340", {"A340"}, {"343"}, {"343"}},
        {"ST350", {"A350", "A359"}, {"359"}, {"350"}},
        {"ST380", {"A380"}, {"388"}, {"380"}},
        {"ST744", {"B747"}, {"744"}, {}},
        {"ST772", {"B772"}, {"772", "FAM777"}, {"772"}},
        {"ST773", {"B773"}, {"77W"}, {"773"}},
        {"ST77F", {"B77F"}, {"77X"}, {"77F", "77X"}},
        {"ST787", {"B787"}, {"789"}, {"789"}},
    };
    return kTable;
}

// The column argument picks which list of names is searched. The match is exact and the first row
// wins; an unknown name gives an empty key.
std::string keyOf(std::string_view type, std::vector<const char*> TypeKey::*column) {
    for (const TypeKey& row : typeKeys()) {
        const auto& names = row.*column;
        if (std::any_of(names.begin(), names.end(), [&](const char* name) { return type == name; })) {
            return row.key;
        }
    }
    return {};
}

const StatusRecord* recordOf(const StatusFileIndex* status, std::string_view icao) {
    return status ? status->find(icao) : nullptr;
}

// The caller chooses what R is worth, because the type lookup counts it as 3 and the destination
// check as 2.
int number(StatusCode code, int rcf) {
    switch (code) {
    case SC::Rcf: return rcf;
    case SC::Era: return 2;
    default: return statusRank(code);
    }
}

} // namespace

std::string PP2ATT(std::string_view icaoType) { return keyOf(icaoType, &TypeKey::icaoTypes); }
std::string CodeProg2ST(std::string_view programmeCode) { return keyOf(programmeCode, &TypeKey::programmeCodes); }
std::string destinationKey(std::string_view programmeCode) { return keyOf(programmeCode, &TypeKey::destinationCodes); }
// The destination column goes first, the schedule column second: "32A" is missing from the former
// and still gives "ST320".
std::string destinationCheckKey(std::string_view programmeCode) {
    std::string key = destinationKey(programmeCode);
    return key.empty() ? CodeProg2ST(programmeCode) : key;
}

// E comes after R in this order, so a key carrying both takes the colour of E. X is not in the
// list, so a key with X alone is red, like a missing record.
int CouleurStatut(const StatusFileIndex* status, std::string_view icao, std::string_view key) {
    const StatusRecord* record = recordOf(status, icao);
    const auto last = record ? record->lastOf(key, {SC::Emergency, SC::Adequate, SC::Alternate, SC::Rcf, SC::Era,
                                                    SC::Destination})
                             : std::nullopt;
    return last ? statusCodeColour(*last) : statuscolour::kRed;
}

// Here R comes after E, the reverse of CouleurStatut, so a key carrying both takes the colour of
// R.
int StatutTypeChoisi(const StatusFileIndex* status, std::string_view icao, std::string_view icaoType) {
    const std::string key = PP2ATT(icaoType);
    const StatusRecord* record = key.empty() ? nullptr : recordOf(status, icao);
    const auto last = record ? record->lastOf(key, {SC::Emergency, SC::Adequate, SC::Alternate, SC::Era, SC::Rcf,
                                                    SC::Destination})
                             : std::nullopt;
    return last ? statusCodeColour(*last) : statuscolour::kRed;
}

// `type` is also an output: a known ICAO type is replaced by its key even when no record is found.
// Other text stays as it is, so a caller may pass "ST320" directly.
std::optional<int> StatutTypeOACI(const StatusFileIndex* status, std::string_view icao, std::string& type) {
    if (const std::string key = PP2ATT(type); !key.empty()) {
        type = key;
    }
    const StatusRecord* record = recordOf(status, icao);
    const auto last = record ? record->lastOf(type, {SC::Emergency, SC::Adequate, SC::Alternate, SC::Era, SC::Rcf,
                                                     SC::Destination})
                             : std::nullopt;
    return last ? std::optional<int>(number(*last, 3)) : std::nullopt;
}

// The result is the product of both aerodromes' numbers: 3 and 3 give 9, 3 and R give 3 * 2 = 6. A
// missing record, an emergency-only status or an unknown code brings it to 0.
int StatutDestination(const StatusFileIndex* status, std::string_view icao1, std::string_view icao2,
                      std::string_view programmeCode) {
    const std::string key = destinationCheckKey(programmeCode);
    if (key.empty()) {
        return 0;
    }
    const auto statusOf = [&](std::string_view icao) {
        const StatusRecord* record = recordOf(status, icao);
        const auto last = record ? record->lastOf(key, {SC::Emergency, SC::Adequate, SC::Alternate, SC::Rcf, SC::Era,
                                                        SC::Destination})
                                 : std::nullopt;
        return last ? number(*last, 2) : 0;
    };
    return statusOf(icao1) * statusOf(icao2);
}

std::string StatutIGO34(const StudiesFile* studies, std::string_view iata, std::string_view icao,
                        std::string& type) {
    // The caller's string is changed too, even when there is no studies file.
    if (type == "32A") {
        type = "320";
    }
    if (studies) {
        const std::vector<const StudyLine*> lines = studies->linesOf(icao, iata);
        // The code loop is the outer one, so a line under the IATA code beats a line under the
        // ICAO code wherever each stands in the list.
        for (std::string_view code : {iata, icao}) {
            for (const StudyLine* line : lines) {
                if (!code.empty() && line->fields.size() > 2 && line->fields[0] == code &&
                    line->fields[1] == type) {
                    return line->fields[2];
                }
            }
        }
    }
    return "Absente";
}

std::vector<std::string> ListePPV3(const StatusFileIndex& status) {
    std::vector<std::string> codes;
    for (const StatusRecord& record : status.records()) {
        // One level 3 tag is enough, even beside a higher one. Comparing addresses with the record
        // `find` returns keeps a repeated code from being listed twice.
        if (std::find(record.levels.begin(), record.levels.end(), 3) != record.levels.end() &&
            status.find(record.line.substr(0, 4)) == &record) {
            codes.push_back(record.line.substr(0, 4));
        }
    }
    return codes;
}

} // namespace orb
