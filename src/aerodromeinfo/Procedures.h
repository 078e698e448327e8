#pragma once
// The procedure pages of the aerodrome panel: approaches (List9(0)), STARs (List9(1)) and SIDs
// (List9(2)) from the record's "ap", "st" and "si" lines, the hidden list of approaches per
// runway (List15) and the captions and colours of the tabs LabPROC(0..2).
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// An approach entry cut at its first two consecutive blanks (the first blank is kept).
std::string cutApproachEntry(std::string_view entry);

// Display name of an approach entry (already cut): the type letter written out by fifteen rules
// applied one after the other to the text the previous ones left, e.g. I27L "ILS 27L", D27
// "VOR-DME 27", R09-Y "RNAV RNP 09-Y", P27 " GPS 27". Every "D" becomes "VOR-DME " unless the
// text ends in "D". An entry no rule fits is returned unchanged.
std::string approachDisplayName(std::string_view entry);

// The List15 item of an approach entry: runway (characters 2 to 4 without "-"), a blank and the
// type letter, "I" written "A": I27L gives "27L A", R09-Y gives "09 R".
std::string approachRunwayItem(std::string_view entry);

// One procedure page and its tab.
struct ProcedurePage {
    std::vector<std::string> entries; // List9(i)
    std::string tabCaption;           // LabPROC(i): "Appr:" CR LF "(n)"...
    int tabBackColour = 0;            // LabPROC(i): red above 149 entries, white otherwise
};

struct ProcedurePages {
    std::array<ProcedurePage, 3> pages; // 0 approaches, 1 STARs, 2 SIDs
    std::vector<std::string> approachRunwayCodes; // List15: one "runway code" item per approach
    bool any() const;                   // FraAApp is shown
    int firstPageWithEntries() const;   // the page opened after a display, -1 for none
};

// The three pages of a record text, from the first line that begins with "ap", "st" or "si". A
// record without such a line leaves that page empty (its tab shows 0). STAR and SID entries that are blank once trimmed are left out.
ProcedurePages readProcedures(std::string_view recordText);

// Above this many entries a tab turns red.
inline constexpr std::size_t kProcedureTabAlertAbove = 149;

} // namespace orb
