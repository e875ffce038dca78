/*
 * Checks the command-line tool's argument handling. A table of bad command lines must each end
 * with exit code 2, print a message starting "ardvane-cli: " and nothing on standard output, and
 * leave the savegame and the backups untouched. set cases are run a second time with --dry-run
 * added. Further tests show that an unusable configuration is refused the same way before any
 * write. Others show that the name limit and set's help both follow the configured name field, and
 * that help and version requests print to standard output and exit 0.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/cli_fixture.h"
#include "tests/support/table_row.h"

namespace ardvane::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// "GAME/" stands for the savegame folder in a case's arguments.
struct UsageCase : testing::TableRow {
    // The command line after the program name; an entry starting with "GAME/" is turned into a
    // path in the savegame folder.
    std::vector<std::string> arguments;
    const char* message;  // a part of what standard error says
};

class UsageErrorTest : public CliTest, public ::testing::WithParamInterface<UsageCase> {
  protected:
    // Gives the cases something to point at: a real GAME.SAV, notes.txt whose name does not end in
    // .SAV, and an empty folder EMPTY.
    void SetUp() override {
        Add("GAME.SAV", "Forest Run", 1000, 2000, 3000, LocalTime(2024, 5, 6, 7, 8, 9));
        saves.Write("notes.txt", "");
        std::filesystem::create_directory(PathOf("EMPTY"));
    }
};

// Nothing is written and no backup set is made, with --dry-run as well.
TEST_P(UsageErrorTest, EndsWithTwoBeforeTouchingAnything) {
    // Taken once, before both runs, so the check at the end covers the dry run too.
    const std::string before = saves.Read("GAME.SAV");
    for (const bool dryRun : {false, true}) {
        std::vector<std::string> arguments;
        for (const std::string& argument : GetParam().arguments) {
            // substr(5) drops the five characters of "GAME/": "GAME/GONE.SAV" becomes
            // PathOf("GONE.SAV"), and "GAME/" alone names the folder itself.
            arguments.push_back(argument.starts_with("GAME/") ? PathOf(argument.substr(5))
                                                              : argument);
        }
        // Only set takes --dry-run. The emptiness test guards the NoCommand row, whose argument
        // list is empty.
        if (dryRun && !arguments.empty() && arguments[0] == "set") {
            arguments.emplace_back("--dry-run");
        }
        const CliRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_THAT(run.err, StartsWith("ardvane-cli: "));
        EXPECT_THAT(run.err, HasSubstr(GetParam().message));
        // A usage error prints its message on standard error only.
        EXPECT_THAT(run.out, IsEmpty());
    }
    EXPECT_EQ(saves.Read("GAME.SAV"), before);
    // No backup set may exist: the error is found before anything is copied.
    EXPECT_THAT(Sets(), IsEmpty());
}

// ValueTooLarge uses 65536, one past the top of the range. NameTooLong has 32 characters against
// the default limit of 31. OneBadAmongGoodOnes shows that a single missing file stops the run
// before GAME.SAV is written. PatternTheShellFoundNoMatchFor passes "*.sav" literally, as a shell
// does when nothing matches.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsageErrorTest,
    ::testing::Values(
        UsageCase{"NoCommand", {}, "no command given"},
        UsageCase{"UnknownCommand", {"frob"}, "'frob' is not a command"},
        UsageCase{"ListWithoutFolder", {"list"}, "no FOLDER given"},
        UsageCase{"UnknownOption",
                  {"set", "GAME/GAME.SAV", "--gold", "1", "--bogus"},
                  "unknown option '--bogus'\nUsage: ardvane-cli set FILE..."},
        UsageCase{"SetWithoutEdit", {"set", "GAME/GAME.SAV"}, "nothing to set"},
        UsageCase{"ValueTooLarge",
                  {"set", "GAME/GAME.SAV", "--gold", "65536"},
                  "--gold '65536': a value is 0 to 65535, or max"},
        UsageCase{"NegativeValue", {"set", "GAME/GAME.SAV", "--lumber", "-1"}, "--lumber '-1'"},
        UsageCase{"HexadecimalValue", {"set", "GAME/GAME.SAV", "--oil", "$FF"}, "--oil '$FF'"},
        UsageCase{"EmptyValue", {"set", "GAME/GAME.SAV", "--oil", ""}, "--oil ''"},
        UsageCase{"NameTooLong",
                  {"set", "GAME/GAME.SAV", "--name", std::string(32, 'x')},
                  "has 32 characters; the name field takes at most 31"},
        UsageCase{"NameOutsideTheCodePage",
                  {"set", "GAME/GAME.SAV", "--name", "Euro \xE2\x82\xAC"},
                  "(U+20AC), which code page 437 cannot hold"},
        UsageCase{
            "NameNotUtf8", {"set", "GAME/GAME.SAV", "--name", "caf\xe9"}, "is not valid UTF-8"},
        UsageCase{"MissingSaveGame",
                  {"set", "GAME/GONE.SAV", "--gold", "1"},
                  "GONE.SAV': No such file or directory"},
        UsageCase{"NotASaveGameName",
                  {"set", "GAME/notes.txt", "--gold", "1"},
                  "its name must end in .SAV"},
        UsageCase{"OneBadAmongGoodOnes",
                  {"set", "GAME/GAME.SAV", "GAME/GONE.SAV", "--gold", "1"},
                  "GONE.SAV"},
        UsageCase{"ShowMissing", {"show", "GAME/GONE.SAV"}, "No such file"},
        UsageCase{"ListMissingFolder", {"list", "GAME/nowhere"}, "no such folder"},
        UsageCase{"BackupsJsonAndNames", {"backups", "--json", "--names"}, "do not go together"},
        UsageCase{"NamesOutsideBackups", {"list", "GAME/", "--names"}, "unknown option '--names'"},
        UsageCase{"RestoreUnknownSet", {"restore", "1999-01-01_00-00-00"}, "no backup set named"},
        UsageCase{"RestoreLatestWithoutSets", {"restore", "latest"}, "no backup set yet"},
        UsageCase{"SetWithoutFile", {"set", "--gold", "5"}, "no FILE given"},
        UsageCase{"UnknownOptionSaysWhereHelpIs",
                  {"list", "GAME/", "--bogus=1"},
                  "unknown option '--bogus'\nUsage: ardvane-cli list FOLDER [--json]\n"
                  "Try 'ardvane-cli list --help'.\n"},
        UsageCase{"SingleDashUnknownOption",
                  {"set", "GAME/GAME.SAV", "--gold", "1", "-bogus"},
                  "unknown option '-bogus'"},
        UsageCase{"OptionOfAnotherCommand", {"set", "GAME/GAME.SAV", "--json"}, "'--json'"},
        UsageCase{"OneArgumentTooMany",
                  {"show", "GAME/GAME.SAV", "GAME/notes.txt"},
                  "notes.txt': one argument too many"},
        UsageCase{
            "ShowAFolder", {"show", "GAME/EMPTY"}, "EMPTY' is a folder; name a savegame in it"},
        UsageCase{"SetAFolderWithoutSaveGames",
                  {"set", "GAME/EMPTY", "--gold", "1"},
                  "EMPTY' holds no savegame"},
        UsageCase{"PatternTheShellFoundNoMatchFor",
                  {"set", "GAME/*.sav", "--gold", "1"},
                  "no file matched this pattern, which tells letter case apart"},
        UsageCase{"TabInName",
                  {"set", "GAME/GAME.SAV", "--name", "Forest\tRun"},
                  "holds the control character U+0009, which a name cannot hold"},
        UsageCase{"DeleteInName",
                  {"set", "GAME/GAME.SAV", "--name", "Forest\x7f"},
                  "holds the control character U+007F"},
        UsageCase{"HelpOfNoCommand", {"help", "frob"}, "'frob' is not a command"}),
    testing::RowId());

// A writer setting that cannot work stops set with 2 before anything is written.
TEST_F(CliTest, AConfigurationTheWriterCannotUseEndsWithTwoBeforeAnyWrite) {
    Add("GAME.SAV", "Forest Run", 1000, 2000, 3000, LocalTime(2024, 5, 6, 7, 8, 9));
    // 300 does not fit in a byte (0 to 255).
    configuration.Offsets.LineEndChar = "300";
    const std::string before = saves.Read("GAME.SAV");
    const CliRun run = Run({"set", PathOf("GAME.SAV"), "--gold", "5"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, HasSubstr("[SzenarioName] LineEndChar=300 is no byte"));
    EXPECT_EQ(saves.Read("GAME.SAV"), before);
    // Refused before the backup step, so no set exists either.
    EXPECT_THAT(Sets(), IsEmpty());
}

// set --help tells the same limit that set holds to.
TEST_F(CliTest, TheNameLimitFollowsTheConfiguredNameField) {
    Add("GAME.SAV", "Forest Run", 1000, 2000, 3000, LocalTime(2024, 5, 6, 7, 8, 9));
    // A six-byte name field holds at most five characters, so "Sixsix" (six) exits 2 and "Five5"
    // (five) is written.
    configuration.Offsets.NameOffset = "0-5";
    EXPECT_EQ(Run({"set", PathOf("GAME.SAV"), "--name", "Sixsix"}).exitCode, 2);
    EXPECT_EQ(Run({"set", PathOf("GAME.SAV"), "--name", "Five5"}).exitCode, 0);
    // The explicit length 7 keeps the embedded zero byte in the expected prefix. The five
    // characters are followed by 0x1A inside the field, then the zero byte after it.
    EXPECT_THAT(saves.Read("GAME.SAV"), StartsWith(std::string("Five5\x1A\0", 7)));
    EXPECT_THAT(Run({"set", "--help"}).out, HasSubstr("at most 5 characters"));
    // "0-0" leaves no room for a name, and help says none can be written.
    configuration.Offsets.NameOffset = "0-0";
    EXPECT_THAT(Run({"help", "set"}).out, HasSubstr("the scenario name: none can be written"));
}

struct HelpCase : testing::TableRow {
    std::vector<std::string> arguments;
    // A part of what standard output must contain.
    const char* text;
};

class HelpTest : public CliTest, public ::testing::WithParamInterface<HelpCase> {};

// Help and version requests succeed, print on standard output and leave standard error empty.
TEST_P(HelpTest, PrintsAndEndsWithZero) {
    const CliRun run = Run(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, HasSubstr(GetParam().text));
    EXPECT_THAT(run.err, IsEmpty());
}

// -h matches --help, and "help COMMAND" matches "COMMAND --help". SetGivesTheDefaultNameLimit
// states the 31 that the NameTooLong usage row relies on.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpTest,
    ::testing::Values(HelpCase{"Version", {"--version"}, "ardvane-cli 1.0\n"},
                      HelpCase{"Help", {"--help"}, "Usage: ardvane-cli COMMAND"},
                      HelpCase{"ShortHelp", {"-h"}, "Exit status:\n  0  done\n"},
                      HelpCase{"SetHelp", {"set", "--help"}, "--dry-run"},
                      HelpCase{"ListHelp", {"list", "-h"}, "Usage: ardvane-cli list FOLDER"},
                      HelpCase{
                          "RestoreHelp", {"restore", "--help"}, "restore SET|latest [FILE...]"},
                      HelpCase{"HelpCommand", {"help"}, "Usage: ardvane-cli COMMAND"},
                      HelpCase{"HelpOfACommand", {"help", "config"}, "Usage: ardvane-cli config"},
                      HelpCase{"RestoreSaysRestored", {"help", "restore"}, "were restored)"},
                      HelpCase{"ListGivesOnlyItsStatuses",
                               {"list", "--help"},
                               "Exit status:\n  0  listed\n  1  out of memory\n  2  "},
                      HelpCase{"SetGivesTheDefaultNameLimit",
                               {"set", "--help"},
                               "the scenario name: at most 31 characters"},
                      HelpCase{"BackupsHelp", {"backups", "--help"}, "--names"}),
    testing::RowId());

}  // namespace
}  // namespace ardvane::testing
