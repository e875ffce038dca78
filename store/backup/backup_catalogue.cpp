/*
 * Lists the folders that may be backup sets and turns each one with a readable, whole manifest
 * into a catalogue entry, sorted oldest first.
 */
#include "store/backup/backup_catalogue.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <utility>

#include "store/folder_entries.h"

namespace ardvane {

std::vector<std::string> BackupSetFolderNames(const std::string& backupsFolder) {
    std::vector<std::string> names;
    ForEachFolderEntry(backupsFolder, [&names](const std::filesystem::directory_entry& entry) {
        std::string name = entry.path().filename().string();
        std::error_code typeError;
        // The link test comes first so a link to a folder is left out; is_directory reports false
        // when it fails, which leaves the entry out too.
        if (!name.starts_with('.') && !entry.is_symlink(typeError) &&
            entry.is_directory(typeError)) {
            names.push_back(std::move(name));
        }
    });
    return names;
}

std::vector<CataloguedSet> CatalogueBackupSets(const std::string& backupsFolder) {
    std::vector<CataloguedSet> sets;
    for (std::string& name : BackupSetFolderNames(backupsFolder)) {
        // A set whose manifest is missing, cut short or malformed yields nothing and is skipped.
        if (auto manifest = ReadManifest(backupsFolder + name + '/')) {
            sets.push_back({std::move(name), std::move(*manifest)});
        }
    }
    // Name settles equal Made times, so the order does not depend on the order the folder listing
    // gave.
    std::ranges::sort(sets, [](const CataloguedSet& older, const CataloguedSet& newer) {
        return std::tie(older.Manifest.Made, older.Name) <
               std::tie(newer.Manifest.Made, newer.Name);
    });
    return sets;
}

}  // namespace ardvane
