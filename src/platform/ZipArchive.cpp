#include "platform/ZipArchive.h"

#include "common/AtomicFile.h"

#include <zip.h>

#include <algorithm>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <set>
#include <vector>

namespace orb {
namespace {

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
bool readSource(zip_source_t* source, std::string& bytes) {
    if (zip_source_open(source) < 0) {
        return false;
    }
    bool ok = zip_source_seek(source, 0, SEEK_END) == 0;
    const zip_int64_t size = ok ? zip_source_tell(source) : -1;
    ok = ok && size >= 0 && zip_source_seek(source, 0, SEEK_SET) == 0;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(size));
        ok = size == 0 || zip_source_read(source, bytes.data(), static_cast<zip_uint64_t>(size)) == size;
    }
    zip_source_close(source);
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

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

struct PlannedFile {
    zip_uint64_t index = 0;
    std::filesystem::path relative;
    zip_uint64_t size = 0;
};

// A file read out of the archive into ".<name>.tmpXXXXXX" beside its place.
struct ReadFile {
    std::filesystem::path temporary;
    std::filesystem::path target;
};

void removeTemporaries(const std::vector<ReadFile>& files) {
    for (const ReadFile& file : files) {
        ::unlink(file.temporary.c_str());
    }
}

// Reads entry `planned` into a new temporary file beside `target`, counting bytes: more than the
// declared size, or a read error (checksum, truncation), fails.
bool readEntry(zip_t* archive, const PlannedFile& planned, const std::filesystem::path& target, ReadFile& out) {
    std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".tmpXXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        return false;
    }
    out.temporary = name.data();
    out.target = target;
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive, planned.index, 0), zip_fclose);
    bool ok = entry != nullptr;
    zip_uint64_t total = 0;
    std::vector<char> buffer(1 << 16);
    while (ok) {
        const zip_int64_t got = zip_fread(entry.get(), buffer.data(), buffer.size());
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        total += static_cast<zip_uint64_t>(got);
        if (total > planned.size) {
            ok = false;
            break;
        }
        for (zip_int64_t written = 0; ok && written < got;) {
            const ssize_t w = ::write(fd, buffer.data() + written, static_cast<std::size_t>(got - written));
            ok = w > 0;
            written += w > 0 ? w : 0;
        }
    }
    ok = ok && total == planned.size && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok;
}

} // namespace

bool extractZipArchive(const std::filesystem::path& archivePath, const std::filesystem::path& folder,
                       std::string* error, const UnzipLimits& limits) {
    const std::string archiveName = archivePath.filename().string();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        say(error, "Le dossier " + folder.string() + " n'existe pas : l'archive " + archiveName + " n'est pas décompressée.");
        return false;
    }
    int openError = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &openError));
    if (!archive) {
        say(error, "L'archive " + archiveName + " n'a pas pu être ouverte (fichier absent ou pas une archive zip).");
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries) {
        say(error, "L'archive " + archiveName + " est refusée : trop d'éléments.");
        return false;
    }
    // Every entry is checked before anything is written.
    std::vector<PlannedFile> files;
    std::vector<std::filesystem::path> folders;
    std::set<std::string> seen;
    std::uint64_t total = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive.get(), i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            say(error, "L'archive " + archiveName + " est illisible.");
            return false;
        }
        const std::string name = st.name;
        const auto refuse = [&](const std::string& why) {
            say(error, "L'archive " + archiveName + " est refusée, rien n'a été décompressé : " + why + " (" + name + ").");
            return false;
        };
        bool directory = false;
        const auto relative = safeRelativePath(name, directory);
        if (!relative) {
            return refuse("chemin hors du dossier de destination");
        }
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive.get(), i, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX) {
            const zip_uint32_t type = (attributes >> 16) & S_IFMT;
            if (type != 0 && type != S_IFREG && type != S_IFDIR) {
                return refuse("lien ou fichier spécial");
            }
            directory = directory || type == S_IFDIR;
        }
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            return refuse("élément chiffré");
        }
        if (!seen.insert(relative->generic_string()).second) {
            return refuse("nom en double");
        }
        if (directory) {
            folders.push_back(*relative);
            continue;
        }
        const zip_uint64_t size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        const zip_uint64_t packed = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
        total += size;
        if (size > limits.maxTotalBytes || total > limits.maxTotalBytes) {
            return refuse("taille décompressée trop grande");
        }
        if (size > (64u << 10) && size / std::max<zip_uint64_t>(packed, 1) > limits.maxRatio) {
            return refuse("taux de compression anormal");
        }
        files.push_back({i, *relative, size});
    }
    // The sub-folders the archive needs, never through a link of the destination.
    const auto makeFolder = [&](const std::filesystem::path& relative) {
        std::filesystem::path at = folder;
        for (const auto& part : relative) {
            at /= part;
            std::error_code statError;
            const auto status = std::filesystem::symlink_status(at, statError);
            if (status.type() == std::filesystem::file_type::not_found) {
                if (!std::filesystem::create_directory(at, statError)) {
                    return false;
                }
            } else if (status.type() != std::filesystem::file_type::directory) {
                return false;
            }
        }
        return true;
    };
    for (const auto& sub : folders) {
        if (!makeFolder(sub)) {
            say(error, "Le dossier " + sub.string() + " de l'archive " + archiveName + " n'a pas pu être créé.");
            return false;
        }
    }
    std::vector<ReadFile> read;
    for (const PlannedFile& planned : files) {
        ReadFile file;
        const bool placed = !planned.relative.has_parent_path() || makeFolder(planned.relative.parent_path());
        if (!placed || !readEntry(archive.get(), planned, folder / planned.relative, file)) {
            if (!file.temporary.empty()) {
                read.push_back(file);
            }
            removeTemporaries(read);
            say(error, "L'archive " + archiveName + " est abîmée ou n'a pas pu être décompressée (" +
                           planned.relative.generic_string() + ") : aucun fichier n'a été remplacé.");
            return false;
        }
        read.push_back(file);
    }
    for (std::size_t i = 0; i < read.size(); ++i) {
        std::error_code statError;
        const auto type = std::filesystem::symlink_status(read[i].target, statError).type();
        if ((type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular) ||
            ::rename(read[i].temporary.c_str(), read[i].target.c_str()) != 0) {
            removeTemporaries(std::vector<ReadFile>(read.begin() + static_cast<std::ptrdiff_t>(i), read.end()));
            say(error, "Le fichier " + read[i].target.string() + " n'a pas pu être remplacé.");
            return false;
        }
    }
    return true;
}

bool writeZipArchive(const std::filesystem::path& target, const std::vector<ZipEntry>& entries, std::string* error) {
    std::set<std::string> names;
    for (const ZipEntry& entry : entries) {
        if (!bareFileName(entry.name) || !names.insert(entry.name).second) {
            say(error, "Nom de fichier refusé dans l'archive : " + entry.name);
            return false;
        }
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    if (!memory) {
        zip_error_fini(&zipError);
        say(error, "L'archive n'a pas pu être préparée.");
        return false;
    }
    zip_source_keep(memory); // kept past zip_close, to read the archive back
    zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, &zipError);
    bool ok = archive != nullptr;
    for (std::size_t i = 0; ok && i < entries.size(); ++i) {
        const ZipEntry& entry = entries[i];
        zip_source_t* file = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        ok = file && zip_file_add(archive, entry.name.c_str(), file, ZIP_FL_ENC_UTF_8) >= 0;
        if (!ok && file) {
            zip_source_free(file);
        }
    }
    if (archive) {
        if (ok) {
            ok = zip_close(archive) == 0;
            if (!ok) {
                zip_discard(archive);
            }
        } else {
            zip_discard(archive);
        }
    }
    std::string bytes;
    ok = ok && readSource(memory, bytes);
    zip_source_free(memory);
    zip_error_fini(&zipError);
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
