/*
 * Starts a program with posix_spawnp and waits for it with wait4, turning the clock and the
 * child's rusage into a FinishedProgram. Its standard output goes to /dev/null, so printing adds
 * no terminal time.
 */
#include "bench/finished_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <stdexcept>

#include "tests/support/child_environment.h"

namespace ardvane::bench {
namespace {

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

}  // namespace

FinishedProgram RunToEnd(const std::vector<std::string>& argv,
                         const std::map<std::string, std::string>& environment) {
    // texts and arguments must outlive posix_spawnp, because envp and argp only point into them.
    std::vector<std::string> texts = testing::ChangedEnvironment(environment);
    std::vector<char*> envp = testing::PointersOf(texts);
    std::vector<std::string> arguments = argv;
    std::vector<char*> argp = testing::PointersOf(arguments);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // The clock starts before the spawn, so wall time includes starting the process.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int failed =
        posix_spawnp(&pid, argv.front().c_str(), &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        throw std::runtime_error("cannot start " + argv.front());
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    FinishedProgram finished;
    finished.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A child ended by a signal reports 128 plus the signal's number, as shells do; SIGKILL (9)
    // gives 137.
    finished.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    finished.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    finished.peakKibibytes = usage.ru_maxrss;
    return finished;
}

}  // namespace ardvane::bench
