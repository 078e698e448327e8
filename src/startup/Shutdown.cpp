/*
 * Sorts the files this run created by export place, words the question about them, deletes them on
 * request, and decides from the clock whether a notice is due. An ExportCleanup links the first
 * three steps: exportFilesToOffer fills it, exportQuestion shows its names and deleteExportFiles
 * goes through its files.
 */
#include "startup/Shutdown.h"

#include "common/DataFiles.h"

namespace orb {
namespace {

enum class Place { None, Exp, Couloir, Kml };

// Where the file lies: its folder and the places of the data folder compared as the system
// resolves them, however either was named ("/data/", "/data/./EXP", a link, ".." after a link).
Place placeOf(const std::filesystem::path& dataFolder, const std::filesystem::path& file) {
    const std::filesystem::path parent = file.parent_path();
    if (sameFolder(parent, dataFolder / "EXP")) {
        return Place::Exp;
    }
    if (sameFolder(parent, dataFolder / "Couloir")) {
        return Place::Couloir;
    }
    // The data folder itself also holds data files, so only names ending in .kml count there; in
    // the two folders above every name does.
    if (sameFolder(parent, dataFolder) && globMatchIgnoreCase("*.kml", file.filename().string())) {
        return Place::Kml;
    }
    return Place::None;
}

} // namespace

std::optional<ExportCleanup> exportFilesToOffer(const std::filesystem::path& dataFolder,
                                                const std::set<std::filesystem::path>& created) {
    ExportCleanup cleanup;
    bool couloir = false, kml = false;
    for (const auto& file : created) {
        const Place place = placeOf(dataFolder, file);
        std::error_code ec;
        // With `ec`, a file that has gone or cannot be examined is skipped instead of throwing in
        // the middle of the exit.
        if (place == Place::None || !std::filesystem::is_regular_file(file, ec)) {
            continue;
        }
        cleanup.files.push_back(file);
        const std::string name = file.filename().string();
        cleanup.names.push_back(place == Place::Exp       ? "EXP/" + name
                                : place == Place::Couloir ? "Couloir/" + name
                                                          : name);
        // The flags only choose the word: one EXP file and one KML file are both listed, under
        // "Google Earth".
        couloir = couloir || place == Place::Couloir;
        kml = kml || place == Place::Kml;
    }
    if (cleanup.files.empty()) {
        return std::nullopt;
    }
    // The word of the last place found, in the order EXP, Couloir, KML.
    cleanup.word = kml ? "Google Earth" : couloir ? "pour générer un dossier" : "d'exportation";
    return cleanup;
}

ListedText exportQuestion(const ExportCleanup& cleanup) {
    const std::size_t n = cleanup.names.size();
    return listedText(std::to_string(n) + (n > 1 ? " fichiers créés :" : " fichier créé :"), cleanup.names,
                      "Vous avez créé des fichiers " + cleanup.word + ", voulez-vous les supprimer ?");
}

int deleteExportFiles(const ExportCleanup& cleanup) {
    int deleted = 0;
    for (const auto& file : cleanup.files) {
        std::error_code ec;
        // False for a file already gone as well as for a failed deletion, so neither is counted
        // and the loop goes on to the next file.
        if (std::filesystem::remove(file, ec)) {
            ++deleted;
        }
    }
    return deleted;
}

bool showKelmoraNotice(LocalDateTime now, std::string_view companyDocumentsTag) {
    using namespace std::chrono;
    const auto day = floor<days>(now);
    const hh_mm_ss time{now - day};
    // 10:19:30 passes this test; 10:19:31 and 10:20:00 do not.
    if (time.minutes().count() >= 20 || time.seconds().count() > 30) {
        return false;
    }
    if (day < local_days{year{2020} / December / 31}) {
        return false;
    }
    return companyDocumentsTag == "NOKELMORA";
}

} // namespace orb
