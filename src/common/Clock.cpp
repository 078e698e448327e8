#include "common/Clock.h"

#include <ctime>

namespace orb {

LocalDateTime SystemClock::now() const {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return makeLocalDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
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
