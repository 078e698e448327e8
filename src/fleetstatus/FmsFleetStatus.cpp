/*
 * Works out an aerodrome's status per aircraft type from its record in the status file and
 * assembles the rows of the status tables. A type text becomes a record key, the key gives a code,
 * and the code is looked up for its colour, level text and suffix. For a table, a rule per type
 * says in which modes rows exist and which family members compete with the type, the highest rank
 * winning. The group statuses follow the same key lookup but leave each member its own code.
 * Nothing is kept between calls except constant tables.
 */
#include "fleetstatus/FmsFleetStatus.h"

#include <array>

namespace orb {
namespace {

struct CodeTexts {
    StatusCode code;
    char letter;
    const char* colour;
    // The level text starts with ";" because it is written straight after the aerodrome field in
    // the CSV line, where it opens the next field.
    const char* level;
    const char* suffix;
};

// In lookup order: a later code found in the line replaces an earlier one.
constexpr std::array<CodeTexts, 6> kCodes = {{
    {StatusCode::Emergency, '0', "RGB(255,0,0)", ";0", ""},
    {StatusCode::Adequate, '1', "RGB(255,0,255)", ";1", ""},
    {StatusCode::Alternate, '2', "RGB(255,255,0)", ";2", ""},
    {StatusCode::Rcf, 'R', "RGB(50,100,255)", ";3 RCF", "-RCF"},
    {StatusCode::Era, 'E', "RGB(255,255,0)", ";2 ERA", "-ERA"},
    {StatusCode::Destination, '3', "RGB(50,100,255)", ";3", ""},
}};

constexpr const char* kNoneColour = "RGB(153,51,0)";
constexpr const char* kNoneLevel = ";?";

// Gives null for no code and also for X, which has no entry in kCodes; callers then use the texts
// for none.
const CodeTexts* textsOf(const std::optional<StatusCode>& code) {
    if (code) {
        for (const CodeTexts& texts : kCodes) {
            if (texts.code == *code) {
                return &texts;
            }
        }
    }
    return nullptr;
}

// Of the status tags the reader kept for the key, the last code in lookup order.
std::optional<StatusCode> lastCodeOf(const StatusRecord* record, std::string_view key) {
    if (!record || key.empty()) {
        return std::nullopt;
    }
    // The order of this list decides between several tags of one key: with both "2" and "3"
    // present the result is Destination. It has to stay in step with kCodes.
    return record->lastOf(key, {StatusCode::Emergency, StatusCode::Adequate, StatusCode::Alternate, StatusCode::Rcf,
                                StatusCode::Era, StatusCode::Destination});
}

// The family members ranked after a type, with the mark naming each.
struct Member {
    const char* type;
    const char* mark;
};
struct TypeRule {
    const char* type;
    // The modes in which the type gets aerodrome rows; with the flag false its tables hold the
    // heading alone.
    bool colour, level;
    std::vector<Member> members;
    bool ownSuffix; // the type's own suffix is part of the row's
};

const std::vector<TypeRule>& typeRules() {
    // Static storage matters here, since ruleOf hands out pointers into this vector.
    static const std::vector<TypeRule> rules = {
        {"380", true, true, {}, true},
        {"773", true, true, {}, true},
        {"787", true, false, {}, true},
        {"744", false, true, {}, true},
        {"340", true, true, {{"330", "A330"}}, false},
        {"320", true, true, {{"318", "A318"}, {"319", "A319"}, {"321", "A321"}}, true},
        {"772", true, true, {{"77F", "B77F"}, {"773", "B773"}}, true},
    };
    return rules;
}

// The match is on the whole type text, so "77" finds no rule. A known type whose flag is off for
// the mode gives null too: "787" has a rule for colours and none for levels.
const TypeRule* ruleOf(std::string_view typeText, StatusTableMode mode) {
    for (const TypeRule& rule : typeRules()) {
        if (typeText == rule.type) {
            return (mode == StatusTableMode::Colour ? rule.colour : rule.level) ? &rule : nullptr;
        }
    }
    return nullptr;
}

// Starts from the type's own status and lets the members challenge it in rule order. For "340"
// with status 2 and 330 with status 3, the row takes the text of 3 and the mark "A330".
StatusCell rowOf(const StatusRecord* record, const std::string& code, const TypeRule& rule, StatusTableMode mode) {
    const TypeStatus own = fleetStatusOfType(record, rule.type, mode);
    StatusCell cell{own.text, code, "", rule.ownSuffix ? own.suffix : "", false};
    int rank = fleetStatusRank(own.code);
    for (const Member& member : rule.members) {
        const TypeStatus status = fleetStatusOfType(record, member.type, mode);
        // Strictly greater, so on a tie the type, or the earlier member, keeps the row. A member
        // with status 0 does not replace a type without status, as both rank 0.
        if (fleetStatusRank(status.code) > rank) {
            rank = fleetStatusRank(status.code);
            cell.status = status.text;
            cell.member = member.mark;
        }
        // Suffixes add up whether or not the member won the row: 320 and 319 both on E give
        // "-ERA-ERA". For "340" only the suffix of 330 can appear, because ownSuffix is false.
        cell.suffix += status.suffix;
    }
    return cell;
}

} // namespace

std::string fleetStatusKey(std::string_view typeText) {
    static constexpr const char* kTypes[] = {"772", "773", "77F", "330", "340", "350", "380",
                                             "318", "319", "320", "321", "787", "744"};
    for (const char* type : kTypes) {
        if (typeText == type) {
            return "ST" + std::string(type);
        }
    }
    return {};
}

TypeStatus fleetStatusOfType(const StatusRecord* record, std::string_view typeText, StatusTableMode mode) {
    TypeStatus status;
    // An unknown type text yields an empty key, and a null record is accepted as well; both end as
    // no code and take the texts for none.
    status.code = lastCodeOf(record, fleetStatusKey(typeText));
    const CodeTexts* texts = textsOf(status.code);
    if (!texts) {
        status.text = mode == StatusTableMode::Colour ? kNoneColour : kNoneLevel;
        return status;
    }
    status.text = mode == StatusTableMode::Colour ? texts->colour : texts->level;
    status.suffix = texts->suffix;
    return status;
}

int fleetStatusRank(const std::optional<StatusCode>& code) {
    if (!code) {
        return 0;
    }
    switch (*code) {
    case StatusCode::Emergency: return 0;
    case StatusCode::Adequate: return 1;
    case StatusCode::Alternate:
    case StatusCode::Era: return 2;
    case StatusCode::Destination:
    case StatusCode::Rcf: return 3;
    // X counts as no status, so it cannot win a row.
    case StatusCode::X: return 0;
    }
    return 0;
}

std::optional<std::vector<MemberStatus>> fleetGroupStatuses(const StatusRecord* record, std::string_view typeText) {
    if (!record) {
        return std::nullopt;
    }
    // Each group pairs the type texts that select it with the keys it lists, and the two differ
    // for 340: "340" lists ST330 first, while "330" selects nothing and gets an empty list.
    static const std::vector<std::pair<std::vector<std::string_view>, std::vector<const char*>>> kGroups = {
        {{"772", "773", "77F"}, {"ST772", "ST773", "ST77F"}},
        {{"340"}, {"ST330", "ST340"}},
        {{"350"}, {"ST350"}},
        {{"380"}, {"ST380"}},
        {{"318", "319", "320", "321"}, {"ST318", "ST319", "ST320", "ST321"}},
        {{"787"}, {"ST787"}},
    };
    std::vector<MemberStatus> members;
    for (const auto& [types, keys] : kGroups) {
        for (std::string_view type : types) {
            if (type == typeText) {
                for (const char* key : keys) {
                    members.push_back({key, lastCodeOf(record, key)});
                }
                return members;
            }
        }
    }
    return members;
}

MemberLabel memberStatusLabel(const std::optional<StatusCode>& code) {
    if (!code) {
        return {};
    }
    // The numbers are Windows colours with red in the low byte: 65535 is 0x00FFFF, red plus green,
    // hence yellow, and 12632064 is 0xC0C000, blue plus green, hence teal.
    switch (*code) {
    case StatusCode::Emergency: return {255, ""};
    case StatusCode::Adequate: return {16711935, ""};
    case StatusCode::Alternate: return {65535, ""};
    case StatusCode::Era: return {65535, " ERA"};
    case StatusCode::Destination: return {12632064, ""};
    case StatusCode::Rcf: return {12632064, " RCF"};
    case StatusCode::X: return {};
    }
    return {};
}

std::optional<std::map<int, StatusColumn>> buildStatusTables(const std::vector<FmsCategory>& categories,
                                                             const StatusFileIndex* status, std::string_view typeText,
                                                             StatusTableMode mode) {
    if (!status) {
        return std::nullopt;
    }
    const TypeRule* rule = ruleOf(typeText, mode);
    std::map<int, StatusColumn> tables;
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const FmsCategory& category = categories[i];
        if (category.key.find(typeText) == std::string::npos) {
            continue;
        }
        // The key is the category's position in the full list, so skipped categories leave gaps in
        // the numbering while the map still keeps file order.
        StatusColumn& column = tables[static_cast<int>(i)];
        column.mode = mode;
        // The heading is pushed even without a rule, so a matching category's column is never
        // empty.
        column.cells.push_back(
            {mode == StatusTableMode::Colour ? kHeadingColour : "", category.key, "", "", true});
        if (!rule) {
            continue;
        }
        for (const std::string& code : category.codes) {
            // One row per listed code, repeats included; a null record would still produce a row,
            // with the texts for none.
            column.cells.push_back(rowOf(status->find(code), code, *rule, mode));
        }
    }
    return tables;
}

} // namespace orb
