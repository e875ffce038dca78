#pragma once

#include "cli/arguments.h"
#include "cli/cli_environment.h"
#include "cli/cli_output.h"

namespace ardvane::cli {

// Each command, run after its arguments were read; its exit code.
int RunList(const Invocation& invocation, const CliEnvironment& environment, CliOutput& output);
int RunShow(const Invocation& invocation, const CliEnvironment& environment, CliOutput& output);
int RunSet(const Invocation& invocation, const CliEnvironment& environment, CliOutput& output);
int RunBackups(const Invocation& invocation, const CliEnvironment& environment, CliOutput& output);
int RunRestore(const Invocation& invocation, const CliEnvironment& environment, CliOutput& output);

}  // namespace ardvane::cli
