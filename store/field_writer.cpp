#include "store/field_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "store/field_spans.h"
#include "store/file_handle.h"
#include "store/name_block.h"
#include "store/value_fields.h"

namespace ardvane {
namespace {

bool WriteInFull(FileAccess& files, int fd, std::int64_t offset, const void* data,
                 std::size_t size) {
    return files.WriteAt(fd, offset, data, size) == static_cast<long>(size);
}

bool WriteName(FileAccess& files, int fd, const NameBlock& block) {
    return block.Size == 0 || WriteInFull(files, fd, block.Start, block.Bytes.data(), block.Size);
}

// Every value is written even after one failed; true when all of them were written in full.
bool WriteValues(FileAccess& files, int fd, const FieldOffsets& offsets,
                 const SaveGameEntry& entry) {
    bool complete = true;
    for (const ValueField& field : kValueFields) {
        if (const auto span = ValueSpan(ParseFieldRange(offsets.*field.Offset))) {
            const std::uint16_t value = entry.*field.Value;
            const std::array<std::uint8_t, kValueSize> bytes{
                static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
            complete = WriteInFull(files, fd, span->Start, bytes.data(), bytes.size()) && complete;
        }
    }
    return complete;
}

// Runs use on the open savegame while it is still the file that was read: only a regular file
// is used (a savegame deleted since the scan, or replaced by a folder or a link, is not), and
// only one that nobody changed since. Why not, otherwise.
template <typename Use>
std::optional<NotWrittenReason> UseUnchangedSaveGame(FileAccess& files, ScenarioListPort& port,
                                                     const std::string& path,
                                                     const SaveGameEntry& entry, Use use) {
    if (!files.IsRegularFile(path)) {
        return NotWrittenReason::NotARegularFile;
    }
    port.PumpEvents();
    FileHandle file(files, files.OpenForReadingAndWriting(path));
    if (!file.IsOpen()) {
        return NotWrittenReason::CannotOpen;
    }
    if (files.Identify(file.Descriptor()) != entry.Identity) {
        return NotWrittenReason::ChangedOnDisk;
    }
    return use(file.Descriptor());
}

// Writes the fields. The last-write time is set back whatever the writes did; a stamp that
// cannot be set loses no data and goes unreported. Afterwards the entry knows the file as this
// write left it.
std::optional<NotWrittenReason> WriteFields(FileAccess& files, int fd, SaveGameEntry& entry,
                                            const std::string& name, const FieldOffsets& offsets) {
    const NameBlock block = BuildNameBlock(offsets, name);
    const bool nameWritten = WriteName(files, fd, block);
    const bool valuesWritten = WriteValues(files, fd, offsets, entry);
    files.SetModificationTime(fd, entry.FileTime);
    entry.Identity = files.Identify(fd).value_or(FileIdentity{});
    if (!nameWritten || !valuesWritten) {
        return NotWrittenReason::WriteFailed;
    }
    return std::nullopt;
}

// Why each entry of one folder was not written, by index; nothing for the others.
using Outcomes = std::vector<std::optional<NotWrittenReason>>;

std::optional<NotWrittenReason> CopyIntoSet(SaveBackup& backup, int fd, const std::string& folder,
                                            const std::string& fileName) {
    if (!backup.Add(fd, folder, fileName)) {
        return NotWrittenReason::BackupFailed;
    }
    return std::nullopt;
}

// Where a copy in the backup set came from: the folder's place in the write and the entry's.
struct CopiedEntry {
    std::size_t folder;
    std::size_t entry;
};

// Copies every changed savegame of one folder that is still the file that was read into the
// backup set. A savegame that could not be copied counts as not written.
void BackUpChangedSaveGames(const SaveGamesToWrite& saveGames, std::size_t folderIndex,
                            FileAccess& files, SaveBackup& backup, Outcomes& outcomes,
                            std::vector<CopiedEntry>& copied) {
    const std::vector<SaveGameEntry>& entries = saveGames.List.Entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const SaveGameEntry& entry = entries[index];
        if (!entry.Changed) {
            continue;
        }
        outcomes[index] = UseUnchangedSaveGame(
            files, saveGames.Port, saveGames.Folder + entry.FileName, entry,
            [&](int fd) { return CopyIntoSet(backup, fd, saveGames.Folder, entry.FileName); });
        if (!outcomes[index]) {
            copied.push_back({folderIndex, index});
        }
    }
}

// Backs up every folder's changed savegames into one set and brings the set to disk. When the
// set could not be finished, every savegame copied into it counts as not written.
void BackUpAllFolders(std::span<const SaveGamesToWrite> folders, FileAccess& files,
                      SaveBackup& backup, std::vector<Outcomes>& outcomes) {
    std::vector<CopiedEntry> copied;
    for (std::size_t folder = 0; folder < folders.size(); ++folder) {
        BackUpChangedSaveGames(folders[folder], folder, files, backup, outcomes[folder], copied);
    }
    if (!backup.Complete()) {
        for (const CopiedEntry& copy : copied) {
            outcomes[copy.folder][copy.entry] = NotWrittenReason::BackupFailed;
        }
    }
}

void WriteFolder(const SaveGamesToWrite& saveGames, const FieldOffsets& offsets, FileAccess& files,
                 Outcomes& outcomes) {
    auto& entries = saveGames.List.Entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        SaveGameEntry& entry = entries[index];
        if (!entry.Changed || outcomes[index]) {
            continue;
        }
        outcomes[index] = UseUnchangedSaveGame(
            files, saveGames.Port, saveGames.Folder + entry.FileName, entry, [&](int fd) {
                return WriteFields(files, fd, entry,
                                   saveGames.Port.ItemBytes(static_cast<int>(index)), offsets);
            });
        entry.Changed = outcomes[index].has_value();
    }
    saveGames.List.SetValuesChanged(saveGames.List.AnyEntryChanged());
}

std::vector<NotWrittenSaveGame> NotWrittenOf(const std::vector<SaveGameEntry>& entries,
                                             const Outcomes& outcomes) {
    std::vector<NotWrittenSaveGame> notWritten;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (outcomes[index]) {
            notWritten.push_back({entries[index].FileName, *outcomes[index]});
        }
    }
    return notWritten;
}

}  // namespace

std::vector<std::vector<NotWrittenSaveGame>> WriteChangedSaveGames(
    std::span<const SaveGamesToWrite> folders, const FieldOffsets& offsets, FileAccess& files,
    const BackupOptions& backups) {
    std::vector<Outcomes> outcomes;
    for (const SaveGamesToWrite& saveGames : folders) {
        outcomes.emplace_back(saveGames.List.Entries().size());
    }
    SaveBackup backup(backups);
    if (backups.On()) {
        BackUpAllFolders(folders, files, backup, outcomes);
    }
    for (std::size_t folder = 0; folder < folders.size(); ++folder) {
        WriteFolder(folders[folder], offsets, files, outcomes[folder]);
    }
    // Removing old sets can take long; the savegames are written first.
    backup.RemoveOldSets();
    std::vector<std::vector<NotWrittenSaveGame>> notWritten;
    for (std::size_t folder = 0; folder < folders.size(); ++folder) {
        notWritten.push_back(NotWrittenOf(folders[folder].List.Entries(), outcomes[folder]));
    }
    return notWritten;
}

std::vector<NotWrittenSaveGame> WriteChangedSaveGames(SaveGameList& list, const std::string& folder,
                                                      const FieldOffsets& offsets,
                                                      ScenarioListPort& port, FileAccess& files,
                                                      const BackupOptions& backups) {
    const SaveGamesToWrite saveGames{list, folder, port};
    return WriteChangedSaveGames({&saveGames, 1}, offsets, files, backups).front();
}

std::int64_t WrittenFieldsEnd(const FieldOffsets& offsets) {
    const ByteSpan name = NameBlockSpan(ParseFieldRange(offsets.NameOffset));
    std::int64_t end = name.Size > 0 ? name.End() : 0;
    for (const ValueField& field : kValueFields) {
        if (const auto span = ValueSpan(ParseFieldRange(offsets.*field.Offset))) {
            end = std::max(end, span->End());
        }
    }
    return end;
}

SaveResult SaveChanges(SaveGameList& list, const std::string& folder, const FieldOffsets& offsets,
                       ScenarioListPort& port, FileAccess& files, const BackupOptions& backups) {
    if (list.SaveGameCount() == 0) {
        return {};
    }
    return {true, WriteChangedSaveGames(list, folder, offsets, port, files, backups)};
}

}  // namespace ardvane
