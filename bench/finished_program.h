#pragma once

#include <map>
#include <string>
#include <vector>

namespace ardvane::bench {

// What one run of a program took, start to end.
struct FinishedProgram {
    int exitCode = -1;
    double wallSeconds = 0;
    double cpuSeconds = 0;   // in its system calls as well
    long peakKibibytes = 0;  // its resident set at its largest
};

// Runs argv (argv[0] searched in PATH) to its end with the environment changed, its standard
// output thrown away. Throws when it cannot be started.
FinishedProgram RunToEnd(const std::vector<std::string>& argv,
                         const std::map<std::string, std::string>& environment);

}  // namespace ardvane::bench
