/*
 * Builds savegame images of the default layout. A filled buffer long enough to hold the oil value
 * gets the name and the three little-endian values patched in, and is then cut to the requested
 * size. ValueAt reads a value back from such an image.
 */
#include "tests/support/savegame_bytes.h"

#include <algorithm>
#include <stdexcept>

namespace ardvane::testing {
namespace {

// Past the last byte of the oil value.
constexpr std::size_t kFieldsEnd = kOilOffset + 2;

std::string FilledBytes(std::size_t size, Filler filler) {
    std::string bytes(size, '\0');
    if (filler == Filler::Pattern) {
        for (std::size_t index = kNameFieldWidth; index < size; ++index) {
            // The value is always between 1 and 251, never zero. Index 31, the first one filled,
            // gives (4068 % 251) + 1 = 53.
            bytes[index] = static_cast<char>((index * 131 + 7) % 251 + 1);
        }
    }
    return bytes;
}

}  // namespace

std::string NameField(std::string_view name) {
    std::string field(name);
    field += kNameEnd;
    return field;
}

std::string SaveGameBytes(const SaveGame& saveGame) {
    // Building to at least kFieldsEnd (570) keeps every patch inside the buffer. For a size of
    // 100, the image is built at 570 bytes and then cut to 100, so the values are lost.
    std::string bytes = FilledBytes(std::max(saveGame.size, kFieldsEnd), saveGame.filler);
    bytes = Patched(std::move(bytes), 0, saveGame.nameField);
    bytes = Patched(std::move(bytes), kLumberOffset, LittleEndian(saveGame.lumber));
    bytes = Patched(std::move(bytes), kGoldOffset, LittleEndian(saveGame.gold));
    bytes = Patched(std::move(bytes), kOilOffset, LittleEndian(saveGame.oil));
    // The buffer already has at least size bytes unless a longer name field grew it, so this
    // normally cuts. Values that fall past size are dropped.
    bytes.resize(saveGame.size, '\0');
    return bytes;
}

std::string LittleEndian(std::uint16_t value) {
    // For example, 1000 (0x03E8) becomes the bytes E8 03.
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

std::uint16_t ValueAt(std::string_view bytes, std::size_t offset) {
    // The value needs two bytes, so offset + 2 must not pass the end.
    if (offset + 2 > bytes.size()) {
        throw std::out_of_range("no 16-bit value at this offset");
    }
    // Casting to unsigned char first stops a byte of 0x80 or more from being sign-extended into
    // the high bits.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                      static_cast<unsigned char>(bytes[offset + 1]) << 8);
}

std::string Patched(std::string bytes, std::size_t offset, std::string_view part) {
    // When part ends past the bytes, the buffer grows with zeros, which also fills any gap between
    // the old end and offset.
    if (bytes.size() < offset + part.size()) {
        bytes.resize(offset + part.size(), '\0');
    }
    bytes.replace(offset, part.size(), part);
    return bytes;
}

}  // namespace ardvane::testing
