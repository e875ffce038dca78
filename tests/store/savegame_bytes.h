#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/save_game_list.h"

namespace ardvane::testing {

// A 16-bit value as a savegame holds it: low byte first.
inline std::string LittleEndian(std::uint16_t value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// bytes with part put in at offset; grows bytes with zeros when part ends past them.
inline std::string Patched(std::string bytes, std::size_t offset, std::string_view part) {
    if (bytes.size() < offset + part.size()) {
        bytes.resize(offset + part.size(), '\0');
    }
    bytes.replace(offset, part.size(), part);
    return bytes;
}

// A savegame of the default layout: the name field at 0, lumber at 440, gold at 504, oil at 568,
// zeros elsewhere, cut to size bytes.
inline std::string DefaultLayoutSaveGame(std::string_view nameField, std::uint16_t gold,
                                         std::uint16_t lumber, std::uint16_t oil,
                                         std::size_t size = 600) {
    std::string bytes(600, '\0');
    bytes = Patched(bytes, 0, nameField);
    bytes = Patched(bytes, 440, LittleEndian(lumber));
    bytes = Patched(bytes, 504, LittleEndian(gold));
    bytes = Patched(bytes, 568, LittleEndian(oil));
    bytes.resize(size, '\0');
    return bytes;
}

// Entries for the given file names, as the scan leaves them, every value set to value.
inline SaveGameList ListOf(const std::vector<std::string>& fileNames, std::uint16_t value = 0) {
    SaveGameList list;
    for (const std::string& fileName : fileNames) {
        list.Entries().push_back(
            {.FileName = fileName, .Gold = value, .Lumber = value, .Oil = value});
    }
    return list;
}

}  // namespace ardvane::testing
