#pragma once
// A value parsed from one file, parsed again only when the file's path, size or date changes:
// the minima, RAAS and similar tables are read once per cycle, not once per lookup. A value handed
// out with share() stays alive for its holder even when the file is read again, so a walk on
// worker threads keeps reading the value it started with.
#include "common/TextFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// Files read ahead of their first use, each on a thread of its own (the start-up reads what its
// first screen shows while it builds its window): the first cache of values of type T that asks
// for the same state of the same file takes the value read instead of reading the file again.
template <class T> class FileReadAhead {
  public:
    using Parse = std::function<T(std::string bytes)>;
    // Reads a file whole into its value; null when it cannot be read.
    using Read = std::function<std::shared_ptr<const T>(const std::filesystem::path& file)>;
    // Starts reading `path` (nothing when it is not a file) and parsing its bytes with `parse`,
    // which must be the parse of the cache that will ask for it.
    static void start(const std::filesystem::path& path, Parse parse) {
        startReading(path, [parse = std::move(parse)](const std::filesystem::path& file) -> std::shared_ptr<const T> {
            if (auto bytes = readTextBytes(file)) {
                return std::make_shared<const T>(parse(std::move(*bytes)));
            }
            return nullptr;
        });
    }
    // The same with a reader of its own (an index that reads its file itself).
    static void startReading(const std::filesystem::path& path, Read read) {
        FileStamp stamp = fileStamp(path);
        if (!stamp.exists) {
            return;
        }
        auto value = std::async(std::launch::async, [path, read = std::move(read)] { return read(path); });
        Reads& all = reads();
        const std::lock_guard lock(all.mutex);
        all.pending.push_back({std::move(stamp), std::move(value)});
    }
    // The value read ahead of the file in the state `stamp` gives, waiting for it if need be, or
    // null. What was read of the same file in another state (it changed since) is dropped.
    static std::shared_ptr<const T> take(const FileStamp& stamp) {
        std::optional<Pending> read;
        {
            Reads& all = reads();
            const std::lock_guard lock(all.mutex);
            for (auto it = all.pending.begin(); it != all.pending.end(); ++it) {
                if (it->stamp.path == stamp.path) {
                    read = std::move(*it);
                    all.pending.erase(it);
                    break;
                }
            }
        }
        return read && read->stamp == stamp ? read->value.get() : nullptr;
    }

  private:
    struct Pending {
        FileStamp stamp; // when the reading began
        std::future<std::shared_ptr<const T>> value;
    };
    struct Reads {
        std::mutex mutex;
        std::vector<Pending> pending;
    };
    static Reads& reads() {
        static Reads all;
        return all;
    }
};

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

    // The same, the file read by `read` itself (a path to an std::optional<T>, nullopt when the
    // file cannot be read): a reader that decodes the file its own way.
    template <typename Read>
    std::shared_ptr<const T> shareRead(const std::optional<std::filesystem::path>& path, const Read& read) {
        const FileStamp stamp = path ? fileStamp(*path) : FileStamp{};
        if (!(stamp == stamp_)) {
            stamp_ = stamp;
            value_.reset();
            if (stamp.exists) {
                value_ = FileReadAhead<T>::take(stamp);
            }
            if (stamp.exists && !value_) {
                if (std::optional<T> value = read(*path)) {
                    value_ = std::make_shared<const T>(std::move(*value));
                }
            }
        }
        return value_;
    }

  private:
    FileStamp stamp_;
    std::shared_ptr<const T> value_;
};

} // namespace orb
