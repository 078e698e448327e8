/*
 * Takes the state of a file in one stat call, for caches to compare with the state they saw last.
 */
#include "common/FileCache.h"

#include <sys/stat.h>

namespace orb {

FileStamp fileStamp(const std::filesystem::path& path) {
    FileStamp stamp;
    stamp.path = path;
    struct stat info {};
    // stat follows links, so a link carries its target's size, time and inode. A failure or a
    // folder leaves exists false.
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        stamp.exists = true;
        stamp.size = static_cast<std::uintmax_t>(info.st_size);
        stamp.modifiedNs =
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
        stamp.device = static_cast<std::uint64_t>(info.st_dev);
        stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    }
    return stamp;
}

} // namespace orb
