/*
 * Reads savegame fields for the command line. Savegames are grouped by folder, so each folder's
 * list is read in one ReadSaveGameFields call, and each file that cannot be read is reported with
 * a reason found from what lies at its path. The files the reader drops from a list are found by
 * comparing file names before and after that call.
 */
#include "cli/savegame_reading.h"

#include <map>
#include <new>
#include <set>

#include "cli/reasons.h"
#include "store/field_reader.h"
#include "store/folder_scan.h"
#include "store/savegame_recognition.h"

namespace ardvane::cli {

namespace {

// Reads the entries of saveGames.list; the names of those the reader dropped.
std::vector<std::string> ReadEntries(FolderSaveGames& saveGames, const FieldOffsets& offsets,
                                     FileAccess& files) {
    // The names are copied before the call because the reader may remove entries from the list;
    // any name missing afterwards is returned as dropped, in the list's original order.
    std::vector<std::string> before;
    for (const SaveGameEntry& entry : saveGames.list.Entries()) {
        before.push_back(entry.FileName);
    }
    ReadSaveGameFields(saveGames.list, saveGames.folder, offsets, saveGames.names, files);
    std::set<std::string> kept;
    for (const SaveGameEntry& entry : saveGames.list.Entries()) {
        kept.insert(entry.FileName);
    }
    std::erase_if(before, [&](const std::string& fileName) { return kept.contains(fileName); });
    return before;
}

Unreadable UnreadableAt(const std::string& path, bool ofFolder) {
    return {path, UnreadableReason(path), ofFolder};
}

}  // namespace

NamedSaveGames ReadNamedSaveGames(const std::vector<SaveGamePath>& paths,
                                  const FieldOffsets& offsets, FileAccess& files) {
    NamedSaveGames read;
    // One FolderSaveGames per distinct folder, made in the order the folders first appear in
    // paths.
    std::map<std::string, FolderSaveGames*> byFolder;
    std::set<std::string> ofFolders;
    for (const SaveGamePath& path : paths) {
        FolderSaveGames*& saveGames = byFolder[path.folder];
        if (saveGames == nullptr) {
            saveGames = &read.folders.emplace_back();
            saveGames->folder = path.folder;
        }
        // Remembered by full path, so entries the reader drops later can still be marked as coming
        // from a FOLDER operand.
        if (path.ofFolder) {
            ofFolders.insert(path.Path());
        }
        // A file that cannot even be scanned never enters the list and is reported here, before
        // any field is read.
        if (auto entry = ScanSaveGame(path.folder, path.fileName)) {
            saveGames->list.Entries().push_back(std::move(*entry));
        } else {
            read.unreadable.push_back(UnreadableAt(path.Path(), path.ofFolder));
        }
    }
    for (FolderSaveGames& saveGames : read.folders) {
        for (const std::string& fileName : ReadEntries(saveGames, offsets, files)) {
            const std::string path = saveGames.folder + fileName;
            read.unreadable.push_back(UnreadableAt(path, ofFolders.contains(path)));
        }
    }
    return read;
}

bool StartsWithGameHeader(const std::string& folder, const SaveGameEntry& entry) {
    // Uses the header result the scan recorded when there is one, and reads the file only when
    // that result is unknown.
    return entry.HoldsGameHeader ? *entry.HoldsGameHeader
                                 : HoldsSaveGameHeader(folder + entry.FileName);
}

FolderSaveGames ReadFolder(const std::string& folder, const FieldOffsets& offsets,
                           FileAccess& files, std::vector<Unreadable>& unreadable) {
    FolderSaveGames saveGames;
    saveGames.folder = folder;
    // Running out of memory during the scan is thrown rather than returned as a partial folder.
    if (ScanFolder(saveGames.list, folder) == ScanOutcome::OutOfMemory) {
        throw std::bad_alloc();
    }
    for (const std::string& fileName : ReadEntries(saveGames, offsets, files)) {
        // Every entry here came from scanning the folder, so each one dropped is marked as a
        // folder's.
        unreadable.push_back(UnreadableAt(folder + fileName, true));
    }
    return saveGames;
}

}  // namespace ardvane::cli
