/*
 * Unpacks a zip archive into an existing folder as all or nothing, and builds small flat archives
 * in memory. Unpacking first checks the entries against the limits and the destination, then reads
 * the files into a staging folder inside the destination, and last renames them into place,
 * undoing the moves if one fails. Nothing is moved until the reads have succeeded, and that order
 * must stay. A process-wide count of running unpackings lets the exit wait for them. Writing adds
 * the entries to a libzip memory source, reads the finished bytes back and hands them to the
 * atomic file writer.
 */
#include "platform/ZipArchive.h"

#include "common/AtomicFile.h"
#include "common/SystemErrors.h"
#include "common/VbText.h"
#include "platform/ZipLibrary.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <optional>

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <set>
#include <vector>

namespace orb {
namespace {

// Archives written here are flat, so a name with a separator is refused. A null byte is refused
// too, because the name is later passed as a C string and would be cut there.
bool bareFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

void say(std::string* error, const std::string& text) {
    if (error) {
        *error = text;
    }
}

// The archive's bytes from the in-memory source libzip wrote it to.
bool readSource(const ZipFunctions& lib, zip_source_t* source, std::string& bytes) {
    if (lib.sourceOpen(source) < 0) {
        return false;
    }
    // The size is learned by seeking to the end and asking for the position; the second seek
    // returns to the start, without which the read would find nothing.
    bool ok = lib.sourceSeek(source, 0, SEEK_END) == 0;
    const zip_int64_t size = ok ? lib.sourceTell(source) : -1;
    ok = ok && size >= 0 && lib.sourceSeek(source, 0, SEEK_SET) == 0;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(size));
        ok = size == 0 || lib.sourceRead(source, bytes.data(), static_cast<zip_uint64_t>(size)) == size;
    }
    // Reached on success and failure alike once the open has succeeded, so the source is left
    // closed.
    lib.sourceClose(source);
    return ok;
}

// One entry's place inside the destination folder: its relative path, or nothing when the name
// is absolute, holds a drive, a backslash, a ".." or "." part, or an empty part.
std::optional<std::filesystem::path> safeRelativePath(std::string name, bool& directory) {
    directory = !name.empty() && name.back() == '/';
    if (directory) {
        name.pop_back();
    }
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find(':') != std::string::npos || name.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    std::filesystem::path relative;
    std::size_t start = 0;
    // The "<=" gives an empty last part its turn. "a/b/" loses one slash and yields "a" and "b",
    // with start ending at 4, past the size 3. "a//" becomes "a/", start reaches 2, equal to the
    // size, and the empty part is refused.
    while (start <= name.size()) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        const std::string part = name.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") {
            return std::nullopt;
        }
        relative /= part;
        start = slash + 1;
    }
    return relative;
}

// A name the file system cannot hold: a part longer than NAME_MAX bytes, or the whole path past
// PATH_MAX.
bool tooLongForTheDisk(const std::filesystem::path& folder, const std::filesystem::path& relative) {
    for (const auto& part : relative) {
        // NAME_MAX does not count the terminating null but PATH_MAX does, hence ">" here and ">="
        // for the whole path.
        if (part.native().size() > NAME_MAX) {
            return true;
        }
    }
    return (folder / relative).native().size() >= PATH_MAX;
}

// Filled in stages: index, relative path and size while the entries are checked, the target during
// the check of the destination, and the staged path just before the file is read.
struct PlannedFile {
    zip_uint64_t index = 0;
    std::filesystem::path relative;
    zip_uint64_t size = 0;
    std::filesystem::path staged; // where it was read to
    std::filesystem::path target; // its place in the destination
};

// `relative` inside `folder`, each part taken under the letter case it already has there.
std::filesystem::path placeIn(const std::filesystem::path& folder, const std::filesystem::path& relative) {
    std::filesystem::path at = folder;
    for (const auto& part : relative) {
        const std::string wanted = toLowerAscii(part.string());
        std::filesystem::path chosen = at / part;
        std::error_code ec;
        // An exact match wins, and a dangling link counts as present because links are not
        // followed. Otherwise the folder is searched without regard to case: with "Data" on disk,
        // "data/x.txt" goes to "Data/x.txt". If nothing matches or the folder cannot be listed,
        // the archive's own spelling is kept.
        if (!std::filesystem::exists(std::filesystem::symlink_status(chosen, ec))) {
            for (std::filesystem::directory_iterator it(at, ec), end; !ec && it != end; it.increment(ec)) {
                if (toLowerAscii(it->path().filename().string()) == wanted) {
                    chosen = it->path();
                    break;
                }
            }
        }
        at = chosen;
    }
    return at;
}

// Reads entry `planned` into `planned.staged`, counting bytes: more than the declared size, or a
// read error (checksum, truncation), fails; `diskFull` tells a full disk. A stop ends it.
bool readEntry(const ZipFunctions& lib, zip_t* archive, const PlannedFile& planned, bool& diskFull,
               const std::function<bool()>& stopped) {
    // O_EXCL makes the open fail if the name exists, so nothing already there is overwritten. A
    // partly written file is left to the staging folder's removal.
    const int fd = ::open(planned.staged.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(lib.fopenIndex(archive, planned.index, 0), lib.fclose);
    bool ok = entry != nullptr;
    zip_uint64_t total = 0;
    std::vector<char> buffer(1 << 16);
    // Reaching the declared size does not end the loop; only a read of zero bytes, an error or a
    // stop does. That is how surplus data and errors reported at the end of the entry are noticed.
    while (ok && !(stopped && stopped())) {
        const zip_int64_t got = lib.fread(entry.get(), buffer.data(), buffer.size());
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        total += static_cast<zip_uint64_t>(got);
        // Tested before the write, so an entry that lies about its size puts no more than the
        // declared number of bytes on the disk.
        if (total > planned.size) {
            ok = false;
            break;
        }
        // A write may take only part of the buffer, so it is repeated from where it left off. A
        // result of zero counts as a failure, which also prevents an endless loop.
        for (zip_int64_t written = 0; ok && written < got;) {
            const ssize_t w = ::write(fd, buffer.data() + written, static_cast<std::size_t>(got - written));
            ok = w > 0;
            diskFull = diskFull || (w < 0 && errno == ENOSPC);
            written += w > 0 ? w : 0;
        }
    }
    // A stop leaves `ok` true, but the short total then fails here. The data is flushed before the
    // file can be renamed over an older one.
    ok = ok && total == planned.size && ::fsync(fd) == 0;
    diskFull = diskFull || errno == ENOSPC;
    // The close stands first in the expression so that the descriptor is released even when `ok`
    // is already false; its own failure counts as well.
    ok = ::close(fd) == 0 && ok;
    return ok;
}

// The unpackings under way in this process, which the exit waits for. Never destroyed: a thread
// may still end one while the program ends.
struct Unpackings {
    // The mutex guards `running`; `ended` is signalled after each decrease, and the waiter checks
    // the count again for itself.
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
};

Unpackings& unpackings() {
    static auto* all = new Unpackings;
    return *all;
}

// Counts one unpacking as under way for as long as it lives.
class UnpackingUnderWay {
  public:
    UnpackingUnderWay() {
        const std::lock_guard lock(unpackings().mutex);
        ++unpackings().running;
    }
    ~UnpackingUnderWay() {
        {
            const std::lock_guard lock(unpackings().mutex);
            --unpackings().running;
        }
        // Signalled after the lock is released, so a woken waiter can take the mutex at once.
        unpackings().ended.notify_all();
    }
    UnpackingUnderWay(const UnpackingUnderWay&) = delete;
    UnpackingUnderWay& operator=(const UnpackingUnderWay&) = delete;
};

// A staging folder inside `folder`, removed with everything in it when the unpacking ends.
class StagingFolder {
  public:
    // The folder is made inside the destination so that files can be renamed between the two,
    // which does not work across file systems. mkdtemp replaces the six X in the string itself,
    // and an empty path() tells the caller that it failed.
    explicit StagingFolder(const std::filesystem::path& folder) {
        std::string pattern = (folder / (std::string(kStagingFolderPrefix) + "XXXXXX")).string();
        if (::mkdtemp(pattern.data())) {
            path_ = pattern;
        }
    }
    ~StagingFolder() {
        // The error code form does not throw for file system errors, which matters in a
        // destructor. Old files set aside here vanish too, so any undo must run before this.
        std::error_code ec;
        if (!path_.empty()) {
            std::filesystem::remove_all(path_, ec);
        }
    }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Rounds up, so that a need is not shown too small: 1 byte gives "1 Mo" and 1048577 bytes give "2
// Mo".
std::string megabytes(std::uint64_t bytes) { return std::to_string((bytes + (1u << 20) - 1) >> 20) + " Mo"; }

} // namespace

// Returns true at once when nothing is running, and false if some unpacking is still under way
// when `bound` has passed. It only waits: stopping an unpacking is up to the `stopped` callback
// given to extractZipArchive.
bool waitForUnpackingToEnd(std::chrono::milliseconds bound) {
    std::unique_lock lock(unpackings().mutex);
    return unpackings().ended.wait_for(lock, bound, [] { return unpackings().running == 0; });
}

bool extractZipArchive(const std::filesystem::path& archivePath, const std::filesystem::path& folder,
                       std::string* error, const UnzipLimits& limits, std::string_view shownName,
                       const std::function<bool()>& stopped) {
    const UnpackingUnderWay underWay; // ends after the staging folder is gone
    const std::string archiveName = shownName.empty() ? archivePath.filename().string() : std::string(shownName);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        say(error, "Le dossier " + folder.string() + " n'existe pas : l'archive " + archiveName + " n'est pas décompressée.");
        return false;
    }
    const ZipLibrary& library = zipLibrary();
    if (!library.error.empty()) {
        say(error, "L'archive " + archiveName + " n'a pas été décompressée : " + library.error + ".");
        return false;
    }
    const ZipFunctions& lib = library.functions;
    int openError = 0;
    // The archive is only read, so it is released with discard, which writes nothing back.
    // ZIP_CHECKCONS makes libzip compare the archive's headers more strictly on opening.
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(
        lib.open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &openError), lib.discard);
    if (!archive) {
        say(error, "L'archive " + archiveName +
                       " n'a pas pu être ouverte (fichier absent, coupé, abîmé ou pas une archive zip) : rien n'a été décompressé.");
        return false;
    }
    const auto refuseArchive = [&](const std::string& why) {
        say(error, "L'archive " + archiveName + " est refusée, rien n'a été décompressé : " + why + ".");
        return false;
    };
    const zip_int64_t count = lib.getNumEntries(archive.get(), 0);
    // A negative count is libzip's error value; it is tested first because the cast would turn it
    // into a huge number.
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries) {
        return refuseArchive("trop d'éléments");
    }
    // Every entry is checked before anything is written.
    std::vector<PlannedFile> files;
    std::vector<std::filesystem::path> folders;   // every folder the archive needs, parents first
    std::set<std::string> seen;                  // every file and folder, lower-cased
    std::set<std::string> folderKeys;            // the folders alone, lower-cased
    std::uint64_t total = 0;
    // Adds a folder with its parents, each one time: "a/b/c" gives "a", "a/b", "a/b/c", the order
    // in which they can be created. The keys also go into `seen`, so a key that is in `seen` but
    // not in `folderKeys` belongs to a file.
    const auto addFolder = [&](const std::filesystem::path& relative) {
        std::filesystem::path at;
        for (const auto& part : relative) {
            at /= part;
            const std::string key = toLowerAscii(at.generic_string());
            if (folderKeys.insert(key).second) {
                seen.insert(key);
                folders.push_back(at);
            }
        }
    };
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t st;
        lib.statInit(&st);
        if (lib.statIndex(archive.get(), i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            return refuseArchive("archive illisible");
        }
        const std::string name = st.name;
        const auto refuse = [&](const std::string& why) { return refuseArchive(why + " (" + name + ")"); };
        bool directory = false;
        const auto relative = safeRelativePath(name, directory);
        if (!relative) {
            return refuse("chemin hors du dossier de destination");
        }
        if (tooLongForTheDisk(folder, *relative)) {
            std::size_t shown = std::min<std::size_t>(name.size(), 60);
            // UTF-8 continuation bytes have the form 10xxxxxx. If a two-byte letter occupies bytes
            // 59 and 60, name[60] is such a byte, and the cut moves back to 59, before the letter.
            while (shown < name.size() && (static_cast<unsigned char>(name[shown]) & 0xC0) == 0x80) {
                --shown; // never half a character
            }
            return refuseArchive("nom trop long pour le disque (" + std::to_string(name.size()) + " octets : " +
                                 name.substr(0, shown) + "…)");
        }
        if (limits.refusedName) {
            // The callback answers with the reason for refusing, and an empty string means the
            // name is accepted.
            if (const std::string why = limits.refusedName(relative->generic_string()); !why.empty()) {
                return refuse(why);
            }
        }
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (lib.fileGetExternalAttributes(archive.get(), i, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX) {
            // For entries made on Unix the upper 16 bits hold the file mode. Attributes 0xA1FF0000
            // give the type 0xA000, a symbolic link, and are refused. A type of 0 says nothing and
            // is let through.
            const zip_uint32_t type = (attributes >> 16) & S_IFMT;
            if (type != 0 && type != S_IFREG && type != S_IFDIR) {
                return refuse("lien ou fichier spécial");
            }
            directory = directory || type == S_IFDIR;
        }
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            return refuse("élément chiffré");
        }
        const std::string key = toLowerAscii(relative->generic_string());
        if (directory) {
            // Known but not as a folder means that a file already has this name: "A" followed by
            // "a/" is refused. A folder listed twice is harmless, since addFolder skips known
            // keys.
            if (seen.count(key) != 0 && folderKeys.count(key) == 0) {
                return refuse("nom à la fois fichier et dossier");
            }
            addFolder(*relative);
            continue;
        }
        if (seen.count(key) != 0) {
            return refuse(folderKeys.count(key) != 0 ? "nom à la fois fichier et dossier"
                                                     : "nom en double (les majuscules ne comptent pas)");
        }
        if (relative->has_parent_path()) {
            // A parent of this file may have been listed earlier as a file: "a" followed by "A/b"
            // is refused here, before addFolder would record "a" as a folder.
            for (std::filesystem::path at; const auto& part : relative->parent_path()) {
                at /= part;
                const std::string atKey = toLowerAscii(at.generic_string());
                if (seen.count(atKey) != 0 && folderKeys.count(atKey) == 0) {
                    return refuse("nom à la fois fichier et dossier");
                }
            }
            addFolder(relative->parent_path());
        }
        seen.insert(key);
        // A size the archive does not give counts as 0, and readEntry then fails on the first
        // byte, so an undeclared size cannot slip past the limits.
        const zip_uint64_t size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        const zip_uint64_t packed = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
        total += size;
        // The single size is tested as well because the sum could wrap: a size close to 2^64 might
        // bring `total` back to a small number.
        if (size > limits.maxTotalBytes || total > limits.maxTotalBytes) {
            return refuse("taille décompressée trop grande");
        }
        // Files up to 64 KiB are exempt, as tiny repetitive ones compress very well. A packed size
        // of 0 counts as 1 to avoid dividing by zero. The division drops the remainder, so 100.9
        // passes a limit of 100.
        if (size > (64u << 10) && size / std::max<zip_uint64_t>(packed, 1) > limits.maxRatio) {
            return refuse("taux de compression anormal");
        }
        files.push_back({i, *relative, size, {}, {}});
    }
    if (files.empty()) {
        return refuseArchive("l'archive ne contient aucun fichier");
    }
    const std::uint64_t archiveBytes = std::filesystem::file_size(archivePath, ec);
    // Measured against the archive file itself, not the packed sizes it declares. If the file's
    // size cannot be read, 1 is used, which makes the test stricter.
    if (total > (1u << 20) && total / std::max<std::uint64_t>(ec ? 1 : archiveBytes, 1) > limits.maxTotalRatio) {
        return refuseArchive("taux de compression anormal pour l'ensemble de l'archive");
    }
    // The places in the destination: nothing there may stand in the way of a file or a folder.
    for (const auto& sub : folders) {
        // Links are not followed, so a link standing where a folder is needed is refused, even if
        // it leads to a folder. The type `none` means the status could not be read, unlike
        // `not_found`, which is fine.
        const auto type = std::filesystem::symlink_status(placeIn(folder, sub), ec).type();
        if (type == std::filesystem::file_type::none) {
            return refuseArchive("le dossier " + sub.generic_string() + " ne peut pas être créé (" + systemErrorText(ec) + ")");
        }
        if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::directory) {
            return refuseArchive("un fichier du dossier porte le nom du dossier " + sub.generic_string());
        }
    }
    for (PlannedFile& file : files) {
        file.target = placeIn(folder, file.relative);
        const auto type = std::filesystem::symlink_status(file.target, ec).type();
        if (type == std::filesystem::file_type::none) {
            return refuseArchive("le fichier " + file.relative.generic_string() + " ne peut pas être écrit (" +
                                 systemErrorText(ec) + ")");
        }
        if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular) {
            return refuseArchive("un dossier ou un lien du dossier porte le nom du fichier " + file.relative.generic_string());
        }
    }
    const std::filesystem::space_info space = std::filesystem::space(folder, ec);
    // Only the new files need room, since old ones are renamed and not copied; 1 MiB is kept as a
    // margin. If the free space cannot be read the test is skipped, and a full disk shows up while
    // writing.
    if (!ec && space.available < total + (1u << 20)) {
        return refuseArchive("disque plein (" + megabytes(total) + " nécessaires, " + megabytes(space.available) +
                             " libres)");
    }
    const auto stop = [&] {
        say(error, "L'archive " + archiveName +
                       " n'a pas été décompressée : arrêt demandé, aucun fichier n'a été remplacé.");
        return false;
    };
    // Stopped already (the exit may be past its wait for the unpackings): nothing is written.
    if (stopped && stopped()) {
        return stop();
    }
    // Everything is read into the staging folder first: a damaged entry leaves the folder as it was.
    sweepStaleTemporariesOnce(folder); // what a killed unpacking left there
    StagingFolder staging(folder);
    if (staging.path().empty()) {
        say(error, "L'archive " + archiveName + " n'a pas pu être décompressée : écriture impossible dans " +
                       folder.string() + ".");
        return false;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (stopped && stopped()) {
            return stop();
        }
        // Staged files have flat numbered names, f0, f1 and so on, so no subfolders are needed and
        // the archive's names cannot clash here.
        files[i].staged = staging.path() / ("f" + std::to_string(i));
        bool diskFull = false;
        if (!readEntry(lib, archive.get(), files[i], diskFull, stopped)) {
            // readEntry returns false for a stop as for damage, so the callback is asked again to
            // choose the message.
            if (stopped && stopped()) {
                return stop();
            }
            say(error, "L'archive " + archiveName + (diskFull ? " n'a pas pu être décompressée : disque plein"
                                                               : " est abîmée ou n'a pas pu être décompressée") +
                           " (" + files[i].relative.generic_string() + ") : aucun fichier n'a été remplacé.");
            return false;
        }
    }
    // Then moved into place, to the end once begun; a failure puts back what was moved so far.
    if (stopped && stopped()) {
        return stop();
    }
    std::vector<std::filesystem::path> madeFolders;
    std::vector<std::pair<const PlannedFile*, std::filesystem::path>> moved; // with the old file kept aside
    // Works backwards: each new file is removed and the old one, if any, renamed back from the
    // staging folder, then the folders made here are removed, deepest first. Errors are ignored so
    // that one failure does not keep the rest from being restored.
    const auto undo = [&] {
        for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
            std::error_code ignored;
            std::filesystem::remove(it->first->target, ignored);
            if (!it->second.empty()) {
                std::filesystem::rename(it->second, it->first->target, ignored);
            }
        }
        for (auto it = madeFolders.rbegin(); it != madeFolders.rend(); ++it) {
            std::error_code ignored;
            std::filesystem::remove(*it, ignored);
        }
    };
    for (const auto& sub : folders) {
        const std::filesystem::path at = placeIn(folder, sub);
        if (std::filesystem::symlink_status(at, ec).type() == std::filesystem::file_type::not_found) {
            if (!std::filesystem::create_directory(at, ec)) {
                undo();
                say(error, "Le dossier " + sub.generic_string() + " de l'archive " + archiveName +
                               " n'a pas pu être créé : aucun fichier n'a été remplacé.");
                return false;
            }
            // Only folders created by this call are recorded, so undo leaves alone those that were
            // there before.
            madeFolders.push_back(at);
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const PlannedFile& file = files[i];
        std::filesystem::path kept;
        if (std::filesystem::symlink_status(file.target, ec).type() == std::filesystem::file_type::regular) {
            kept = staging.path() / ("old" + std::to_string(i));
            // The old file is set aside, not deleted, because undo may need it. If this rename
            // fails the file is still in its place and not yet in `moved`, so undo touches only
            // the earlier ones.
            if (::rename(file.target.c_str(), kept.c_str()) != 0) {
                undo();
                say(error, "Le fichier " + file.target.string() + " n'a pas pu être remplacé : aucun fichier de l'archive " +
                               archiveName + " n'a été installé.");
                return false;
            }
        }
        // Recorded before the rename below: if that fails, the old file is already set aside and
        // undo must bring it back. The pointer stays valid because `files` no longer grows.
        moved.emplace_back(&file, kept);
        if (::rename(file.staged.c_str(), file.target.c_str()) != 0) {
            undo();
            say(error, "Le fichier " + file.target.string() + " n'a pas pu être remplacé : aucun fichier de l'archive " +
                           archiveName + " n'a été installé.");
            return false;
        }
    }
    // On return the staging folder is removed, and with it the replaced files kept there.
    return true;
}

bool writeZipArchive(const std::filesystem::path& target, const std::vector<ZipEntry>& entries, std::string* error) {
    std::set<std::string> names;
    for (const ZipEntry& entry : entries) {
        // Duplicates are compared with case here, so "a.txt" and "A.txt" may both be written,
        // though extractZipArchive would refuse such an archive.
        if (!bareFileName(entry.name) || !names.insert(entry.name).second) {
            say(error, "Nom de fichier refusé dans l'archive : " + entry.name);
            return false;
        }
    }
    const ZipLibrary& library = zipLibrary();
    if (!library.error.empty()) {
        say(error,
            "L'archive " + target.filename().string() + " n'a pas pu être construite : " + library.error + ".");
        return false;
    }
    const ZipFunctions& lib = library.functions;
    zip_error_t zipError;
    lib.errorInit(&zipError);
    // Starts as an empty buffer that libzip fills when the archive is closed.
    zip_source_t* memory = lib.sourceBufferCreate(nullptr, 0, 0, &zipError);
    if (!memory) {
        lib.errorFini(&zipError);
        say(error, "L'archive n'a pas pu être préparée.");
        return false;
    }
    lib.sourceKeep(memory); // kept past zip_close, to read the archive back
    zip_t* archive = lib.openFromSource(memory, ZIP_TRUNCATE, &zipError);
    bool ok = archive != nullptr;
    for (std::size_t i = 0; ok && i < entries.size(); ++i) {
        const ZipEntry& entry = entries[i];
        // The last argument, 0, leaves the bytes owned by the entry. libzip does not copy them and
        // reads them only at the close, so `entries` must stay unchanged until then.
        zip_source_t* file = lib.sourceBuffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        ok = file && lib.fileAdd(archive, entry.name.c_str(), file, ZIP_FL_ENC_UTF_8) >= 0;
        // Once fileAdd succeeds the archive owns the source; freeing it here is right only when
        // the add failed.
        if (!ok && file) {
            lib.sourceFree(file);
        }
    }
    if (archive) {
        if (ok) {
            // The close does the actual compressing and writing. When it fails the archive remains
            // allocated, so it still has to be discarded.
            ok = lib.close(archive) == 0;
            if (!ok) {
                lib.discard(archive);
            }
        } else {
            lib.discard(archive);
        }
    }
    std::string bytes;
    // Must come after the close, as the buffer holds no finished archive before it, and ahead of
    // sourceFree, which gives up the reference kept above.
    ok = ok && readSource(lib, memory, bytes);
    lib.sourceFree(memory);
    lib.errorFini(&zipError);
    if (!ok) {
        say(error, "L'archive " + target.filename().string() + " n'a pas pu être construite.");
        return false;
    }
    std::string writeError;
    if (!writeFileAtomically(target, bytes, &writeError)) {
        say(error, "L'archive " + target.string() + " n'a pas pu être écrite : " + writeError);
        return false;
    }
    return true;
}

} // namespace orb
