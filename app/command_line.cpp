/*
 * Turns the program's arguments into either a start request or an ending that carries an exit code
 * and the texts to print. Qt's parser reads the options first. Help wins over version, and both
 * win over any path. At most one path is taken, and it must exist before it is made absolute.
 */
#include "app/command_line.h"

#include <sys/stat.h>

#include <QCommandLineParser>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace ardvane {

namespace {

constexpr int kUsageError = 2;
const std::string kUsage = "Usage: ardvane [--help | --version] [PATH]\n";
const std::string kHelp =
    kUsage +
    "\n"
    "Edits the scenario name, gold, lumber and oil of \"Warcraft 2\" savegames.\n"
    "\n"
    "  PATH          a savegame, or a folder of savegames\n"
    "  -h, --help    show this help and exit\n"
    "  --version     show the version and exit\n";

ProgramCommandLine Ending(int exitCode, std::string out, std::string err) {
    return ProgramCommandLine::Ending(exitCode, std::move(out), std::move(err));
}

ProgramCommandLine Mistake(const std::string& message) {
    return Ending(kUsageError, {}, "ardvane: " + message + "\n" + kUsage);
}

ProgramCommandLine ExistingPath(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        const int error = errno;
        // errno is copied first, before building the message can overwrite it. A path that stat
        // cannot reach is a usage mistake with exit code 2, but the usage line is not printed.
        return Ending(kUsageError, {}, "ardvane: '" + path + "': " + std::strerror(error) + "\n");
    }
    // The running copy that may take the path over works in another folder.
    std::error_code failure;
    // If making the path absolute fails, the path is kept as given; stat has already found it, so
    // the program still starts.
    const std::filesystem::path absolute = std::filesystem::absolute(path, failure);
    return {StartRequest{failure ? path : absolute.string()}, 0, {}, {}};
}

}  // namespace

ProgramCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
    const QCommandLineOption version(u"version"_s);
    parser.addOptions({help, version});
    QStringList texts;
    for (const std::string& argument : arguments) {
        texts << ArgumentText(argument);
    }
    // An unknown option, for example, fails here and becomes a mistake that carries Qt's own error
    // text.
    if (!parser.parse(texts)) {
        return Mistake(ArgumentBytes(parser.errorText()));
    }
    // Help is checked before version, so "--help --version" prints the help and exits with 0.
    if (parser.isSet(help)) {
        return Ending(0, kHelp, {});
    }
    if (parser.isSet(version)) {
        return Ending(0, "ardvane " ARDVANE_VERSION "\n", {});
    }
    const QStringList paths = parser.positionalArguments();
    // Two paths, "a b", end with "one PATH at most, not 2" and exit code 2.
    if (paths.size() > 1) {
        return Mistake("one PATH at most, not " + std::to_string(paths.size()));
    }
    if (paths.isEmpty()) {
        // With no path, the request carries an empty path.
        return {StartRequest{}, 0, {}, {}};
    }
    return ExistingPath(ArgumentBytes(paths.front()));
}

void PrintCommandLineTexts(const ProgramCommandLine& commandLine) {
    std::fputs(commandLine.out.c_str(), stdout);
    std::fputs(commandLine.err.c_str(), stderr);
}

}  // namespace ardvane
