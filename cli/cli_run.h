#pragma once

#include <string>
#include <vector>

#include "cli/cli_output.h"
#include "store/store_services.h"

namespace ardvane::cli {

// The whole program without its process: reads the arguments (the program's name first, each
// one bytes), runs the command and returns the exit code. What it prints lands in output.
int RunCli(const std::vector<std::string>& arguments, const StoreServices& services,
           CliOutput& output);

}  // namespace ardvane::cli
