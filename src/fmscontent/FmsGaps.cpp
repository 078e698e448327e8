/*
 * Builds an HTML fragment on the gaps in FMS coverage, along with a working list of codes and
 * levels. fmsGaps first writes the lists it is given, then looks up the adequate aerodromes with
 * fmsFamilyLevel, picks them out by their level words, and adds the surplus lists on request. The
 * glossary runs last, over the fragment alone, so the working list keeps the short words. A stop
 * request ends the list in progress, and the code goes on with the next section.
 */
#include "fmscontent/FmsGaps.h"

#include "aerodromes/AerodromeLookups.h"
#include "common/HtmlText.h"
#include "common/TextReplace.h"
#include "fmscontent/FmsCoverageLevels.h"

namespace orb {
namespace {

constexpr const char* kCrLf = "\r\n";

// The pieces before each separator; the piece after the last one is not read.
std::vector<std::string> piecesOf(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // "LFPG|EGLL" gives LFPG alone; "LFPG||" gives LFPG and an empty piece.
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    return pieces;
}

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

} // namespace

// A key outside the table gives an empty family, for which fmsFamilyLevel answers RIEN, so the
// adequate codes then all land in the list without procedure.
std::string gapFamilyOf(std::string_view familyKey) {
    static constexpr std::pair<const char*, const char*> kFamilies[] = {
        {"777", "77277W77X"}, {"330-340", "332343"}, {"320", "318319320321"},
        {"380", "388"},       {"350", "359"},        {"787", "789"}};
    for (const auto& [key, family] : kFamilies) {
        if (familyKey == key) {
            return family;
        }
    }
    return {};
}

FmsGaps fmsGaps(const FmsContent& content, const FmsGapsInput& in,
                const std::function<std::string(const std::string& code)>& name,
                const std::function<bool()>& stop) {
    const auto stopped = [&] { return stop && stop(); };
    const auto entryLine = [&](std::string_view entry) {
        // An entry is a four-character code, then its level: "LFPG  RIEN" gives code LFPG and
        // level RIEN once the blanks are cut.
        const std::string code(entry.substr(0, 4));
        const std::string level = entry.size() > 4 ? trimmed(entry.substr(4)) : std::string();
        return escapeHtml(code) + " " + escapeHtml(nameBeforeLastSeparator(name ? name(code) : std::string())) + " (" +
               escapeHtml(level) + ")<BR>" + kCrLf;
    };
    const auto listLines = [&](const std::string& text, std::string& out) {
        for (const std::string& line : piecesOf(text, kCrLf)) {
            if (stopped()) {
                return;
            }
            out += entryLine(line);
        }
    };

    FmsGaps gaps;
    std::string& f = gaps.fragment;
    if (!in.gapLists[1].empty()) {
        f = std::string(kCrLf) + "<b>Liste des destinations dont les données FMS ne sont pas complètes:</b><BR>" + kCrLf;
        listLines(in.gapLists[1], f);
    }
    // Slots 2 to 7 are titled as dégagements 1 to 6, hence j - 1 below.
    for (std::size_t j = 2; j <= 7; ++j) {
        if (!in.gapLists[j].empty()) {
            f += std::string(kCrLf) + "<BR><b>Liste des dégagements " + std::to_string(j - 1) +
                 " dont les données FMS ne sont pas complètes:</b><BR>" + kCrLf;
            listLines(in.gapLists[j], f);
        }
    }

    const std::string family = gapFamilyOf(in.familyKey);
    std::vector<std::string>& items = gaps.workingList;
    for (const std::string& code : piecesOf(in.adequateCodes, "|")) {
        // An item reads like "LFPG TecDiv3": entryLine cuts it after four characters, and the
        // searches below look for the level word in it.
        items.push_back(code + " " + fmsFamilyLevel(content, code, family));
    }
    f += std::string(kCrLf) + "<BR><b>Liste des terrains STS 1 qui n'ont pas de procédure en FMS:</b><BR>" + kCrLf;
    bool any = false;
    for (const std::string& item : items) {
        // LastDeg, Diverting, TecDiv1 and TecDiv2 match neither this test nor the " OK" one
        // further down, so aerodromes at those levels appear in neither list.
        if (item.find("RIEN") != std::string::npos || item.find("TecDiv3") != std::string::npos ||
            item.find("Runway") != std::string::npos) {
            f += entryLine(item);
            any = true;
        }
    }
    if (!any) {
        f += "Aucun.<BR>";
    }

    if (in.includeSuperfluous) {
        f += std::string(kCrLf) + "<BR><b>Liste des terrains STS 1 qui ont trop de données FMS:</b><BR>" + kCrLf;
        for (const std::string& item : items) {
            if (stopped()) {
                break;
            }
            // The blank ties the match to the level: "OKBK RIEN" starts with OK but does not
            // match.
            if (item.find(" OK") != std::string::npos) {
                f += entryLine(item);
            }
        }
        // From here the working list is reused for the status 0 codes, so the caller gets those
        // back instead of the adequate ones when the surplus lists are asked for.
        items.clear();
        for (const std::string& code : piecesOf(in.status0Codes, "|")) {
            const std::string level = fmsFamilyLevel(content, code, family);
            if (stopped()) {
                break;
            }
            if (level.find("RIEN") == std::string::npos) {
                items.push_back(code + " " + level);
            }
        }
        if (!items.empty()) {
            f += std::string(kCrLf) + "<BR><b>Liste des terrains STS 0 qui sont en FMS:</b><BR>" + kCrLf;
            for (const std::string& item : items) {
                f += entryLine(item);
            }
        }
    }

    static constexpr std::pair<const char*, const char*> kGlossary[] = {
        {"Complet", "Toutes procédures."},
        {"Desti+AR", "Toutes procédures."},
        {"Runway", "Pistes et fréquences ILS."},
        {"Diverting", "Diverting: Toutes procédures sauf les SIDs."},
        {"FirstDeg", "Toutes procédures."},
        {"LastDeg", "LastDeg: Toutes procédures ILS, + la meilleure NPA par QFU. No Sid no Star."},
        {"Simu", "Toutes procédures."},
        {"TecDiv1", "TecDiv1: 1 ILS par QFU + la meilleure NPA par QFU. No Sid no Star."},
        {"TecDiv2", "TecDiv2: la meilleure NPA /QFU. No Sid no Star no Vias."},
        {"TecDiv3", "TecDiv3: Pistes only."},
        {"RIEN", "Rien: Terrain inconnu du FMS."},
        {"(OK)", "(Toutes procédures.)"},
    };
    // Each pass works on the result of the one before, so a meaning must not contain a word
    // further down the table. "(OK)" carries its brackets, which leaves the OK inside a code such
    // as OKBK alone.
    for (const auto& [word, meaning] : kGlossary) {
        f = Replace(f, word, meaning);
    }
    return gaps;
}

} // namespace orb
