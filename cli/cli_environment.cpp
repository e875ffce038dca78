#include "cli/cli_environment.h"

#include "store/user_folders.h"

namespace ardvane::cli {

CliEnvironment SystemEnvironment() {
    CliEnvironment environment;
    environment.backupsFolder = ardvane::BackupsFolder(ardvane::CurrentUserEnvironment());
    environment.loadConfiguration = [] { return ardvane::LoadConfiguration(); };
    return environment;
}

}  // namespace ardvane::cli
