#include "tests/desktop/command.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace ardvane::testing {
namespace {

std::string ReadToEnd(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t count;
    while ((count = read(fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
}

}  // namespace

CommandResult RunCommand(const std::vector<std::string>& argv, const EnvironmentChanges& changes,
                         int timeoutSeconds) {
    std::vector<std::string> arguments = {"timeout", "-s", "KILL", std::to_string(timeoutSeconds)};
    arguments.insert(arguments.end(), argv.begin(), argv.end());
    int outputPipe[2];
    if (pipe2(outputPipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    pid_t pid;
    try {
        pid = StartProcess(arguments, changes, outputPipe[1]);
    } catch (...) {
        close(outputPipe[0]);
        close(outputPipe[1]);
        throw;
    }
    close(outputPipe[1]);
    CommandResult result;
    result.output = ReadToEnd(outputPipe[0]);
    close(outputPipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = ExitCodeOf(status);
    return result;
}

}  // namespace ardvane::testing
