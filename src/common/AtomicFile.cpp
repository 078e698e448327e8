/*
 * Replaces an output file by filling a uniquely named temporary in the same folder and renaming it
 * over the target, and clears away temporaries that killed processes left. writeFileAtomically
 * sweeps the folder, then creates, fills, syncs unless deferred, closes and renames the temporary.
 * After deferred writes the caller has to call flushFolder. The name pattern ties the parts
 * together: createTemporaryBeside builds it and isAtomicWriteTemporaryName recognises it for the
 * sweep, so both must change together.
 */
#include "common/AtomicFile.h"

#include "common/DataFiles.h"
#include "common/SystemErrors.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace orb {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp";
constexpr std::size_t kUniqueChars = 6; // letters or digits after the mark

// Takes the error code as a parameter because callers that close or unlink first have to save
// errno before those calls change it.
bool fail(std::string* error, const std::string& what, int err) {
    if (error) {
        *error = what + " : " + systemErrorText(err);
    }
    return false;
}

bool isLetterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Creates a new file "<prefix>XXXXXX" (six letters or digits) for writing, like mkstemp, but with
// the permissions an ordinary new file gets (0666 under the process's mask, applied by the
// kernel): the mask need not be read, which would mean setting it under the other threads' feet.
// Returns the descriptor and fills `path`, or -1 with errno set.
int createUniqueFile(const std::string& prefix, std::string& path) {
    // Each character here must pass isLetterOrDigit, or the sweep would not recognise the files
    // named with it.
    static constexpr std::string_view kChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // One generator per thread, so no lock is needed; if two threads still draw the same name,
    // O_EXCL below decides between them.
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kChars.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = prefix;
        for (std::size_t i = 0; i < kUniqueChars; ++i) {
            path += kChars[pick(random)];
        }
        // O_EXCL makes the call fail with EEXIST when the name is taken, even by a link, so an
        // existing file is never opened. O_CLOEXEC keeps the descriptor out of programs started by
        // exec.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a taken name is worth another draw; an error such as a missing folder would just
        // repeat.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

} // namespace

int createTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& temporary) {
    // A bare name such as "a.txt" has no parent path and means the current folder. The temporary
    // must share the target's folder because rename does not work across file systems.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string path;
    // For "out/a.txt" the prefix is "out/.a.txt.tmp", to which six characters are added.
    const int fd = createUniqueFile((folder / ("." + target.filename().string() + std::string(kTemporaryMark))).string(), path);
    // On failure `path` still holds the last name tried, which may be another writer's file; an
    // empty path keeps the caller from acting on it.
    temporary = fd >= 0 ? std::filesystem::path(path) : std::filesystem::path();
    return fd;
}

bool flushFolder(const std::filesystem::path& folder, std::string* error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return fail(error, "ouverture du dossier " + folder.string() + " impossible", errno);
    }
    // errno is saved before close, which may overwrite it.
    const int synced = ::syncfs(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (synced != 0) {
        return fail(error, "écriture sur disque du dossier " + folder.string() + " impossible", synced);
    }
    return true;
}

// The shortest name accepted has 2 + 4 + 6 = 12 characters, such as ".a.tmpABC123". The length
// test also keeps the subtractions below from wrapping around.
bool isAtomicWriteTemporaryName(std::string_view fileName) {
    // "." + at least one character + ".tmp" + XXXXXX
    if (fileName.size() < 2 + kTemporaryMark.size() + kUniqueChars || fileName.front() != '.') {
        return false;
    }
    // In ".a.tmpABC123" this is 6, so the mark is compared at positions 2 to 5.
    const std::size_t unique = fileName.size() - kUniqueChars;
    if (fileName.substr(unique - kTemporaryMark.size(), kTemporaryMark.size()) != kTemporaryMark) {
        return false;
    }
    for (char c : fileName.substr(unique)) {
        if (!isLetterOrDigit(c)) {
            return false;
        }
    }
    return true;
}

std::size_t removeStaleTemporaries(const std::filesystem::path& folder, std::chrono::seconds olderThan) {
    namespace fs = std::filesystem;
    const auto now = fs::file_time_type::clock::now();
    // An entry whose time cannot be read counts as recent and is kept, as does one dated in the
    // future, whose age is negative.
    const auto old = [&](const fs::path& path) {
        std::error_code ec;
        const auto changed = fs::last_write_time(path, ec);
        return !ec && now - changed >= olderThan;
    };
    std::size_t removed = 0;
    std::error_code ec;
    // With the error_code overloads, a folder that cannot be read ends the loop instead of
    // throwing.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Staging folders pass this test too: ".unzip.tmp" plus six characters fits the same
        // pattern.
        if (!isAtomicWriteTemporaryName(name)) {
            continue;
        }
        std::error_code statError;
        // symlink_status does not follow links, so a link matches neither branch below and stays.
        const fs::file_type type = it->symlink_status(statError).type();
        if (type == fs::file_type::regular) {
            if (old(it->path()) && ::unlink(it->path().c_str()) == 0) {
                ++removed;
            }
        } else if (type == fs::file_type::directory && name.starts_with(kStagingFolderPrefix)) {
            // A staging folder is stale when neither it nor any file in it changed lately (an
            // unpacking under way writes one file at a time into it).
            bool stale = old(it->path());
            std::error_code listError;
            for (fs::directory_iterator inner(it->path(), listError), last;
                 stale && !listError && inner != last; inner.increment(listError)) {
                // The loop condition tests `stale` first, so one recent entry ends the listing and
                // keeps the folder.
                stale = old(inner->path());
            }
            std::error_code removeError;
            // A listing error means that some entries were not examined, so the folder is kept.
            // remove_all returns the largest value of its type on error, which is also above 0,
            // hence the test of removeError.
            if (stale && !listError && fs::remove_all(it->path(), removeError) > 0 && !removeError) {
                ++removed;
            }
        }
    }
    return removed;
}

void sweepStaleTemporariesOnce(const std::filesystem::path& folder) {
    static std::mutex mutex;
    static std::set<std::filesystem::path> swept;
    const std::filesystem::path key = resolvedPath(folder); // "data/", "data" and a link to it are one folder
    // The lock is held through the sweep, so another thread about to write into the same folder
    // waits until it is finished.
    const std::lock_guard lock(mutex);
    if (swept.insert(key).second) {
        removeStaleTemporaries(folder);
    }
}

std::optional<std::filesystem::file_time_type> keptOutputTime(const std::filesystem::path& file) {
    std::error_code ec;
    // Without this test last_write_time would follow a link and give the time of its target.
    if (std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::regular) {
        return std::nullopt;
    }
    const auto time = std::filesystem::last_write_time(file, ec);
    return ec ? std::nullopt : std::optional(time);
}

bool makeOutputFolder(const std::filesystem::path& dataFolder, const std::filesystem::path& name,
                      std::string* error) {
    namespace fs = std::filesystem;
    // An absolute `name` would replace dataFolder altogether in this join, which is why
    // is_relative is tested below.
    const fs::path named = dataFolder / name;
    // Whole elements are compared: "a..b" is accepted, while "a/../b" is refused although it stays
    // inside.
    const bool climbs = std::any_of(name.begin(), name.end(), [](const fs::path& step) { return step == ".."; });
    if (climbs || !name.is_relative() || name.empty()) {
        if (error) {
            *error = "Le dossier " + named.string() +
                     " n'est pas écrit : son nom doit rester dans le dossier des données, sans « .. ».";
        }
        return false;
    }
    // "EXP/" and "EXP/." name what "EXP" names, and the system follows a link to reach them: the
    // name examined is the last element that is not "" or ".".
    fs::path folder = named;
    // "data/EXP/." becomes "data/EXP" in one step; a trailing slash gives an empty filename and is
    // dropped in the same way.
    while (folder.filename().empty() || folder.filename() == ".") {
        fs::path parent = folder.parent_path();
        if (parent.empty() || parent == folder) {
            break; // "/" or "." itself
        }
        folder = std::move(parent);
    }
    std::error_code created;
    // An error here does not decide the result: the type read afterwards does, and `created` only
    // serves the message.
    fs::create_directories(folder, created);
    std::error_code ec;
    const fs::file_type type = fs::symlink_status(folder, ec).type();
    if (type == fs::file_type::directory) {
        return true;
    }
    if (error) {
        const std::string named = "Le dossier " + folder.string();
        if (type == fs::file_type::symlink) {
            *error =
                named + " est un lien : les fichiers écrits au travers iraient hors du dossier des données.";
        } else if (type == fs::file_type::not_found) {
            *error = named + " n'a pas pu être créé : " + systemErrorText(created ? created : ec);
        } else {
            *error = named + " n'a pas pu être créé : un fichier porte ce nom.";
        }
    }
    return false;
}

bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error,
                         FileFlush flush) {
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    sweepStaleTemporariesOnce(folder);
    std::filesystem::path temporary;
    const int fd = createTemporaryBeside(target, temporary);
    const std::string tmpl = temporary.string();
    if (fd < 0) {
        return fail(error, "création du fichier temporaire impossible", errno);
    }

    std::size_t written = 0;
    // write may take fewer bytes than asked: if it takes 4 of 10, the next call asks for 6 from
    // offset 4. Empty `bytes` skips the loop and gives an empty file.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            // A signal came before any byte was written, so the same range is tried again.
            if (errno == EINTR) {
                continue;
            }
            const int err = errno;
            ::close(fd);
            ::unlink(tmpl.c_str());
            return fail(error, "écriture impossible", err);
        }
        written += static_cast<std::size_t>(n);
    }
    // Deferred short-circuits the test, so fsync is not called at all.
    const int synced = flush == FileFlush::Deferred || ::fsync(fd) == 0 ? 0 : errno;
    // close can report a write error of its own, so its result counts too. It is called even when
    // fsync failed, to release the descriptor.
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (synced != 0 || closed != 0) {
        const int err = synced != 0 ? synced : closed;
        ::unlink(tmpl.c_str());
        return fail(error, "écriture impossible", err);
    }
    // The rename comes last, once all bytes are written and the descriptor is closed, because from
    // here on readers see the new file. A link at `target` is itself replaced, not followed.
    if (::rename(tmpl.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmpl.c_str());
        return fail(error, "remplacement du fichier impossible", err);
    }
    return true;
}

} // namespace orb
