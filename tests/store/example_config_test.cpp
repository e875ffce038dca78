#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "store/config_explanation.h"
#include "store/configuration.h"
#include "store/field_offsets.h"
#include "store/ini_lookup.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace ardvane {
namespace {

using testing::ReadFile;
using testing::TempFolder;

// The example configuration that is installed with the documentation.
const std::string ExampleConfig = ARDVANE_EXAMPLE_CONFIG;

// Each value is looked up with a fallback that no file holds, so a value missing from the
// example cannot pass for its default.
TEST(ExampleConfigTest, HoldsEachOfTheDefaultsItself) {
    ASSERT_TRUE(std::filesystem::is_regular_file(ExampleConfig)) << ExampleConfig;
    const FieldOffsets defaults;
    const struct {
        const char* section;
        const char* key;
        std::string expected;
    } rows[] = {
        {"SzenarioName", "Offset", defaults.NameOffset},
        {"SzenarioName", "LineEndChar", defaults.LineEndChar},
        {"Gold", "Offset", defaults.GoldOffset},
        {"Lumber", "Offset", defaults.LumberOffset},
        {"Oil", "Offset", defaults.OilOffset},
        {"Backups", "Keep", std::to_string(kDefaultBackupsKept)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.section) + "/" + row.key);
        EXPECT_EQ(ReadIniValue(ExampleConfig, row.section, row.key, "<missing>"), row.expected);
    }
}

// Everything the example names is read: no section or key of it draws a warning.
TEST(ExampleConfigTest, NamesNothingThatIsNeverRead) {
    TempFolder folder;
    ASSERT_TRUE(folder.Write("Quenmark.cfg", ReadFile(ExampleConfig)));
    const ConfigExplanation explanation = ExplainConfiguration({folder.Folder(), {}});
    ASSERT_EQ(explanation.File, folder.PathOf("Quenmark.cfg"));
    EXPECT_TRUE(explanation.NameWarnings.empty());
    EXPECT_TRUE(explanation.FieldFaults.empty());
    for (const ConfigSetting& setting : explanation.Settings) {
        EXPECT_TRUE(setting.FromFile) << setting.Section << "/" << setting.Key;
    }
}

// The example explains its values in comment lines; one that looks like a key never counts.
TEST(ExampleConfigTest, ACommentLineIsNeverAKey) {
    TempFolder folder;
    const struct {
        const char* name;
        std::string text;
    } rows[] = {
        {"semicolon", "[Gold]\n;Offset=1-2\nOffset=7-8\n"},
        {"hash", "[Gold]\n#Offset=1-2\nOffset=7-8\n"},
        {"blanks_around", "[Gold]\n  ; Offset = 1-2\n\t# Offset=3-4\nOffset=7-8\n"},
        {"bracket_in_comment", "[Gold]\n; [Oil] Offset=1-2\nOffset=7-8\n"},
        {"commented_header", "[Gold]\n; [Gold]\n;Offset=1-2\nOffset=7-8\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        folder.Write("Quenmark.cfg", row.text);
        EXPECT_EQ(ReadIniValue(folder.PathOf("Quenmark.cfg"), "Gold", "Offset", ""), "7-8");
    }
}

}  // namespace
}  // namespace ardvane
