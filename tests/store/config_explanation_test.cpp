/*
 * Checks ExplainConfiguration, which reports where the configuration file was looked for, which
 * file is in use, each setting with its text and whether the file gave it, and what the file holds
 * that is never read. Each test lays out folders under one temporary root, may write configuration
 * files into some of them, then calls Explain and inspects Places, Settings, NameWarnings and
 * FieldFaults. The order of the places and the positions in Settings and NameWarnings are part of
 * what is checked, so reordering them in the explanation breaks these tests.
 */
#include "store/config_explanation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace ardvane {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;
using testing::TempFolder;

// A program folder, a config home and two config folders, all under one temporary folder.
class ExplainConfigurationTest : public ::testing::Test {
  protected:
    // Only the program folder and the three "ardvane" folders exist; "home" is never created, and
    // because the config home is set, no place under it is expected.
    ExplainConfigurationTest() {
        for (const char* folder : {"program", "xdg/ardvane", "d1/ardvane", "d2/ardvane"}) {
            std::filesystem::create_directories(root.PathOf(folder));
        }
    }

    ConfigExplanation Explain() const {
        // The texts are home, config home and the config dirs, with "d1" and "d2" joined by a
        // colon as in a colon-separated search path; the last text is left empty.
        return ExplainConfiguration({root.PathOf("program/"),
                                     {root.PathOf("home"), root.PathOf("xdg"),
                                      root.PathOf("d1") + ":" + root.PathOf("d2"), ""}});
    }

    TempFolder root;
};

TEST_F(ExplainConfigurationTest, WithoutAFileEverySettingIsItsDefault) {
    const ConfigExplanation explanation = Explain();
    EXPECT_EQ(explanation.File, std::nullopt);
    EXPECT_THAT(explanation.Places,
                ElementsAre(Field(&ConfigPlace::Folder, root.PathOf("program/")),
                            Field(&ConfigPlace::Folder, root.PathOf("xdg/ardvane/")),
                            Field(&ConfigPlace::Folder, root.PathOf("d1/ardvane/")),
                            Field(&ConfigPlace::Folder, root.PathOf("d2/ardvane/"))));
    // Position 1 is the Gold offset and position 5 the Backups Keep count, as the later tests show
    // by setting them in a file.
    ASSERT_EQ(explanation.Settings.size(), 6u);
    for (const ConfigSetting& setting : explanation.Settings) {
        EXPECT_FALSE(setting.FromFile) << setting.Section << "/" << setting.Key;
    }
    // These are the default texts, taken with no file present.
    EXPECT_EQ(explanation.Settings[1].Text, "504-505");
    EXPECT_EQ(explanation.Settings[5].Text, "20");
    EXPECT_THAT(explanation.NameWarnings, IsEmpty());
    EXPECT_THAT(explanation.FieldFaults, IsEmpty());
}

// Every place is looked at, so a file that an earlier one hides shows as well.
TEST_F(ExplainConfigurationTest, TheFirstFileFoundIsInUseAndTheLaterOnesShow) {
    // d1 comes before d2 in the search, so its file is in use although both match the name
    // ignoring letter case.
    root.Write("d1/ardvane/quenmark.CFG", "[Gold]\nOffset=1-2\n");
    root.Write("d2/ardvane/Quenmark.cfg", "[Oil]\nOffset=3-4\n");
    const ConfigExplanation explanation = Explain();
    EXPECT_EQ(explanation.File, root.PathOf("d1/ardvane/quenmark.CFG"));
    EXPECT_EQ(explanation.Places[0].File, std::nullopt);
    EXPECT_EQ(explanation.Places[2].File, root.PathOf("d1/ardvane/quenmark.CFG"));
    EXPECT_EQ(explanation.Places[3].File, root.PathOf("d2/ardvane/Quenmark.cfg"));
    EXPECT_EQ(explanation.Effective.Offsets.GoldOffset, "1-2");
    // The Oil offset written in the d2 file is not applied: only the file in use feeds Effective,
    // and Oil keeps its default.
    EXPECT_EQ(explanation.Effective.Offsets.OilOffset, "568-569");
    EXPECT_TRUE(explanation.Settings[1].FromFile);
    EXPECT_FALSE(explanation.Settings[3].FromFile);
}

// The names that are never read are told with the name they most likely mean; an empty value
// is the file's, not the default; a Keep that is no number leaves the default.
TEST_F(ExplainConfigurationTest, TellsWhatTheFileHoldsThatIsNeverRead) {
    root.Write("xdg/ardvane/Quenmark.cfg",
               "; comment\n"
               "Offset=9-10\n"
               "[ScenarioName]\n"
               "Offset=0-20\n"
               "[Gold]\n"
               "Ofset=1-2\n"
               "Offset=\n"
               "offset=3-4\n"
               "[Stone]\n"
               "Offset=5-6\n"
               "[GOLD]\n"
               "Offset=7-8\n"
               "[Backups]\n"
               "Keep=many\n");
    const ConfigExplanation explanation = Explain();
    using P = ConfigNameProblem;
    ASSERT_EQ(explanation.NameWarnings.size(), 6u);
    const auto& warnings = explanation.NameWarnings;
    EXPECT_EQ(warnings[0].Problem, P::KeyOutsideSection);
    EXPECT_EQ(warnings[0].Name.Line, 2u);
    EXPECT_EQ(warnings[1].Problem, P::UnknownSection);
    EXPECT_EQ(warnings[1].Name.Name, "ScenarioName");
    EXPECT_EQ(warnings[1].Suggestion, "SzenarioName");
    EXPECT_EQ(warnings[2].Problem, P::UnknownKey);
    EXPECT_EQ(warnings[2].Suggestion, "Offset");
    EXPECT_EQ(warnings[3].Problem, P::RepeatedKey);
    EXPECT_EQ(warnings[3].Name.Line, 8u);
    EXPECT_EQ(warnings[3].FirstLine, 7u);
    EXPECT_EQ(warnings[4].Problem, P::UnknownSection);
    EXPECT_EQ(warnings[4].Suggestion, "");
    EXPECT_EQ(warnings[5].Problem, P::RepeatedSection);
    EXPECT_EQ(warnings[5].FirstLine, 5u);

    EXPECT_FALSE(explanation.Settings[0].FromFile) << "[ScenarioName] is not [SzenarioName]";
    EXPECT_TRUE(explanation.Settings[1].FromFile);
    EXPECT_EQ(explanation.Settings[1].Text, "");
    EXPECT_TRUE(explanation.KeepIsNoNumber);
    EXPECT_FALSE(explanation.Settings[5].FromFile);
    EXPECT_EQ(explanation.Effective.BackupsKept, kDefaultBackupsKept);
    // The single fault is on Gold, whose kept empty text is reported as NotTwoBytes.
    ASSERT_EQ(explanation.FieldFaults.size(), 1u);
    EXPECT_EQ(explanation.FieldFaults[0].Field, SaveGameField::Gold);
    EXPECT_EQ(explanation.FieldFaults[0].Kind, FieldFaultKind::NotTwoBytes);
}

}  // namespace
}  // namespace ardvane
