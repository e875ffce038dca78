#include "store/dos_time.h"

namespace ardvane {
namespace {

constexpr int kFirstYear = 1980;
constexpr int kLastYear = 2107;
constexpr std::uint32_t kFirstStamp = (1u << 21) | (1u << 16);  // 1980-01-01 00:00:00
constexpr std::uint32_t kLastStamp = (127u << 25) | (12u << 21) | (31u << 16) | (23u << 11) |
                                     (59u << 5) | 29u;  // 2107-12-31 23:59:58

std::uint32_t Bits(std::uint32_t stamp, int shift, std::uint32_t mask) {
    return (stamp >> shift) & mask;
}

std::uint32_t PackLocalTime(const std::tm& local) {
    const auto field = [](int value) { return static_cast<std::uint32_t>(value); };
    return (field(local.tm_year + 1900 - kFirstYear) << 25) | (field(local.tm_mon + 1) << 21) |
           (field(local.tm_mday) << 16) | (field(local.tm_hour) << 11) |
           (field(local.tm_min) << 5) | (field(local.tm_sec) / 2);
}

// Seconds east of UTC of the local time at that moment.
long LocalOffsetAt(std::time_t moment) {
    std::tm local{};
    return localtime_r(&moment, &local) != nullptr ? local.tm_gmtoff : 0;
}

}  // namespace

std::uint32_t DosTimeFromUnix(std::time_t unixTime) {
    std::tm local{};
    if (localtime_r(&unixTime, &local) == nullptr) {
        return unixTime < 0 ? kFirstStamp : kLastStamp;
    }
    const int year = local.tm_year + 1900;
    if (year < kFirstYear) {
        return kFirstStamp;
    }
    if (year > kLastYear) {
        return kLastStamp;
    }
    return PackLocalTime(local);
}

// glibc's mktime looks at the zone file again at every call (a stat of /etc/localtime when TZ
// is unset), which the writer would pay once per savegame. The local offset from localtime_r
// gives the same moment without it: the offset is taken at the stamp read as UTC, then again
// at the moment that gives, which settles it also next to a change of summer time.
std::time_t UnixTimeFromDos(std::uint32_t dosTime) {
    std::tm wanted{};
    wanted.tm_year = static_cast<int>(Bits(dosTime, 25, 0x7F)) + kFirstYear - 1900;
    wanted.tm_mon = static_cast<int>(Bits(dosTime, 21, 0x0F)) - 1;
    wanted.tm_mday = static_cast<int>(Bits(dosTime, 16, 0x1F));
    wanted.tm_hour = static_cast<int>(Bits(dosTime, 11, 0x1F));
    wanted.tm_min = static_cast<int>(Bits(dosTime, 5, 0x3F));
    wanted.tm_sec = static_cast<int>(Bits(dosTime, 0, 0x1F)) * 2;
    const std::time_t asUtc = timegm(&wanted);
    const std::time_t firstGuess = asUtc - LocalOffsetAt(asUtc);
    return asUtc - LocalOffsetAt(firstGuess);
}

}  // namespace ardvane
