#include "cli/commands.h"
#include "cli/config_report.h"
#include "cli/exit_codes.h"
#include "cli/json_output.h"
#include "store/config_explanation.h"

namespace ardvane::cli {

// Explains the configuration that services.configSearch finds and prints it, together with the
// backups folder, as JSON or text; it always exits with kDone.
int RunConfig(const Invocation& invocation, const StoreServices& services, CliOutput& output) {
    const ConfigExplanation explanation = ExplainConfiguration(services.configSearch());
    output.out += invocation.json ? JsonText(ConfigJson(explanation, services.backupsFolder))
                                  : ConfigText(explanation, services.backupsFolder);
    return kDone;
}

}  // namespace ardvane::cli
