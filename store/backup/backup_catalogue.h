#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/backup/backup_manifest.h"

namespace ardvane {

// A set being removed goes under its name with this before it: hidden, as no set's name is.
inline constexpr std::string_view kRemovedSetPrefix = ".removing-";

// The names of the folders in backupsFolder (ending in '/') that may be backup sets: hidden
// folders are not, and links are not followed. In no particular order.
std::vector<std::string> BackupSetFolderNames(const std::string& backupsFolder);

// A finished backup set: its name (its folder's) and what its manifest says.
struct CataloguedSet {
    std::string Name;
    BackupManifest Manifest;

    bool operator==(const CataloguedSet&) const = default;
};

// Every set of backupsFolder with a whole manifest, oldest first by when each was made (the
// name settles a tie). Sets still being made, or cut short, are left out.
std::vector<CataloguedSet> CatalogueBackupSets(const std::string& backupsFolder);

}  // namespace ardvane
