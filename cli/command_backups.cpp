/*
 * Lists the backup sets in the backups folder, in the order the catalogue gives them, in one of
 * three forms: a JSON object with the folder and its sets, bare names one per line, or a text
 * table. The parser already refuses --json together with --names.
 */
#include <QJsonArray>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/json_output.h"
#include "cli/text_output.h"
#include "store/backup/backup_catalogue.h"

namespace ardvane::cli {

using namespace Qt::StringLiterals;

int RunBackups(const Invocation& invocation, const StoreServices& services, CliOutput& output) {
    // Checked before the catalogue is read; without a folder there is nothing to list.
    if (services.backupsFolder.empty()) {
        output.Complain("no backups folder: set HOME or XDG_STATE_HOME");
        return kUsageError;
    }
    const std::vector<CataloguedSet> sets = CatalogueBackupSets(services.backupsFolder);
    if (invocation.json) {
        QJsonObject document;
        PutBytes(document, u"folder"_s, services.backupsFolder);
        QJsonArray list;
        for (const CataloguedSet& set : sets) {
            list.append(BackupSetJson(set));
        }
        document[u"sets"_s] = list;
        output.out += JsonText(document);
    } else if (invocation.namesOnly) {
        for (const CataloguedSet& set : sets) {
            // The names are written without escaping, one per line, for scripts and shell
            // completion.
            output.out += set.Name + "\n";
        }
    } else {
        output.out += BackupSetsText(sets);
    }
    return kDone;
}

}  // namespace ardvane::cli
