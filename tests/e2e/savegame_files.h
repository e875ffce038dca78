#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "tests/store/store_fixtures.h"

namespace ardvane::testing {

// What a savegame of our own holds in the fields the editor knows (default layout).
struct SaveGameFields {
    std::string name;
    std::uint16_t gold = 0;
    std::uint16_t lumber = 0;
    std::uint16_t oil = 0;
};

constexpr std::size_t kSaveGameSize = 640;
constexpr std::size_t kNameBlockEnd = 33;  // the name block the editor writes: offsets 0 to 32
constexpr std::size_t kGoldOffset = 504;
constexpr std::size_t kLumberOffset = 440;
constexpr std::size_t kOilOffset = 568;

// A savegame as the game leaves it: the name, the terminator 26 and zeros to offset 30, the
// three values little-endian, and a non-zero pattern in every other byte (offsets 31 and 32
// included), so that a stray write shows.
std::string SaveGameBytes(const SaveGameFields& fields);

// The 16-bit little-endian value at offset.
std::uint16_t ValueAt(const std::string& bytes, std::size_t offset);

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
void SetModificationTime(const std::string& path, std::time_t when);
std::time_t ModificationTime(const std::string& path);

}  // namespace ardvane::testing
