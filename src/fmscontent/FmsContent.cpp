/*
 * Keeps parsed FMS content files in one cache and hands them out by reference or shared pointer.
 * Each path is first resolved to the file's real spelling, and reading ahead uses the same
 * resolution and parser as a normal lookup.
 */
#include "fmscontent/FmsContent.h"

#include "common/DataFiles.h"
#include "common/FileCache.h"
#include "common/TextFile.h"

namespace orb {
namespace {

FileCache<FmsContent>& contentCache() {
    static FileCache<FmsContent> cache;
    return cache;
}

FmsContent parseContent(std::string bytes) { return FmsContent(decodeTextFile(bytes)); }

// The file as the folder spells it (any case); nullopt when there is none.
std::optional<std::filesystem::path> resolved(const std::filesystem::path& file) {
    if (file.empty()) {
        return std::nullopt;
    }
    return resolveDataFile(file.has_parent_path() ? file.parent_path() : ".", file.filename().string());
}

} // namespace

// The temporary pointer is gone on return, so the reference relies on the cache (or the static
// empty content) to hold the object; forgetFmsContent drops the cache's hold.
const FmsContent& fmsContentAt(const std::filesystem::path& file) {
    return *sharedFmsContentAt(file);
}

std::shared_ptr<const FmsContent> sharedFmsContentAt(const std::filesystem::path& file) {
    static const auto empty = std::make_shared<const FmsContent>();
    std::shared_ptr<const FmsContent> content = contentCache().share(resolved(file), parseContent);
    return content ? content : empty;
}

void readFmsContentAhead(const std::filesystem::path& file) {
    if (const auto path = resolved(file)) {
        FileReadAhead<FmsContent>::start(*path, parseContent);
    }
}

void forgetFmsContent() { contentCache() = FileCache<FmsContent>(); }

} // namespace orb
