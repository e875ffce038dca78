#include "tests/support/fixture_times.h"

namespace ardvane::testing {

std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // Passing -1 lets mktime decide whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

std::uint32_t DosStamp(int year, int month, int day, int hour, int minute, int second) {
    // Packs the fields into one 32-bit value: years from 1980 into bits 25 and up, then month,
    // day, hour and minute, and seconds halved into the low 5 bits. Second 59 becomes 29, so odd
    // seconds lose one.
    return static_cast<std::uint32_t>(year - 1980) << 25 | static_cast<std::uint32_t>(month) << 21 |
           static_cast<std::uint32_t>(day) << 16 | static_cast<std::uint32_t>(hour) << 11 |
           static_cast<std::uint32_t>(minute) << 5 | static_cast<std::uint32_t>(second / 2);
}

}  // namespace ardvane::testing
