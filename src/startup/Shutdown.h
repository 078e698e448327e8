#pragma once
// What the program does as it closes, apart from the windows: the export files it offers to
// delete and the configuration notice.
#include "common/Clock.h"
#include "common/ListedText.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orb {

struct ExportCleanup {
    std::string word;                       // names the kind of files in the question
    std::vector<std::filesystem::path> files; // what a "yes" deletes
    // Each file as the question names it, in the order of `files`: "EXP/<name>", "Couloir/<name>",
    // or the name of a map file of the data folder itself.
    std::vector<std::string> names;
};

// The files this run created (`created`) that still exist in the export places of the data
// folder: EXP/, Couloir/ and the KML files of the folder itself. nullopt when there are none.
// Files of earlier runs or of other programs are never offered. Folders are compared as the
// system resolves them (sameFolder), so a data folder named "/data/" or through a link holds
// "/data/Route.kml".
std::optional<ExportCleanup> exportFilesToOffer(const std::filesystem::path& dataFolder,
                                                const std::set<std::filesystem::path>& created);

// The exit's question, built as a list (listedText): "<n> fichier(s) créé(s) :", the names of the
// files that a "yes" deletes, 20 at most, then "… et N autres." with every name in the details;
// under them "Vous avez créé des fichiers <word>, voulez-vous les supprimer ?".
ListedText exportQuestion(const ExportCleanup& cleanup);

// Deletes the files; returns how many were deleted.
int deleteExportFiles(const ExportCleanup& cleanup);

// True when the exit shows the notice about the missing company documents folder: at the first
// twenty minutes of an hour, in the first half of a minute, when the folder is missing.
bool showKelmoraNotice(LocalDateTime now, std::string_view companyDocumentsTag);

inline constexpr const char* kKelmoraNotice =
    "Votre configuration n'est pas équipée pour avoir le lien direct vers la Kelmora. C'est dommage, de plus "
    "cela vous prive inutilement de la vision des notes réservées au Back office !\r\n"
    "Ca peut se résoudre d'une simple demande à nos services...";

} // namespace orb
