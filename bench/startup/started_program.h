#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace ardvane::bench {

// A program started with the benchmark's environment and ended (killed) with this object.
class StartedProgram {
  public:
    // environment: variables set or replaced for the program; extraFd, when not -1, is handed
    // to it under the same number.
    StartedProgram(const std::string& path, const std::map<std::string, std::string>& environment,
                   int extraFd = -1);
    // Kills the program if it still runs.
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // Kills the program and gives the CPU time it took, in its system calls as well.
    double End();

  private:
    pid_t pid_ = -1;
    double cpuSeconds_ = 0;
};

}  // namespace ardvane::bench
