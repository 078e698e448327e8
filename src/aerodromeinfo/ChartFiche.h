#pragma once
// The company's aerodrome fiches: dated exports (subfolders named "2421 Export": two digits of
// year, two of ISO week) of PDF files named after the aerodrome code, directly in the export or
// in its subfolder "Terrains Complets". Finds the fiche of an aerodrome in the newest export and
// tells its age in weeks.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// Four letters or digits: the only codes a fiche name is built from.
bool isFicheCode(std::string_view code);

// The Monday that begins ISO week `week` of ISO week-year `year`; nullopt for a week outside 1..53.
std::optional<std::chrono::sys_days> mondayOfIsoWeek(int year, int week);

// The age of an export in whole weeks: from the Monday of the export's week (tag YYWW, years
// 2000 to 2099) to the Monday of the week of `today` less three days (a new week counts from its
// Thursday). Negative for a later export; nullopt for a tag that names no week.
std::optional<int> exportAgeWeeks(int exportTag, std::chrono::sys_days today);

enum class FicheFreshness { Stale, Recent, Current }; // above 4 weeks, 1 to 4, below 1

struct FicheFound {
    std::filesystem::path pdf; // the fiche, inside the documents folder
    std::string exportName;    // the export folder's name, trimmed (Btn(59)'s tool tip)
    FicheFreshness freshness = FicheFreshness::Stale; // no tag in the name counts as stale
};

// Looks for `code`.pdf in the newest export of `documents` (its subfolder whose name sorts last;
// the folder itself when it has none), then in that export's "Terrains Complets". nullopt when
// the code is not a fiche code, the folder is missing, or there is no fiche. A fiche is a regular
// file whose real path lies inside `documents`: a link pointing out of it is not one.
class ChartFicheFinder {
  public:
    std::optional<FicheFound> find(const std::filesystem::path& documents, std::string_view code,
                                   std::chrono::sys_days today);

  private:
    // The documents folder's subfolders in name order, listed again only when it changes.
    struct Listing {
        std::filesystem::path folder;
        std::filesystem::file_time_type modified{};
        std::vector<std::string> subfolders;
    };
    const std::vector<std::string>& subfolders(const std::filesystem::path& documents);
    Listing listing_;
};

} // namespace orb
