#include "cli/savegame_reading.h"

#include <map>
#include <new>
#include <set>

#include "cli/reasons.h"
#include "store/field_reader.h"
#include "store/folder_scan.h"

namespace ardvane::cli {

namespace {

// Reads the entries of saveGames.list and names those the reader dropped.
void ReadEntries(FolderSaveGames& saveGames, const FieldOffsets& offsets, FileAccess& files,
                 std::vector<Unreadable>& unreadable) {
    std::vector<std::string> before;
    for (const SaveGameEntry& entry : saveGames.list.Entries()) {
        before.push_back(entry.FileName);
    }
    ReadSaveGameFields(saveGames.list, saveGames.folder, offsets, saveGames.names, files);
    std::set<std::string> kept;
    for (const SaveGameEntry& entry : saveGames.list.Entries()) {
        kept.insert(entry.FileName);
    }
    for (const std::string& fileName : before) {
        if (!kept.contains(fileName)) {
            const std::string path = saveGames.folder + fileName;
            unreadable.push_back({path, UnreadableReason(path)});
        }
    }
}

}  // namespace

NamedSaveGames ReadNamedSaveGames(const std::vector<SaveGamePath>& paths,
                                  const FieldOffsets& offsets, FileAccess& files) {
    NamedSaveGames read;
    std::map<std::string, FolderSaveGames*> byFolder;
    for (const SaveGamePath& path : paths) {
        FolderSaveGames*& saveGames = byFolder[path.folder];
        if (saveGames == nullptr) {
            saveGames = &read.folders.emplace_back();
            saveGames->folder = path.folder;
        }
        if (auto entry = ScanSaveGame(path.folder, path.fileName)) {
            saveGames->list.Entries().push_back(std::move(*entry));
        } else {
            read.unreadable.push_back({path.Path(), UnreadableReason(path.Path())});
        }
    }
    for (FolderSaveGames& saveGames : read.folders) {
        ReadEntries(saveGames, offsets, files, read.unreadable);
    }
    return read;
}

FolderSaveGames ReadFolder(const std::string& folder, const FieldOffsets& offsets,
                           FileAccess& files, std::vector<Unreadable>& unreadable) {
    FolderSaveGames saveGames;
    saveGames.folder = folder;
    if (ScanFolder(saveGames.list, folder) == ScanOutcome::OutOfMemory) {
        throw std::bad_alloc();
    }
    ReadEntries(saveGames, offsets, files, unreadable);
    return saveGames;
}

}  // namespace ardvane::cli
