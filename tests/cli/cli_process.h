#pragma once

#include <string>
#include <vector>

#include "tests/support/child_environment.h"

namespace ardvane::testing {

// What one run of the real program gave.
struct ProcessRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Where the program's standard error goes: a pipe, as in a script, or a terminal of its own (a
// pseudo-terminal), as when a person runs it.
enum class ErrorTo { Pipe, Terminal };

// Runs ardvane-cli with the arguments and the changed environment to its end.
ProcessRun RunProgram(const std::vector<std::string>& arguments, const EnvironmentChanges& changes,
                      ErrorTo errorTo = ErrorTo::Pipe);

}  // namespace ardvane::testing
