#pragma once

#include <cstdint>
#include <ctime>

namespace ardvane::testing {

// A local wall-clock moment as a Unix time, for fixtures that name one.
std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second);

// An MS-DOS stamp packed by hand, so expectations do not lean on the store's conversion.
std::uint32_t DosStamp(int year, int month, int day, int hour, int minute, int second);

}  // namespace ardvane::testing
