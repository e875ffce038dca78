/*
 * Turns the program's arguments, taken as bytes, into either an Invocation to run or a finished
 * ending with an exit code and texts to print. ParseArguments handles the cases that need no
 * command: nothing given, -h or --help, --version, and a name that is no command. Otherwise it
 * finds the command's row in kShapes and passes the rest to ParseCommand. ParseCommand gives a
 * QCommandLineParser only the options that row allows, so any other option fails to parse.
 * ReadInvocation then checks the operand count, switches that clash and the edits, and every
 * mistake ends with kUsageError and a usage text on standard error.
 */
#include "cli/arguments.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <array>
#include <string_view>

#include "cli/byte_escaping.h"
#include "cli/exit_codes.h"
#include "cli/help_texts.h"
#include "cli/value_option.h"

namespace ardvane::cli {

using namespace Qt::StringLiterals;

namespace {

// What each command takes.
struct CommandShape {
    Command command;
    std::string_view name;
    std::string_view operand;  // what an operand is, as the usage names it
    // Inclusive bounds on the operand count, checked by OperandCountMistake after the options are
    // parsed.
    std::size_t fewestOperands;
    std::size_t mostOperands;
    bool takesJson;
    bool takesNames;
    bool takesEdits;
    bool takesDryRun;
};

// As mostOperands it sets no upper bound: a vector's size never exceeds SIZE_MAX, so the too-many
// check cannot fire.
constexpr std::size_t kAny = SIZE_MAX;
// One row per command, matched by exact name in ShapeNamed. For example, set takes one or more
// FILEs, the edit options and --dry-run, while backups takes no operand and is the only command
// that accepts --names.
constexpr std::array<CommandShape, 8> kShapes{{
    {Command::List, "list", "FOLDER", 1, 1, true, false, false, false},
    {Command::Show, "show", "FILE", 1, 1, true, false, false, false},
    {Command::Set, "set", "FILE", 1, kAny, false, false, true, true},
    {Command::Backups, "backups", "", 0, 0, true, true, false, false},
    {Command::Restore, "restore", "SET", 1, kAny, false, false, false, true},
    {Command::Find, "find", "PLACE", 0, kAny, true, false, false, false},
    {Command::Config, "config", "", 0, 0, true, false, false, false},
    {Command::Help, "help", "COMMAND", 0, 1, false, false, false, false},
}};

CliCommandLine Ending(int exitCode, std::string out, std::string err) {
    return CliCommandLine::Ending(exitCode, std::move(out), std::move(err));
}

// An invocation always ends with kDone and empty texts; what it finally exits with is left to the
// command that runs it.
CliCommandLine Invoked(Invocation invocation) {
    return {std::move(invocation), kDone, {}, {}};
}

// For mistakes made before a command is known: the message, the program's usage and a pointer to
// --help, all on standard error.
CliCommandLine ProgramMistake(const std::string& message) {
    return Ending(
        kUsageError, {},
        "ardvane-cli: " + message + "\n" + ProgramUsage() + "Try 'ardvane-cli --help'.\n");
}

// Like ProgramMistake, but with the usage and --help hint of the command whose arguments were
// wrong.
CliCommandLine Mistake(const std::string& message, const CommandShape& shape) {
    return Ending(kUsageError, {},
                  "ardvane-cli: " + message + "\n" + CommandUsage(shape.command) +
                      "Try 'ardvane-cli " + std::string(shape.name) + " --help'.\n");
}

// A byte-exact linear search, so "List" matches nothing; null when no row has the name.
const CommandShape* ShapeNamed(const std::string& name) {
    for (const CommandShape& shape : kShapes) {
        if (shape.name == name) {
            return &shape;
        }
    }
    return nullptr;
}

CliCommandLine NoCommand(const std::string& name) {
    // The name may be any bytes, so it is escaped before it is printed.
    return ProgramMistake("'" + PrintableBytes(name) + "' is not a command");
}

// Built once and shared by every parse. The valued ones show TEXT or N in the parser's own texts.
const QCommandLineOption kHelp(QStringList{u"h"_s, u"help"_s});
const QCommandLineOption kJson(u"json"_s);
const QCommandLineOption kNames(u"names"_s);
const QCommandLineOption kDryRun(u"dry-run"_s);
const QCommandLineOption kForce(u"force"_s);
const QCommandLineOption kName(u"name"_s, {}, u"TEXT"_s);
const QCommandLineOption kGold(u"gold"_s, {}, u"N"_s);
const QCommandLineOption kLumber(u"lumber"_s, {}, u"N"_s);
const QCommandLineOption kOil(u"oil"_s, {}, u"N"_s);

// Pairs an option with the Edits member it fills, so ReadEdits reads all three numbers in one
// loop.
struct ValueOption {
    const QCommandLineOption* option;
    std::optional<std::uint16_t> Edits::*value;
};

const std::array<ValueOption, 3> kValueOptions{{
    {&kGold, &Edits::gold},
    {&kLumber, &Edits::lumber},
    {&kOil, &Edits::oil},
}};

// --help is always known. Each other option exists only for commands whose shape allows it, so
// "list --gold 3" fails as an unknown option.
void AddOptions(QCommandLineParser& parser, const CommandShape& shape) {
    // "-bogus" is one unknown option, not six.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(kHelp);
    if (shape.takesJson) {
        parser.addOption(kJson);
    }
    if (shape.takesNames) {
        parser.addOption(kNames);
    }
    if (shape.takesEdits) {
        parser.addOptions({kName, kGold, kLumber, kOil, kForce});
    }
    if (shape.takesDryRun) {
        parser.addOption(kDryRun);
    }
}

// The edits asked for; a message naming the option and its value when one is no value.
std::optional<std::string> ReadEdits(const QCommandLineParser& parser, Edits& edits) {
    // Goes through gold, lumber and oil in that order, and the first bad value ends the read;
    // later options are not looked at.
    for (const ValueOption& option : kValueOptions) {
        if (!parser.isSet(*option.option)) {
            continue;
        }
        const std::string text = ArgumentBytes(parser.value(*option.option));
        edits.*option.value = ParseValueOption(text);
        if (!(edits.*option.value)) {
            // For example "--gold abc" gives "--gold 'abc': a value is 0 to 65535, or max".
            return "--" + ArgumentBytes(option.option->names().front()) + " '" +
                   PrintableBytes(text) + "': a value is 0 to 65535, or max";
        }
    }
    if (parser.isSet(kName)) {
        edits.name = ArgumentBytes(parser.value(kName));
    }
    return std::nullopt;
}

// The option as it was typed, with its dashes: the parser names it without them.
std::string TypedOption(const std::string& name, const std::vector<std::string>& arguments) {
    // Skips arguments with no leading dash, with only dashes (npos) or with three or more dashes.
    // "-jsonx" with name "jsonx" gives "-jsonx", and "--foo=3" with name "foo" gives "--foo". When
    // nothing matches, it falls back to the long form.
    for (const std::string& argument : arguments) {
        const std::size_t dashes = argument.find_first_not_of('-');
        if (dashes == 0 || dashes > 2 || dashes == std::string::npos) {
            continue;
        }
        const std::string_view typed = std::string_view(argument).substr(dashes);
        if (typed == name || typed.starts_with(name + "=")) {
            return argument.substr(0, dashes) + name;
        }
    }
    return "--" + name;
}

std::string ParseFailure(const QCommandLineParser& parser,
                         const std::vector<std::string>& arguments) {
    // With no unknown option, the parser's own error text is used without its final period.
    // Otherwise only the first unknown option is named, as the user typed it.
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) {
        std::string message = ArgumentBytes(parser.errorText());
        if (message.ends_with('.')) {
            message.pop_back();
        }
        return PrintableBytes(message);
    }
    return "unknown option '" +
           PrintableBytes(TypedOption(ArgumentBytes(unknown.front()), arguments)) + "'";
}

std::optional<std::string> OperandCountMistake(const CommandShape& shape,
                                               const std::vector<std::string>& operands) {
    // For example show with no operand gives "no FILE given". list with two operands names the
    // second, which sits at index mostOperands, and only that first surplus operand is named.
    if (operands.size() < shape.fewestOperands) {
        return "no " + std::string(shape.operand) + " given";
    }
    if (operands.size() > shape.mostOperands) {
        return "'" + PrintableBytes(operands[shape.mostOperands]) + "': one argument too many";
    }
    return std::nullopt;
}

// The operands, the switches and the edits of a command whose options parsed; a message when
// they do not go together.
std::optional<std::string> ReadInvocation(const CommandShape& shape,
                                          const QCommandLineParser& parser,
                                          Invocation& invocation) {
    invocation.command = shape.command;
    for (const QString& operand : parser.positionalArguments()) {
        invocation.operands.push_back(ArgumentBytes(operand));
    }
    if (auto mistake = OperandCountMistake(shape, invocation.operands)) {
        return mistake;
    }
    // Checking the shape first means the parser is never asked about an option it was not given.
    invocation.json = shape.takesJson && parser.isSet(kJson);
    invocation.namesOnly = shape.takesNames && parser.isSet(kNames);
    if (invocation.json && invocation.namesOnly) {
        return "--json and --names do not go together";
    }
    invocation.dryRun = shape.takesDryRun && parser.isSet(kDryRun);
    // Only set reads --force and the edits.
    if (!shape.takesEdits) {
        return std::nullopt;
    }
    invocation.force = parser.isSet(kForce);
    if (auto mistake = ReadEdits(parser, invocation.edits)) {
        return mistake;
    }
    // --force alone does not count as an edit, so "set FILE --force" is still a mistake.
    if (!invocation.edits.Any()) {
        return "nothing to set; give --name, --gold, --lumber or --oil";
    }
    return std::nullopt;
}

// The arguments start with the command's name, which the parser takes as the program's name and
// leaves out of the operands.
CliCommandLine ParseCommand(const CommandShape& shape, const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    AddOptions(parser, shape);
    QStringList texts;
    for (const std::string& argument : arguments) {
        texts << ArgumentText(argument);
    }
    // parse, not process, so a failure comes back as a message here instead of ending the process.
    if (!parser.parse(texts)) {
        return Mistake(ParseFailure(parser, arguments), shape);
    }
    Invocation invocation;
    // --help wins over every other check: "show --help" with no FILE still gives show's help, as
    // the help command with "show" as its operand.
    if (parser.isSet(kHelp)) {
        invocation.command = Command::Help;
        invocation.operands = {std::string(shape.name)};
        return Invoked(std::move(invocation));
    }
    if (const auto mistake = ReadInvocation(shape, parser, invocation)) {
        return Mistake(*mistake, shape);
    }
    // help's operand must name a command; otherwise the message is the program-wide one, with the
    // program's usage.
    if (shape.command == Command::Help && !invocation.operands.empty() &&
        !ShapeNamed(invocation.operands.front())) {
        return NoCommand(invocation.operands.front());
    }
    return Invoked(std::move(invocation));
}

}  // namespace

std::optional<Command> CommandNamed(const std::string& name) {
    const CommandShape* shape = ShapeNamed(name);
    return shape ? std::optional(shape->command) : std::nullopt;
}

CliCommandLine ParseArguments(const std::vector<std::string>& arguments) {
    // arguments[0] is the program's name, so fewer than two means no command was given.
    if (arguments.size() < 2) {
        return ProgramMistake("no command given");
    }
    const std::string& first = arguments[1];
    // Only as the first argument are these program-wide; after a command name, --help goes through
    // that command's parser and --version is unknown.
    if (first == "-h" || first == "--help") {
        Invocation help;
        help.command = Command::Help;
        return Invoked(std::move(help));
    }
    if (first == "--version") {
        return Ending(kDone, VersionText(), {});
    }
    const CommandShape* shape = ShapeNamed(first);
    if (shape == nullptr) {
        return NoCommand(first);
    }
    // The parser takes its first text for the program's name.
    return ParseCommand(*shape, {arguments.begin() + 1, arguments.end()});
}

}  // namespace ardvane::cli
