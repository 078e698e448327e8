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

} // namespace

const FmsContent& fmsContentAt(const std::filesystem::path& file) {
    return *sharedFmsContentAt(file);
}

std::shared_ptr<const FmsContent> sharedFmsContentAt(const std::filesystem::path& file) {
    static const auto empty = std::make_shared<const FmsContent>();
    std::optional<std::filesystem::path> path;
    if (!file.empty()) {
        path = resolveDataFile(file.has_parent_path() ? file.parent_path() : ".", file.filename().string());
    }
    std::shared_ptr<const FmsContent> content = contentCache().share(
        path, [](std::string_view bytes) { return FmsContent(decodeTextFile(bytes)); });
    return content ? content : empty;
}

void forgetFmsContent() { contentCache() = FileCache<FmsContent>(); }

} // namespace orb
