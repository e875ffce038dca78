#pragma once

#include <string>

namespace ardvane::cli {

// What a command prints: standard output and standard error, as bytes, and whether standard
// error is a terminal (a person reads it, not a script).
struct CliOutput {
    std::string out;
    std::string err;
    bool errIsTerminal = false;

    // One line on standard error, after the program's name.
    void Complain(const std::string& message) { err += "ardvane-cli: " + message + "\n"; }
};

}  // namespace ardvane::cli
