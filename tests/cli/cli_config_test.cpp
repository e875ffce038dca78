/*
 * Checks the config command, which reports where the configuration file was searched for, which
 * file is in use, each setting with its source, the backup policy and any warnings.
 * ConfigTest::Place writes a Quenmark.cfg under the test's state folder. The search order is
 * program, then config/ardvane, then etc/ardvane; the first file found is used and later ones are
 * passed over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonArray>
#include <filesystem>
#include <string>

#include "tests/cli/cli_fixture.h"

namespace ardvane::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class ConfigTest : public CliTest {
  protected:
    // create_directories builds any missing parent folders before the file is written.
    void Place(const std::string& folder, const std::string& text) const {
        std::filesystem::create_directories(state.PathOf(folder));
        WriteFile(state.PathOf(folder) + "/Quenmark.cfg", text);
    }
};

// With no file anywhere, every setting shows its default, including LineEndChar 26 and Keep 20.
TEST_F(ConfigTest, WithoutAFileTheDefaultsHold) {
    const CliRun run = Run({"config"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.err, IsEmpty());
    // The blanks after each path and each setting are column padding and must match exactly.
    EXPECT_EQ(run.out,
              "Configuration file: none: defaults\n"
              "\n"
              "Searched in this order:\n"
              "  " +
                  state.PathOf("program/Quenmark.cfg") +
                  "         not there\n"
                  "  " +
                  state.PathOf("config/ardvane/Quenmark.cfg") +
                  "  not there\n"
                  "  " +
                  state.PathOf("etc/ardvane/Quenmark.cfg") +
                  "     not there\n"
                  "\n"
                  "Settings in effect:\n"
                  "  [SzenarioName] Offset=0-31     default\n"
                  "  [Gold] Offset=504-505          default\n"
                  "  [Lumber] Offset=440-441        default\n"
                  "  [Oil] Offset=568-569           default\n"
                  "  [SzenarioName] LineEndChar=26  default\n"
                  "  [Backups] Keep=20              default\n"
                  "\n"
                  "Backups: keeping the 20 newest copies of each savegame in " +
                  state.PathOf("backups/") + "\n");
}

// The file in use, the one it hides, where each setting came from, and a warning for each
// name that is never read and each field that cannot be written as the file has it.
TEST_F(ConfigTest, TellsWhatTheFileInUseHoldsAndWhatItHides) {
    // The misspelled section is ignored with a suggestion, so the name keeps its default. The
    // three-byte gold range is taken from the file but warned about, Keep=0 turns backups off, and
    // the Oil line in etc is never read.
    Place("config/ardvane",
          "[ScenarioName]\nOffset=0-20\n[Gold]\nOffset=504-506\n[Backups]\nKeep=0\n");
    Place("etc/ardvane", "[Oil]\nOffset=1-2\n");
    const CliRun run = Run({"config"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(
        run.out,
        HasSubstr("Configuration file: " + state.PathOf("config/ardvane/Quenmark.cfg") + "\n"));
    EXPECT_THAT(run.out, HasSubstr(state.PathOf("config/ardvane/Quenmark.cfg") + "  in use\n"));
    EXPECT_THAT(run.out, HasSubstr(state.PathOf("etc/ardvane/Quenmark.cfg") +
                                   "     passed over: an earlier file is in use\n"));
    EXPECT_THAT(run.out, HasSubstr("  [SzenarioName] Offset=0-31     default\n"));
    EXPECT_THAT(run.out, HasSubstr("  [Gold] Offset=504-506          from the file\n"));
    EXPECT_THAT(run.out, HasSubstr("  [Oil] Offset=568-569           default\n"));
    EXPECT_THAT(run.out, HasSubstr("Backups: off (Keep=0)"));
    EXPECT_THAT(run.out, HasSubstr("Warnings:\n"
                                   "  line 1: section [ScenarioName] is never read; did you mean "
                                   "[SzenarioName]?\n"
                                   "  gold: [Gold] Offset=504-506 names 3 bytes; a value takes "
                                   "exactly two"));

    // The JSON holds the same facts: search states in search order, the six settings in the text's
    // order with source file or default, and both warnings.
    const QJsonObject json = Run({"config", "--json"}).Json();
    EXPECT_EQ(json[u"file"].toString().toStdString(), state.PathOf("config/ardvane/Quenmark.cfg"));
    const QJsonArray searched = json[u"searched"].toArray();
    ASSERT_EQ(searched.size(), 3);
    EXPECT_EQ(searched[0].toObject()[u"state"].toString(), u"not there");
    EXPECT_EQ(searched[1].toObject()[u"state"].toString(), u"in use");
    EXPECT_EQ(searched[2].toObject()[u"state"].toString(), u"passed over");
    const QJsonArray settings = json[u"settings"].toArray();
    ASSERT_EQ(settings.size(), 6);
    EXPECT_EQ(settings[1].toObject()[u"section"].toString(), u"Gold");
    EXPECT_EQ(settings[1].toObject()[u"value"].toString(), u"504-506");
    EXPECT_EQ(settings[1].toObject()[u"source"].toString(), u"file");
    EXPECT_EQ(settings[0].toObject()[u"source"].toString(), u"default");
    EXPECT_EQ(json[u"backups"].toObject()[u"keep"].toInt(), 0);
    EXPECT_EQ(json[u"warnings"].toArray().size(), 2);
}

TEST_F(ConfigTest, ProgramFolderComesFirst) {
    // Both files set gold, and the one in the program folder wins; neither warns, since each range
    // is two bytes.
    Place("program", "[Gold]\nOffset=600-601\n");
    Place("config/ardvane", "[Gold]\nOffset=700-701\n");
    const CliRun run = Run({"config"});
    EXPECT_THAT(run.out, HasSubstr("[Gold] Offset=600-601"));
    EXPECT_THAT(run.out, Not(HasSubstr("Warnings")));
}

}  // namespace
}  // namespace ardvane::testing
