#include "tests/desktop/command.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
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

// Where the command's standard error is caught, and what it wrote there, read once it ended.
class ErrorCatcher {
  public:
    explicit ErrorCatcher(ErrorOutput where) : where_(where) {
        if (where == ErrorOutput::Collected) {
            readEnd_ = OpenErrorFile();
            childEnd_ = readEnd_;
        } else if (where == ErrorOutput::Terminal) {
            OpenTerminal();
        }
    }
    ~ErrorCatcher() {
        ChildStarted();
        if (readEnd_ >= 0) {
            close(readEnd_);
        }
    }
    ErrorCatcher(const ErrorCatcher&) = delete;
    ErrorCatcher& operator=(const ErrorCatcher&) = delete;

    // The descriptor the command writes to; -1 for the test's own.
    int ChildEnd() const { return childEnd_; }

    // Only the command holds the terminal's end now, so reading ends when the command does.
    void ChildStarted() {
        if (where_ == ErrorOutput::Terminal && childEnd_ >= 0) {
            close(childEnd_);
            childEnd_ = -1;
        }
    }

    // After the command ended: what it wrote.
    std::string Caught() {
        if (where_ == ErrorOutput::Collected) {
            lseek(readEnd_, 0, SEEK_SET);
        }
        std::string text = readEnd_ >= 0 ? ReadToEnd(readEnd_) : "";
        std::erase(text, '\r');
        return text;
    }

  private:
    void OpenTerminal() {
        readEnd_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (readEnd_ < 0 || grantpt(readEnd_) != 0 || unlockpt(readEnd_) != 0) {
            throw std::runtime_error("cannot make a terminal for the standard error");
        }
        childEnd_ = open(ptsname(readEnd_), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (childEnd_ < 0) {
            throw std::runtime_error("cannot open the terminal for the standard error");
        }
    }

    ErrorOutput where_;
    int readEnd_ = -1;
    int childEnd_ = -1;
};

}  // namespace

CommandResult RunCommand(const std::vector<std::string>& argv, const EnvironmentChanges& changes,
                         int timeoutSeconds, ErrorOutput errorOutput) {
    std::vector<std::string> arguments = {"timeout", "-s", "KILL", std::to_string(timeoutSeconds)};
    arguments.insert(arguments.end(), argv.begin(), argv.end());
    int outputPipe[2];
    if (pipe2(outputPipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    pid_t pid;
    std::optional<ErrorCatcher> errors;
    try {
        errors.emplace(errorOutput);
        pid = StartProcess(arguments, changes, outputPipe[1], errors->ChildEnd());
    } catch (...) {
        close(outputPipe[0]);
        close(outputPipe[1]);
        throw;
    }
    close(outputPipe[1]);
    errors->ChildStarted();
    CommandResult result;
    result.output = ReadToEnd(outputPipe[0]);
    close(outputPipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = ExitCodeOf(status);
    result.errors = errors->Caught();
    return result;
}

}  // namespace ardvane::testing
