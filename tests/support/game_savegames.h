#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace ardvane::testing {

// Savegames as the game itself writes them, built from the public description of their first
// 48 bytes, and the look-alikes that the finder must tell apart from them.

// Where the game puts its tag, and the version number after it (0x9F is version 1.33).
inline constexpr std::size_t kTagOffset = 0x28;
inline constexpr std::size_t kVersionOffset = 0x2C;
inline constexpr std::uint32_t kVersion133 = 0x9F;
inline constexpr std::size_t kHeaderSize = 48;

enum class SaveGameKind {
    // The game's own: a name ended by 26 in 0x00-0x1F, "War2" at 0x28, version 1.33; the
    // values of the default layout after it, so every command can read it.
    Game,
    // A ".SAV" of another game: a name ended by 26, but no tag.
    OtherGame,
    // The tag, but no byte 26 anywhere in 0x00-0x1F.
    TagWithoutNameEnd,
    // The game's first 47 bytes only.
    CutShort,
};

// bytes with the game's tag and version put in after the name field, as the game writes them.
std::string WithGameHeader(std::string bytes);

// The bytes of a file of that kind; a Game savegame holds name, gold, lumber and oil.
std::string SaveGameFileBytes(SaveGameKind kind, std::string_view name = "Orc Campaign 3",
                              std::uint16_t value = 1000);

// Writes a file of that kind at path, making the folders on the way, last written at modified.
// Throws std::runtime_error when it cannot be written.
void PutSaveGameFile(const std::string& path, SaveGameKind kind, std::time_t modified);

}  // namespace ardvane::testing
