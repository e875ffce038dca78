#pragma once

#include <string>
#include <vector>

#include "tests/desktop/child_process.h"

namespace ardvane::testing {

struct CommandResult {
    int exitCode = -1;
    std::string output;  // what the command wrote to its standard output
};

// Runs a command to its end and collects its output. The command is stopped after
// timeoutSeconds, so a wait that never ends fails the test instead of hanging it.
CommandResult RunCommand(const std::vector<std::string>& argv, const EnvironmentChanges& changes,
                         int timeoutSeconds = 60);

}  // namespace ardvane::testing
