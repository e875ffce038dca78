#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "store/field_offsets.h"
#include "store/savegame_list.h"

namespace ardvane {

// One of the three 16-bit values of a savegame: the configuration text that places it in the
// file and the entry member that holds it.
struct ValueField {
    std::string FieldOffsets::*Offset;
    std::uint16_t SaveGameEntry::*Value;
};

// In the order in which they are read and written.
inline constexpr std::array<ValueField, 3> kValueFields{{
    {&FieldOffsets::GoldOffset, &SaveGameEntry::Gold},
    {&FieldOffsets::LumberOffset, &SaveGameEntry::Lumber},
    {&FieldOffsets::OilOffset, &SaveGameEntry::Oil},
}};

}  // namespace ardvane
