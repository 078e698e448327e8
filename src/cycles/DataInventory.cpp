/*
 * Reports on the data files in two forms: a text giving the age in days of each file, and a grid
 * telling which per-cycle files exist for three cycles. Both build the file names from the cycle
 * code and look on disk at each call, so nothing is remembered between calls.
 */
#include "cycles/DataInventory.h"

#include "common/DataFiles.h"

namespace orb {

long ageInDays(LocalDateTime writtenAt, LocalDateTime now) {
    // floor rounds towards the past, where a plain cast would round towards zero: 36 hours give 1,
    // and a file dated one hour ahead gives -1 rather than 0.
    return static_cast<long>(std::chrono::floor<std::chrono::days>(now - writtenAt).count());
}

std::string AgeFichiersData(const std::filesystem::path& dataFolder, const std::string& cycle, LocalDateTime now,
                            const std::filesystem::path& updateTool) {
    struct Entry {
        std::filesystem::path path;
        std::string shown;
        bool blankAfter;
    };
    // The order here is the order of the lines in the text. blankAfter is set on the last
    // per-cycle file, to part that group from the fixed-name files.
    const std::vector<Entry> entries = {
        {dataFolder / ("Apt" + cycle + ".txt"), "Apt" + cycle + ".txt", false},
        {dataFolder / ("Navaids" + cycle + ".txt"), "Navaids" + cycle + ".txt", false},
        {dataFolder / ("Programme" + cycle + ".csv"), "Programme" + cycle + ".csv", false},
        {dataFolder / ("ZQ" + cycle + ".ini"), "ZQ" + cycle + ".ini", false},
        {dataFolder / ("StatusPPV" + cycle + ".txt"), "StatusPPV" + cycle + ".txt", true},
        {dataFolder / "alternateOrbelinsForZQ.csv", "alternateOrbelinsForZQ.csv", false},
        {dataFolder / "SSIM.txt", "SSIM.txt", false},
        {dataFolder / "Surete.txt", "Surete.txt", false},
        {dataFolder / "IGO34.csv", "IGO34.csv", false},
        {updateTool, updateTool.empty() ? std::string("MajDravik") : updateTool.filename().string(), false},
    };
    std::string text;
    for (const Entry& e : entries) {
        // This stays the answer in three cases: an empty path, a file not found, and a file whose
        // modification time can't be read.
        std::string state = "Fichier manquant";
        if (!e.path.empty() && FileExiste(e.path)) {
            // The lookup by folder and name needs a folder, so a bare file name is used as it
            // stands. When the lookup finds nothing, the time is read from the path as given.
            const auto resolved = e.path.has_parent_path() ? resolveDataFile(e.path.parent_path(), e.path.filename().string())
                                                           : std::optional<std::filesystem::path>(e.path);
            if (const auto written = fileModifiedLocal(resolved ? *resolved : e.path)) {
                state = std::to_string(ageInDays(*written, now)) + " jours";
            }
        }
        text += e.shown + " : " + state + "\r\n";
        if (e.blankAfter) {
            text += "\r\n";
        }
    }
    return text;
}

std::vector<std::array<InventoryCell, 3>> EtatFichiersCycles(const std::filesystem::path& dataFolder,
                                                             const std::array<std::string, 3>& cycles) {
    // The panel places the rows by their index in this table, so a change of order or number here
    // moves the cells it fills. MINIMA comes twice because only the suffix tells its two files
    // apart.
    static const std::array<std::pair<const char*, const char*>, 7> kRows = {{
        {"APT", ".txt"}, {"Navaids", ".txt"}, {"ZQ", ".ini"}, {"StatusPPV", ".txt"}, {"Programme", ".csv"},
        {"MINIMA", "-C-.txt"}, {"MINIMA", "-D-.txt"},
    }};
    std::vector<std::array<InventoryCell, 3>> grid;
    for (const auto& [prefix, suffix] : kRows) {
        std::array<InventoryCell, 3> row;
        for (std::size_t k = 0; k < 3; ++k) {
            // The cycle goes between the two parts: "MINIMA", "2405" and "-C-.txt" give
            // "MINIMA2405-C-.txt". The caption is also the name looked up on the next line.
            row[k].caption = prefix + cycles[k] + suffix;
            row[k].present = FileExiste(dataFolder / row[k].caption);
        }
        grid.push_back(row);
    }
    return grid;
}

} // namespace orb
