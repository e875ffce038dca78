#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/field_offsets.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/memory_file_access.h"

namespace ardvane::fuzzing {

// The input of the reader's and the writer's targets: five lines with the configuration texts
// (name, gold, lumber, oil, line end), a line with one letter per savegame, then the savegames,
// each ended by kSaveGameSeparator.
inline constexpr std::string_view kSaveGameSeparator = "\n--\n";
inline constexpr std::size_t kMaxSaveGames = 8;

inline FieldOffsets TakeOffsets(FuzzInput& input) {
    FieldOffsets offsets;
    for (std::string FieldOffsets::*text :
         {&FieldOffsets::NameOffset, &FieldOffsets::GoldOffset, &FieldOffsets::LumberOffset,
          &FieldOffsets::OilOffset, &FieldOffsets::LineEndChar}) {
        offsets.*text = input.Line();
    }
    return offsets;
}

inline std::vector<std::string_view> TakeSaveGames(FuzzInput& input) {
    std::vector<std::string_view> saveGames;
    while (!input.Empty() && saveGames.size() < kMaxSaveGames) {
        saveGames.push_back(input.Part(kSaveGameSeparator));
    }
    return saveGames;
}

// The letter of the k-th savegame, a blank past the end of the line.
inline char LetterOf(std::string_view letters, std::size_t saveGame) {
    return saveGame < letters.size() ? letters[saveGame] : ' ';
}

// m: missing, o: cannot be opened, r: reads fail, w: writes fail, s: writes fall one byte short,
// i: cannot be identified; any other letter: no fault. Letter case does not count.
inline MemoryFileAccess::Fault FaultOf(char letter) {
    using Fault = MemoryFileAccess::Fault;
    switch (letter | 0x20) {
        case 'm':
            return Fault::Missing;
        case 'o':
            return Fault::OpenFails;
        case 'r':
            return Fault::ReadsFail;
        case 'w':
            return Fault::WritesFail;
        case 's':
            return Fault::WritesShort;
        case 'i':
            return Fault::Unidentified;
        default:
            return Fault::None;
    }
}

// Where the savegames lie for the store; the memory behind the file calls knows no other folder.
inline const std::string kFuzzFolder = "/savegames/";

inline std::string SaveGameFileName(std::size_t saveGame) {
    return std::to_string(saveGame) + ".SAV";
}

}  // namespace ardvane::fuzzing
