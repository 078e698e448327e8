/*
 * Reads the system clock and file times as local date and time, both through localOf, which splits
 * a time_t in the computer's zone and has makeLocalDateTime join the parts again.
 */
#include "common/Clock.h"

#include <cstdio>
#include <ctime>

namespace orb {

namespace {

LocalDateTime localOf(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0: December 2026 arrives as 126 and 11.
    return makeLocalDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

} // namespace

LocalDateTime SystemClock::now() const { return localOf(std::time(nullptr)); }

std::optional<LocalDateTime> fileModifiedLocal(const std::filesystem::path& path) {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(path, ec);
    if (ec) {
        return std::nullopt;
    }
    // The file clock may have another epoch than the system clock, so the time is converted before
    // to_time_t.
    const auto system = std::chrono::file_clock::to_sys(written);
    return localOf(std::chrono::system_clock::to_time_t(system));
}

std::string dateTimeText(LocalDateTime at) {
    using namespace std::chrono;
    // floor rounds to the earlier midnight, so the time of day stays non-negative even before
    // 1970.
    const local_days day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss time{at - day};
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

const Clock& systemClock() {
    static const SystemClock clock;
    return clock;
}

LocalDateTime makeLocalDateTime(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const local_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                          std::chrono::day{static_cast<unsigned>(day)}};
    // The time is added as durations, so hour 24 gives midnight of the next day.
    return date + hours{hour} + minutes{minute} + seconds{second};
}

} // namespace orb
