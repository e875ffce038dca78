/*
 * Runs the command line through RunCli, which collects all output in memory; standard output is
 * written before standard error, and RunCli's exit code is returned.
 */
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "store/store_services.h"

int main(int argc, char* argv[]) {
    ardvane::cli::CliOutput output;
    output.errIsTerminal = isatty(STDERR_FILENO) == 1;
    const int exitCode =
        ardvane::cli::RunCli({argv, argv + argc}, ardvane::StoreServices(), output);
    std::fwrite(output.out.data(), 1, output.out.size(), stdout);
    std::fwrite(output.err.data(), 1, output.err.size(), stderr);
    return exitCode;
}
