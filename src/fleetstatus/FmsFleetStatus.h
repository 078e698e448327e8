#pragma once
// The fleet status of the aerodromes of the FMS category lists, from the current cycle's status
// file: the status of one aerodrome for one aircraft type (a colour for the HTML table, a level
// for the CSV table), the statuses of every member of a fleet group, and the status tables of
// every category of a type, where a family member of higher rank wins the row.
#include "fleetstatus/StatusFile.h"
#include "fmscontent/FmsLists.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

enum class StatusTableMode { Colour, Level };

// The status key of a type text ("772" -> "ST772", "744" -> "ST744"); empty for a type text
// without one (the sister airline, "AMM", "220").
std::string fleetStatusKey(std::string_view typeText);

// The status of an aerodrome for one type. `code` is the last of "0", "1", "2", "R", "E", "3"
// that the record's line holds after "<key>-" (plain text search); none without record or key.
struct TypeStatus {
    std::optional<StatusCode> code;
    std::string text;   // "RGB(255,0,0)"..., or ";0"...; "RGB(153,51,0)" / ";?" for none
    std::string suffix; // "-RCF" for R, "-ERA" for E, else empty
};
TypeStatus fleetStatusOfType(const StatusRecord* record, std::string_view typeText, StatusTableMode mode);

// R ranks as 3, E as 2, none as 0, the digits as themselves.
int fleetStatusRank(const std::optional<StatusCode>& code);

// One member of a fleet group and its status (none: the line holds no code for its key).
struct MemberStatus {
    std::string key; // "ST772"
    std::optional<StatusCode> code;
};
// The members of the group of a type text ("772", "773", "77F": 772, 773, 77F; "340": 330, 340;
// "318".."321": 318..321; "350", "380", "787" alone), each with its own status; an empty list
// for a type text without a group. nullopt when the aerodrome has no record.
std::optional<std::vector<MemberStatus>> fleetGroupStatuses(const StatusRecord* record, std::string_view typeText);

// The colour (Windows value) and caption ending of a member's label: 0 red, 1 magenta, 2 and E
// yellow, 3 and R teal; R and E add " RCF" and " ERA". White for none.
struct MemberLabel {
    int backColour = 16777215;
    std::string captionEnd;
};
MemberLabel memberStatusLabel(const std::optional<StatusCode>& code);

// One cell of a status table: the heading (the category key) or an aerodrome row.
struct StatusCell {
    std::string status; // colour text or level text; the heading: grey, or empty in level mode
    std::string code;   // the aerodrome, or the category key of the heading
    std::string member; // the family member that gave the status ("A330", "B77F"); empty for the type
    std::string suffix; // the joined "-RCF" / "-ERA" suffixes of the type rule
    bool heading = false;
};
struct StatusColumn {
    StatusTableMode mode = StatusTableMode::Colour;
    std::vector<StatusCell> cells; // the heading first, then one cell per code of the category
};

inline constexpr const char* kHeadingColour = "RGB(205,205,205)";

// The tables of every category whose key contains `typeText` (plain text search: "787" also takes
// "AMM787"), by category index. A type text without a rule in the mode ("350", "787" in level
// mode, "744" in colour mode...) gives its categories the heading alone. `status` null (no
// status file): nullopt, nothing is built.
std::optional<std::map<int, StatusColumn>> buildStatusTables(const std::vector<FmsCategory>& categories,
                                                             const StatusFileIndex* status, std::string_view typeText,
                                                             StatusTableMode mode);

} // namespace orb
