// Random savegames and random field ranges through the reader: whatever the layout and the files,
// every savegame that opens gives what reading each field by itself gives (the first savegame is
// read field by field, the others mostly in one read), and the others leave the list.
//
// Input: see savegame_input.h; the letter of a savegame names its fault.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/field_reader.h"
#include "store/field_spans.h"
#include "store/guard_errors.h"
#include "store/value_fields.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/memory_file_access.h"
#include "tests/fuzz/savegame_input.h"
#include "tests/store/read_expectations.h"
#include "tests/store/store_fixtures.h"

namespace ardvane::fuzzing {
namespace {

using Fault = MemoryFileAccess::Fault;

// What an entry holds before the reading, so a value that is not read shows.
constexpr std::uint16_t kUnread = 4321;

struct SaveGame {
    std::string fileName;
    std::string bytes;
    Fault fault;

    bool Opens() const { return fault != Fault::Missing && fault != Fault::OpenFails; }
    // What a read can get of it.
    std::string Readable() const { return fault == Fault::ReadsFail ? std::string() : bytes; }
};

std::vector<SaveGame> TakeSaveGameFiles(FuzzInput& input) {
    const std::string_view letters = input.Line();
    std::vector<SaveGame> saveGames;
    for (const std::string_view bytes : TakeSaveGames(input)) {
        const std::size_t number = saveGames.size();
        saveGames.push_back(
            {SaveGameFileName(number), std::string(bytes), FaultOf(LetterOf(letters, number))});
    }
    return saveGames;
}

// The guard error the first savegame that opens meets: ranges are taken in reading order, the
// name first, and a name field wider than the name is out of range. Whether the name was listed.
struct LayoutError {
    std::string text;
    bool nameListed;
};

std::optional<LayoutError> LayoutErrorOf(const FieldOffsets& offsets) {
    try {
        if (ParseFieldRange(offsets.NameOffset).Width > kMaxNameWidth) {
            return LayoutError{RangeError().what(), false};
        }
    } catch (const GuardError& error) {
        return LayoutError{error.what(), false};
    }
    try {
        for (const ValueField& field : kValueFields) {
            ParseFieldRange(offsets.*field.Offset);
        }
    } catch (const GuardError& error) {
        return LayoutError{error.what(), true};
    }
    return std::nullopt;
}

// A guard error ends the reading at the first savegame that opens: the savegames it passed that
// did not open have left the list, the rest are still in it, unread.
void CheckEndedReading(const std::vector<SaveGame>& saveGames, const SaveGameList& list,
                       const testing::VectorScenarioList& port, const LayoutError& error) {
    std::size_t first = 0;
    while (!saveGames[first].Opens()) {
        ++first;
    }
    FUZZ_CHECK(list.Entries().size() == saveGames.size() - first);
    for (std::size_t index = first; index < saveGames.size(); ++index) {
        FUZZ_CHECK(list.Entries()[index - first].FileName == saveGames[index].fileName);
    }
    FUZZ_CHECK(port.items.size() == (error.nameListed ? 1u : 0u));
}

// A savegame that opened: its item and values are what reading each field by itself gives.
void CheckSaveGame(const SaveGame& saveGame, const SaveGameEntry& entry, const std::string& item,
                   const FieldOffsets& offsets) {
    const std::string readable = saveGame.Readable();
    FUZZ_CHECK(entry.FileName == saveGame.fileName);
    FUZZ_CHECK(item == testing::ExpectedItem(readable, ParseFieldRange(offsets.NameOffset)));
    for (const ValueField& field : kValueFields) {
        const FieldRange range = ParseFieldRange(offsets.*field.Offset);
        FUZZ_CHECK(entry.*field.Value == testing::ExpectedValue(readable, range, kUnread));
    }
}

void CheckFields(const std::vector<SaveGame>& opened, const FieldOffsets& offsets,
                 const SaveGameList& list, const testing::VectorScenarioList& port) {
    FUZZ_CHECK(list.Entries().size() == opened.size());
    FUZZ_CHECK(port.items.size() == opened.size());
    if (opened.empty()) {
        return;
    }
    FUZZ_CHECK(port.nameLengthLimit == ParseFieldRange(offsets.NameOffset).Width);
    for (std::size_t index = 0; index < opened.size(); ++index) {
        CheckSaveGame(opened[index], list.Entries()[index], port.items[index], offsets);
    }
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
    std::vector<std::string> fileNames;
    std::vector<SaveGame> opened;
    for (const SaveGame& saveGame : saveGames) {
        files.Add(kFuzzFolder + saveGame.fileName, saveGame.bytes, saveGame.fault);
        fileNames.push_back(saveGame.fileName);
        if (saveGame.Opens()) {
            opened.push_back(saveGame);
        }
    }
    SaveGameList list = testing::ListOf(fileNames, kUnread);
    testing::VectorScenarioList port;

    std::optional<std::string> error;
    try {
        ReadSaveGameFields(list, kFuzzFolder, offsets, port, files);
    } catch (const GuardError& guardError) {
        error = guardError.what();
    }

    FUZZ_CHECK(files.AllClosed());
    FUZZ_CHECK(files.Writes() == 0);
    const std::optional<LayoutError> expectedError =
        opened.empty() ? std::nullopt : LayoutErrorOf(offsets);
    FUZZ_CHECK(error.has_value() == expectedError.has_value());
    if (expectedError) {
        FUZZ_CHECK(*error == expectedError->text);
        CheckEndedReading(saveGames, list, port, *expectedError);
    } else {
        FUZZ_CHECK(port.pumps == static_cast<int>(saveGames.size()));
        CheckFields(opened, offsets, list, port);
    }
    return 0;
}
