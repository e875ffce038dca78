#pragma once

#include <compare>
#include <cstdint>
#include <ctime>

namespace ardvane {

// A moment to the nanosecond, as the system keeps file times: Nanoseconds lie in 0..999999999,
// also when Seconds is negative.
struct TimeStamp {
    std::int64_t Seconds = 0;
    std::int64_t Nanoseconds = 0;

    auto operator<=>(const TimeStamp&) const = default;
};

inline TimeStamp TimeStampOf(const timespec& time) {
    return {static_cast<std::int64_t>(time.tv_sec), static_cast<std::int64_t>(time.tv_nsec)};
}

inline TimeStamp CurrentTime() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return TimeStampOf(now);
}

}  // namespace ardvane
