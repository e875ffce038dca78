#pragma once

#include <span>
#include <string>
#include <vector>

#include "store/backup/save_backup.h"
#include "store/field_offsets.h"
#include "store/file_access.h"
#include "store/savegame_list.h"
#include "store/scenario_list_port.h"

namespace ardvane {

// Why a changed savegame was not written. It keeps its changes either way.
enum class NotWrittenReason {
    NotARegularFile,  // gone since the scan, or now a folder, a link or another kind of file
    CannotOpen,
    ChangedOnDisk,  // another program wrote or replaced it after it was read
    WriteFailed,    // a seek or a write failed or was short
    BackupFailed,   // no backup of it could be made, so it was not written over
};

struct NotWrittenSaveGame {
    std::string FileName;
    NotWrittenReason Reason;

    bool operator==(const NotWrittenSaveGame&) const = default;
};

// Writes every changed entry in place and sets its last-write time back. Returns the changed
// savegames that could not be written in full, in list order; those keep Changed, and
// ValuesChanged afterwards says whether any entry is still changed. With backups on, every
// savegame about to be written is first copied into a new backup set, and the set is on disk
// before the first byte is written in place; a savegame that could not be copied is not written.
std::vector<NotWrittenSaveGame> WriteChangedSaveGames(SaveGameList& list, const std::string& folder,
                                                      const FieldOffsets& offsets,
                                                      ScenarioListPort& port,
                                                      FileAccess& files = SystemFileAccess(),
                                                      const BackupOptions& backups = {});

// One folder's savegames, for a write that spans several folders.
struct SaveGamesToWrite {
    SaveGameList& List;
    std::string Folder;  // ending in '/'
    ScenarioListPort& Port;
};

// As above for the savegames of several folders, with one backup set for all of them (its
// manifest names each copy's folder): every savegame of every folder is copied and the set is
// on disk before the first byte is written in place. What was not written, for each folder.
std::vector<std::vector<NotWrittenSaveGame>> WriteChangedSaveGames(
    std::span<const SaveGamesToWrite> folders, const FieldOffsets& offsets,
    FileAccess& files = SystemFileAccess(), const BackupOptions& backups = {});

// Where the last byte a Save writes under offsets ends: a file shorter than this grows, zeros
// filling the gap, when it is written.
std::int64_t WrittenFieldsEnd(const FieldOffsets& offsets);

struct SaveResult {
    bool WriterRan = false;  // false when the list was empty: nothing was done
    std::vector<NotWrittenSaveGame> NotWritten;
};

// The writer when the list holds entries.
SaveResult SaveChanges(SaveGameList& list, const std::string& folder, const FieldOffsets& offsets,
                       ScenarioListPort& port, FileAccess& files = SystemFileAccess(),
                       const BackupOptions& backups = {});

}  // namespace ardvane
