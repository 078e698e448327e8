#include "common/TextNotices.h"

#include "common/DataFiles.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace orb {
namespace {

// A file named, and whether the text reader named it (a notice it may take back).
struct Noted {
    TextNotice notice;
    bool byReader = false;
};

struct Notices {
    std::mutex mutex;
    std::map<std::filesystem::path, Noted> noted;
    std::map<std::filesystem::path, std::string> refusals; // the reason of each refused file
    // The versions noted by noteFileVersion: resolved path, size, time of change.
    std::set<std::tuple<std::string, std::uintmax_t, std::filesystem::file_time_type>> versions;
    std::vector<TextNotice> waiting;
    std::function<void(const TextNotice&)> handler;
    std::function<void(const TextNotice&)> takenBack;
    // Counted apart so that a clean read looks no further while nothing is to be taken back.
    std::atomic<std::size_t> byReader{0};
    std::atomic<std::size_t> refused{0};
};

Notices& notices() {
    // Never destroyed: a reader still running on a thread of its own while the program ends
    // (a file read ahead) may note its file after the static objects have gone.
    static Notices* const all = new Notices;
    return *all;
}

// The key of a file: one file however it is named, through a link, or ".." after a link (which
// the text alone would take to another file).
std::filesystem::path keyOf(const std::filesystem::path& file) {
    return resolvedPath(file);
}

// Hands `notice` to the handler, or keeps it for the next one (the lock held).
void announce(Notices& all, TextNotice notice) {
    if (all.handler) {
        all.handler(notice);
    } else {
        all.waiting.push_back(std::move(notice));
    }
}

// Takes back the reader's notice at `at` (the lock held).
void takeBack(Notices& all, std::map<std::filesystem::path, Noted>::iterator at) {
    const TextNotice notice = std::move(at->second.notice);
    all.noted.erase(at);
    --all.byReader;
    const auto waiting = std::remove_if(all.waiting.begin(), all.waiting.end(),
                                        [&notice](const TextNotice& w) { return w.path == notice.path; });
    if (waiting != all.waiting.end()) {
        all.waiting.erase(waiting, all.waiting.end());
    } else if (all.takenBack) {
        all.takenBack(notice);
    }
}

// Notes `file` under `key` (the lock held); false when it was noted before.
bool note(Notices& all, const std::filesystem::path& file, const std::filesystem::path& key,
          const std::string& sentence, const std::string& summary, bool byReader) {
    const std::string name = file.filename().string();
    TextNotice notice{name, summary.empty() ? sentence : summary, name + " : " + sentence, key.string()};
    if (!all.noted.emplace(key, Noted{notice, byReader}).second) {
        return false;
    }
    all.byReader += byReader ? 1 : 0;
    announce(all, std::move(notice));
    return true;
}

// The summary of the first thing said of a file (mixedLinesText's order).
const char* summaryOf(const LineEncodings& encodings) {
    if (encodings.refused()) {
        return encodings.nulBytesDropped ? kNulBytesSummary : kBrokenUtf16RefusedSummary;
    }
    if (encodings.utf16WithoutMark) {
        return kUtf16WithoutMarkSummary;
    }
    if (encodings.nulBytesDropped) {
        return kNulBytesDroppedSummary;
    }
    if (encodings.brokenUtf16) {
        return kBrokenUtf16Summary;
    }
    return kMixedLinesSummary;
}

} // namespace

std::string mixedLinesText(const LineEncodings& encodings) {
    if (encodings.refused()) {
        return encodings.nulBytesDropped ? "octets nuls, fichier illisible" : "unités UTF-16 invalides, fichier illisible";
    }
    std::string text;
    const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : " ; ") + part; };
    if (encodings.utf16WithoutMark) {
        add(kUtf16WithoutMarkSummary);
    }
    if (encodings.nulBytesDropped) {
        add(kNulBytesDroppedSummary);
    }
    if (encodings.brokenUtf16) {
        add(kBrokenUtf16Summary);
    }
    if (encodings.mixed()) {
        add("lignes en UTF-8 (dès la ligne " + std::to_string(encodings.firstUtf8Line) +
            ") et en Windows-1252 (dès la ligne " + std::to_string(encodings.firstWindows1252Line) +
            ") mêlées : chaque ligne est lue dans son codage");
    }
    return text;
}

std::string mixedLinesNotice(const std::filesystem::path& file, const LineEncodings& encodings) {
    if (!encodings.noted()) {
        return {};
    }
    return file.filename().string() + " : " + mixedLinesText(encodings) + ".";
}

std::string refusalReason(const LineEncodings& encodings) {
    if (!encodings.refused()) {
        return {};
    }
    return encodings.nulBytesDropped ? kNulBytesOnlyReason : kNoUtf16CharacterReason;
}

std::string refusedFileReason(const std::filesystem::path& file) {
    Notices& all = notices();
    if (all.refused == 0) {
        return {};
    }
    const std::filesystem::path key = keyOf(file);
    const std::lock_guard lock(all.mutex);
    const auto found = all.refusals.find(key);
    return found == all.refusals.end() ? std::string() : found->second;
}

std::string refusedFileMessage(const std::filesystem::path& file) {
    const std::string why = refusedFileReason(file);
    return why.empty() ? std::string() : "Fichier " + file.filename().string() + " illisible : " + why + ".";
}

void noteFile(const std::filesystem::path& file, const std::string& sentence, const std::string& summary) {
    const std::filesystem::path key = keyOf(file);
    Notices& all = notices();
    const std::lock_guard lock(all.mutex);
    note(all, file, key, sentence, summary, false);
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
    TextNotice notice{name, summary.empty() ? sentence : summary, name + " : " + sentence, {}, std::move(key)};
    announce(all, std::move(notice));
    return true;
}

void noteMixedLines(const std::filesystem::path& file, const LineEncodings& encodings) {
    Notices& all = notices();
    if (!encodings.noted() && all.byReader == 0 && all.refused == 0) {
        return; // the common case: a clean read, nothing to take back
    }
    const std::filesystem::path key = keyOf(file);
    const std::lock_guard lock(all.mutex);
    if (encodings.refused()) {
        all.refused += all.refusals.insert_or_assign(key, refusalReason(encodings)).second ? 1 : 0;
    } else {
        all.refused -= all.refusals.erase(key);
    }
    const auto noted = all.noted.find(key);
    if (!encodings.noted()) {
        if (noted != all.noted.end() && noted->second.byReader) {
            takeBack(all, noted);
        }
        return;
    }
    const std::string sentence = mixedLinesText(encodings) + ".";
    if (noted != all.noted.end()) {
        if (!noted->second.byReader || noted->second.notice.line == file.filename().string() + " : " + sentence) {
            return; // said already
        }
        takeBack(all, noted);
    }
    note(all, file, key, sentence, summaryOf(encodings), true);
}

void noteUnopened(const std::filesystem::path& file) {
    Notices& all = notices();
    if (all.refused == 0) {
        return;
    }
    const std::filesystem::path key = keyOf(file);
    const std::lock_guard lock(all.mutex);
    all.refused -= all.refusals.erase(key);
}

void setTextNoticeHandler(std::function<void(const TextNotice& notice)> handler,
                          std::function<void(const TextNotice& notice)> takenBack) {
    Notices& all = notices();
    const std::lock_guard lock(all.mutex);
    all.handler = std::move(handler);
    all.takenBack = all.handler ? std::move(takenBack) : nullptr;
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
    all.byReader = 0;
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
