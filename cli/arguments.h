#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/parsed_command_line.h"

namespace ardvane::cli {

enum class Command { List, Show, Set, Backups, Restore, Find, Config, Help };

// The edits that set asks for. The name is the bytes given, still to be checked against the
// configuration.
struct Edits {
    std::optional<std::string> name;
    std::optional<std::uint16_t> gold;
    std::optional<std::uint16_t> lumber;
    std::optional<std::uint16_t> oil;

    bool Any() const { return name || gold || lumber || oil; }
};

// A command to run, with its operands byte for byte as given. A command's --help is the help
// command with that command's name as its operand.
struct Invocation {
    Command command = Command::List;
    std::vector<std::string> operands;
    bool json = false;
    // Only the names, one a line (backups), for scripts and shell completion.
    bool namesOnly = false;
    bool dryRun = false;
    // Write files that do not look like savegames of the game too (set).
    bool force = false;
    Edits edits;
};

// Either an invocation, or the texts to print and the exit code to end with (version, a
// mistake).
using CliCommandLine = ParsedCommandLine<Invocation>;

// Reads the arguments (the program's name first) as bytes, not through a text codec, so paths
// that are not valid text come through unchanged.
CliCommandLine ParseArguments(const std::vector<std::string>& arguments);

// The command of this name; nothing when there is none.
std::optional<Command> CommandNamed(const std::string& name);

}  // namespace ardvane::cli
