#include "cli/cli_environment.h"

#include "store/user_folders.h"

namespace ardvane::cli {

// The configuration is loaded anew each time loadConfiguration is called, not when the environment
// is built.
CliEnvironment SystemEnvironment() {
    CliEnvironment environment;
    environment.backupsFolder = BackupsFolder(CurrentUserEnvironment());
    environment.loadConfiguration = [] { return LoadConfiguration(); };
    return environment;
}

}  // namespace ardvane::cli
