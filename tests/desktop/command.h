#pragma once

#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace ardvane::testing {

struct CommandResult {
    int exitCode = -1;
    std::string output;  // what the command wrote to its standard output
    std::string errors;  // what it wrote to its standard error, when collected
};

// Where a command's standard error goes: to the test's own, so it shows in the test log; into
// CommandResult::errors; or there through a terminal of its own (a pseudo-terminal, as a
// person's would be), its line ends without their carriage returns. A terminal holds a few
// kilobytes until the command ends: enough for messages.
enum class ErrorOutput { Shown, Collected, Terminal };

// Runs a command to its end and collects its output. The command is stopped after
// timeoutSeconds, so a wait that never ends fails the test instead of hanging it.
CommandResult RunCommand(const std::vector<std::string>& argv, const EnvironmentChanges& changes,
                         int timeoutSeconds = 60, ErrorOutput errorOutput = ErrorOutput::Shown);

}  // namespace ardvane::testing
