/*
 * Checks the command line two ways. ParseCommandLine is called in this process to check the path
 * it puts in the request and that it writes nothing to out or err. The built program is also run
 * with no display and a fresh runtime folder, so help, version and mistakes can be checked by exit
 * code, standard output and standard error, and by the quenmark marker never appearing there. One
 * test starts the program in a ProgramSession to show that an existing path still opens the
 * window, which Escape then closes with 0. CommandLineFiles holds the files that both fixtures
 * share.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/desktop/command.h"
#include "tests/desktop/program_session.h"
#include "tests/support/temp_folder.h"

using ardvane::ParseCommandLine;
using ardvane::ProgramCommandLine;

namespace {

using ardvane::testing::ErrorOutput;
using ardvane::testing::ProgramSession;
using ardvane::testing::RunCommand;
using ardvane::testing::TempFolder;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using namespace std::chrono_literals;

// Help output must start with this line, and every usage mistake must hold it somewhere in
// standard error.
const std::string kUsage = "Usage: ardvane [--help | --version] [PATH]\n";

// A folder with one savegame-like file in it, and a path that names nothing.
class CommandLineFiles {
  protected:
    // Only whether the file exists matters here, not what it holds; it is written in the
    // constructor body, after every member below has been set.
    CommandLineFiles() { std::ofstream(savegame_) << "any bytes"; }

    TempFolder folder_;
    // folder_ is declared first, so it is built before these initializers read its path; moving it
    // below them would read a folder not yet made.
    const std::string savegame_ = folder_.Path() + "/ONE.SAV";
    // The missing subfolder is never made, so neither this file nor its parent exists.
    const std::string missing_ = folder_.Path() + "/missing/TWO.SAV";
    // Linux allows any bytes but '/' and NUL in a file name; these are no UTF-8.
    const std::string bytesName_ = folder_.Path() + "/\xFF\xFE game.SAV";
};

// Each TEST_F gets a fresh fixture, so a file made in one test, such as bytesName_, is absent in
// every other.
class ParseCommandLineTest : public CommandLineFiles, public ::testing::Test {};

// The path reaches the program byte for byte, so the window can open what the user named.
TEST_F(ParseCommandLineTest, HandsOnAnExistingPathAsGiven) {
    // bytesName_ is made only here; the mistake test below leaves it unmade and uses it as a
    // missing path.
    std::ofstream(bytesName_) << "any bytes";
    // Each row gives the whole argv, program name first, and the path the request must carry, or
    // "" when no path was given.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string path;
    } rows[] = {
        {"no_argument", {"ardvane"}, ""},
        {"folder", {"ardvane", folder_.Path()}, folder_.Path()},
        {"savegame", {"ardvane", savegame_}, savegame_},
        {"name_of_any_bytes", {"ardvane", bytesName_}, bytesName_},
        {"after_the_end_of_options", {"ardvane", "--", savegame_}, savegame_},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ProgramCommandLine commandLine = ParseCommandLine(row.arguments);
        // ASSERT ends the test at the first row without a request, since the next line would
        // dereference it.
        ASSERT_TRUE(commandLine.request);
        EXPECT_EQ(commandLine.request->path, row.path);
        // Joining out and err lets one check prove that both are empty.
        EXPECT_EQ(commandLine.out + commandLine.err, "");
    }
}

// The real program without any display: what ends at the command line needs none, and it
// neither starts the window nor takes the single-instance marker.
class CommandLineProgramTest : public CommandLineFiles, public ::testing::Test {
  protected:
    ardvane::testing::CommandResult Run(const std::vector<std::string>& arguments) const {
        std::vector<std::string> argv = {ARDVANE_PROGRAM};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        // With both display variables empty and xcb chosen, any try to open a window would fail.
        // XDG_RUNTIME_DIR points at runtime_, so a marker would land where MarkerWasMade looks.
        // Errors are collected into result.errors.
        return RunCommand(argv,
                          {{"DISPLAY", ""},
                           {"WAYLAND_DISPLAY", ""},
                           {"QT_QPA_PLATFORM", "xcb"},
                           {"XDG_RUNTIME_DIR", runtime_.Path()}},
                          60, ErrorOutput::Collected);
    }

    // Commands that end at the command line must never take the single-instance marker, or a later
    // real start would give way to a copy that is not running.
    bool MarkerWasMade() const { return std::filesystem::exists(runtime_.Path() + "/quenmark"); }

    // A runtime folder of each test's own, so no marker from a real session or another test is
    // seen.
    TempFolder runtime_;
};

// help_before_a_missing_path shows that --help is answered before the path is checked, so a bad
// path cannot turn help into a mistake.
TEST_F(CommandLineProgramTest, HelpAndVersionPrintAndEndWithZero) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string outputStart;
    } rows[] = {
        {"help", {"--help"}, kUsage},
        {"short_help", {"-h"}, kUsage},
        {"help_before_a_missing_path", {"--help", missing_}, kUsage},
        {"version", {"--version"}, "ardvane 1.0\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto result = Run(row.arguments);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_THAT(result.output, StartsWith(row.outputStart));
        EXPECT_EQ(result.errors, "");
        EXPECT_FALSE(MarkerWasMade());
    }
    // StartsWith would also pass with text after the version line, so the whole output is compared
    // once more.
    const auto version = Run({"--version"});
    EXPECT_EQ(version.output, "ardvane 1.0\n") << "the version line stands alone";
}

// Each listed part must appear in standard error; the missing path is quoted in full and followed
// by the system's error text.
TEST_F(CommandLineProgramTest, AMistakeIsNamedOnStandardErrorAndEndsWithTwo) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::vector<std::string> errorsHold;
    } rows[] = {
        {"unknown_option", {"--frobnicate"}, {"ardvane: ", "'frobnicate'", kUsage}},
        {"unknown_option_beside_a_path", {savegame_, "-x"}, {"'x'", kUsage}},
        {"second_path", {savegame_, folder_.Path()}, {"one PATH at most", kUsage}},
        {"missing_path", {missing_}, {"'" + missing_ + "'", "No such file or directory"}},
        {"missing_path_of_any_bytes", {bytesName_}, {"'" + bytesName_ + "'"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto result = Run(row.arguments);
        // Exit code 2 marks a mistake on the command line, apart from 0 for help and version and 1
        // for a missing display.
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.output, "");
        for (const std::string& part : row.errorsHold) {
            EXPECT_THAT(result.errors, HasSubstr(part));
        }
        EXPECT_FALSE(MarkerWasMade());
    }
}

// A path that exists lets the program start as it does without one.
TEST(CommandLineStartTest, AnExistingPathStartsTheWindow) {
    ProgramSession session(ARDVANE_PROGRAM);
    ASSERT_TRUE(session.IsReady()) << "Xvfb or the session bus did not start";
    TempFolder folder;
    auto program = session.StartProgram({}, {folder.Path()});
    // The title is matched as a pattern, hence the escaped dot.
    const auto window = session.Input().WaitForWindow(program->Pid(), "Ardvane v1\\.0");
    ASSERT_TRUE(window);
    EXPECT_TRUE(session.Input().Focus(*window));
    // Escape in a window without changes ends the program, which must then exit with 0 within 60
    // seconds.
    EXPECT_TRUE(session.Input().Key({"Escape"}));
    EXPECT_EQ(program->WaitForExit(60s), 0);
}

// The running copy may have another working folder: a relative path is made absolute first.
TEST_F(ParseCommandLineTest, MakesARelativePathAbsolute) {
    // The working folder is put back before any ASSERT can return early, so a failure cannot leave
    // the process inside a temporary folder that is about to be removed.
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Path());
    const ProgramCommandLine commandLine = ParseCommandLine({"ardvane", "ONE.SAV"});
    std::filesystem::current_path(here);
    ASSERT_TRUE(commandLine.request);
    // A parse done in folder_ must give folder_.Path() + "/ONE.SAV", the same string as savegame_.
    EXPECT_EQ(commandLine.request->path, savegame_);
}

}  // namespace
