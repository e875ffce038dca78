#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ardvane::testing {

// Where the default layout keeps its fields.
inline constexpr std::size_t kNameFieldWidth = 31;
inline constexpr char kNameEnd = 26;
inline constexpr std::size_t kLumberOffset = 440;
inline constexpr std::size_t kGoldOffset = 504;
inline constexpr std::size_t kOilOffset = 568;
inline constexpr std::size_t kSaveGameSize = 600;

// What the bytes outside the fields hold.
enum class Filler {
    Zeros,
    // Zeros in the name field, a non-zero pattern everywhere else, so a stray write shows.
    Pattern,
};

// A savegame of the default layout, as a test makes it.
struct SaveGame {
    // The bytes from offset 0 as the file holds them; a name the game ended is NameField(name).
    std::string nameField;
    std::uint16_t gold = 0;
    std::uint16_t lumber = 0;
    std::uint16_t oil = 0;
    // Cut to or filled up to this many bytes, after the values are in place.
    std::size_t size = kSaveGameSize;
    Filler filler = Filler::Zeros;
};

// The name followed by the terminator, as the game writes a scenario name.
std::string NameField(std::string_view name);

std::string SaveGameBytes(const SaveGame& saveGame);

// A 16-bit value as a savegame holds it: low byte first.
std::string LittleEndian(std::uint16_t value);

// The 16-bit little-endian value at offset.
std::uint16_t ValueAt(std::string_view bytes, std::size_t offset);

// bytes with part put in at offset; grows bytes with zeros when part ends past them.
std::string Patched(std::string bytes, std::size_t offset, std::string_view part);

}  // namespace ardvane::testing
