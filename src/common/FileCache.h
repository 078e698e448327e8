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
#include <string_view>
#include <system_error>

namespace orb {

template <class T> class FileCache {
  public:
    using Parse = std::function<T(std::string_view bytes)>;

    // The value of the file at `path` (nullopt: no file); nullptr when the file is missing or
    // cannot be read.
    const T* get(const std::optional<std::filesystem::path>& path, const Parse& parse) {
        return share(path, parse).get();
    }

    // The same value, kept alive by the pointer returned.
    std::shared_ptr<const T> share(const std::optional<std::filesystem::path>& path, const Parse& parse) {
        Stamp stamp;
        if (path) {
            std::error_code ec;
            stamp.path = *path;
            stamp.size = std::filesystem::file_size(*path, ec);
            stamp.modified = std::filesystem::last_write_time(*path, ec);
            stamp.exists = !ec;
        }
        if (!(stamp == stamp_)) {
            stamp_ = stamp;
            value_.reset();
            if (stamp.exists) {
                if (const auto bytes = readFileBytes(*path)) {
                    value_ = std::make_shared<const T>(parse(*bytes));
                }
            }
        }
        return value_;
    }

  private:
    struct Stamp {
        std::filesystem::path path;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified{};
        bool exists = false;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stamp_;
    std::shared_ptr<const T> value_;
};

} // namespace orb
