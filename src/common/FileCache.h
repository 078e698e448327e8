#pragma once
// A value parsed from one file, parsed again only when the file's path, size or date changes:
// the minima, RAAS and similar tables are read once per cycle, not once per lookup. A value handed
// out with share() stays alive for its holder even when the file is read again, so a walk on
// worker threads keeps reading the value it started with.
#include "common/TextFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orb {

// What tells one state of a file from another: its size, its modification time and the file
// itself (device and inode: a file replaced by a rename within one tick of the clock is another
// file), from one look at the file (one system call: the caches look at every call).
struct FileStamp {
    std::filesystem::path path;
    std::uintmax_t size = 0;
    std::int64_t modifiedNs = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool exists = false; // a regular file
    bool operator==(const FileStamp&) const = default;
};
FileStamp fileStamp(const std::filesystem::path& path);

template <class T> class FileCache {
  public:
    // Handed the file's bytes, to keep or to read from.
    using Parse = std::function<T(std::string bytes)>;
    // Handed the file as the text reader reads it.
    using ParseText = std::function<T(TextFile file)>;
    // The value of the file at `path` (nullopt: no file); nullptr when the file is missing or
    // cannot be read.
    const T* get(const std::optional<std::filesystem::path>& path, const Parse& parse) {
        return share(path, parse).get();
    }
    // The same value, kept alive by the pointer returned.
    std::shared_ptr<const T> share(const std::optional<std::filesystem::path>& path, const Parse& parse) {
        return shareRead(path, [&parse](const std::filesystem::path& file) -> std::optional<T> {
            if (auto bytes = readTextBytes(file)) {
                return parse(std::move(*bytes));
            }
            return std::nullopt;
        });
    }
    // The same, the file read by the text reader (TextFile::read).
    std::shared_ptr<const T> shareText(const std::optional<std::filesystem::path>& path, const ParseText& parse) {
        return shareRead(path, [&parse](const std::filesystem::path& file) -> std::optional<T> {
            if (auto text = TextFile::read(file)) {
                return parse(std::move(*text));
            }
            return std::nullopt;
        });
    }

  private:
    template <typename Read>
    std::shared_ptr<const T> shareRead(const std::optional<std::filesystem::path>& path, const Read& read) {
        const FileStamp stamp = path ? fileStamp(*path) : FileStamp{};
        if (!(stamp == stamp_)) {
            stamp_ = stamp;
            value_.reset();
            if (stamp.exists) {
                if (std::optional<T> value = read(*path)) {
                    value_ = std::make_shared<const T>(std::move(*value));
                }
            }
        }
        return value_;
    }

    FileStamp stamp_;
    std::shared_ptr<const T> value_;
};

} // namespace orb
