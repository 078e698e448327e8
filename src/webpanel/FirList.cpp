#include "webpanel/FirList.h"

#include "common/DataFiles.h"
#include "common/Numbers.h"
#include "common/TextFile.h"
#include "common/VbText.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace orb {
namespace {

void removeAll(std::string& text, std::string_view what) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
        text.erase(at, what.size());
    }
}

// Field 1 without its "FIR", "UIR" and "/"; the blanks are trimmed before the "/" go, so
// "PARIS FIR/UIR" keeps the blank that stood before the "/".
std::string cleanedName(std::string name) {
    removeAll(name, "FIR");
    removeAll(name, "UIR");
    name = std::string(trim(name));
    removeAll(name, "/");
    return name;
}

} // namespace

std::vector<std::string> firListEntries(std::string_view text) {
    std::vector<std::string> entries;
    std::string previous;
    for (const std::string& line : Split(text, "\r\n")) {
        if (line.empty()) {
            continue; // the piece after a final line end, or a blank line
        }
        const std::vector<std::string> fields = Split(line, "|");
        std::string name = cleanedName(fieldAt(fields, 1));
        if (name != previous) {
            entries.push_back(fieldAt(fields, 0) + " " + PolonaiseSimple(name));
        }
        previous = std::move(name);
    }
    return entries;
}

std::optional<fs::path> latestFirFile(const fs::path& folder) {
    std::optional<fs::path> latest;
    std::string latestName;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (name.empty() || name[0] == '.' || !it->is_regular_file(typeError) ||
            !globMatchIgnoreCase(kFirFilePattern, name)) {
            continue;
        }
        // Case-insensitive order; names equal but for case fall back to byte order, so the choice
        // does not depend on the order the folder lists them in.
        const bool later = !latest || listBoxLess(latestName, name) ||
                           (!listBoxLess(name, latestName) && latestName < name);
        if (later) {
            latest = it->path();
            latestName = name;
        }
    }
    return latest;
}

fs::path decoderFolder(std::string_view decoderSetting) {
    if (decoderSetting.empty()) {
        return {};
    }
    const fs::path path{std::string(decoderSetting)};
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        return path;
    }
    return path.parent_path();
}

std::optional<std::vector<std::string>> readFirList(const fs::path& folder) {
    const std::optional<fs::path> file = latestFirFile(folder);
    if (!file) {
        return std::nullopt;
    }
    const std::optional<std::string> bytes = readTextBytes(*file);
    if (!bytes) {
        return std::nullopt;
    }
    std::vector<std::string> entries = firListEntries(decodeTextFile(*bytes));
    sortListBox(entries);
    return entries;
}

} // namespace orb
