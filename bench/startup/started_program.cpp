/*
 * Starts a program with posix_spawn and a changed environment, optionally passing one descriptor
 * through. End kills the program, reaps it with wait4 and keeps its user plus system CPU time; the
 * destructor calls End too.
 */
#include "bench/startup/started_program.h"

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <stdexcept>

#include "tests/support/child_environment.h"

namespace ardvane::bench {
namespace {

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

}  // namespace

StartedProgram::StartedProgram(const std::string& path,
                               const std::map<std::string, std::string>& environment, int extraFd) {
    std::vector<std::string> texts = testing::ChangedEnvironment(environment);
    std::vector<char*> envp = testing::PointersOf(texts);
    std::string program = path;
    // posix_spawn takes non-const strings, hence the copy of path.
    char* argv[] = {program.data(), nullptr};
    // Descriptors are not inherited unless marked so: a dup2 onto itself clears close-on-exec.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (extraFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, extraFd, extraFd);
    }
    const int failed = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        throw std::runtime_error("cannot start " + path);
    }
}

StartedProgram::~StartedProgram() {
    End();
}

double StartedProgram::End() {
    // pid_ is set to -1 by the first End, so later calls, the destructor's included, return the
    // stored seconds without killing again.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        rusage usage{};
        wait4(pid_, nullptr, 0, &usage);
        pid_ = -1;
        // For example, 0.25 s of user time plus 0.05 s of system time gives 0.3.
        cpuSeconds_ = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    }
    return cpuSeconds_;
}

}  // namespace ardvane::bench
