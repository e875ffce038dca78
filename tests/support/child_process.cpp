/*
 * Starts test programs with posix_spawnp and watches them. StartProcess keeps the argument and
 * environment strings alive as locals until the spawn returns. ChildProcess polls waitpid and
 * caches the exit code, so later waits and Signal never touch a process that has been reaped. The
 * destructor kills a child that still runs and waits up to ten seconds for it.
 */
#include "tests/support/child_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "tests/support/child_environment.h"

namespace ardvane::testing {

pid_t StartProcess(const std::vector<std::string>& argv, const EnvironmentChanges& changes,
                   int outputFd, int errorFd) {
    // A copy is needed because PointersOf takes mutable strings.
    std::vector<std::string> arguments = argv;
    std::vector<std::string> environment = ChangedEnvironment(changes);
    const std::vector<char*> argumentPointers = PointersOf(arguments);
    const std::vector<char*> environmentPointers = PointersOf(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    }
    if (errorFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, errorFd, STDERR_FILENO);
    }
    pid_t pid = -1;
    const int result = posix_spawnp(&pid, argumentPointers[0], &actions, nullptr,
                                    argumentPointers.data(), environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        throw std::runtime_error("cannot start " + argv[0]);
    }
    return pid;
}

int ExitCodeOf(int waitStatus) {
    // For example, a process ended by SIGKILL, signal 9, gives 137.
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

ChildProcess::~ChildProcess() {
    if (IsRunning()) {
        Signal(SIGKILL);
        // Waiting reaps the killed child instead of leaving it a zombie.
        WaitForExit(std::chrono::seconds(10));
    }
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!exitCode_) {
        int status = 0;
        // WNOHANG returns 0 while the child runs; any other result, errors included, keeps polling
        // until the deadline. A zero timeout checks once and stops.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exitCode_ = ExitCodeOf(status);
        } else if (std::chrono::steady_clock::now() >= deadline) {
            break;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    return exitCode_;
}

void ChildProcess::Signal(int signal) {
    // Once the exit has been cached the pid may already be reused, so no signal is sent.
    if (!exitCode_) {
        kill(pid_, signal);
    }
}

}  // namespace ardvane::testing
