#include "store/configuration.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/store/store_fixtures.h"

namespace ardvane {
namespace {

using testing::TempFolder;

TEST(LoadConfigurationTest, ReadsTheOffsetsFromTheFile) {
    TempFolder folder;
    folder.Write("Quenmark.cfg", "[Gold]\nOffset=1-2\n");

    const Configuration configuration = LoadConfiguration(folder.PathOf("Quenmark.cfg"));

    EXPECT_EQ(configuration.Offsets.GoldOffset, "1-2");
    EXPECT_EQ(configuration.Offsets.OilOffset, FieldOffsets{}.OilOffset);
}

TEST(LoadConfigurationTest, WithoutAFileEverythingTakesItsDefault) {
    const Configuration none = LoadConfiguration(std::nullopt);
    EXPECT_EQ(none.Offsets.GoldOffset, FieldOffsets{}.GoldOffset);
    EXPECT_EQ(none.Offsets.NameOffset, FieldOffsets{}.NameOffset);
}

}  // namespace
}  // namespace ardvane
