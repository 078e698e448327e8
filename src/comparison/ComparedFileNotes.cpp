#include "comparison/ComparedFileNotes.h"

#include "aerodromes/AerodromeFileReport.h"
#include "common/TextNotices.h"

namespace orb {

std::string comparedFileNotes(const std::filesystem::path& file, const AerodromeIndex& index, std::string_view cycle) {
    std::string notes = skippedRecordsMessage(file, index);
    if (!notes.empty()) {
        notes += "\nUn enregistrement ignoré compte comme absent du cycle " + std::string(cycle) + ".";
    }
    if (index.utf8WithoutMark()) {
        notes += (notes.empty() ? "" : "\n\n") + utf8WithoutMarkNotice(file) +
                 "\nSes terrains dont le texte porte un accent ou un signe degré comptent comme modifiés face à un "
                 "fichier Windows-1252.";
    }
    if (notes.empty()) {
        return notes;
    }
    return notes + "\n\nLe cycle " + std::string(cycle) + " est comparé malgré tout.";
}

} // namespace orb
