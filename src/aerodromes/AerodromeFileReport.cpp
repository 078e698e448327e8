#include "aerodromes/AerodromeFileReport.h"

#include "aerodromes/AerodromeLists.h"
#include "common/TextNotices.h"

#include <algorithm>
#include <unordered_set>

namespace orb {
namespace {

// "1 ligne lue", "3 lignes lues": `one` and `many` are the whole phrase after the number.
std::string counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n > 1 ? many : one);
}

} // namespace

std::string skippedLinesText(const std::vector<SkippedLine>& skipped, std::size_t shown) {
    std::string text;
    for (std::size_t i = 0; i < skipped.size() && i < shown; ++i) {
        text += "\nligne " + std::to_string(skipped[i].lineNumber) + " : " + skipped[i].reason;
    }
    if (skipped.size() > shown) {
        text += "\n...";
    }
    return text;
}

std::string noAerodromeMessage(const std::filesystem::path& file, const AerodromeIndex& index) {
    std::string text = "Le fichier " + file.string() + " ne contient aucun terrain";
    if (!index.loadError().empty()) {
        return text + " (" + index.loadError() + ").";
    }
    if (index.encodings().refused()) {
        // Bytes the text reader refuses (NUL bytes only, or UTF-16 units that form no character).
        return text + " : " + refusalReason(index.encodings()) + ", il n'est pas lu.";
    }
    if (index.lineCount() == 0) {
        return text + " : il est vide.";
    }
    text += " : " + counted(index.lineCount(), "ligne lue", "lignes lues");
    const auto& skipped = index.skipped();
    if (skipped.empty()) {
        return text + ", aucune ne commence un enregistrement de terrain (\"li\").";
    }
    text += ", " + counted(skipped.size(), "enregistrement ignoré", "enregistrements ignorés") + " :";
    return text + skippedLinesText(skipped);
}

std::string skippedRecordsSentences(const AerodromeIndex& index, std::string_view absentFrom) {
    // The records kept without a place that no list can show (no type): said apart, so that the
    // count of those "montrés" is the count the lists show.
    std::unordered_set<std::size_t> unlisted;
    for (const AerodromeRecord& record : index.records()) {
        if (!listableRecord(record)) {
            unlisted.insert(record.firstLine + 1);
        }
    }
    std::size_t kept = 0;
    std::size_t keptUnlisted = 0;
    std::size_t leftOut = 0;
    for (const SkippedLine& line : index.skipped()) {
        ++(!line.recordKept ? leftOut : unlisted.contains(line.lineNumber) ? keptUnlisted : kept);
    }
    std::string text;
    const auto add = [&text](const std::string& sentence) { text += (text.empty() ? "" : "\n") + sentence; };
    if (kept == 1) {
        add("1 terrain sans position lisible est gardé : montré, cherché et comparé, il n'est placé nulle "
            "part.");
    } else if (kept > 1) {
        add(std::to_string(kept) +
            " terrains sans position lisible sont gardés : montrés, cherchés et comparés, ils ne sont placés "
            "nulle part.");
    }
    if (keptUnlisted == 1) {
        add("1 terrain sans type (ho) ni position lisible est gardé : cherché et comparé, il n'est dans "
            "aucune liste ni placé nulle part.");
    } else if (keptUnlisted > 1) {
        add(std::to_string(keptUnlisted) +
            " terrains sans type (ho) ni position lisible sont gardés : cherchés et comparés, ils ne sont "
            "dans aucune liste ni placés nulle part.");
    }
    const std::string cycle = absentFrom.empty() ? "" : " du cycle " + std::string(absentFrom);
    if (leftOut == 1) {
        add("1 ligne li sans code OACI lisible : cet enregistrement est ignoré et compte comme absent" +
            cycle + ".");
    } else if (leftOut > 1) {
        add(std::to_string(leftOut) +
            " lignes li sans code OACI lisible : ces enregistrements sont ignorés et comptent comme absents" +
            cycle + ".");
    }
    return text;
}

std::string skippedRecordsSummary(const AerodromeIndex& index) {
    const auto& skipped = index.skipped();
    const bool kept =
        std::any_of(skipped.begin(), skipped.end(), [](const SkippedLine& l) { return l.recordKept; });
    const bool leftOut =
        std::any_of(skipped.begin(), skipped.end(), [](const SkippedLine& l) { return !l.recordKept; });
    if (kept && leftOut) {
        return "terrains sans position lisible et lignes li sans code lisible";
    }
    return kept ? "terrains sans position lisible" : leftOut ? "lignes li sans code lisible" : "";
}

ListedText skippedRecordsMessage(const std::filesystem::path& file, const AerodromeIndex& index,
                                 std::string_view absentFrom) {
    const auto& skipped = index.skipped();
    if (index.empty() || skipped.empty()) {
        return {};
    }
    std::vector<std::string> lines;
    lines.reserve(skipped.size());
    for (const SkippedLine& line : skipped) {
        lines.push_back("ligne " + std::to_string(line.lineNumber) + " : " + line.reason);
    }
    return listedText("Le fichier " + file.string() + " :\n" + skippedRecordsSentences(index, absentFrom),
                      lines);
}

std::string unreadablePositionMessage(std::string_view icao) {
    return "Le terrain " + std::string(icao) + " n'a pas de position lisible dans le fichier des terrains.";
}

std::string emptyListsMessage(const std::filesystem::path& file, const AerodromeIndex& index,
                              const AerodromeListsState& lists) {
    if (index.empty() || lists.count > 0 || lists.companyMode) {
        return {};
    }
    return "Aucun des " + std::to_string(index.size()) + " terrains du fichier " + file.filename().string() +
           " ne répond aux règles des listes (catégories et longueur de piste minimale des préférences) : les "
           "listes sont vides. Les terrains écartés sont montrés dans la liste des exclus (ListeExc), qu'un "
           "double-clic ferme.";
}

} // namespace orb
