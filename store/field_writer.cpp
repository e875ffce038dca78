#include "store/field_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "store/field_spans.h"
#include "store/file_handle.h"
#include "store/guard_errors.h"
#include "store/number_text.h"
#include "store/value_fields.h"

namespace ardvane {
namespace {

// The name, its terminator byte and zeros after it: never bytes of another savegame.
struct NameBlock {
    std::int64_t Start = 0;
    std::size_t Size = 0;  // the bytes to write
    std::array<char, MaxNameWidth + 1> Bytes{};
};

// One byte more than the name field, two when the field starts the file.
std::int64_t WrittenNameLength(const FieldRange& range) {
    const std::int64_t length = std::int64_t{range.Width} + (range.Start == 0 ? 2 : 1);
    if (length > std::numeric_limits<std::int32_t>::max()) {
        throw IntegerOverflowError();
    }
    return length;
}

std::uint8_t TerminatorByte(const FieldOffsets& offsets) {
    const std::int32_t terminator = NumberTextValue(offsets.LineEndChar);
    if (terminator < 0 || terminator > 255) {
        throw RangeError();
    }
    return static_cast<std::uint8_t>(terminator);
}

// Checks everything of the name block before any byte of the savegame is written. A block
// longer than its 101 bytes is cut to them; one of no length is not written.
NameBlock BuildNameBlock(const FieldOffsets& offsets, const std::string& name) {
    const FieldRange range = ParseFieldRange(offsets.NameOffset);
    const std::int64_t length = WrittenNameLength(range);
    const std::uint8_t terminator = TerminatorByte(offsets);
    if (name.size() > static_cast<std::size_t>(MaxNameWidth)) {
        throw RangeError();
    }
    NameBlock block;
    block.Start = range.Start;
    block.Size = static_cast<std::size_t>(
        std::clamp<std::int64_t>(length, 0, static_cast<std::int64_t>(block.Bytes.size())));
    std::ranges::copy(name, block.Bytes.begin());
    block.Bytes[name.size()] = static_cast<char>(terminator);
    return block;
}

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
    for (const ValueField& field : ValueFields) {
        if (const auto span = ValueSpan(ParseFieldRange(offsets.*field.Offset))) {
            const std::uint16_t value = entry.*field.Value;
            const std::array<std::uint8_t, ValueSize> bytes{static_cast<std::uint8_t>(value & 0xFF),
                                                            static_cast<std::uint8_t>(value >> 8)};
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

// Why each entry was not written, by index; nothing for the others.
using Outcomes = std::vector<std::optional<NotWrittenReason>>;

std::optional<NotWrittenReason> CopyIntoSet(SaveBackup& backup, int fd, const std::string& folder,
                                            const std::string& fileName) {
    if (!backup.Add(fd, folder, fileName)) {
        return NotWrittenReason::BackupFailed;
    }
    return std::nullopt;
}

// Copies every changed savegame that is still the file that was read into one backup set and
// brings the set to disk. A savegame that could not be copied, or the whole set when it could
// not be finished, counts as not written.
void BackUpChangedSaveGames(const std::vector<SaveGameEntry>& entries, const std::string& folder,
                            ScenarioListPort& port, FileAccess& files, SaveBackup& backup,
                            Outcomes& outcomes) {
    std::vector<std::size_t> copied;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const SaveGameEntry& entry = entries[index];
        if (!entry.Changed) {
            continue;
        }
        outcomes[index] = UseUnchangedSaveGame(
            files, port, folder + entry.FileName, entry,
            [&](int fd) { return CopyIntoSet(backup, fd, folder, entry.FileName); });
        if (!outcomes[index]) {
            copied.push_back(index);
        }
    }
    if (!backup.Complete()) {
        for (const std::size_t index : copied) {
            outcomes[index] = NotWrittenReason::BackupFailed;
        }
    }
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

std::vector<NotWrittenSaveGame> WriteChangedSaveGames(SaveGameList& list, const std::string& folder,
                                                      const FieldOffsets& offsets,
                                                      ScenarioListPort& port, FileAccess& files,
                                                      const BackupOptions& backups) {
    auto& entries = list.Entries();
    Outcomes outcomes(entries.size());
    SaveBackup backup(backups);
    if (backups.On()) {
        BackUpChangedSaveGames(entries, folder, port, files, backup, outcomes);
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        SaveGameEntry& entry = entries[index];
        if (!entry.Changed || outcomes[index]) {
            continue;
        }
        outcomes[index] =
            UseUnchangedSaveGame(files, port, folder + entry.FileName, entry, [&](int fd) {
                return WriteFields(files, fd, entry, port.ItemBytes(static_cast<int>(index)),
                                   offsets);
            });
        entry.Changed = outcomes[index].has_value();
    }
    // Removing old sets can take long; the savegames are written first.
    backup.RemoveOldSets();
    list.SetValuesChanged(list.AnyEntryChanged());
    return NotWrittenOf(entries, outcomes);
}

SaveResult SaveChanges(SaveGameList& list, const std::string& folder, const FieldOffsets& offsets,
                       ScenarioListPort& port, FileAccess& files, const BackupOptions& backups) {
    if (list.SaveGameCount() == 0) {
        return {};
    }
    return {true, WriteChangedSaveGames(list, folder, offsets, port, files, backups)};
}

}  // namespace ardvane
