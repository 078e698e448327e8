#include "platform/ZipArchive.h"

#include "common/AtomicFile.h"

#include <zip.h>

#include <cstdio>
#include <set>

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

} // namespace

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
