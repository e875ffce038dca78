/*
 * Starts Xvfb on a free display, learns the display's number through a pipe, and stops the server
 * on destruction.
 */
#include "bench/startup/private_display.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <string>

extern char** environ;

namespace ardvane::bench {
namespace {

// Xvfb picks a free display itself and writes its number to the descriptor it is given.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    char c = 0;
    // Stops at a newline or at end of file; the result is empty when Xvfb wrote nothing before
    // closing.
    while (read(fd, &c, 1) == 1 && c != '\n') {
        number += c;
    }
    return number;
}

}  // namespace

PrivateDisplay::PrivateDisplay() {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        throw std::runtime_error("no pipe for Xvfb");
    }
    const std::string fd = std::to_string(pipeEnds[1]);
    std::array<const char*, 9> argv = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                                       "1280x1024x24", "-nolisten",  "tcp",      nullptr};
    const int failed =
        posix_spawnp(&server_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv.data()), environ);
    // Without closing the parent's write end, the read below would never see end of file if Xvfb
    // failed.
    close(pipeEnds[1]);
    const std::string number = failed == 0 ? ReadDisplayNumber(pipeEnds[0]) : "";
    close(pipeEnds[0]);
    if (number.empty()) {
        throw std::runtime_error("Xvfb did not start");
    }
    name_ = ":" + number;
}

PrivateDisplay::~PrivateDisplay() {
    // Reaped after the signal so that no zombie is left.
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

}  // namespace ardvane::bench
