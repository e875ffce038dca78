// Random savegames, names, values and field ranges through the writer. Whatever they are, it
// writes only the name block (at the name range's start, one byte more than the field, two when
// the field starts the file, at most 101 bytes) and the two bytes of each value field of width 1,
// so a file grows no further than those bytes reach; a savegame written in full holds exactly its
// name block and values. A savegame that changed since the scan is not touched, and the save
// reports exactly the savegames it could not write, each with its reason.
//
// Input: see savegame_input.h. Each savegame is a line with its scenario name, six bytes with its
// gold, lumber and oil (low byte first), then its bytes. Its letter names its fault, or d: another
// program changed it since the scan; an upper-case letter leaves the entry unchanged.

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/field_spans.h"
#include "store/field_writer.h"
#include "store/guard_errors.h"
#include "store/number_text.h"
#include "store/value_fields.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/memory_file_access.h"
#include "tests/fuzz/savegame_input.h"
#include "tests/store/store_fixtures.h"
#include "tests/support/savegame_bytes.h"

namespace ardvane::fuzzing {
namespace {

using Fault = MemoryFileAccess::Fault;
using File = MemoryFileAccess::File;

constexpr std::int64_t MaxNameBlockSize = kMaxNameWidth + 1;

struct SaveGame {
    std::string path;
    std::string item;  // the scenario name the list holds for it
    SaveGameEntry entry;
    std::string bytes;
    Fault fault;
    bool changedOnDisk;
};

std::uint16_t TakeValue(FuzzInput& input) {
    const std::uint8_t low = input.Byte();
    return static_cast<std::uint16_t>(low | input.Byte() << 8);
}

SaveGame TakeSaveGame(std::string_view chunk, char letter, std::size_t number) {
    FuzzInput input(chunk);
    SaveGame saveGame;
    // One byte more than a name can hold, so the guard error comes up too.
    saveGame.item = input.Line().substr(0, kMaxNameWidth + 1);
    saveGame.entry.FileName = SaveGameFileName(number);
    saveGame.entry.Changed = !(letter >= 'A' && letter <= 'Z');
    saveGame.entry.FileTime = 0x50000000u + static_cast<std::uint32_t>(number);
    for (const ValueField& field : kValueFields) {
        saveGame.entry.*field.Value = TakeValue(input);
    }
    saveGame.bytes = input.Rest();
    saveGame.path = kFuzzFolder + saveGame.entry.FileName;
    saveGame.fault = FaultOf(letter);
    saveGame.changedOnDisk = (letter | 0x20) == 'd';
    return saveGame;
}

std::vector<SaveGame> TakeSaveGameFiles(FuzzInput& input) {
    const std::string_view letters = input.Line();
    std::vector<SaveGame> saveGames;
    for (const std::string_view chunk : TakeSaveGames(input)) {
        const std::size_t number = saveGames.size();
        saveGames.push_back(TakeSaveGame(chunk, LetterOf(letters, number), number));
    }
    return saveGames;
}

// The entries as the scan and the reader leave them: each knows its file as the scan saw it,
// unless another program has changed the file since.
SaveGameList ListOf(const std::vector<SaveGame>& saveGames, const MemoryFileAccess& files) {
    SaveGameList list;
    for (const SaveGame& saveGame : saveGames) {
        SaveGameEntry entry = saveGame.entry;
        entry.Identity = files.At(saveGame.path).Identity();
        entry.Identity.Size += saveGame.changedOnDisk ? 1 : 0;
        list.Entries().push_back(entry);
    }
    list.SetValuesChanged(true);
    return list;
}

std::optional<FieldRange> RangeOf(const std::string& text) {
    try {
        return ParseFieldRange(text);
    } catch (const GuardError&) {
        return std::nullopt;
    }
}

// The name block: one byte more than the field, two when the field starts the file, at most
// 101 bytes. Nothing when its range is a guard error (the writer stops there) or it has no bytes.
std::optional<ByteSpan> NameBlockOf(const FieldOffsets& offsets) {
    const auto name = RangeOf(offsets.NameOffset);
    if (!name) {
        return std::nullopt;
    }
    const std::int64_t length = std::int64_t{name->Width} + (name->Start == 0 ? 2 : 1);
    if (length <= 0) {
        return std::nullopt;
    }
    return ByteSpan{name->Start, std::min(length, MaxNameBlockSize)};
}

// The two bytes of each value field of width 1, in writing order, with the value it gets.
std::vector<std::pair<ByteSpan, std::uint16_t>> ValuesOf(const FieldOffsets& offsets,
                                                         const SaveGameEntry& entry) {
    std::vector<std::pair<ByteSpan, std::uint16_t>> values;
    for (const ValueField& field : kValueFields) {
        const auto range = RangeOf(offsets.*field.Offset);
        if (range && range->Width == 1) {
            values.push_back({ByteSpan{range->Start, 2}, entry.*field.Value});
        }
    }
    return values;
}

// The bytes the writer may write, each with what it holds once the savegame is written in full:
// the name block (the name, its terminator, zeros) first, then the values in their order, a later
// one over an earlier one.
std::map<std::int64_t, char> WritableBytes(const FieldOffsets& offsets, const SaveGame& saveGame) {
    std::map<std::int64_t, char> bytes;
    if (const auto block = NameBlockOf(offsets)) {
        const auto terminator = static_cast<char>(NumberTextValue(offsets.LineEndChar));
        const std::string& item = saveGame.item;
        for (std::int64_t index = 0; index < block->Size; ++index) {
            const auto at = static_cast<std::size_t>(index);
            bytes[block->Start + index] = at < item.size()    ? item[at]
                                          : at == item.size() ? terminator
                                                              : '\0';
        }
    }
    for (const auto& [span, value] : ValuesOf(offsets, saveGame.entry)) {
        const std::string littleEndian = testing::LittleEndian(value);
        bytes[span.Start] = littleEndian[0];
        bytes[span.Start + 1] = littleEndian[1];
    }
    return bytes;
}

// Every field is tried, also after a write failed.
void CheckEveryFieldTried(const File& file, const FieldOffsets& offsets,
                          const SaveGameEntry& entry) {
    const auto asked = [&file](const ByteSpan& span) {
        return file.writesAsked.contains({span.Start, static_cast<std::size_t>(span.Size)});
    };
    if (const auto block = NameBlockOf(offsets)) {
        FUZZ_CHECK(asked(*block));
    }
    for (const auto& [span, value] : ValuesOf(offsets, entry)) {
        FUZZ_CHECK(asked(span));
    }
}

// The savegame was written in full when its stamp was set back after writes that all moved every
// byte they were given.
bool WrittenInFull(const File& file) {
    return file.modificationTime.has_value() && !file.writeFellShort;
}

bool OnlyWritableBytesWritten(const File& file, const std::map<std::int64_t, char>& writable) {
    return std::ranges::all_of(
        file.written, [&writable](const auto& put) { return writable.contains(put.first); });
}

bool HoldsWritableBytes(const File& file, const std::map<std::int64_t, char>& writable) {
    return std::ranges::all_of(
        writable, [&file](const auto& put) { return file.ByteAt(put.first) == put.second; });
}

void CheckFile(const SaveGame& saveGame, const SaveGameEntry& after, const File& file,
               const FieldOffsets& offsets) {
    const std::map<std::int64_t, char> writable = WritableBytes(offsets, saveGame);
    FUZZ_CHECK(OnlyWritableBytesWritten(file, writable));
    FUZZ_CHECK(file.opensForWriting <= 1);
    if (!saveGame.entry.Changed || saveGame.changedOnDisk ||
        saveGame.fault == Fault::Unidentified) {
        FUZZ_CHECK(file.written.empty() && !file.modificationTime);
    }
    if (saveGame.entry.Changed) {
        FUZZ_CHECK(after.Changed == !WrittenInFull(file));
    } else {
        FUZZ_CHECK(file.opensForWriting == 0 && !after.Changed);
    }
    if (file.modificationTime) {
        FUZZ_CHECK(*file.modificationTime == saveGame.entry.FileTime);
        FUZZ_CHECK(after.Identity == file.Identity());
        CheckEveryFieldTried(file, offsets, saveGame.entry);
    }
    if (WrittenInFull(file)) {
        FUZZ_CHECK(HoldsWritableBytes(file, writable));
    }
}

std::optional<NotWrittenReason> ExpectedReason(const SaveGame& saveGame, const File& file) {
    if (saveGame.fault == Fault::Missing) {
        return NotWrittenReason::NotARegularFile;
    }
    if (saveGame.fault == Fault::OpenFails) {
        return NotWrittenReason::CannotOpen;
    }
    if (saveGame.changedOnDisk || saveGame.fault == Fault::Unidentified) {
        return NotWrittenReason::ChangedOnDisk;
    }
    if (file.writeFellShort) {
        return NotWrittenReason::WriteFailed;
    }
    return std::nullopt;
}

void CheckReport(const std::vector<SaveGame>& saveGames, const MemoryFileAccess& files,
                 const SaveGameList& list, const std::vector<NotWrittenSaveGame>& notWritten,
                 int pumps) {
    std::vector<NotWrittenSaveGame> expected;
    int regularChanged = 0;
    for (const SaveGame& saveGame : saveGames) {
        if (!saveGame.entry.Changed) {
            continue;
        }
        regularChanged += saveGame.fault == Fault::Missing ? 0 : 1;
        if (const auto reason = ExpectedReason(saveGame, files.At(saveGame.path))) {
            expected.push_back({saveGame.entry.FileName, *reason});
        }
    }
    FUZZ_CHECK(notWritten == expected);
    FUZZ_CHECK(list.ValuesChanged() == !expected.empty());
    FUZZ_CHECK(pumps == regularChanged);
}

}  // namespace
}  // namespace ardvane::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ardvane;
    using namespace ardvane::fuzzing;
    FuzzInput input(data, size);
    const FieldOffsets offsets = TakeOffsets(input);
    const std::vector<SaveGame> saveGames = TakeSaveGameFiles(input);

    MemoryFileAccess files;
    testing::VectorScenarioList port;
    for (const SaveGame& saveGame : saveGames) {
        files.Add(saveGame.path, saveGame.bytes, saveGame.fault);
        port.items.push_back(saveGame.item);
    }
    SaveGameList list = ListOf(saveGames, files);

    std::optional<std::vector<NotWrittenSaveGame>> notWritten;
    try {
        notWritten = WriteChangedSaveGames(list, kFuzzFolder, offsets, port, files);
    } catch (const GuardError&) {
        // Ends the save where the layout or a name cannot be written; the checks below still hold.
    }

    FUZZ_CHECK(files.AllClosed());
    for (std::size_t index = 0; index < saveGames.size(); ++index) {
        CheckFile(saveGames[index], list.Entries()[index], files.At(saveGames[index].path),
                  offsets);
    }
    if (notWritten) {
        CheckReport(saveGames, files, list, *notWritten, port.pumps);
    }
    return 0;
}
