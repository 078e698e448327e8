/*
 * Locates an aerodrome's PDF in the newest dated export folder and rates how old that export is.
 * The finder takes the last subfolder name in sort order, tries two places inside it, and accepts
 * a file only after resolving links. The age comes from the year and week digits that begin the
 * folder name. The list of subfolders is cached in the finder between calls.
 */
#include "aerodromeinfo/ChartFiche.h"

#include "common/VbText.h"

#include <algorithm>
#include <cctype>

namespace orb {
namespace {

using namespace std::chrono;

// Subtracting weekdays gives 0 to 6 days, wrapping around the week: Monday stays put and Sunday
// goes back six days.
sys_days mondayOnOrBefore(sys_days day) {
    return day - (weekday{day} - Monday);
}

// The Monday of ISO week 1: the week holding 4 January.
sys_days firstIsoMonday(int year) {
    return mondayOnOrBefore(sys_days{std::chrono::year{year} / January / 4});
}

// The tag of an export folder name: its first four characters, blanks trimmed, as a number.
int exportTag(std::string_view name) {
    return static_cast<int>(Val(trim(name.substr(0, 4))));
}

bool insideFolder(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code ec;
    const auto realFile = std::filesystem::canonical(file, ec);
    if (ec) {
        return false;
    }
    const auto realFolder = std::filesystem::canonical(folder, ec);
    if (ec) {
        return false;
    }
    // Paths are compared component by component, so a sibling folder whose name merely begins with
    // the same letters does not match. The folder itself is refused too, because something must
    // follow it.
    const auto [folderEnd, fileAt] =
        std::mismatch(realFolder.begin(), realFolder.end(), realFile.begin(), realFile.end());
    return folderEnd == realFolder.end() && fileAt != realFile.end();
}

bool isFiche(const std::filesystem::path& file, const std::filesystem::path& documents) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec) && insideFolder(file, documents);
}

} // namespace

bool isFicheCode(std::string_view code) {
    return code.size() == 4 &&
           std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalnum(c) && c < 128; });
}

std::optional<sys_days> mondayOfIsoWeek(int year, int week) {
    if (week < 1 || week > 53) {
        return std::nullopt;
    }
    // Week 53 is accepted for any year; in a year of 52 weeks it gives the Monday of the next
    // year's week 1.
    return firstIsoMonday(year) + weeks(week - 1);
}

std::optional<int> exportAgeWeeks(int tag, sys_days today) {
    const auto exportMonday = tag > 0 ? mondayOfIsoWeek(2000 + tag / 100, tag % 100) : std::nullopt;
    if (!exportMonday) {
        return std::nullopt;
    }
    // Tag 2421 means Monday 20 May 2024. On Wednesday 12 June 2024, three days less is Sunday 9
    // June, whose Monday is 3 June: 2 weeks. One day later the reference is 10 June: 3 weeks.
    const sys_days referenceMonday = mondayOnOrBefore(today - days(3));
    return static_cast<int>((referenceMonday - *exportMonday).count() / 7);
}

const std::vector<std::string>& ChartFicheFinder::subfolders(const std::filesystem::path& documents) {
    std::error_code ec;
    const auto modified = std::filesystem::last_write_time(documents, ec);
    // If the folder's time cannot be read, the cache is not used and the folder is listed again.
    if (listing_.folder == documents && listing_.modified == modified && !ec) {
        return listing_.subfolders;
    }
    listing_ = {documents, modified, {}};
    for (std::filesystem::directory_iterator it(documents, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code lets one unreadable entry be passed over, while an error in `ec`
        // ends the listing.
        std::error_code typeError;
        if (it->is_directory(typeError)) {
            listing_.subfolders.push_back(it->path().filename().string());
        }
    }
    std::sort(listing_.subfolders.begin(), listing_.subfolders.end());
    return listing_.subfolders;
}

std::optional<FicheFound> ChartFicheFinder::find(const std::filesystem::path& documents,
                                                 std::string_view code, sys_days today) {
    std::error_code ec;
    if (documents.empty() || !isFicheCode(code) || !std::filesystem::is_directory(documents, ec)) {
        return std::nullopt;
    }
    const std::vector<std::string>& exports = subfolders(documents);
    const std::filesystem::path newest = exports.empty() ? documents : documents / exports.back();
    const std::string fileName = std::string(code) + ".pdf";
    std::filesystem::path pdf = newest / fileName;
    if (!isFiche(pdf, documents)) {
        pdf = newest / "Terrains Complets" / fileName;
        if (!isFiche(pdf, documents)) {
            return std::nullopt;
        }
    }
    FicheFound found;
    found.pdf = pdf;
    const std::string name = newest.filename().string();
    if (exportTag(name) > 0) {
        found.exportName = std::string(trim(name));
    }
    const std::optional<int> age = exportAgeWeeks(exportTag(name), today);
    // An export dated ahead of the reference week has a negative age and counts as Current.
    found.freshness = !age || *age > 4 ? FicheFreshness::Stale
                      : *age >= 1      ? FicheFreshness::Recent
                                       : FicheFreshness::Current;
    return found;
}

} // namespace orb
