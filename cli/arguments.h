#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/parsed_command_line.h"

namespace ardvane::cli {

enum class Command { List, Show, Set, Backups, Restore, Find };

// The edits that set asks for. The name is the bytes given, still to be checked against the
// configuration.
struct Edits {
    std::optional<std::string> name;
    std::optional<std::uint16_t> gold;
    std::optional<std::uint16_t> lumber;
    std::optional<std::uint16_t> oil;

    bool Any() const { return name || gold || lumber || oil; }
};

// A command to run, with its operands byte for byte as given.
struct Invocation {
    Command command = Command::List;
    std::vector<std::string> operands;
    bool json = false;
    // Only the names, one a line (backups), for scripts and shell completion.
    bool namesOnly = false;
    bool dryRun = false;
    Edits edits;
};

// Either an invocation, or the texts to print and the exit code to end with (help, version,
// a mistake).
using CliCommandLine = ParsedCommandLine<Invocation>;

// Reads the arguments (the program's name first) as bytes, not through a text codec, so paths
// that are not valid text come through unchanged.
CliCommandLine ParseArguments(const std::vector<std::string>& arguments);

}  // namespace ardvane::cli
