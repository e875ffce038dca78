#include "tests/support/server_process.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace ardvane::testing {
namespace {

std::string ReadLine(int fd) {
    std::string line;
    char c;
    while (read(fd, &c, 1) == 1 && c != '\n') {
        line += c;
    }
    return line;
}

}  // namespace

ServerProcess::ServerProcess(const std::function<std::vector<std::string>(int readyFd)>& argvFor) {
    int readyPipe[2];
    if (pipe(readyPipe) != 0) {
        return;
    }
    // The server gets only the writing end: once ours is closed, the read ends at the server's
    // line or at its end.
    fcntl(readyPipe[0], F_SETFD, FD_CLOEXEC);
    process_ = std::make_unique<ChildProcess>(argvFor(readyPipe[1]), EnvironmentChanges{});
    close(readyPipe[1]);
    readyLine_ = ReadLine(readyPipe[0]);
    close(readyPipe[0]);
}

ServerProcess::~ServerProcess() {
    if (process_) {
        process_->Signal(SIGTERM);
        process_->WaitForExit(std::chrono::seconds(10));
    }
}

}  // namespace ardvane::testing
