#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/backup/backup_manifest.h"
#include "store/backup/save_backup.h"
#include "store/file_access.h"

namespace ardvane {

// Why a savegame of a backup set was not copied back.
enum class NotRestoredReason {
    FolderMissing,    // the folder it came from no longer exists
    NotARegularFile,  // its place holds a link, a folder or another kind of file
    CannotOpen,       // the savegame at its place could not be opened or made
    CopyUnreadable,   // the set's copy of it is gone or cannot be opened
    BackupFailed,     // what it would replace could not be backed up, so it was left alone
    WriteFailed,      // a read of the copy or a write in place failed or was short
};

struct NotRestoredFile {
    BackedUpFile File;
    NotRestoredReason Reason;

    bool operator==(const NotRestoredFile&) const = default;
};

// Copies the given files of the set in setFolder (ending in '/') back to their places: every
// byte of the copy, the file cut to its length, and the modification time the set saved. A
// savegame no longer at its place is made anew. With backups on, every savegame about to be
// replaced is first copied into one new backup set, on disk before the first byte is written
// back, so a restore can itself be undone; one that could not be copied is left alone. Older
// sets are removed only after every file was copied back, so the set restored from stays whole
// while it is used. The files not restored, in the given order.
// Why the file of the set in setFolder would not be restored now, found without changing
// anything: its place cannot take it, or the set's copy cannot be read. Nothing when it would
// be, as far as can be told beforehand.
std::optional<NotRestoredReason> RestoreProblem(const std::string& setFolder,
                                                const BackedUpFile& file,
                                                FileAccess& access = SystemFileAccess());

std::vector<NotRestoredFile> RestoreBackedUpFiles(const std::string& setFolder,
                                                  const std::vector<BackedUpFile>& files,
                                                  FileAccess& access = SystemFileAccess(),
                                                  const BackupOptions& backups = {});

}  // namespace ardvane
