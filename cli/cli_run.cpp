#include "cli/cli_run.h"

#include <new>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "store/guard_errors.h"

namespace ardvane::cli {

namespace {

int RunCommand(const Invocation& invocation, const CliEnvironment& environment, CliOutput& output) {
    switch (invocation.command) {
        case Command::List:
            return RunList(invocation, environment, output);
        case Command::Show:
            return RunShow(invocation, environment, output);
        case Command::Set:
            return RunSet(invocation, environment, output);
        case Command::Backups:
            return RunBackups(invocation, environment, output);
        case Command::Restore:
            return RunRestore(invocation, environment, output);
    }
    return kUsageError;
}

}  // namespace

// The store's guard errors come from the configuration's field settings, checked before any
// savegame is written.
int RunCli(const std::vector<std::string>& arguments, const CliEnvironment& environment,
           CliOutput& output) {
    ParsedCommandLine parsed = ParseArguments(arguments);
    if (!parsed.invocation) {
        output.out += parsed.out;
        output.err += parsed.err;
        return parsed.exitCode;
    }
    try {
        return RunCommand(*parsed.invocation, environment, output);
    } catch (const GuardError& error) {
        output.Complain(std::string("the field settings of the configuration file (Quenmark.cfg) "
                                    "cannot be used: ") +
                        error.what() + "; correct them and run the command again");
        return kUsageError;
    } catch (const std::bad_alloc&) {
        output.Complain("out of memory; close some programs or name fewer savegames");
        return kNotAllWritten;
    }
}

}  // namespace ardvane::cli
