/*
 * Holds the scenario list's names as bytes in a vector. An index out of range reads as an empty
 * string, while SetItem throws std::out_of_range through at().
 */
#include "cli/byte_scenario_list.h"

namespace ardvane::cli {

std::string ByteScenarioList::ItemBytes(int index) const {
    return index >= 0 && index < static_cast<int>(items_.size())
               ? items_[static_cast<std::size_t>(index)]
               : "";
}

void ByteScenarioList::SetItem(int index, const std::string& nameBytes) {
    items_.at(static_cast<std::size_t>(index)) = nameBytes;
}

}  // namespace ardvane::cli
