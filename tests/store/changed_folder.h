#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "store/field_writer.h"
#include "tests/store/store_fixtures.h"
#include "tests/support/temp_folder.h"

namespace ardvane::testing {

// No byte of it is zero or repeats soon, so a byte written where none should be shows.
inline std::string PatternedSaveGame(std::size_t size = 600) {
    std::string bytes(size, '\0');
    for (std::size_t index = 0; index < size; ++index) {
        bytes[index] = static_cast<char>(index % 251 + 1);
    }
    return bytes;
}

// A changed entry per file name, its item named by the matching name.
struct ChangedFolder {
    ChangedFolder(const std::vector<std::string>& fileNames, const std::vector<std::string>& names)
        : list(ListOf(fileNames)) {
        for (SaveGameEntry& entry : list.Entries()) {
            entry.Changed = true;
        }
        list.SetValuesChanged(true);
        port.items = names;
    }

    // Each entry learns its file as the scan does. Unless a test does it itself, the first save
    // finds the folder as a scan right before it would have.
    void Scan() {
        for (SaveGameEntry& entry : list.Entries()) {
            entry.Identity = folder.IdentityOf(entry.FileName);
        }
        scanned_ = true;
    }
    std::vector<NotWrittenSaveGame> Save(const FieldOffsets& offsets, FileAccess& files,
                                         const BackupOptions& backups = {}) {
        if (!scanned_) {
            Scan();
        }
        return WriteChangedSaveGames(list, folder.Folder(), offsets, port, files, backups);
    }
    std::vector<NotWrittenSaveGame> Save(const FieldOffsets& offsets = {}) {
        return Save(offsets, SystemFileAccess());
    }

    TempFolder folder;
    SaveGameList list;
    VectorScenarioList port;

  private:
    bool scanned_ = false;
};

inline NotWrittenSaveGame NotWritten(const std::string& fileName, NotWrittenReason reason) {
    return {fileName, reason};
}

}  // namespace ardvane::testing
