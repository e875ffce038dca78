/*
 * Tests how the command-line tool treats a .SAV file beside a good savegame when that file is
 * either too short for the configured fields or lacks the game's header. Each table row runs set
 * three ways (plain, with --dry-run, with --force) and then list and show against that file. Plain
 * set must leave the odd file byte for byte as it was, exit 1, and still write and back up
 * GAME.SAV. --force writes the odd file as well. A last test shows that the length a file needs
 * follows the configured offsets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonArray>
#include <string>

#include "tests/cli/cli_fixture.h"
#include "tests/support/game_savegames.h"
#include "tests/support/table_row.h"

namespace ardvane::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using namespace Qt::StringLiterals;

// A file a glob catches in a game folder that a write would spoil, beside a savegame of the
// game.
struct LookAlikeRow : TableRow {
    // The whole content of ODD.SAV, compared again after each run to prove nothing was written.
    std::string bytes;
    // The phrase expected between the quoted path and ": not written" on standard error.
    const char* reason;
    bool recognised;  // holds the game's header all the same
};

class LookAlikeTest : public CliTest, public ::testing::WithParamInterface<LookAlikeRow> {
  protected:
    // GAME.SAV holds gold 1000 (the dry run below expects "gold 1000 -> 5"), so a change to it is
    // visible.
    void SetUp() override {
        Add("GAME.SAV", "Forest Run", 1000, 2000, 3000, LocalTime(2020, 1, 2, 3, 4, 5));
        saves.Write("ODD.SAV", GetParam().bytes);
    }

    // Both files go to one set run, so a single invocation must write one file and refuse the
    // other. Extra options are appended after the edit.
    CliRun SetGold(std::vector<std::string> extra = {}) {
        std::vector<std::string> arguments{"set", PathOf("GAME.SAV"), PathOf("ODD.SAV"), "--gold",
                                           "5"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return Run(arguments);
    }
};

TEST_P(LookAlikeTest, SetLeavesItAloneAndWritesTheSavegame) {
    const CliRun run = SetGold();
    // GAME.SAV was written, yet one refused file makes the whole run end with 1.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("'" + PathOf("ODD.SAV") + "' " + GetParam().reason +
                                   ": not written (--force writes it anyway)"));
    EXPECT_EQ(saves.Read("ODD.SAV"), GetParam().bytes);
    EXPECT_EQ(ValueAt(saves.Read("GAME.SAV"), kGoldOffset), 5);
    // A single backup set, holding GAME.SAV alone, because ODD.SAV was never written.
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].Manifest.Files.size(), 1u) << "only what was written is backed up";
}

TEST_P(LookAlikeTest, DryRunPromisesNothingForIt) {
    const CliRun run = SetGold({"--dry-run"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr(GetParam().reason));
    // The dry run still prints the planned change for the good savegame.
    EXPECT_THAT(run.out, HasSubstr("GAME.SAV\n    gold    1000 -> 5\n"));
    EXPECT_THAT(run.out, Not(HasSubstr("ODD.SAV")));
}

TEST_P(LookAlikeTest, ForceWritesItAsTheWindowWould) {
    const CliRun run = SetGold({"--force"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, IsEmpty());
    const std::string written = saves.Read("ODD.SAV");
    EXPECT_EQ(ValueAt(written, kGoldOffset), 5);
    // kOilOffset + 2 is where the fields end in this layout, so a 100-byte row must have been
    // extended.
    EXPECT_GE(written.size(), kOilOffset + 2) << "a short file grows to the end of the fields";
}

TEST_P(LookAlikeTest, ListAndShowSayWhetherItIsRecognised) {
    const QJsonArray listed =
        Run({"list", saves.Folder(), "--json"}).Json()[u"savegames"].toArray();
    for (const auto& saveGame : listed) {
        const QJsonObject object = saveGame.toObject();
        const bool odd = object[u"file"].toString() == u"ODD.SAV"_s;
        // Every other listed file must show as recognised; ODD.SAV only when its row says so.
        EXPECT_EQ(object[u"recognised"].toBool(), !odd || GetParam().recognised);
    }
    const bool recognised = GetParam().recognised;
    EXPECT_THAT(Run({"list", saves.Folder()}).out,
                HasSubstr(recognised ? "  yes         ODD.SAV" : "  no          ODD.SAV"));
    EXPECT_THAT(Run({"show", PathOf("ODD.SAV")}).out,
                HasSubstr(recognised ? "\nGame:    recognised\n" : "\nGame:    not recognised\n"));
    EXPECT_EQ(Run({"show", PathOf("ODD.SAV"), "--json"}).Json()[u"recognised"].toBool(),
              recognised);
}

// TooShort carries the game's header, so list and show call it recognised, but set refuses it for
// length alone. The other two rows fail on the header.
INSTANTIATE_TEST_SUITE_P(
    Files, LookAlikeTest,
    ::testing::Values(
        LookAlikeRow{"TooShort", WithGameHeader(SaveGameBytes({NameField("Short"), 0, 0, 0, 100})),
                     "has 100 bytes; the fields end at byte 570", true},
        LookAlikeRow{"OtherGame", SaveGameFileBytes(SaveGameKind::OtherGame),
                     "is not recognised as a savegame of the game by its header", false},
        LookAlikeRow{"TagWithoutNameEnd", SaveGameFileBytes(SaveGameKind::TagWithoutNameEnd),
                     "is not recognised as a savegame of the game by its header", false}),
    testing::RowId());

// The end of the fields follows the configuration: a file long enough for a layout that
// writes less is written.
TEST_F(CliTest, TheFieldsEndWhereTheConfigurationPutsTheLastOne) {
    // A 505-byte savegame, shorter than the default fields need.
    saves.Write("GAME.SAV", WithGameHeader(SaveGameBytes({NameField("Forest"), 0, 0, 0, 505})));
    // "0-0" takes lumber and oil out of the layout, so gold becomes the last field. At its default
    // place it still ends at byte 506, one past the file.
    configuration.Offsets.LumberOffset = "0-0";
    configuration.Offsets.OilOffset = "0-0";
    EXPECT_EQ(Run({"set", PathOf("GAME.SAV"), "--gold", "7"}).exitCode, 1) << "gold ends at 506";
    // Moved to 500-501, gold ends inside the 505 bytes, so the write goes ahead.
    configuration.Offsets.GoldOffset = "500-501";
    EXPECT_EQ(Run({"set", PathOf("GAME.SAV"), "--gold", "7"}).exitCode, 0);
    // A file long enough for the layout is written in place and not extended.
    EXPECT_EQ(saves.Read("GAME.SAV").size(), 505u);
}

}  // namespace
}  // namespace ardvane::testing
