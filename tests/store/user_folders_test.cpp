/*
 * Table tests for the config and backup folders worked out from a UserEnvironment, plus tests that
 * CurrentUserEnvironment reads the process environment. The rows show that only absolute values
 * are used and that relative or empty ones fall back to defaults. The /etc/xdg default applies
 * only when the dirs list is unset or empty. Trailing slashes collapse, and each result ends in
 * one slash. Without an absolute home, the home-based defaults drop out, and the backups folder is
 * empty unless StateHome is given.
 */
#include "store/user_folders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/table_row.h"

namespace ardvane {
namespace {

using ::testing::ElementsAreArray;

struct FoldersRow : testing::TableRow {
    UserEnvironment environment;
    std::vector<std::string> configFolders;
    std::string backupsFolder;
};

class UserFoldersTest : public ::testing::TestWithParam<FoldersRow> {};

TEST_P(UserFoldersTest, FollowTheBaseDirectoryRules) {
    const FoldersRow& row = GetParam();
    // ElementsAreArray also checks order: the config home comes first, then the dirs in list
    // order.
    EXPECT_THAT(ConfigFolders(row.environment), ElementsAreArray(row.configFolders));
    EXPECT_EQ(BackupsFolder(row.environment), row.backupsFolder);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, UserFoldersTest,
    ::testing::Values(
        FoldersRow{"AllSet",
                   {.Home = "/h", .ConfigHome = "/c", .ConfigDirs = "/d1:/d2", .StateHome = "/s"},
                   {"/c/ardvane/", "/d1/ardvane/", "/d2/ardvane/"},
                   "/s/ardvane/backups/"},
        FoldersRow{"Defaults",
                   {.Home = "/h"},
                   {"/h/.config/ardvane/", "/etc/xdg/ardvane/"},
                   "/h/.local/state/ardvane/backups/"},
        FoldersRow{"RelativeValuesAreIgnored",
                   {.Home = "/h", .ConfigHome = "c", .StateHome = "./s"},
                   {"/h/.config/ardvane/", "/etc/xdg/ardvane/"},
                   "/h/.local/state/ardvane/backups/"},
        FoldersRow{"EmptyAndRelativeDirEntriesAreSkipped",
                   {.Home = "/h", .ConfigDirs = "::d1:/d2::./x:/d3:"},
                   {"/h/.config/ardvane/", "/d2/ardvane/", "/d3/ardvane/"},
                   "/h/.local/state/ardvane/backups/"},
        // The default stands in only for an unset or empty list, not for one of bad entries.
        FoldersRow{"OnlyRelativeDirEntries",
                   {.Home = "/h", .ConfigDirs = "d1:d2"},
                   {"/h/.config/ardvane/"},
                   "/h/.local/state/ardvane/backups/"},
        FoldersRow{"TrailingSlashes",
                   {.Home = "/h/", .ConfigHome = "/c/", .ConfigDirs = "/d1/"},
                   {"/c/ardvane/", "/d1/ardvane/"},
                   "/h/.local/state/ardvane/backups/"},
        FoldersRow{"NoHome", {}, {"/etc/xdg/ardvane/"}, ""},
        FoldersRow{"RelativeHome", {.Home = "h"}, {"/etc/xdg/ardvane/"}, ""},
        FoldersRow{"NoHomeButVariables",
                   {.ConfigHome = "/c", .StateHome = "/s"},
                   {"/c/ardvane/", "/etc/xdg/ardvane/"},
                   "/s/ardvane/backups/"}),
    testing::RowId());

// Sets the variables for one test and puts back what was there before.
class ScopedEnvironment {
  public:
    // Saves the earlier value before each change, with nullopt for unset, so the destructor can
    // tell unset apart from empty; setting a name twice saves two entries.
    void Set(const char* name, const char* value) {
        const char* before = std::getenv(name);
        saved_.push_back({name, before ? std::optional<std::string>(before) : std::nullopt});
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        // Restoring in reverse puts back a name set twice in two steps, so the value from before
        // the test is the one left last.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(CurrentUserEnvironmentTest, TakesTheVariablesAsSet) {
    ScopedEnvironment environment;
    environment.Set("HOME", "/home/someone");
    environment.Set("XDG_CONFIG_HOME", "/config");
    environment.Set("XDG_CONFIG_DIRS", "/a:/b");
    // nullptr unsets the variable, and the expected StateHome then reads as an empty string.
    environment.Set("XDG_STATE_HOME", nullptr);

    const UserEnvironment current = CurrentUserEnvironment();

    EXPECT_EQ(current.Home, "/home/someone");
    EXPECT_EQ(current.ConfigHome, "/config");
    EXPECT_EQ(current.ConfigDirs, "/a:/b");
    EXPECT_EQ(current.StateHome, "");
}

TEST(CurrentUserEnvironmentTest, WithoutHomeTakesTheUsersHomeFolder) {
    ScopedEnvironment environment;
    environment.Set("HOME", nullptr);
    // With HOME unset, the expected home is the password database entry for the current user id.
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(CurrentUserEnvironment().Home, user->pw_dir);
}

}  // namespace
}  // namespace ardvane
