/*
 * Turns the key of an FMS category into the caption shown for it, in one of three sets. Normal
 * returns the key itself, Fleets needs an exact match in its table, and Admin replaces a code
 * found anywhere inside the key. A key unknown to the chosen table gives an empty string, which
 * callers have to expect.
 */
#include "fmscontent/FmsCaptions.h"

#include <utility>

namespace orb {
namespace {

// Keys are compared whole and with their case, so "320-All" is found but "320" alone is not. The
// 744 and AMM keys have an entry only in the Admin table.
constexpr std::pair<const char*, const char*> kFleetCaptions[] = {
    {"KIVO", "Kivo Toutes Procedures"},
    {"320-All", "A320 Toutes Procedures"},
    {"320-RWY", "A320 Runways Only"},
    {"340-All", "A330-340 Toutes Procedures"},
    {"340-DIV", "A330-340 Toutes Approches + Stars / No Sids"},
    {"340-RWY", "A330-340 Runways Only"},
    {"380-All", "A380 Toutes Procedures"},
    {"380-RWY", "A380 Runways Only"},
    {"772-Des", "B777 Toutes Procedures"},
    {"772-De1", "B777 Toutes Procedures sauf Loc Only"},
    {"772-De4", "B777 Toutes PA+1 NPA/QFU, NO SID"},
    {"772-TecDiv1", "B777 1 PA + meilleure NPA/QFU, No SID No STARS"},
    {"772-TecDiv2", "B777 meilleure NPA/QFU No VIA, No SID No STARS"},
    {"772-TecDiv3", "B777 Runways Only"},
    {"772-SpeNeed1", "B777 Toutes Procedures"},
    {"772-DestiRCF", "B777 Tout sauf SID opposées CDG"},
    {"773-Des", "B777 Toutes Procedures"},
    {"773-De1", "B777 Toutes Procedures sauf Loc Only"},
    {"773-De4", "Toutes PA+Une NPA / QFU, No SID"},
    {"773-TecDiv1", "B777 1 PA+1 NPA/QFU, No SID No STARS"},
    {"773-TecDiv2", "B777 meilleure NPA/QFU No VIA, No SID No STARS"},
    {"773-TecDiv3", "B777 Runways Only"},
    {"773-SpeNeed1", "B777 Toutes Procedures"},
    {"773-DestiRCF", "B777 Tout sauf SID opposées CDG"},
    {"787-All", "B787 Toutes Procedures"},
    {"787-Desti", "B787 Toutes Procedures"},
    {"787-DestiAR", "B787 Toutes Procedures + RNP(AR)"},
    {"350-All", "A350 Toutes Procedures"},
    {"350-Desti", "A350 Toutes Procedures"},
    {"350-DestiAR", "A350 Toutes Procedures + RNP(AR)"},
};

// Tried in this order; the first code found in the key is replaced.
constexpr std::pair<const char*, const char*> kCustomerCodes[] = {
    {"320", "ZQR3"},
    {"340-DIV", "ZQR5- Diverting"},
    {"340", "ZQR5"},
    {"380", "ZQ8"},
    {"787", "ZQ6"},
    {"350", "ZQ9"},
    {"KIVO", "KIV1"},
    {"744-Des", "ZQ4-Destination"},
    {"744-Alt", "ZQ4-Alternate"},
    {"744-Div", "ZQ4-Diverting"},
    {"744-Eme", "ZQ4-Emergency"},
    {"772-DestiRCF", "Desti RCF"},
    {"772-Des", "ZQ1-Destination"},
    {"772-De1", "ZQ1-First Deg"},
    {"772-De4", "ZQ1-Last Deg"},
    {"772-TecDiv1", "ZQ1-Tec Div1"},
    {"772-TecDiv2", "ZQ1-Tec Div2"},
    {"772-TecDiv3", "ZQ1-Tec Div3"},
    {"772-SpeNeed1", "Special Need 1"},
    {"773-DestiRCF", "Desti RCF"},
    {"773-Des", "ZQ1-Destination"},
    {"773-De1", "ZQ1-First Deg"},
    {"773-De4", "ZQ1-Last Deg"},
    {"773-TecDiv1", "ZQ1-Tec Div1"},
    {"773-TecDiv2", "ZQ1-Tec Div2"},
    {"773-TecDiv3", "ZQ1-Tec Div3"},
    {"773-SpeNeed1", "Special Need 1"},
    {"AMM", "AMM "},
};

// The search goes on after the piece just replaced and reads only the original text, so a
// replacement that contains the code, as "AMM " does for "AMM", is not replaced again. `what` must
// not be empty, or the search would never advance.
std::string replaceEvery(std::string_view text, std::string_view what, std::string_view by) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, from)) {
        out.append(text.substr(from, at - from)).append(by);
        from = at + what.size();
    }
    return out.append(text.substr(from));
}

} // namespace

std::string fmsCategoryCaption(std::string_view key, FmsCaptionSet set) {
    switch (set) {
    case FmsCaptionSet::Normal:
        return std::string(key);
    case FmsCaptionSet::Fleets:
        for (const auto& [k, caption] : kFleetCaptions) {
            if (key == k) {
                return caption;
            }
        }
        return {};
    case FmsCaptionSet::Admin:
        // The order of the table matters: a longer code has to stand before a shorter one it
        // contains. If "772-Des" came before "772-DestiRCF", the latter would become
        // "ZQ1-DestinationtiRCF".
        for (const auto& [code, caption] : kCustomerCodes) {
            if (key.find(code) != std::string_view::npos) {
                // Returns at the first code found and keeps the rest of the key: "320-RWY" becomes
                // "ZQR3-RWY", and "340-DIV" becomes "ZQR5- Diverting" before the plain "340" is
                // tried.
                return replaceEvery(key, code, caption);
            }
        }
        return {};
    }
    // Reached only for a value outside the three sets, as each case returns.
    return {};
}

} // namespace orb
