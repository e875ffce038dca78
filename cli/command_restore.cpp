#include <optional>
#include <set>

#include "cli/byte_escaping.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/reasons.h"
#include "store/backup/backup_catalogue.h"
#include "store/backup/backup_restore.h"

namespace ardvane::cli {

namespace {

std::optional<CataloguedSet> SetNamed(const std::string& backupsFolder, const std::string& name) {
    for (CataloguedSet& set : CatalogueBackupSets(backupsFolder)) {
        if (set.Name == name) {
            return std::move(set);
        }
    }
    return std::nullopt;
}

bool Names(const BackedUpFile& file, const std::string& given) {
    return file.FileName == given || file.Folder + file.FileName == given;
}

// The set's files that the FILE operands name, all of them without any; mistakes gets one
// message for each FILE that names none.
std::vector<BackedUpFile> ChosenFiles(const CataloguedSet& set,
                                      const std::vector<std::string>& given,
                                      std::vector<std::string>& mistakes) {
    if (given.empty()) {
        return set.Manifest.Files;
    }
    const auto& files = set.Manifest.Files;
    std::set<std::size_t> chosen;
    for (const std::string& name : given) {
        bool found = false;
        for (std::size_t index = 0; index < files.size(); ++index) {
            if (Names(files[index], name)) {
                chosen.insert(index);
                found = true;
            }
        }
        if (!found) {
            mistakes.push_back("'" + PrintableBytes(name) + "': backup set " + set.Name +
                               " holds no such savegame; see 'ardvane-cli backups'");
        }
    }
    std::vector<BackedUpFile> picked;
    picked.reserve(chosen.size());
    for (const std::size_t index : chosen) {
        picked.push_back(files[index]);
    }
    return picked;
}

}  // namespace

int RunRestore(const Invocation& invocation, const StoreServices& services, CliOutput& output) {
    if (services.backupsFolder.empty()) {
        output.Complain("no backups folder: set HOME or XDG_STATE_HOME");
        return kUsageError;
    }
    const std::string& name = invocation.operands.front();
    const auto set = SetNamed(services.backupsFolder, name);
    if (!set) {
        output.Complain("no backup set named '" + PrintableBytes(name) +
                        "'; see 'ardvane-cli backups' for the sets there are");
        return kUsageError;
    }
    std::vector<std::string> mistakes;
    const std::vector<std::string> given(invocation.operands.begin() + 1,
                                         invocation.operands.end());
    const std::vector<BackedUpFile> files = ChosenFiles(*set, given, mistakes);
    for (const std::string& mistake : mistakes) {
        output.Complain(mistake);
    }
    if (!mistakes.empty()) {
        return kUsageError;
    }
    const Configuration configuration = services.loadConfiguration();
    const auto notRestored =
        RestoreBackedUpFiles(services.backupsFolder + set->Name + '/', files, *services.files,
                             {services.backupsFolder, configuration.BackupsKept,
                              services.backupFiles, services.pruneBackupSets});
    for (const NotRestoredFile& file : notRestored) {
        output.Complain("'" + PrintableBytes(file.File.Folder + file.File.FileName) +
                        "' not restored: " + NotRestoredReasonText(file.Reason));
    }
    return notRestored.empty() ? kDone : kNotAllWritten;
}

}  // namespace ardvane::cli
