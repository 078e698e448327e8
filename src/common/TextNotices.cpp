#include "common/TextNotices.h"

#include "common/DataFiles.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace orb {
namespace {

struct Notices {
    std::mutex mutex;
    std::set<std::filesystem::path> noted;
    // The versions noted by noteFileVersion: resolved path, size, time of change.
    std::set<std::tuple<std::string, std::uintmax_t, std::filesystem::file_time_type>> versions;
    std::vector<TextNotice> waiting;
    std::function<void(const TextNotice&)> handler;
};

Notices& notices() {
    // Never destroyed: a reader still running on a thread of its own while the program ends
    // (a file read ahead) may note its file after the static objects have gone.
    static Notices* const all = new Notices;
    return *all;
}

} // namespace

std::string mixedLinesText(const LineEncodings& encodings) {
    if (encodings.nulBytes) {
        return "octets nuls, fichier illisible";
    }
    if (!encodings.mixed()) {
        return {};
    }
    return "lignes en UTF-8 (dès la ligne " + std::to_string(encodings.firstUtf8Line) +
           ") et en Windows-1252 (dès la ligne " + std::to_string(encodings.firstWindows1252Line) +
           ") mêlées : chaque ligne est lue dans son codage";
}

std::string mixedLinesNotice(const std::filesystem::path& file, const LineEncodings& encodings) {
    if (!encodings.noted()) {
        return {};
    }
    return file.filename().string() + " : " + mixedLinesText(encodings) + ".";
}

void noteFile(const std::filesystem::path& file, const std::string& sentence, const std::string& summary) {
    // One file however it is named: through a link, or ".." after a link (which the text alone
    // would take to another file).
    std::filesystem::path key = resolvedPath(file);
    Notices& all = notices();
    const std::lock_guard lock(all.mutex);
    if (!all.noted.insert(std::move(key)).second) {
        return;
    }
    const std::string name = file.filename().string();
    TextNotice notice{name, summary.empty() ? sentence : summary, name + " : " + sentence};
    if (all.handler) {
        all.handler(notice);
    } else {
        all.waiting.push_back(std::move(notice));
    }
}

bool noteFileVersion(const std::filesystem::path& file, const std::string& sentence,
                     const std::string& summary) {
    std::string key = resolvedPath(file).string();
    std::error_code sizeError;
    std::error_code timeError;
    const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
    const auto changed = std::filesystem::last_write_time(file, timeError);
    Notices& all = notices();
    const std::lock_guard lock(all.mutex);
    if (!all.versions
             .emplace(key, sizeError ? 0 : size, timeError ? std::filesystem::file_time_type{} : changed)
             .second) {
        return false;
    }
    const std::string name = file.filename().string();
    TextNotice notice{name, summary.empty() ? sentence : summary, name + " : " + sentence, std::move(key)};
    if (all.handler) {
        all.handler(notice);
    } else {
        all.waiting.push_back(std::move(notice));
    }
    return true;
}

void noteMixedLines(const std::filesystem::path& file, const LineEncodings& encodings) {
    if (encodings.nulBytes) {
        noteFile(file, mixedLinesText(encodings) + ".", kNulBytesSummary);
    } else if (encodings.mixed()) {
        noteFile(file, mixedLinesText(encodings) + ".", kMixedLinesSummary);
    }
}

void setTextNoticeHandler(std::function<void(const TextNotice& notice)> handler) {
    Notices& all = notices();
    const std::lock_guard lock(all.mutex);
    all.handler = std::move(handler);
    if (all.handler) {
        for (const TextNotice& notice : std::exchange(all.waiting, {})) {
            all.handler(notice);
        }
    }
}

void forgetTextNotices() {
    Notices& all = notices();
    const std::lock_guard lock(all.mutex);
    all.noted.clear();
    all.versions.clear();
    all.waiting.clear();
}

std::string noticesInBrief(const std::vector<TextNotice>& notices) {
    struct Kind {
        const TextNotice* first;
        std::size_t files;
    };
    std::vector<Kind> kinds;
    for (const TextNotice& notice : notices) {
        const auto same = std::find_if(kinds.begin(), kinds.end(),
                                       [&notice](const Kind& kind) { return kind.first->summary == notice.summary; });
        if (same == kinds.end()) {
            kinds.push_back({&notice, 1});
        } else {
            ++same->files;
        }
    }
    std::string brief;
    for (const Kind& kind : kinds) {
        brief += (brief.empty() ? "" : " ; ") +
                 (kind.files == 1 ? kind.first->file : std::to_string(kind.files) + " fichiers") + " : " +
                 kind.first->summary;
    }
    return brief;
}

} // namespace orb
