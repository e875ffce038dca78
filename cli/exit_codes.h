#pragma once

namespace ardvane::cli {

// What the program's exit code tells a script.
enum ExitCode : int {
    kDone = 0,
    kNotAllWritten = 1,  // some savegames were not written or restored; the others were
    kUsageError = 2,     // a mistake on the command line or bad input: nothing was written
};

}  // namespace ardvane::cli
