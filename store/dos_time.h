#pragma once

#include <cstdint>
#include <ctime>

namespace ardvane {

// MS-DOS date and time in local time: bits 25-31 year - 1980, 21-24 month, 16-20 day,
// 11-15 hour, 5-10 minute, 0-4 second / 2. Times the format cannot hold are clamped to
// its first (1980-01-01 00:00:00) or last (2107-12-31 23:59:58) stamp.
std::uint32_t DosTimeFromUnix(std::time_t unixTime);

// The stamp read as local time, for setting a file's modification time back.
std::time_t UnixTimeFromDos(std::uint32_t dosTime);

}  // namespace ardvane
