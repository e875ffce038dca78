/*
 * Starts the built program as its own process, as a person or a script would, and checks what they
 * see. The tests cover the undo hint shown on a terminal, the order in which the configuration is
 * searched, the pruning of old backup sets, a backups folder whose listing fails part way, and the
 * help and usage errors. RunWith points HOME and the XDG folders into temporary folders of the
 * test. SetUp writes GAME.SAV before each test, and Gold reads the gold value straight from the
 * bytes on disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <iterator>
#include <string>

#include "tests/desktop/command.h"
#include "tests/support/file_bytes.h"
#include "tests/support/game_savegames.h"
#include "tests/support/savegame_bytes.h"
#include "tests/support/temp_folder.h"

namespace ardvane::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

// Text that is not a JSON object gives an empty object.
QJsonObject JsonOf(const std::string& text) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

// The real program, started as a person or a script starts it, with a home, configuration
// folders and a state folder of the test's own.
class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test starts from one savegame with gold 1000, lumber 2000 and oil 3000.
        saves.Write("GAME.SAV",
                    WithGameHeader(SaveGameBytes({NameField("Forest Run"), 1000, 2000, 3000})));
    }

    CommandResult Run(std::vector<std::string> arguments,
                      ErrorOutput errorOutput = ErrorOutput::Collected) const {
        return RunWith({}, std::move(arguments), errorOutput);
    }

    CommandResult RunWith(EnvironmentChanges more, std::vector<std::string> arguments,
                          ErrorOutput errorOutput = ErrorOutput::Collected) const {
        arguments.insert(arguments.begin(), ARDVANE_CLI_PROGRAM);
        more.insert({{"HOME", home.Path()},
                     {"XDG_CONFIG_HOME", config.Path()},
                     {"XDG_CONFIG_DIRS", systemConfig.Path()},
                     {"XDG_STATE_HOME", state.Path()}});
        return RunCommand(arguments, more, 60, errorOutput);
    }

    // This reads the file on disk rather than the program's output, so it shows what a command
    // really wrote.
    std::uint16_t Gold() const { return ValueAt(saves.Read("GAME.SAV"), kGoldOffset); }

    TempFolder saves;
    TempFolder home;
    TempFolder config;
    TempFolder systemConfig;
    TempFolder state;
};

// The set a command made, from its line to the terminal.
std::string SetNamedIn(const std::string& undoLine) {
    // This returns an empty string when the phrase is missing. When no newline follows the phrase,
    // find gives npos, and substr then takes the rest of the text.
    const std::string command = "undo with: ardvane-cli restore ";
    const std::size_t at = undoLine.find(command);
    if (at == std::string::npos) {
        return "";
    }
    const std::size_t start = at + command.size();
    return undoLine.substr(start, undoLine.find('\n', start) - start);
}

// On a terminal set and restore name the set they made and the command that undoes them, and
// that command does; piped into a script they say nothing.
TEST_F(ProgramTest, ATerminalLearnsHowToUndo) {
    // With standard error piped, as in a script, set says nothing.
    const CommandResult quiet = Run({"set", saves.PathOf("GAME.SAV"), "--gold", "1"});
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_THAT(quiet.errors, IsEmpty());

    const CommandResult told =
        Run({"set", saves.PathOf("GAME.SAV"), "--gold", "2"}, ErrorOutput::Terminal);
    EXPECT_EQ(told.exitCode, 0);
    EXPECT_THAT(told.errors, MatchesRegex("ardvane-cli: backup set [-_.0-9]+ holds what was there "
                                          "before; undo with: ardvane-cli restore [-_.0-9]+\n"));
    const std::string set = SetNamedIn(told.errors);
    EXPECT_THAT(told.errors, StartsWith("ardvane-cli: backup set " + set + " holds"));
    ASSERT_EQ(Gold(), 2);

    // A restore makes a backup set of its own, so it names a new set to undo it.
    const CommandResult undone = Run({"restore", set}, ErrorOutput::Terminal);
    EXPECT_EQ(undone.exitCode, 0);
    EXPECT_EQ(Gold(), 1);
    EXPECT_THAT(undone.errors, HasSubstr("undo with: ardvane-cli restore "));
    EXPECT_NE(SetNamedIn(undone.errors), set);

    // latest is the set made by the restore, which still holds gold 2, so restoring it brings back
    // 2.
    EXPECT_EQ(Run({"restore", "latest"}).exitCode, 0);
    EXPECT_EQ(Gold(), 2) << "latest is the set the restore made";
}

// The program looks beside itself, then in XDG_CONFIG_HOME, then in XDG_CONFIG_DIRS, and set
// holds to the file it finds.
TEST_F(ProgramTest, FindsTheConfigurationWhereItSaysAndHoldsToIt) {
    // Only the system folder holds a file, so three places are searched and the file found is the
    // system one.
    std::filesystem::create_directories(systemConfig.PathOf("ardvane"));
    WriteFile(systemConfig.PathOf("ardvane/Quenmark.cfg"),
              "[Gold]\nOffset=504-506\n[Backups]\nKeep=0\n");

    const QJsonObject shown = JsonOf(Run({"config", "--json"}).output);
    const QJsonArray searched = shown[u"searched"].toArray();
    ASSERT_EQ(searched.size(), 3);
    const std::string programFolder =
        std::filesystem::canonical(ARDVANE_CLI_PROGRAM).parent_path().string();
    EXPECT_EQ(searched[0].toObject()[u"path"].toString().toStdString(),
              programFolder + "/Quenmark.cfg");
    EXPECT_EQ(searched[1].toObject()[u"path"].toString().toStdString(),
              config.PathOf("ardvane/Quenmark.cfg"));
    EXPECT_EQ(shown[u"file"].toString().toStdString(), systemConfig.PathOf("ardvane/Quenmark.cfg"));

    // --dry-run does not get past the check: an Offset of three bytes refuses --gold with exit
    // code 2. Setting --lumber still works, and Keep=0 means no backups folder is made.
    const CommandResult refused =
        Run({"set", saves.PathOf("GAME.SAV"), "--gold", "5", "--dry-run"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_THAT(refused.errors,
                HasSubstr("--gold cannot be set: [Gold] Offset=504-506 names 3 bytes"));
    EXPECT_EQ(Run({"set", saves.PathOf("GAME.SAV"), "--lumber", "5"}).exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(state.PathOf("ardvane/backups"))) << "Keep=0";

    // The file in XDG_CONFIG_HOME wins, and only it is read: it has no Keep=0, so a backup is
    // made, and its Offset is accepted.
    std::filesystem::create_directories(config.PathOf("ardvane"));
    WriteFile(config.PathOf("ardvane/Quenmark.cfg"), "[Gold]\nOffset=504-505\n");
    EXPECT_EQ(Run({"set", saves.PathOf("GAME.SAV"), "--gold", "5"}).exitCode, 0);
    EXPECT_EQ(Gold(), 5);
    EXPECT_TRUE(std::filesystem::exists(state.PathOf("ardvane/backups")));
}

// A script that sets one savegame a run keeps the backups of every savegame it wrote; a run
// that lets old sets go says how many, also when no person is reading.
TEST_F(ProgramTest, SaysHowManyOldBackupSetsARunRemoved) {
    std::filesystem::create_directories(config.PathOf("ardvane"));
    WriteFile(config.PathOf("ardvane/Quenmark.cfg"), "[Backups]\nKeep=2\n");
    saves.Write("TWO.SAV", saves.Read("GAME.SAV"));
    const std::string one = saves.PathOf("GAME.SAV");
    const std::string two = saves.PathOf("TWO.SAV");
    // The four runs each make a set of one savegame. Each savegame then has only 2 copies, so all
    // 4 sets are kept.
    for (const char* gold : {"1", "2"}) {
        for (const std::string& saveGame : {one, two}) {
            const CommandResult run = Run({"set", saveGame, "--gold", gold});
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_THAT(run.errors, IsEmpty());
        }
    }
    const auto sets = [this] {
        return std::distance(std::filesystem::directory_iterator(state.PathOf("ardvane/backups")),
                             std::filesystem::directory_iterator());
    };
    EXPECT_EQ(sets(), 4);

    // One set now holds both savegames, giving each of them 3 copies. Keeping the 2 newest copies
    // of each removes the 2 oldest sets: 4 + 1 - 2 = 3.
    const CommandResult both = Run({"set", one, two, "--gold", "3"});
    EXPECT_EQ(both.exitCode, 0);
    EXPECT_EQ(both.errors,
              "ardvane-cli: removed 2 old backup sets (Keep=2 under [Backups] keeps the 2 newest "
              "copies of each savegame)\n");
    EXPECT_EQ(sets(), 3);

    // The restore makes one set and removes one, so 3 sets remain. The latest set held GAME.SAV
    // from before gold was set to 3, so gold is back to 2.
    const CommandResult restored = Run({"restore", "latest", "GAME.SAV"});
    EXPECT_EQ(restored.exitCode, 0);
    EXPECT_EQ(restored.errors,
              "ardvane-cli: removed 1 old backup set (Keep=2 under [Backups] keeps the 2 newest "
              "copies of each savegame)\n");
    EXPECT_EQ(sets(), 3);
    EXPECT_EQ(Gold(), 2);
}

// A backups folder whose reading fails part way, as on a failing disk, is listed as far as it
// was read; the program does not end on it.
TEST_F(ProgramTest, ABackupsFolderThatFailsPartWayIsListedAsFarAsItWasRead) {
    for (const char* gold : {"1", "2"}) {
        ASSERT_EQ(Run({"set", saves.PathOf("GAME.SAV"), "--gold", gold}).exitCode, 0);
    }
    const CommandResult whole = Run({"backups", "--names"});
    ASSERT_EQ(whole.exitCode, 0);
    const std::string first = whole.output.substr(0, whole.output.find('\n'));
    ASSERT_FALSE(first.empty());

    // The preloaded library, together with ARDVANE_FAIL_LISTING_AFTER naming the first set, makes
    // the listing fail part way. The run must still exit with 0 and list that first set.
    const CommandResult cut =
        RunWith({{"LD_PRELOAD", ARDVANE_FAILING_LISTING}, {"ARDVANE_FAIL_LISTING_AFTER", first}},
                {"backups", "--names"});
    EXPECT_EQ(cut.exitCode, 0) << cut.errors;
    EXPECT_THAT(cut.output, HasSubstr(first + "\n"));
}

TEST_F(ProgramTest, HelpAndMistakesSayWhatToDo) {
    const CommandResult help = Run({"help", "set"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, HasSubstr("the scenario name: at most 31 characters"));
    // A missing FILE is a usage error: exit code 2, the usage line of set, and a pointer to its
    // help. An unknown command likewise points to the general help.
    const CommandResult noFile = Run({"set", "--gold", "5"});
    EXPECT_EQ(noFile.exitCode, 2);
    EXPECT_EQ(noFile.errors,
              "ardvane-cli: no FILE given\n"
              "Usage: ardvane-cli set FILE... [--name TEXT] [--gold N] [--lumber N] "
              "[--oil N] [--dry-run] [--force]\n"
              "Try 'ardvane-cli set --help'.\n");
    EXPECT_EQ(Run({"frob"}).errors,
              "ardvane-cli: 'frob' is not a command\n"
              "Usage: ardvane-cli COMMAND [OPTION]... [ARGUMENT]...\n"
              "Try 'ardvane-cli --help'.\n");
}

}  // namespace
}  // namespace ardvane::testing
