#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ardvane {

// What the command line asks of the program.
struct CommandLine {
    // Set when the program ends here, after printing its texts: 0 for --help and --version,
    // 2 for a mistake on the command line.
    std::optional<int> exitCode;
    std::string standardOutput;
    std::string standardError;
    // The savegame or folder named on the command line, byte for byte as given, and known to
    // exist; empty when none was named.
    std::string path;
};

// Reads the arguments (the program's name first) without a display or an application object,
// so --help, --version and mistakes need neither.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// path as it is, when it starts with '/'; otherwise the working folder, '/' and path.
std::string AbsolutePath(const std::string& path);

// Prints the texts of a command line that ends the program.
void PrintCommandLineTexts(const CommandLine& commandLine);

}  // namespace ardvane
