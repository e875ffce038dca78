/*
 * Declares one entry point for each command of the command-line tool. Each takes the parsed
 * invocation, the store services it uses to load the configuration and reach files, and the output
 * it fills, then returns an exit code.
 */
#pragma once

#include "cli/arguments.h"
#include "cli/cli_output.h"
#include "store/store_services.h"

namespace ardvane::cli {

// Each command, run after its arguments were read; its exit code.
int RunList(const Invocation& invocation, const StoreServices& services, CliOutput& output);
int RunShow(const Invocation& invocation, const StoreServices& services, CliOutput& output);
int RunSet(const Invocation& invocation, const StoreServices& services, CliOutput& output);
int RunBackups(const Invocation& invocation, const StoreServices& services, CliOutput& output);
int RunRestore(const Invocation& invocation, const StoreServices& services, CliOutput& output);
int RunConfig(const Invocation& invocation, const StoreServices& services, CliOutput& output);
int RunHelp(const Invocation& invocation, const StoreServices& services, CliOutput& output);
int RunFind(const Invocation& invocation, const StoreServices& services, CliOutput& output);

}  // namespace ardvane::cli
