#include "bench/startup/started_program.h"

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstring>
#include <stdexcept>

extern char** environ;

namespace ardvane::bench {
namespace {

std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        if (equals == nullptr || !changes.contains(std::string(*entry, equals - *entry))) {
            merged.emplace_back(*entry);
        }
    }
    for (const auto& [name, value] : changes) {
        merged.push_back(name + "=" + value);
    }
    return merged;
}

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

StartedProgram::StartedProgram(const std::string& path,
                               const std::map<std::string, std::string>& environment, int extraFd) {
    std::vector<std::string> texts = MergedEnvironment(environment);
    std::vector<char*> envp = Pointers(texts);
    std::string program = path;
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
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        rusage usage{};
        wait4(pid_, nullptr, 0, &usage);
        pid_ = -1;
        cpuSeconds_ = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    }
    return cpuSeconds_;
}

}  // namespace ardvane::bench
