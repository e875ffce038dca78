#include "tests/cli/cli_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "tests/support/child_process.h"

namespace ardvane::testing {
namespace {

// A descriptor closed when the object goes.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {
        if (fd_ < 0) {
            throw std::runtime_error("cannot open a descriptor for the program");
        }
    }
    ~Descriptor() { Close(); }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;

    int Get() const { return fd_; }
    void Close() {
        if (fd_ >= 0) {
            close(fd_);
            fd_ = -1;
        }
    }

  private:
    int fd_;
};

// Everything until the other end is closed; a terminal's master reports that with EIO.
std::string ReadToEnd(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count > 0) {
            text.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return text;
        }
    }
}

// Where the program writes, and the end this process reads.
struct Channel {
    Descriptor readEnd;
    Descriptor childEnd;
};

Channel PipeChannel() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    return {Descriptor(ends[0]), Descriptor(ends[1])};
}

// A pseudo-terminal: its master end here, its other end the program's.
Channel TerminalChannel() {
    Descriptor master(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (grantpt(master.Get()) != 0 || unlockpt(master.Get()) != 0) {
        throw std::runtime_error("cannot make a pseudo-terminal");
    }
    Descriptor child(open(ptsname(master.Get()), O_RDWR | O_NOCTTY | O_CLOEXEC));
    return {std::move(master), std::move(child)};
}

// A terminal ends its lines with a carriage return as well.
std::string WithoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

}  // namespace

ProcessRun RunProgram(const std::vector<std::string>& arguments, const EnvironmentChanges& changes,
                      ErrorTo errorTo) {
    std::vector<std::string> argv{"timeout", "-s", "KILL", "120", ARDVANE_CLI_PROGRAM};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    Channel output = PipeChannel();
    Channel error = errorTo == ErrorTo::Terminal ? TerminalChannel() : PipeChannel();
    const pid_t pid = StartProcess(argv, changes, output.childEnd.Get(), error.childEnd.Get());
    output.childEnd.Close();
    error.childEnd.Close();
    ProcessRun run;
    run.out = ReadToEnd(output.readEnd.Get());
    run.err = WithoutCarriageReturns(ReadToEnd(error.readEnd.Get()));
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = ExitCodeOf(status);
    return run;
}

}  // namespace ardvane::testing
