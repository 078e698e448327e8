#pragma once
// File times set from a local date and time, as the program's clock reads them: a test that fixes
// the window's clock dates every file the program compares with that clock from the same clock.
#include "common/Clock.h"

#include <chrono>
#include <ctime>
#include <filesystem>

namespace orb::test {

// The file time that reads back as `at` in the computer's zone (fileModifiedLocal).
inline std::filesystem::file_time_type fileTimeAt(LocalDateTime at) {
    using namespace std::chrono;
    const local_days day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss time{at - day};
    std::tm parts{};
    parts.tm_year = static_cast<int>(date.year()) - 1900;
    parts.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    parts.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    parts.tm_hour = static_cast<int>(time.hours().count());
    parts.tm_min = static_cast<int>(time.minutes().count());
    parts.tm_sec = static_cast<int>(time.seconds().count());
    parts.tm_isdst = -1;
    return file_clock::from_sys(system_clock::from_time_t(std::mktime(&parts)));
}

// Dates `file` (or folder) `at`.
inline void setFileTime(const std::filesystem::path& file, LocalDateTime at) {
    std::filesystem::last_write_time(file, fileTimeAt(at));
}

// Dates every file and folder under `folder`, and the folder itself, `at`.
inline void dateFilesFrom(const std::filesystem::path& folder, LocalDateTime at) {
    const auto time = fileTimeAt(at);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::filesystem::last_write_time(entry.path(), time);
    }
    std::filesystem::last_write_time(folder, time);
}

} // namespace orb::test
