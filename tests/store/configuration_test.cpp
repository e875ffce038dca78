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

constexpr int Largest = std::numeric_limits<int>::max();

INSTANTIATE_TEST_SUITE_P(Texts, BackupsKeptTest,
                         ::testing::Values(KeepRow{"Zero", "0", 0}, KeepRow{"One", "1", 1},
                                           KeepRow{"LeadingZeros", "007", 7},
                                           KeepRow{"Default", "20", 20},
                                           KeepRow{"Largest", "2147483647", Largest},
                                           KeepRow{"TooLargeKeepsAll", "2147483648", Largest},
                                           KeepRow{"FarTooLarge", "99999999999999999999", Largest},
                                           KeepRow{"Empty", "", DefaultBackupsKept},
                                           KeepRow{"Negative", "-1", DefaultBackupsKept},
                                           KeepRow{"Plus", "+5", DefaultBackupsKept},
                                           KeepRow{"Fraction", "2.5", DefaultBackupsKept},
                                           KeepRow{"Hexadecimal", "$14", DefaultBackupsKept},
                                           KeepRow{"Word", "ten", DefaultBackupsKept},
                                           KeepRow{"BlankInside", "1 0", DefaultBackupsKept}),
                         testing::RowId());

TEST(LoadConfigurationTest, ReadsOffsetsAndBackupsKeptFromTheFile) {
    TempFolder folder;
    folder.Write("Quenmark.cfg", "[Gold]\nOffset=1-2\n[backups]\n keep = 3 \n");

    const Configuration configuration = LoadConfiguration(folder.PathOf("Quenmark.cfg"));

    EXPECT_EQ(configuration.Offsets.GoldOffset, "1-2");
    EXPECT_EQ(configuration.Offsets.OilOffset, FieldOffsets{}.OilOffset);
    EXPECT_EQ(configuration.BackupsKept, 3);
}

TEST(LoadConfigurationTest, WithoutAFileEverythingTakesItsDefault) {
    TempFolder folder;
    folder.Write("Quenmark.cfg", "[Gold]\nOffset=1-2\n");

    EXPECT_EQ(LoadConfiguration(folder.PathOf("Quenmark.cfg")).BackupsKept, DefaultBackupsKept);
    const Configuration none = LoadConfiguration(std::nullopt);
    EXPECT_EQ(none.Offsets.GoldOffset, FieldOffsets{}.GoldOffset);
    EXPECT_EQ(none.BackupsKept, DefaultBackupsKept);
}

}  // namespace
}  // namespace ardvane
