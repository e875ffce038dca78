/*
 * Checks turning the Backups Keep text into a count and loading a Configuration from an optional
 * file path. The table fixes the accepted form: only plain decimal digits count, leading zeros
 * included, and any other text gives kDefaultBackupsKept.
 */
#include "store/configuration.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/support/table_row.h"
#include "tests/support/temp_folder.h"

namespace ardvane {
namespace {

using testing::TempFolder;

struct KeepRow : testing::TableRow {
    std::string text;
    int kept;
};

class BackupsKeptTest : public ::testing::TestWithParam<KeepRow> {};

TEST_P(BackupsKeptTest, TakesWholeNumbersAndOtherwiseTheDefault) {
    EXPECT_EQ(BackupsKeptFromText(GetParam().text), GetParam().kept);
}

// Counts too large for an int clamp to this value instead of falling back to the default:
// "2147483648" is one past it and still gives kLargest, as do twenty nines.
constexpr int kLargest = std::numeric_limits<int>::max();

INSTANTIATE_TEST_SUITE_P(Texts, BackupsKeptTest,
                         ::testing::Values(KeepRow{"Zero", "0", 0}, KeepRow{"One", "1", 1},
                                           KeepRow{"LeadingZeros", "007", 7},
                                           KeepRow{"Default", "20", 20},
                                           KeepRow{"Largest", "2147483647", kLargest},
                                           KeepRow{"TooLargeKeepsAll", "2147483648", kLargest},
                                           KeepRow{"FarTooLarge", "99999999999999999999", kLargest},
                                           KeepRow{"Empty", "", kDefaultBackupsKept},
                                           KeepRow{"Negative", "-1", kDefaultBackupsKept},
                                           KeepRow{"Plus", "+5", kDefaultBackupsKept},
                                           KeepRow{"Fraction", "2.5", kDefaultBackupsKept},
                                           KeepRow{"Hexadecimal", "$14", kDefaultBackupsKept},
                                           KeepRow{"Word", "ten", kDefaultBackupsKept},
                                           KeepRow{"BlankInside", "1 0", kDefaultBackupsKept}),
                         testing::RowId());

TEST(LoadConfigurationTest, ReadsOffsetsAndBackupsKeptFromTheFile) {
    TempFolder folder;
    // Section and key are matched ignoring case, and the blanks around key and value are dropped,
    // so " keep = 3 " under "[backups]" gives 3.
    folder.Write("Quenmark.cfg", "[Gold]\nOffset=1-2\n[backups]\n keep = 3 \n");

    const Configuration configuration = LoadConfiguration(folder.PathOf("Quenmark.cfg"));

    EXPECT_EQ(configuration.Offsets.GoldOffset, "1-2");
    EXPECT_EQ(configuration.Offsets.OilOffset, FieldOffsets{}.OilOffset);
    EXPECT_EQ(configuration.BackupsKept, 3);
}

TEST(LoadConfigurationTest, WithoutAFileEverythingTakesItsDefault) {
    TempFolder folder;
    folder.Write("Quenmark.cfg", "[Gold]\nOffset=1-2\n");

    // A file without a Keep line gives the default count, and no file at all gives every default.
    EXPECT_EQ(LoadConfiguration(folder.PathOf("Quenmark.cfg")).BackupsKept, kDefaultBackupsKept);
    const Configuration none = LoadConfiguration(std::nullopt);
    EXPECT_EQ(none.Offsets.GoldOffset, FieldOffsets{}.GoldOffset);
    EXPECT_EQ(none.BackupsKept, kDefaultBackupsKept);
}

}  // namespace
}  // namespace ardvane
