#include "tests/desktop/command.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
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

// A file without a name that takes the command's standard error: unlike a second pipe, it
// never fills up while the output pipe is being read.
int OpenErrorFile() {
    const int fd = open(std::filesystem::temp_directory_path().c_str(),
                        O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        throw std::runtime_error("cannot make a file for the standard error");
    }
    return fd;
}

}  // namespace

CommandResult RunCommand(const std::vector<std::string>& argv, const EnvironmentChanges& changes,
                         int timeoutSeconds, ErrorOutput errorOutput) {
    std::vector<std::string> arguments = {"timeout", "-s", "KILL", std::to_string(timeoutSeconds)};
    arguments.insert(arguments.end(), argv.begin(), argv.end());
    int outputPipe[2];
    if (pipe2(outputPipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    int errorFd = -1;
    pid_t pid;
    try {
        errorFd = errorOutput == ErrorOutput::Collected ? OpenErrorFile() : -1;
        pid = StartProcess(arguments, changes, outputPipe[1], errorFd);
    } catch (...) {
        close(outputPipe[0]);
        close(outputPipe[1]);
        if (errorFd >= 0) {
            close(errorFd);
        }
        throw;
    }
    close(outputPipe[1]);
    CommandResult result;
    result.output = ReadToEnd(outputPipe[0]);
    close(outputPipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = ExitCodeOf(status);
    if (errorFd >= 0) {
        lseek(errorFd, 0, SEEK_SET);
        result.errors = ReadToEnd(errorFd);
        close(errorFd);
    }
    return result;
}

}  // namespace ardvane::testing
