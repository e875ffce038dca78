#include "app/command_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QStringList>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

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

CommandLine Ending(int exitCode, std::string standardOutput, std::string standardError) {
    return {exitCode, std::move(standardOutput), std::move(standardError), {}};
}

CommandLine Mistake(const std::string& message) {
    return Ending(kUsageError, {}, "ardvane: " + message + "\n" + kUsage);
}

// Each byte becomes one character and comes back unchanged: options are plain ASCII, and a
// file name is bytes that need not be valid text.
QString FromBytes(const std::string& bytes) {
    return QString::fromLatin1(bytes);
}

std::string ToBytes(const QString& text) {
    return text.toLatin1().toStdString();
}

CommandLine ExistingPath(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        const int error = errno;
        return Ending(kUsageError, {}, "ardvane: '" + path + "': " + std::strerror(error) + "\n");
    }
    CommandLine commandLine;
    commandLine.path = path;
    return commandLine;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
    const QCommandLineOption version(u"version"_s);
    parser.addOptions({help, version});
    QStringList texts;
    for (const std::string& argument : arguments) {
        texts << FromBytes(argument);
    }
    if (!parser.parse(texts)) {
        return Mistake(ToBytes(parser.errorText()));
    }
    if (parser.isSet(help)) {
        return Ending(0, kHelp, {});
    }
    if (parser.isSet(version)) {
        return Ending(0, "ardvane " ARDVANE_VERSION "\n", {});
    }
    const QStringList paths = parser.positionalArguments();
    if (paths.size() > 1) {
        return Mistake("one PATH at most, not " + std::to_string(paths.size()));
    }
    if (paths.isEmpty()) {
        return {};
    }
    return ExistingPath(ToBytes(paths.front()));
}

std::string AbsolutePath(const std::string& path) {
    if (path.starts_with('/')) {
        return path;
    }
    std::string folder(PATH_MAX, '\0');
    if (getcwd(folder.data(), folder.size()) == nullptr) {
        return path;
    }
    folder.resize(std::strlen(folder.c_str()));
    return folder + "/" + path;
}

void PrintCommandLineTexts(const CommandLine& commandLine) {
    std::fputs(commandLine.standardOutput.c_str(), stdout);
    std::fputs(commandLine.standardError.c_str(), stderr);
}

}  // namespace ardvane
