#include "common/Clock.h"

#include <ctime>

namespace orb {

namespace {

LocalDateTime localOf(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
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
    const auto system = std::chrono::file_clock::to_sys(written);
    return localOf(std::chrono::system_clock::to_time_t(system));
}

const Clock& systemClock() {
    static const SystemClock clock;
    return clock;
}

LocalDateTime makeLocalDateTime(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const local_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                          std::chrono::day{static_cast<unsigned>(day)}};
    return date + hours{hour} + minutes{minute} + seconds{second};
}

} // namespace orb
