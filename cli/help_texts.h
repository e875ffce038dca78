#pragma once

#include <string>

#include "cli/arguments.h"
#include "store/configuration.h"

namespace ardvane::cli {

// The program's --help.
std::string ProgramHelp();

// One line: how to call the program.
std::string ProgramUsage();

// A command's --help; set's tells the longest name the configuration lets it write.
std::string CommandHelp(Command command, const Configuration& configuration);

// One line: how to call the command.
std::string CommandUsage(Command command);

// "ardvane-cli 1.0".
std::string VersionText();

}  // namespace ardvane::cli
