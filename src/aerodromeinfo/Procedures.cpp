/*
 * Builds the approach, STAR and SID pages of an aerodrome from its record text. readProcedures is
 * the way in: it cuts each approach entry at its double blank, then derives both the display name
 * and the runway item from the cut text. STAR and SID entries go to their pages as written. Tab
 * captions and colours come last, since they depend on the final entry counts.
 */
#include "aerodromeinfo/Procedures.h"

#include "aerodromeinfo/DisplayColours.h"
#include "aerodromeinfo/RecordFields.h"
#include "common/TextReplace.h"
#include "common/VbText.h"

namespace orb {
namespace {

char firstChar(const std::string& t) {
    return t.empty() ? '\0' : t.front();
}

std::string tabCaption(const char* title, std::size_t count) {
    return std::string(title) + "\r\n(" + std::to_string(count) + ")";
}

} // namespace

std::string cutApproachEntry(std::string_view entry) {
    const std::size_t pair = entry.find("  ");
    return std::string(pair == std::string_view::npos ? entry : entry.substr(0, pair + 1));
}

// The order of the rules matters, since each one tests the text left by those before it. V comes
// before D because the D rule writes a leading "V" itself: D27 becomes "VOR-DME 27", which a later
// V rule would rewrite again. D comes before N because "NDB " holds a "D".
std::string approachDisplayName(std::string_view entry) {
    std::string a(entry);
    const auto rest = [&a] { return a.size() > 1 ? a.substr(1) : std::string(); };
    if (firstChar(a) == 'V') {
        a = "VOR " + rest();
    }
    if (firstChar(a) == 'I') {
        a = Replace(a, "I", "ILS ");
    }
    if (firstChar(a) == 'L') {
        a = "Localizer " + rest();
    }
    if (a.empty() || a.back() != 'D') {
        a = Replace(a, "D", "VOR-DME ");
    }
    if (firstChar(a) == 'N') {
        a = Replace(a, "N", "NDB ");
    }
    if (firstChar(a) == 'P') {
        a = Replace(a, "P", " GPS ");
    }
    // An entry that already begins with "RN" is left as it stands.
    if (firstChar(a) == 'R' && (a.size() < 2 || a[1] != 'N')) {
        a = "RNAV RNP " + rest();
    }
    // G stands before J, so that the "GLS 27" written for J27 is not taken for a G entry and
    // turned into "IGS LS 27".
    static constexpr struct {
        char letter;
        const char* name;
    } kPrefixed[] = {
        {'H', "RNAV RNP (AR) "}, {'Q', "NDB+DME "}, {'T', "Tacan "}, {'X', "LDA "},
        {'B', "Back CRS "},      {'G', "IGS "},     {'M', "MLS "},   {'J', "GLS "},
    };
    for (const auto& rule : kPrefixed) {
        if (firstChar(a) == rule.letter) {
            a = rule.name + rest();
        }
    }
    return a;
}

std::string approachRunwayItem(std::string_view entry) {
    std::string code = Left(entry, 1);
    if (code == "I") {
        code = "A";
    }
    std::string runway;
    // For R09-Y the three characters are "09-", which leaves "09".
    for (char c : Mid(entry, 2, 3)) {
        if (c != '-') {
            runway += c;
        }
    }
    return runway + " " + code;
}

bool ProcedurePages::any() const {
    return !pages[0].entries.empty() || !pages[1].entries.empty() || !pages[2].entries.empty();
}

int ProcedurePages::firstPageWithEntries() const {
    for (int i = 0; i < 3; ++i) {
        if (!pages[static_cast<std::size_t>(i)].entries.empty()) {
            return i;
        }
    }
    return -1;
}

ProcedurePages readProcedures(std::string_view recordText) {
    ProcedurePages out;
    for (const std::string& part : barEntries(taggedLine(recordText, "ap").value_or(""))) {
        const std::string a = cutApproachEntry(part);
        // Both lists grow together, blank entries included, so an index means the same approach in
        // each.
        out.approachRunwayCodes.push_back(approachRunwayItem(a));
        out.pages[0].entries.push_back(approachDisplayName(a));
    }
    const char* tags[] = {"st", "si"};
    for (std::size_t page = 1; page <= 2; ++page) {
        for (std::string& part : barEntries(taggedLine(recordText, tags[page - 1]).value_or(""))) {
            if (!trim(part).empty()) {
                out.pages[page].entries.push_back(std::move(part));
            }
        }
    }
    out.pages[0].tabCaption = tabCaption("Appr:", out.pages[0].entries.size());
    out.pages[1].tabCaption = tabCaption("STARs: ", out.pages[1].entries.size());
    out.pages[2].tabCaption = tabCaption("SIDs: ", out.pages[2].entries.size());
    for (ProcedurePage& p : out.pages) {
        // 149 entries still give white; 150 give red.
        p.tabBackColour = p.entries.size() > kProcedureTabAlertAbove ? colour::kRed : colour::kWhite;
    }
    return out;
}

} // namespace orb
