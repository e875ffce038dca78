#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/help_texts.h"

namespace ardvane::cli {

// The operand was checked to name a command; set's help tells the name limit of the
// configuration in use.
int RunHelp(const Invocation& invocation, const StoreServices& services, CliOutput& output) {
    if (invocation.operands.empty()) {
        output.out += ProgramHelp();
        return kDone;
    }
    const Command command = CommandNamed(invocation.operands.front()).value_or(Command::Help);
    const Configuration configuration =
        command == Command::Set ? services.loadConfiguration() : Configuration{};
    output.out += CommandHelp(command, configuration);
    return kDone;
}

}  // namespace ardvane::cli
