/*
 * Runs a whole command line. It parses the arguments, then either hands back the parse's own texts
 * and exit code, or sends the invocation to its command's function. A guard error from the store
 * or running out of memory during a command becomes one complaint and an exit code, instead of an
 * exception leaving the program.
 */
#include "cli/cli_run.h"

#include <new>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "store/guard_errors.h"

namespace ardvane::cli {

namespace {

int RunCommand(const Invocation& invocation, const StoreServices& services, CliOutput& output) {
    switch (invocation.command) {
        case Command::List:
            return RunList(invocation, services, output);
        case Command::Show:
            return RunShow(invocation, services, output);
        case Command::Set:
            return RunSet(invocation, services, output);
        case Command::Backups:
            return RunBackups(invocation, services, output);
        case Command::Restore:
            return RunRestore(invocation, services, output);
        case Command::Config:
            return RunConfig(invocation, services, output);
        case Command::Help:
            return RunHelp(invocation, services, output);
        case Command::Find:
            return RunFind(invocation, services, output);
    }
    // Reached only for a Command value outside the enum's named ones.
    return kUsageError;
}

}  // namespace

// The store's guard errors come from the configuration's field settings, checked before any
// savegame is written.
int RunCli(const std::vector<std::string>& arguments, const StoreServices& services,
           CliOutput& output) {
    CliCommandLine parsed = ParseArguments(arguments);
    // No request means version text or a mistake; the texts are passed on unchanged and no command
    // runs.
    if (!parsed.request) {
        output.out += parsed.out;
        output.err += parsed.err;
        return parsed.exitCode;
    }
    try {
        return RunCommand(*parsed.request, services, output);
    } catch (const GuardError& error) {
        output.Complain(std::string("the field settings of the configuration file (Quenmark.cfg) "
                                    "cannot be used: ") +
                        error.what() + "; 'ardvane-cli config' tells which and why");
        return kUsageError;
    } catch (const std::bad_alloc&) {
        output.Complain("out of memory; close some programs or name fewer savegames");
        return kNotAllWritten;
    }
}

}  // namespace ardvane::cli
