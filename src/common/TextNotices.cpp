#include "common/TextNotices.h"

#include "common/DataFiles.h"

#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace orb {
namespace {

struct Notices {
    std::mutex mutex;
    std::set<std::filesystem::path> noted;
    std::vector<std::string> waiting;
    std::function<void(const std::string&)> handler;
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

void noteMixedLines(const std::filesystem::path& file, const LineEncodings& encodings) {
    if (!encodings.noted()) {
        return;
    }
    // One file however it is named: through a link, or ".." after a link (which the text alone
    // would take to another file).
    std::filesystem::path key = resolvedPath(file);
    Notices& all = notices();
    const std::lock_guard lock(all.mutex);
    if (!all.noted.insert(std::move(key)).second) {
        return;
    }
    std::string notice = mixedLinesNotice(file, encodings);
    if (all.handler) {
        all.handler(notice);
    } else {
        all.waiting.push_back(std::move(notice));
    }
}

void setTextNoticeHandler(std::function<void(const std::string& notice)> handler) {
    Notices& all = notices();
    const std::lock_guard lock(all.mutex);
    all.handler = std::move(handler);
    if (all.handler) {
        for (const std::string& notice : std::exchange(all.waiting, {})) {
            all.handler(notice);
        }
    }
}

void forgetTextNotices() {
    Notices& all = notices();
    const std::lock_guard lock(all.mutex);
    all.noted.clear();
    all.waiting.clear();
}

} // namespace orb
