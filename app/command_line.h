#pragma once

#include <string>
#include <vector>

#include "cli/parsed_command_line.h"

namespace ardvane {

// What the window's program is started for.
struct StartRequest {
    // The savegame or folder named on the command line, byte for byte as given but made
    // absolute, and known to exist; empty when none was named.
    std::string path;
};

// The program ends at its command line with 0 for --help and --version, and 2 for a mistake.
using ProgramCommandLine = ParsedCommandLine<StartRequest>;

// Reads the arguments (the program's name first) without a display or an application object,
// so --help, --version and mistakes need neither.
ProgramCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Prints the texts of a command line that ends the program.
void PrintCommandLineTexts(const ProgramCommandLine& commandLine);

}  // namespace ardvane
