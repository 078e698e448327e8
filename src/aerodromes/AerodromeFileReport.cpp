#include "aerodromes/AerodromeFileReport.h"

namespace orb {
namespace {

// "1 ligne lue", "3 lignes lues": `one` and `many` are the whole phrase after the number.
std::string counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n > 1 ? many : one);
}

} // namespace

std::string noAerodromeMessage(const std::filesystem::path& file, const AerodromeIndex& index) {
    std::string text = "Le fichier " + file.string() + " ne contient aucun terrain";
    if (!index.loadError().empty()) {
        return text + " (" + index.loadError() + ").";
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
    constexpr std::size_t kShown = 5;
    for (std::size_t i = 0; i < skipped.size() && i < kShown; ++i) {
        text += "\nligne " + std::to_string(skipped[i].lineNumber) + " : " + skipped[i].reason;
    }
    if (skipped.size() > kShown) {
        text += "\n...";
    }
    return text;
}

} // namespace orb
