/*
 * Builds savegames on the default layout: WithGameHeader stamps the tag and the version over the
 * bytes, and each look-alike is derived from or beside that one image.
 */
#include "tests/support/game_savegames.h"

#include <filesystem>
#include <stdexcept>

#include "tests/support/file_bytes.h"
#include "tests/support/savegame_bytes.h"

namespace ardvane::testing {

std::string WithGameHeader(std::string bytes) {
    bytes = Patched(std::move(bytes), kTagOffset, "War2");
    // The version is written as two little-endian bytes plus two zero bytes, four in all, from
    // 0x2C up to 0x30, which is kHeaderSize.
    return Patched(std::move(bytes), kVersionOffset,
                   LittleEndian(kVersion133) + std::string(2, '\0'));
}

std::string SaveGameFileBytes(SaveGameKind kind, std::string_view name, std::uint16_t value) {
    // Gold, lumber and oil all get the same value.
    const std::string game = WithGameHeader(SaveGameBytes({NameField(name), value, value, value}));
    switch (kind) {
        case SaveGameKind::Game:
            return game;
        case SaveGameKind::OtherGame:
            return SaveGameBytes({NameField(name), value, value, value});
        case SaveGameKind::TagWithoutNameEnd:
            // The 32 'A's cover 0x00 to 0x1F, overwriting the name's byte 26, while the tag at
            // 0x28 stays.
            return Patched(game, 0, std::string(32, 'A'));
        case SaveGameKind::CutShort:
            // 47 bytes, one short of the header.
            return game.substr(0, kHeaderSize - 1);
    }
    return game;
}

void PutSaveGameFile(const std::string& path, SaveGameKind kind, std::time_t modified) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Writes the kind's bytes with the default name and value.
    if (!WriteFile(path, SaveGameFileBytes(kind), modified)) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace ardvane::testing
