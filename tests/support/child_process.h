#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/child_environment.h"

namespace ardvane::testing {

// Starts argv[0] (searched in PATH) with the changed environment; its standard output goes to
// outputFd and its standard error to errorFd when they are not -1. Throws when the program
// cannot be started.
pid_t StartProcess(const std::vector<std::string>& argv, const EnvironmentChanges& changes,
                   int outputFd = -1, int errorFd = -1);

// A wait status as a shell gives it: the exit code, or 128 + the signal that ended it.
int ExitCodeOf(int waitStatus);

// A program started in a process of its own. Ended with SIGKILL if it still runs when the
// object goes, so a failed test leaves nothing behind.
class ChildProcess {
  public:
    ChildProcess(const std::vector<std::string>& argv, const EnvironmentChanges& changes)
        : pid_(StartProcess(argv, changes)) {}
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid_; }
    // The exit code once the process has ended, or nothing while it still runs after the
    // timeout.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
    bool IsRunning() { return !WaitForExit(std::chrono::milliseconds(0)).has_value(); }
    // Sends the signal while the process has not been seen to end.
    void Signal(int signal);

  private:
    pid_t pid_;
    std::optional<int> exitCode_;
};

}  // namespace ardvane::testing
