#pragma once
// The one source of "now" for every date rule, injectable so that rules can be tested on a fixed day.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace orb {

// Wall-clock date and time of the computer's own zone, in seconds.
using LocalDateTime = std::chrono::local_seconds;

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
};

// The computer's clock in its local zone.
class SystemClock final : public Clock {
public:
    LocalDateTime now() const override;
};

// A clock that stays where it is set (tests, reproducible runs).
class FixedClock final : public Clock {
public:
    explicit FixedClock(LocalDateTime at) : at_(at) {}
    LocalDateTime now() const override { return at_; }
    void set(LocalDateTime at) { at_ = at; }

private:
    LocalDateTime at_;
};

// The process's system clock.
const Clock& systemClock();

// Builds a local date and time from its parts (month 1-12, day 1-31).
LocalDateTime makeLocalDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// A date with its time as the system writes it: "13/12/2026 10:45:50".
std::string dateTimeText(LocalDateTime at);

// The local date and time at which a file was last written; nullopt when it cannot be read.
std::optional<LocalDateTime> fileModifiedLocal(const std::filesystem::path& path);

} // namespace orb
