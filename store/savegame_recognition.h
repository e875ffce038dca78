#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "store/entry_opener.h"
#include "store/time_stamp.h"

namespace ardvane {

// How much of a file tells whether the game wrote it.
inline constexpr std::size_t kSaveGameHeaderSize = 48;

// What a recognised savegame tells about itself when it is looked into.
struct RecognisedSaveGame {
    TimeStamp Modified;
};

// Whether the first bytes of a file are the game's header: at least 48 of them, "War2" at 0x28
// and the byte 26 that ends a save name somewhere in 0x00-0x1F.
bool IsSaveGameHeader(std::string_view firstBytes);

// Whether name, in the folder open as folderDescriptor (AT_FDCWD: name is a path), is a
// savegame the game wrote: a regular file, not a link, whose name ends in ".SAV" in any letter
// case, at least 48 bytes long, holding "War2" at 0x28 and the byte 26 that ends a save name
// somewhere in 0x00-0x1F. A file of another name is not opened; of the others only the first
// 48 bytes are read, never through a link and never waiting on a FIFO or a device.
std::optional<RecognisedSaveGame> RecogniseSaveGameAt(int folderDescriptor, const char* name,
                                                      EntryOpener& opener = SystemEntryOpener());

// The same for the file at path.
std::optional<RecognisedSaveGame> RecogniseSaveGame(const std::string& path);

// Whether the file at path holds the game's header, whatever its name: what a savegame named
// on a command line is judged by. Read the same way, never through a link nor waiting.
bool HoldsSaveGameHeader(const std::string& path);

}  // namespace ardvane
