/*
 * Checks InstanceMarker, the single-instance lock taken in a folder, and MarkerFolder, which picks
 * that folder. IsAlreadyRunning takes the lock when it is free and says true only while another
 * holder has it. Remove, destruction and the end of the holding process all let the lock go.
 * Forked processes show that a killed holder frees it and that a program the holder starts does
 * not inherit it. The MarkerFolder tests use a temporary root in place of the shared temporary
 * folder.
 */
#include "app/instance_marker.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

using ardvane::InstanceMarker;
using ardvane::MarkerFolder;

// Passed to posix_spawnp so that sleep gets the test's own environment.
extern char** environ;

namespace {

using ardvane::testing::TempFolder;

TEST(InstanceMarkerTest, TheHolderIsFoundByEveryOtherUntilItLetsGo) {
    TempFolder folder;
    InstanceMarker first(folder.Path());
    InstanceMarker second(folder.Path());
    InstanceMarker third(folder.Path());

    EXPECT_FALSE(first.IsAlreadyRunning());
    EXPECT_TRUE(second.IsAlreadyRunning());
    EXPECT_FALSE(first.IsAlreadyRunning()) << "the holder asking again is not a second copy";

    // After Remove, second finds the lock free and takes it, so third then sees second as the
    // holder.
    first.Remove();
    EXPECT_FALSE(second.IsAlreadyRunning());
    EXPECT_TRUE(third.IsAlreadyRunning());
}

TEST(InstanceMarkerTest, RemoveByOneThatDoesNotHoldItLeavesTheMarker) {
    TempFolder folder;
    InstanceMarker holder(folder.Path());
    InstanceMarker other(folder.Path());
    ASSERT_FALSE(holder.IsAlreadyRunning());
    ASSERT_TRUE(other.IsAlreadyRunning());

    // other never held the lock, so its Remove must not free the holder's.
    other.Remove();

    EXPECT_TRUE(InstanceMarker(folder.Path()).IsAlreadyRunning());
}

TEST(InstanceMarkerTest, AHolderThatGoesAwayLetsTheMarkerGo) {
    TempFolder folder;
    {
        InstanceMarker holder(folder.Path());
        ASSERT_FALSE(holder.IsAlreadyRunning());
    }
    EXPECT_FALSE(InstanceMarker(folder.Path()).IsAlreadyRunning());
}

// The marker of a process that was killed must not block later starts.
TEST(InstanceMarkerTest, AKilledHolderProcessLeavesNoMarker) {
    TempFolder folder;
    // The pipe makes the parent wait until the child has taken the lock, so the check below cannot
    // run before the child took it.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        InstanceMarker marker(folder.Path());
        const char took = marker.IsAlreadyRunning() ? 'n' : 'y';
        (void)!write(ready[1], &took, 1);
        pause();
        // _exit keeps the child from running the test framework's teardown a second time.
        _exit(0);
    }
    close(ready[1]);
    char took = 0;
    ASSERT_EQ(read(ready[0], &took, 1), 1);
    close(ready[0]);
    ASSERT_EQ(took, 'y');
    EXPECT_TRUE(InstanceMarker(folder.Path()).IsAlreadyRunning());

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);

    // A killed child runs no destructor, so only the end of its process can have freed the marker.
    EXPECT_FALSE(InstanceMarker(folder.Path()).IsAlreadyRunning());
}

// A program that the holder starts must not keep the marker after the holder ended.
TEST(InstanceMarkerTest, AProgramStartedByTheHolderDoesNotInheritTheMarker) {
    TempFolder folder;
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        InstanceMarker marker(folder.Path());
        pid_t started = -1;
        if (!marker.IsAlreadyRunning()) {
            char sleepName[] = "sleep";
            char seconds[] = "60";
            char* argv[] = {sleepName, seconds, nullptr};
            posix_spawnp(&started, "sleep", nullptr, nullptr, argv, environ);
        }
        (void)!write(report[1], &started, sizeof started);
        _exit(0);
    }
    close(report[1]);
    pid_t started = -1;
    ASSERT_EQ(read(report[0], &started, sizeof started), static_cast<ssize_t>(sizeof started));
    close(report[0]);
    // The holder must have ended before the check, so only the sleep it started could still hold
    // the lock.
    waitpid(holder, nullptr, 0);
    ASSERT_GT(started, 0);

    const bool found = InstanceMarker(folder.Path()).IsAlreadyRunning();
    // sleep is killed and reaped before the EXPECT, so it never outlives the test.
    kill(started, SIGKILL);
    waitpid(started, nullptr, 0);

    EXPECT_FALSE(found);
}

// The lock file is never reached through a link, so a link planted there cannot make the
// program create or lock a file elsewhere.
TEST(InstanceMarkerTest, ALinkInPlaceOfTheLockFileIsNotFollowed) {
    TempFolder folder;
    const std::string target = folder.Path() + "/elsewhere";
    // The link points at a file that does not exist, so following it would create that file.
    ASSERT_EQ(symlink(target.c_str(), (folder.Path() + "/quenmark").c_str()), 0);

    EXPECT_FALSE(InstanceMarker(folder.Path()).IsAlreadyRunning());
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST(InstanceMarkerTest, WithoutAPlaceForTheLockTheProgramRuns) {
    TempFolder folder;
    std::ofstream(folder.Path() + "/plain-file") << "x";
    // For an empty place, a missing folder and a plain file, no lock can be taken; both copies
    // then report false, so the program runs rather than refusing to start.
    for (const std::string& place :
         {std::string(), folder.Path() + "/missing", folder.Path() + "/plain-file"}) {
        InstanceMarker first(place);
        InstanceMarker second(place);
        EXPECT_FALSE(first.IsAlreadyRunning()) << place;
        EXPECT_FALSE(second.IsAlreadyRunning()) << place;
    }
}

// The per-user folder under a temporary root of the test's own.
class MarkerFolderTest : public ::testing::Test {
  protected:
    std::string UserFolder() const {
        return root_.Path() + "/ardvane-" + std::to_string(geteuid());
    }
    const std::string& Root() const { return root_.Path(); }

    static mode_t ModeOf(const std::string& path) {
        struct stat info {};
        // lstat reports a link itself rather than its target; if the call fails, the mode stays 0.
        lstat(path.c_str(), &info);
        return info.st_mode;
    }

  private:
    TempFolder root_;
};

TEST_F(MarkerFolderTest, AnAbsoluteRuntimeFolderIsTakenAsItIs) {
    EXPECT_EQ(MarkerFolder("/run/user/4321", Root()), "/run/user/4321");
    EXPECT_FALSE(std::filesystem::exists(UserFolder()));
}

TEST_F(MarkerFolderTest, WithoutAUsableRuntimeFolderAPrivateFolderIsMade) {
    // Unset, empty and relative runtime folders all fall back to the private folder; it is removed
    // before each row, so each row has to make it anew.
    for (const char* runtimeDir : {static_cast<const char*>(nullptr), "", "run/user/4321"}) {
        std::filesystem::remove_all(UserFolder());
        EXPECT_EQ(MarkerFolder(runtimeDir, Root()), UserFolder());
        EXPECT_TRUE(S_ISDIR(ModeOf(UserFolder())));
        EXPECT_EQ(ModeOf(UserFolder()) & 0777, 0700u);
    }
}

TEST_F(MarkerFolderTest, ThePrivateFolderOfAnEarlierRunIsTakenAgain) {
    ASSERT_EQ(MarkerFolder(nullptr, Root()), UserFolder());
    EXPECT_EQ(MarkerFolder(nullptr, Root()), UserFolder());
}

// Something else already at the folder's place in the shared temporary folder may be another
// user's trap: it is neither used nor changed.
TEST_F(MarkerFolderTest, SomethingElseAtThePlaceIsRefusedAndLeftAlone) {
    // The link's target is a private folder of the same user, so it is refused only for being a
    // link.
    TempFolder elsewhere;
    const struct {
        const char* name;
        void (*plant)(const std::string& path, const std::string& elsewhere);
    } rows[] = {
        {"link_to_a_private_folder",
         [](const std::string& path, const std::string& target) {
             ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
         }},
        {"folder_open_to_the_group",
         [](const std::string& path, const std::string&) {
             ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
             // mkdir's mode is cut by the umask, so chmod sets the planted bits exactly.
             ASSERT_EQ(chmod(path.c_str(), 0750), 0);
         }},
        {"folder_open_to_others",
         [](const std::string& path, const std::string&) {
             ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
             ASSERT_EQ(chmod(path.c_str(), 0703), 0);
         }},
        {"private_plain_file",
         [](const std::string& path, const std::string&) {
             std::ofstream(path) << "x";
             ASSERT_EQ(chmod(path.c_str(), 0700), 0);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(UserFolder());
        row.plant(UserFolder(), elsewhere.Path());
        const mode_t planted = ModeOf(UserFolder());

        EXPECT_EQ(MarkerFolder(nullptr, Root()), "");
        // Refusing must leave the planted thing as it was, without repairing its mode.
        EXPECT_EQ(ModeOf(UserFolder()), planted);
    }
}

TEST_F(MarkerFolderTest, AFolderOfAnotherUserIsRefused) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can make a folder that belongs to another user";
    }
    ASSERT_EQ(mkdir(UserFolder().c_str(), 0700), 0);
    // Only root can give the folder to another user's id, hence the skip above.
    ASSERT_EQ(chown(UserFolder().c_str(), 4321, 4321), 0);

    EXPECT_EQ(MarkerFolder(nullptr, Root()), "");
}

TEST_F(MarkerFolderTest, WithoutATemporaryFolderThereIsNoMarkerFolder) {
    EXPECT_EQ(MarkerFolder(nullptr, Root() + "/missing"), "");
}

}  // namespace
