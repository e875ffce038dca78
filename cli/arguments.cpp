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
    std::size_t fewestOperands;
    std::size_t mostOperands;
    bool takesJson;
    bool takesNames;
    bool takesEdits;
};

constexpr std::size_t kAny = SIZE_MAX;
constexpr std::array<CommandShape, 6> kShapes{{
    {Command::List, "list", 1, 1, true, false, false},
    {Command::Show, "show", 1, 1, true, false, false},
    {Command::Set, "set", 1, kAny, false, false, true},
    {Command::Backups, "backups", 0, 0, true, true, false},
    {Command::Restore, "restore", 1, kAny, false, false, false},
    {Command::Find, "find", 0, kAny, true, false, false},
}};

CliCommandLine Ending(int exitCode, std::string out, std::string err) {
    return CliCommandLine::Ending(exitCode, std::move(out), std::move(err));
}

CliCommandLine Mistake(const std::string& message, const std::string& usage) {
    return Ending(kUsageError, {}, "ardvane-cli: " + message + "\n" + usage);
}

const CommandShape* ShapeNamed(const std::string& name) {
    for (const CommandShape& shape : kShapes) {
        if (shape.name == name) {
            return &shape;
        }
    }
    return nullptr;
}

const QCommandLineOption kHelp(QStringList{u"h"_s, u"help"_s});
const QCommandLineOption kJson(u"json"_s);
const QCommandLineOption kNames(u"names"_s);
const QCommandLineOption kDryRun(u"dry-run"_s);
const QCommandLineOption kName(u"name"_s, {}, u"TEXT"_s);
const QCommandLineOption kGold(u"gold"_s, {}, u"N"_s);
const QCommandLineOption kLumber(u"lumber"_s, {}, u"N"_s);
const QCommandLineOption kOil(u"oil"_s, {}, u"N"_s);

struct ValueOption {
    const QCommandLineOption* option;
    std::optional<std::uint16_t> Edits::*value;
};

const std::array<ValueOption, 3> kValueOptions{{
    {&kGold, &Edits::gold},
    {&kLumber, &Edits::lumber},
    {&kOil, &Edits::oil},
}};

void AddOptions(QCommandLineParser& parser, const CommandShape& shape) {
    parser.addOption(kHelp);
    if (shape.takesJson) {
        parser.addOption(kJson);
    }
    if (shape.takesNames) {
        parser.addOption(kNames);
    }
    if (shape.takesEdits) {
        parser.addOptions({kName, kGold, kLumber, kOil, kDryRun});
    }
}

// The edits asked for; a message naming the option and its value when one is no value.
std::optional<std::string> ReadEdits(const QCommandLineParser& parser, Edits& edits) {
    for (const ValueOption& option : kValueOptions) {
        if (!parser.isSet(*option.option)) {
            continue;
        }
        const std::string text = ArgumentBytes(parser.value(*option.option));
        edits.*option.value = ParseValueOption(text);
        if (!(edits.*option.value)) {
            return "--" + ArgumentBytes(option.option->names().front()) + " '" + text +
                   "': a value is 0 to 65535, or max";
        }
    }
    if (parser.isSet(kName)) {
        edits.name = ArgumentBytes(parser.value(kName));
    }
    return std::nullopt;
}

CliCommandLine ParseCommand(const CommandShape& shape, const std::vector<std::string>& arguments) {
    const std::string usage = CommandUsage(shape.command);
    QCommandLineParser parser;
    AddOptions(parser, shape);
    QStringList texts;
    for (const std::string& argument : arguments) {
        texts << ArgumentText(argument);
    }
    if (!parser.parse(texts)) {
        return Mistake(ArgumentBytes(parser.errorText()), usage);
    }
    if (parser.isSet(kHelp)) {
        return Ending(kDone, CommandHelp(shape.command), {});
    }
    Invocation invocation;
    invocation.command = shape.command;
    for (const QString& operand : parser.positionalArguments()) {
        invocation.operands.push_back(ArgumentBytes(operand));
    }
    const std::size_t count = invocation.operands.size();
    if (count < shape.fewestOperands || count > shape.mostOperands) {
        return Mistake(std::string(shape.name) + ": wrong number of arguments", usage);
    }
    invocation.json = shape.takesJson && parser.isSet(kJson);
    invocation.namesOnly = shape.takesNames && parser.isSet(kNames);
    if (invocation.json && invocation.namesOnly) {
        return Mistake("--json and --names do not go together", usage);
    }
    invocation.dryRun = shape.takesEdits && parser.isSet(kDryRun);
    if (!shape.takesEdits) {
        return {std::move(invocation), kDone, {}, {}};
    }
    if (const auto mistake = ReadEdits(parser, invocation.edits)) {
        return Mistake(*mistake, usage);
    }
    if (!invocation.edits.Any()) {
        return Mistake("set: nothing to set; give --name, --gold, --lumber or --oil", usage);
    }
    return {std::move(invocation), kDone, {}, {}};
}

}  // namespace

CliCommandLine ParseArguments(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2) {
        return Mistake("no command given", ProgramUsage() + "Try 'ardvane-cli --help'.\n");
    }
    const std::string& first = arguments[1];
    if (first == "-h" || first == "--help") {
        return Ending(kDone, ProgramHelp(), {});
    }
    if (first == "--version") {
        return Ending(kDone, VersionText(), {});
    }
    const CommandShape* shape = ShapeNamed(first);
    if (shape == nullptr) {
        return Mistake("'" + PrintableBytes(first) + "' is no command",
                       ProgramUsage() + "Try 'ardvane-cli --help'.\n");
    }
    // The parser takes its first text for the program's name.
    return ParseCommand(*shape, {arguments.begin() + 1, arguments.end()});
}

}  // namespace ardvane::cli
