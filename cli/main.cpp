#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_environment.h"
#include "cli/cli_run.h"

int main(int argc, char* argv[]) {
    CliOutput output;
    const int exitCode = RunCli({argv, argv + argc}, SystemEnvironment(), output);
    std::fwrite(output.out.data(), 1, output.out.size(), stdout);
    std::fwrite(output.err.data(), 1, output.err.size(), stderr);
    return exitCode;
}
