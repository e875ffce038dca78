#include "tests/support/virtual_display.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cctype>

namespace ardvane::testing {
namespace {

// Xvfb writes the display number and a line break once it accepts connections.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    char c;
    while (read(fd, &c, 1) == 1 && std::isdigit(static_cast<unsigned char>(c))) {
        number += c;
    }
    return number;
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    int readyPipe[2];
    if (pipe(readyPipe) != 0) {
        return;
    }
    fcntl(readyPipe[0], F_SETFD, FD_CLOEXEC);
    const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(readyPipe[1]), "-screen", "0",
                                 screen, "-nolisten", "tcp"},
        EnvironmentChanges{});
    close(readyPipe[1]);
    const std::string number = ReadDisplayNumber(readyPipe[0]);
    close(readyPipe[0]);
    if (!number.empty()) {
        name_ = ":" + number;
    }
}

VirtualDisplay::~VirtualDisplay() {
    if (server_) {
        server_->Signal(SIGTERM);
        server_->WaitForExit(std::chrono::seconds(10));
    }
}

}  // namespace ardvane::testing
