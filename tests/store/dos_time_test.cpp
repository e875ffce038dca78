/*
 * Checks both directions of the conversion between Unix time and packed DOS stamps.
 * DosTimeFromUnix packs the local date and time, rounds an odd second down, and clamps anything it
 * cannot hold to the first or last stamp. UnixTimeFromDos reads a stamp back as local time. The
 * fixture switches the process to a zone with summer time, so the offset comes from each stamp's
 * own date, and it restores the previous TZ afterwards.
 */
#include "store/dos_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "tests/support/fixture_times.h"

namespace ardvane {
namespace {

using testing::DosStamp;
using testing::LocalTime;

// These are the two ends the conversion clamps to: any earlier time gives the first stamp and any
// later time gives the last.
constexpr std::uint32_t kFirstStamp = 0x00210000;  // 1980-01-01 00:00:00
constexpr std::uint32_t kLastStamp = 0xFF9FBF7D;   // 2107-12-31 23:59:58

// Runs a test in a time zone with summer time, and puts the old zone back afterwards.
class CentralEuropeanTimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // An unset TZ leaves oldZone_ empty, and TearDown answers that by unsetting TZ rather than
        // setting it to some value.
        if (const char* zone = std::getenv("TZ")) {
            oldZone_ = zone;
        }
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // tzset makes the C library take up the new TZ; without it the local-time calls could keep
        // using the zone read before.
        tzset();
    }
    void TearDown() override {
        if (oldZone_) {
            setenv("TZ", oldZone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    std::optional<std::string> oldZone_;
};

TEST(DosTimeTest, PacksTheLocalDateAndTime) {
    EXPECT_EQ(DosStamp(2107, 12, 31, 23, 59, 58), kLastStamp);
    // Seconds are stored in two-second steps, so 7 seconds packs as 6 here and 59 packs as 58 in
    // the next check.
    EXPECT_EQ(DosTimeFromUnix(LocalTime(2024, 2, 29, 13, 5, 7)), DosStamp(2024, 2, 29, 13, 5, 6));
    EXPECT_EQ(DosTimeFromUnix(LocalTime(1999, 12, 31, 23, 59, 59)),
              DosStamp(1999, 12, 31, 23, 59, 58));
    EXPECT_EQ(DosTimeFromUnix(LocalTime(1980, 1, 1, 0, 0, 0)), kFirstStamp);
    // One second after the first stamp still packs to it, because the odd second is dropped.
    EXPECT_EQ(DosTimeFromUnix(LocalTime(1980, 1, 1, 0, 0, 1)), kFirstStamp);
    EXPECT_EQ(DosTimeFromUnix(LocalTime(2107, 12, 31, 23, 59, 58)), kLastStamp);
    EXPECT_EQ(DosTimeFromUnix(LocalTime(2107, 12, 31, 23, 59, 59)), kLastStamp);
}

TEST(DosTimeTest, ClampsTimesTheFormatCannotHold) {
    EXPECT_EQ(DosTimeFromUnix(LocalTime(1979, 12, 31, 23, 59, 59)), kFirstStamp);
    // Unix time 0 lies long before 1980 in any zone, so it is clamped up to the first stamp.
    EXPECT_EQ(DosTimeFromUnix(0), kFirstStamp);
    EXPECT_EQ(DosTimeFromUnix(-10'000'000'000), kFirstStamp);
    EXPECT_EQ(DosTimeFromUnix(std::numeric_limits<std::time_t>::min()), kFirstStamp);
    EXPECT_EQ(DosTimeFromUnix(LocalTime(2108, 1, 1, 0, 0, 0)), kLastStamp);
    EXPECT_EQ(DosTimeFromUnix(std::numeric_limits<std::time_t>::max()), kLastStamp);
}

TEST(DosTimeTest, ReadsTheStampBackAsLocalTime) {
    EXPECT_EQ(UnixTimeFromDos(kFirstStamp), LocalTime(1980, 1, 1, 0, 0, 0));
    EXPECT_EQ(UnixTimeFromDos(kLastStamp), LocalTime(2107, 12, 31, 23, 59, 58));
    EXPECT_EQ(UnixTimeFromDos(DosStamp(2024, 2, 29, 13, 5, 6)), LocalTime(2024, 2, 29, 13, 5, 6));
}

TEST(DosTimeTest, ARoundTripDropsTheOddSecond) {
    EXPECT_EQ(UnixTimeFromDos(DosTimeFromUnix(LocalTime(2023, 6, 15, 14, 23, 45))),
              LocalTime(2023, 6, 15, 14, 23, 44));
    EXPECT_EQ(UnixTimeFromDos(DosTimeFromUnix(LocalTime(2023, 6, 15, 14, 23, 44))),
              LocalTime(2023, 6, 15, 14, 23, 44));
}

TEST_F(CentralEuropeanTimeTest, UsesSummerAndWinterTimeOfTheStampsOwnDate) {
    constexpr std::time_t kSummerTenUtc = 1688205600;   // 2023-07-01 10:00:00 UTC
    constexpr std::time_t kWinterNoonUtc = 1673784000;  // 2023-01-15 12:00:00 UTC
    // At 10:00 UTC in July the zone is two hours ahead, giving 12:00; in January it is one hour
    // ahead, so 12:00 UTC becomes 13:00.
    EXPECT_EQ(DosTimeFromUnix(kSummerTenUtc), DosStamp(2023, 7, 1, 12, 0, 0));
    EXPECT_EQ(DosTimeFromUnix(kWinterNoonUtc), DosStamp(2023, 1, 15, 13, 0, 0));
    EXPECT_EQ(UnixTimeFromDos(DosStamp(2023, 7, 1, 12, 0, 0)), kSummerTenUtc);
    EXPECT_EQ(UnixTimeFromDos(DosStamp(2023, 1, 15, 13, 0, 0)), kWinterNoonUtc);
}

// Every two minutes of both days on which summer time begins and ends; the hour that the
// spring change skips holds no local time to come back to.
TEST_F(CentralEuropeanTimeTest, StampsNextToTheChangesOfSummerTimeComeBackUnchanged) {
    for (const int month : {3, 10}) {
        const int day = month == 3 ? 26 : 29;
        // Seconds stay 0 and minutes step by two, so each stamp is exactly representable and a
        // round trip should lose nothing.
        for (int minuteOfDay = 0; minuteOfDay < 24 * 60; minuteOfDay += 2) {
            const int hour = minuteOfDay / 60;
            const int minute = minuteOfDay % 60;
            if (month == 3 && hour == 2) {
                continue;
            }
            const std::uint32_t stamp = DosStamp(2023, month, day, hour, minute, 0);
            // In October the hour from 2:00 comes twice; whichever of the two instants
            // UnixTimeFromDos picks, packing it again must give the same stamp.
            EXPECT_EQ(DosTimeFromUnix(UnixTimeFromDos(stamp)), stamp)
                << month << "-" << day << " " << hour << ":" << minute;
        }
    }
}

}  // namespace
}  // namespace ardvane
